// Text video memory and the hardware cursor.
#include "platform/video_memory.h"

#include <cstdio>

#include "platform/cp437.h"

namespace zel::pc {
namespace {

bool OnScreen(int page, int row, int column) {
  return page >= 0 && page < kPages && row >= 1 && row <= kRows && column >= 1 &&
         column <= kColumns;
}

// Needs a position that OnScreen has accepted: (1, 1) gives 0, (2, 1) gives 80 and (25, 80) gives
// 1999, the last cell.
int IndexOf(int row, int column) { return (row - 1) * kColumns + (column - 1); }

}  // namespace

bool CursorShapeShown(std::uint16_t shape) {
  int first = shape >> 8, last = shape & 0xFF;
  // 0607h is shown (6 <= 7); 1600h is hidden because 16h is above 0.
  return (first & 0x20) == 0 && first <= last;
}

bool CursorShapeIsBlock(std::uint16_t shape) {
  int first = (shape >> 8) & 0x1F, last = shape & 0x1F;
  // 0607h differs by 1, an underline; 0007h differs by 7, a block.
  return last - first >= 2;
}

VideoMemory::VideoMemory() {
  for (auto& page : pages_) page.fill(Cell{});
}

Cell VideoMemory::At(int page, int row, int column) const {
  if (!OnScreen(page, row, column)) return Cell{};
  return pages_[page][IndexOf(row, column)];
}

void VideoMemory::Put(int page, int row, int column, Cell cell) {
  if (!OnScreen(page, row, column)) return;
  Cell& target = pages_[page][IndexOf(row, column)];
  // Compared before the write, so storing an equal cell, or writing to pages 1-3, does not raise
  // `changed`.
  if (page == 0 && !(target == cell)) changed = true;
  target = cell;
}

void VideoMemory::PutText(int page, int row, int column, std::string_view text,
                          std::uint8_t attr) {
  for (unsigned char c : text) {
    // Wrapping waits for the next character, so text that ends exactly in column 80 leaves the
    // following row alone.
    if (column > kColumns) {
      column = 1;
      ++row;
    }
    if (row > kRows) return;
    Put(page, row, column, Cell{c, attr});
    ++column;
  }
}

// Put clips the parts outside the screen; if top is above bottom or left above right in value,
// nothing is written.
void VideoMemory::Fill(int page, int top, int left, int bottom, int right, Cell cell) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) Put(page, r, c, cell);
}

void VideoMemory::ClearPage(int page, std::uint8_t attr) {
  Fill(page, 1, 1, kRows, kColumns, Cell{' ', attr});
}

std::string VideoMemory::RowText(int page, int row) const {
  std::string text;
  for (int c = 1; c <= kColumns; ++c) text += static_cast<char>(At(page, row, c).ch);
  return text;
}

std::string VideoMemory::PageText(int page) const {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    // Each row is converted before the separator is added, so the '\n' never goes through the code
    // page conversion.
    text += Cp437ToUtf8(RowText(page, r));
    if (r < kRows) text += '\n';
  }
  return text;
}

std::string VideoMemory::RowAttributes(int page, int row) const {
  std::string text;
  // Two digits and the terminating zero fit.
  char hex[4];
  for (int c = 1; c <= kColumns; ++c) {
    std::snprintf(hex, sizeof hex, "%02X", At(page, row, c).attr);
    if (c > 1) text += ' ';
    text += hex;
  }
  return text;
}

}  // namespace zel::pc
