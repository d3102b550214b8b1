// Cursor, text and keys of page 0 through the platform's machine.
#include "interactive/screen_io.h"

#include <algorithm>

#include "platform/machine.h"

namespace zel::interactive {

int Attribute(int fore, int back) { return 16 * (back & 15) + (fore & 15) + 8 * (fore & 16); }

void LocateCursor(int row, int column) {
  pc::CursorState& cursor = pc::Current().video.cursor;
  cursor.row = row;
  cursor.column = column;
  pc::Current().video.changed = true;
}

void ShowCursor(int first, int last) {
  pc::CursorState& cursor = pc::Current().video.cursor;
  cursor.shape = static_cast<std::uint16_t>(256 * first + last);
  cursor.visible = true;
  pc::Current().video.changed = true;
}

void WriteAtCursor(const std::string& text, int attribute) {
  pc::VideoMemory& video = pc::Current().video;
  video.PutText(0, video.cursor.row, video.cursor.column, text,
                static_cast<std::uint8_t>(attribute));
  // The cursor stands after the text, on the next row past column 80.
  const int cell = (video.cursor.row - 1) * pc::kColumns + video.cursor.column - 1 +
                   static_cast<int>(text.size());
  const int last = pc::kRows * pc::kColumns - 1;
  video.cursor.row = std::min(cell, last) / pc::kColumns + 1;
  video.cursor.column = std::min(cell, last) % pc::kColumns + 1;
  video.changed = true;
}

void ClearPageZero(int attribute) {
  pc::Current().video.ClearPage(0, static_cast<std::uint8_t>(attribute));
  LocateCursor(1, 1);
}

std::string KeyText(const pc::Key& key) {
  if (key.ch != 0) return std::string(1, static_cast<char>(key.ch));
  return std::string(1, '\0') + static_cast<char>(key.scan);
}

std::string ReadKeyText() { return KeyText(pc::Current().ReadKey()); }

}  // namespace zel::interactive
