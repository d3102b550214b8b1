// The one-line text-field editor used for paths, file names and titles.
#pragma once

#include <string>

namespace zel {

// Field editor statuses returned in `cursor`.
inline constexpr int kFieldBadWidth = 257;
inline constexpr int kFieldTextTooLong = 258;
inline constexpr int kFieldBadPage = 259;

// The field: where it stands, how it is drawn and which keys end it. The
// field is `width` positions (1..255) and starts from `initial`; `cursor`
// is the starting position, 0 for the first character that is neither blank
// nor `pad`. It is redrawn in `attribute` after every change, not on entry;
// the hardware cursor shows overwriteCursor or insertCursor (shapes: start
// scan line high byte, end scan line low byte). Keys edit (Ins, Del,
// Backspace, Home, End, Left, Right, Ctrl-Left, Ctrl-Right, Ctrl-End,
// characters) or end the edit (Enter, Esc, other extended keys; every
// extended key but Ins and Del when anyExtendedKeyEnds; every Ctrl key when
// ctrlKeyEnds); control characters are typed only with controlCharsAsText.
//
// With `shown`, a field for paths and names that may be longer than the
// screen has room for: `shown` columns of the field (0: all of it) show the
// part around the cursor and scroll with it, so the whole text can be typed
// and read and none of it is cut; a character that would push the last
// one out of the field is refused with the beep. Such a field may hold up
// to 4096 characters. With `replaceOnFirstKey` a character typed as the
// first key replaces the offered text.
struct FieldOptions {
  std::string initial;
  int width = 0;
  int cursor = 0;
  int row = 1, column = 1, page = 0;
  int attribute = 0;
  int overwriteCursor = 0, insertCursor = 0;
  char pad = ' ';
  bool anyExtendedKeyEnds = false, ctrlKeyEnds = false, controlCharsAsText = false;
  int shown = 0;
  bool replaceOnFirstKey = false;
};

// The edit as it ended: `text` without trailing blanks and pads, `cursor`
// the position (1..width + 1) and charCode, scanCode, shiftCode the key that
// ended it (charCode 0 for an extended key; shiftCode 1 per Shift + 4 Ctrl
// + 8 Alt). A bad width, page or length: `cursor` = 257, 259 or 258, no key
// read and nothing else set.
struct FieldEdit {
  std::string text;
  int cursor = 0;
  int shiftCode = 0, scanCode = 0, charCode = 0;
};

// Edits the one-line field until a key ends it; the hardware cursor is left
// switched off.
FieldEdit FieldEditor(const FieldOptions& field);

// The part of `text` a field of `shown` columns shows on entry, padded with
// blanks to `shown`: for the caller to draw before the edit.
std::string FieldWindow(const std::string& text, int shown);

}  // namespace zel
