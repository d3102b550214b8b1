// zelnu's own forms of two helpers (the answer field and the number field)
// and the number texts its screens share.
// Every other helper is the one both interactive programs share.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// The colour of a refused entry's message: white on black.
constexpr int kWhiteOnBlack = 15;

// The answer field of at most three characters. Ends on Enter, Esc, Up,
// Down, Right, Left, PgDn and PgUp only; every other extended key peeps and
// "?" is an ordinary character. Otherwise as the shared one.
void InputChoice(interactive::SharedItems& d, int row, int column, int mode, std::string& answer,
                 std::string& key);

// Whether the key ends a table cell's entry: Enter, Esc, the four arrows,
// Home, End, PgUp or PgDn.
bool EndsCell(const interactive::KeyTexts& k, const std::string& key);

// The number field at (row, column): the value shown in the number print
// form, up to 7 typed characters with one digit after a point; ends on
// Enter or Up only. Nothing typed keeps the value.
void EditNumber(interactive::SharedItems& d, int row, int column, real& value, std::string& key);

// The number print form: the signed number text and one blank.
std::string PrintForm(real value);

// The cell text: the signed number text centred in 8 columns.
std::string CellText(real value);

// The text of a value as the exact-data screen and the fill store it: the
// number text with exactly one decimal, right-aligned in 8 columns.
std::string StoredText(real value);

// The number text with exactly one decimal, no blanks.
std::string OneDecimalText(real value);

}  // namespace zel::input
