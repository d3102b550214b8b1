// Text video memory of the PC: four pages of 25 rows x 80 columns, each cell
// a code page 437 character and an attribute (low nibble foreground colour,
// bits 4-6 background, bit 7 blink); the hardware cursor. Rows and columns
// count from 1, pages from 0; page 0 is the one shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel::pc {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kPages = 4;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cursor shape as the BIOS holds it: first scan line in the high byte, last
// in the low byte. A first line with bit 5 set, or above the last line,
// hides the cursor (the field editor's 1600h does).
inline constexpr std::uint16_t kCursorOff = 0x1600;

struct CursorState {
  int row = 1, column = 1;
  std::uint16_t shape = 0x0607;
  bool visible = true;  // the program's own switch (LOCATE ,,1 / ,,0)
};

// Whether a cursor of this shape is drawn at all, and whether as a block
// (three or more scan lines) or as an underline.
bool CursorShapeShown(std::uint16_t shape);
bool CursorShapeIsBlock(std::uint16_t shape);

class VideoMemory {
 public:
  VideoMemory();

  // The cell at (row, column) of `page`; outside the screen a blank.
  Cell At(int page, int row, int column) const;
  // Writes one cell; writes outside the screen or the pages are dropped.
  void Put(int page, int row, int column, Cell cell);
  // Writes `text` (code page 437) from (row, column) in one attribute; past
  // column 80 it goes on at column 1 of the next row, past row 25 it is
  // dropped.
  void PutText(int page, int row, int column, std::string_view text, std::uint8_t attr);
  // Fills the rectangle of rows top..bottom, columns left..right.
  void Fill(int page, int top, int left, int bottom, int right, Cell cell);
  void ClearPage(int page, std::uint8_t attr);

  // The characters of one row (80 code page 437 bytes) and the whole page as
  // 25 lines of UTF-8, each 80 characters, joined by '\n' (the form screen
  // tests compare with).
  std::string RowText(int page, int row) const;
  std::string PageText(int page) const;
  // Attribute of every cell of a row as two hex digits, blank-separated.
  std::string RowAttributes(int page, int row) const;

  CursorState cursor;

  // Raised by every change of page 0 or the cursor; the presenter clears it.
  bool changed = true;

 private:
  std::array<std::array<Cell, kRows * kColumns>, kPages> pages_;
};

}  // namespace zel::pc
