// zelnu's answer field, number field and number texts.
#include "input/input_helpers.h"

#include <algorithm>

#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"

namespace zel::input {

using interactive::Attribute;
using interactive::LocateCursor;
using interactive::WriteAtCursor;

namespace {

// Reads short answers and numbers from the keyboard and lays numbers out as text. The answer field
// leaves its editing to the editor and supplies only the test for the keys that end it. The number
// field runs its own key loop and changes the caller's value only when Enter or Up ends it. The
// cell and stored texts start from the editor's number text.
constexpr int kNumberLength = 7;

bool EndsChoice(const interactive::KeyTexts& k, const std::string& key) {
  for (const std::string* exit : {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyRight,
                                  &k.KeyLeft, &k.KeyPgDn, &k.KeyPgUp})
    if (key == *exit) return true;
  return false;
}

}  // namespace

void InputChoice(interactive::SharedItems& d, int row, int column, int mode, std::string& answer,
                 std::string& key) {
  interactive::InputChoiceEndingOn(d, row, column, mode, answer, key, EndsChoice);
}

bool EndsCell(const interactive::KeyTexts& k, const std::string& key) {
  for (const std::string* end : {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyRight, &k.KeyLeft,
                                 &k.KeyHome, &k.KeyEnd, &k.KeyPgUp, &k.KeyPgDn})
    if (key == *end) return true;
  return false;
}

void EditNumber(interactive::SharedItems& d, int row, int column, real& value, std::string& key) {
  const interactive::ScreenItems& s = d.screen;
  const int typedAttribute = Attribute(s.ColorPrompt, s.ColorBack);
  interactive::PrintAt(row, column, s.ColorBarFore, s.ColorBarBack, PrintForm(value));
  LocateCursor(row, column);
  const interactive::NumberEntry e = interactive::EnterNumber(
      d, {.width = kNumberLength,
          .decimals = 1,
          .decimalsLimit = interactive::DecimalsLimit::kPointFromEnd,
          .offered = interactive::NumberText(value),
          .ends = [&](const std::string& k) { return k == d.keys.KeyEnter || k == d.keys.KeyUp; },
          .show = [&](const std::string& typed, interactive::EntryChange change) {
            // Backspace blanks the two columns it left; the first character
            // typed blanks the value shown.
            std::string tail;
            if (change == interactive::EntryChange::kBackspace) tail = "  ";
            else if (typed.size() == 1) tail = std::string(kNumberLength, ' ');
            LocateCursor(row, column);
            WriteAtCursor(" " + typed + tail, typedAttribute);
            LocateCursor(row, column + 1 + static_cast<int>(typed.size()));
          }});
  if (e.typed) value = interactive::ReadNumber(e.text);
  LocateCursor(row, column);
  WriteAtCursor(PrintForm(value) + (e.typed ? "  " : ""), typedAttribute);
  key = e.key;
}

std::string PrintForm(real value) { return interactive::SignedNumberText(value) + " "; }

std::string CellText(real value) {
  const std::string t = interactive::SignedNumberText(value);
  const int length = static_cast<int>(t.size());
  if (length >= 8) return t;
  return std::string(4 - (length + 1) / 2, ' ') + t + std::string(4 - length / 2, ' ');
}

std::string OneDecimalText(real value) {
  std::string t = interactive::NumberText(value);
  return interactive::FixDecimals(1, t);
}

std::string StoredText(real value) {
  std::string t = interactive::NumberText(value);
  return interactive::FormatNumberTrailWithin(8, 0, 1, t);
}

std::string SpreadNumberText(int s) { return interactive::NumberText(s); }

}  // namespace zel::input
