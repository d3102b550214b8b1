// zelnu's answer field, number field and number texts.
#include "input/input_helpers.h"

#include <algorithm>

#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"

namespace zel::input {

using editor::Attribute;
using editor::LocateCursor;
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
  const editor::NumberEntry e = editor::EnterNumber(
      d, {.width = kNumberLength,
          .decimals = 1,
          .decimalsLimit = editor::DecimalsLimit::kPointFromEnd,
          .offered = editor::NumberText(value),
          .ends = [&](const std::string& k) { return k == d.keys.KeyEnter || k == d.keys.KeyUp; },
          .show = [&](const std::string& typed, editor::EntryChange change) {
            // Backspace blanks the two columns it left; the first character
            // typed blanks the value shown.
            std::string tail;
            if (change == editor::EntryChange::kBackspace) tail = "  ";
            else if (typed.size() == 1) tail = std::string(kNumberLength, ' ');
            LocateCursor(row, column);
            WriteAtCursor(" " + typed + tail, typedAttribute);
            LocateCursor(row, column + 1 + static_cast<int>(typed.size()));
          }});
  if (e.typed) value = editor::ReadNumber(e.text);
  LocateCursor(row, column);
  WriteAtCursor(PrintForm(value) + (e.typed ? "  " : ""), typedAttribute);
  key = e.key;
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
