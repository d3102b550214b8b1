// The cell presenter: the frame as Unicode braille characters, 2 x 4 dots a
// terminal cell, in the mode's colours.
#include <algorithm>
#include <array>

#include "platform/graphics/graphics.h"
#include "platform/graphics/palette_values.h"

namespace zel::graphics {

namespace {

constexpr char32_t kBrailleBlank = U'\u2800';
// Bit of the dot in column c (0, 1) and row r (0..3) of a braille character.
constexpr uint8_t kDotBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

}  // namespace

std::pair<int, int> PixelSpan(int i, int n, int pixels) {
  const int first = static_cast<int>(static_cast<long long>(i) * pixels / n);
  const int end = static_cast<int>(static_cast<long long>(i + 1) * pixels / n);
  return {first, std::max(end, first + 1)};
}

std::vector<BrailleCell> BrailleCells(const Framebuffer& fb, int columns, int rows) {
  std::vector<BrailleCell> cells;
  if (columns <= 0 || rows <= 0 || fb.width <= 0 || fb.height <= 0) return cells;
  cells.resize(static_cast<size_t>(columns) * rows);
  const int dotsAcross = 2 * columns, dotsDown = 4 * rows;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      std::array<int, 16> count{};
      uint16_t present[2][4] = {};  // attributes found under each dot
      for (int dr = 0; dr < 4; ++dr) {
        const auto [y0, y1] = PixelSpan(4 * row + dr, dotsDown, fb.height);
        for (int dc = 0; dc < 2; ++dc) {
          const auto [x0, x1] = PixelSpan(2 * col + dc, dotsAcross, fb.width);
          for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
              const int a = fb.pixels[static_cast<size_t>(y) * fb.width + x] & 15;
              ++count[a];
              present[dc][dr] |= static_cast<uint16_t>(1u << a);
            }
        }
      }
      int bg = 0;
      for (int a = 1; a < 16; ++a)
        if (count[a] > count[bg]) bg = a;
      int fg = -1;
      for (int a = 0; a < 16; ++a)
        if (a != bg && count[a] > 0 && (fg < 0 || count[a] > count[fg])) fg = a;
      uint8_t dots = 0;
      for (int dc = 0; dc < 2; ++dc)
        for (int dr = 0; dr < 4; ++dr)
          if (present[dc][dr] & ~(1u << bg)) dots |= kDotBit[dc][dr];
      BrailleCell& cell = cells[static_cast<size_t>(row) * columns + col];
      cell.bg = fb.palette[bg];
      cell.fg = fg < 0 ? cell.bg : fb.palette[fg];
      cell.codePoint = dots ? kBrailleBlank + dots : U' ';
    }
  return cells;
}

std::vector<ChangedCell> CellPresenter::Present(const Framebuffer& fb, int columns, int rows) {
  std::vector<BrailleCell> cells = FrameCells(fb, columns, rows);
  const bool whole = columns != columns_ || rows != rows_ || shown_.size() != cells.size();
  std::vector<ChangedCell> changed;
  for (size_t i = 0; i < cells.size(); ++i)
    if (whole || cells[i] != shown_[i])
      changed.push_back({static_cast<int>(i) / columns, static_cast<int>(i) % columns, cells[i]});
  columns_ = columns;
  rows_ = rows;
  shown_ = std::move(cells);
  return changed;
}

int NearestPcColour(uint32_t rgb) {
  auto part = [](uint32_t c, int shift) { return static_cast<long>((c >> shift) & 0xFF); };
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const uint32_t pc = PcColourRgb(i);
    long d = 0;
    for (int shift : {16, 8, 0}) {
      const long diff = part(rgb, shift) - part(pc, shift);
      d += diff * diff;
    }
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace zel::graphics
