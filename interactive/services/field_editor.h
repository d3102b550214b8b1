// The one-line text-field editor used for paths, file names and titles.
#pragma once

#include <string>

namespace zel {

// Field editor statuses returned in `cursor`.
inline constexpr int kFieldBadWidth = 257;
inline constexpr int kFieldTextTooLong = 258;
inline constexpr int kFieldBadPage = 259;

// Edits `result` in place at (row, column) of `page`: on entry the length of
// `result` is the field's width (1..255) and `initial` the text to start
// from; `cursor` 0 starts on the first character that is neither blank nor
// `pad`. Keys edit (Ins, Del, Backspace, Home, End, Left, Right, Ctrl-Left,
// Ctrl-Right, Ctrl-End, characters) or end the edit (Enter, Esc, other
// extended keys; every extended key but Ins and Del when anyExtendedKeyEnds;
// every Ctrl key when ctrlKeyEnds). On exit `result` is the edited text
// without trailing blanks and pads, `cursor` the position (1..width + 1) and
// charCode, scanCode, shiftCode the key that ended the edit (charCode 0 for
// an extended key; shiftCode 1 per Shift + 4 Ctrl + 8 Alt). The field is
// redrawn in `attribute` after every change, not on entry; the hardware
// cursor shows overwriteCursor or insertCursor and is left switched off.
// A bad width, page or length: `cursor` = 257, 259 or 258, nothing else.
//
// With `view`, a field for paths and names that may be longer than the
// screen has room for: `shown` columns of the field (0: all of it) show the
// part around the cursor and scroll with it, so the whole text can be typed
// and read and none of it is cut; a character that would push the last
// one out of the field is refused with the beep. Such a field may hold up
// to 4096 characters. With `replaceOnFirstKey`
// a character typed as the first key replaces the offered text.
struct FieldView {
  int shown = 0;
  bool replaceOnFirstKey = false;
};
void FieldEditor(const std::string& initial, int attribute, int overwriteCursor,
                 int insertCursor, int pad, int row, int column, int page,
                 int anyExtendedKeyEnds, int ctrlKeyEnds, int controlCharsAsText,
                 int& shiftCode, int& scanCode, int& charCode, std::string& result,
                 int& cursor, const FieldView& view = {});

// The part of `text` a field of `shown` columns shows on entry, padded with
// blanks to `shown`: for the caller to draw before the edit.
std::string FieldWindow(const std::string& text, int shown);

}  // namespace zel
