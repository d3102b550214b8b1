// zelnu's answer field, number field and number texts.
#include "input/input_helpers.h"

#include <algorithm>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"

namespace zel::input {

using editor::Attribute;
using editor::LocateCursor;
using editor::ReadKeyText;
using editor::WriteAtCursor;

namespace {

constexpr int kNumberLength = 7;

bool EndsChoice(const editor::KeyTexts& k, const std::string& key) {
  for (const std::string* exit : {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyRight,
                                  &k.KeyLeft, &k.KeyPgDn, &k.KeyPgUp})
    if (key == *exit) return true;
  return false;
}

}  // namespace

void InputChoice(editor::SharedItems& d, int row, int column, int mode, std::string& answer,
                 std::string& key) {
  editor::InputChoiceEndingOn(d, row, column, mode, answer, key, EndsChoice);
}

bool EndsCell(const editor::KeyTexts& k, const std::string& key) {
  for (const std::string* end : {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyRight, &k.KeyLeft,
                                 &k.KeyHome, &k.KeyEnd, &k.KeyPgUp, &k.KeyPgDn})
    if (key == *end) return true;
  return false;
}

void EditNumber(editor::SharedItems& d, int row, int column, real& value, std::string& key) {
  const editor::ScreenItems& s = d.screen;
  const int typedAttribute = Attribute(s.ColorPrompt, s.ColorBack);
  editor::PrintAt(row, column, s.ColorBarFore, s.ColorBarBack, PrintForm(value));
  LocateCursor(row, column);
  std::string typed;
  bool anyTyped = false;
  auto show = [&](const std::string& tail) {
    LocateCursor(row, column);
    WriteAtCursor(" " + typed + tail, typedAttribute);
    LocateCursor(row, column + 1 + static_cast<int>(typed.size()));
  };
  for (;;) {
    const std::string k = ReadKeyText();
    if (k == d.keys.KeyBksp) {
      if (!anyTyped) typed = editor::NumberText(value);
      anyTyped = true;
      if (!typed.empty()) typed.pop_back();
      show("  ");
    } else if (k == d.keys.KeyEnter || k == d.keys.KeyUp) {
      if (anyTyped) value = editor::ReadNumber(typed);
      LocateCursor(row, column);
      WriteAtCursor(PrintForm(value) + (anyTyped ? "  " : ""), typedAttribute);
      key = k;
      return;
    } else if (k.size() == 1 && ((k[0] >= '0' && k[0] <= '9') || k[0] == '.' || k[0] == '+' ||
                                 k[0] == '-')) {
      if ((k[0] == '+' || k[0] == '-') && !typed.empty()) {
        editor::Peep(d);
        continue;
      }
      const std::size_t n = typed.size();
      if (n >= kNumberLength || (n >= 2 && typed[n - 2] == '.')) continue;
      typed += k;
      anyTyped = true;
      show(typed.size() == 1 ? std::string(kNumberLength, ' ') : "");
    } else {
      editor::Peep(d);
    }
  }
}

std::string PrintForm(real value) { return editor::SignedNumberText(value) + " "; }

std::string CellText(real value) {
  const std::string t = editor::SignedNumberText(value);
  const int length = static_cast<int>(t.size());
  if (length >= 8) return t;
  return std::string(4 - (length + 1) / 2, ' ') + t + std::string(4 - length / 2, ' ');
}

std::string OneDecimalText(real value) {
  std::string t = editor::NumberText(value);
  return editor::FixDecimals(1, t);
}

std::string StoredText(real value) {
  std::string t = editor::NumberText(value);
  return editor::FormatNumberTrailWithin(8, 0, 1, t);
}

std::string SpreadNumberText(int s) { return editor::NumberText(s); }

}  // namespace zel::input
