// The frame's texts as characters over the braille cells, and the cursor's
// cell in reverse: what makes the plot readable at 80 x 25.
#include <algorithm>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

constexpr uint8_t kClearedScreen = 0;  // the attribute a cleared screen shows

// The character a glyph shows as: the printable ASCII of the fonts; a "v"
// turned upside down looks like a "^". 0 for a code shown only by its ink.
char32_t ShownAs(unsigned char code, bool upsideDown) {
  if (code <= ' ' || code > '~') return 0;
  if (upsideDown && code == 'v') return U'^';
  return code;
}

// One character placed on the cells.
struct PlacedChar {
  int row, column;
  char32_t shown;
  uint8_t attribute;
};

// The cell (column, row) that holds pixel (x2 / 2, y2 / 2), coordinates
// given doubled so that a glyph's middle needs no rounding.
std::pair<int, int> CellOfDoubled(const Framebuffer& fb, long long x2, long long y2, int columns, int rows) {
  auto cell = [](long long v2, int cells, int pixels) {
    const long long c = v2 * cells / (2LL * pixels);
    return static_cast<int>(v2 < 0 ? -1 : c);
  };
  return {cell(x2, columns, fb.width), cell(y2, rows, fb.height)};
}

bool Inside(const PixelBox& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The characters of one text whose ink still stands (or all of them when
// the text lies under the cursor), with their ink cleared from `bare`.
void PlaceText(const Framebuffer& fb, const FrameText& t, bool underCursor, int columns, int rows,
               Framebuffer& bare, std::vector<PlacedChar>& placed) {
  const int turn = t.upsideDown ? -1 : 1;
  const size_t glyph = static_cast<size_t>(t.cellWidth) * t.cellHeight;
  // The first character's cell holds the middle of its glyph; the others follow it.
  const auto [column0, row] = CellOfDoubled(fb, 2LL * t.x + turn * (t.cellWidth - 1),
                                            2LL * t.y + turn * (t.cellHeight - 1), columns, rows);
  for (size_t i = 0; i < t.text.size(); ++i) {
    const char32_t shown = ShownAs(static_cast<unsigned char>(t.text[i]), t.upsideDown);
    if (shown == 0 || t.ink.size() < (i + 1) * glyph) continue;
    const int cellX = t.x + turn * static_cast<int>(i) * t.cellWidth;
    bool stands = false, hasInk = false;
    for (int r = 0; r < t.cellHeight; ++r)
      for (int c = 0; c < t.cellWidth; ++c) {
        if (!t.ink[i * glyph + static_cast<size_t>(r) * t.cellWidth + c]) continue;
        hasInk = true;
        const int x = cellX + turn * c, y = t.y + turn * r;
        if (PixelAt(fb, x, y) != t.attribute) continue;
        stands = true;
        bare.pixels[static_cast<size_t>(y) * fb.width + x] = kClearedScreen;
      }
    if (!hasInk || !(stands || underCursor)) continue;
    placed.push_back({row, column0 + turn * static_cast<int>(i), shown, t.attribute});
  }
}

}  // namespace

std::vector<BrailleCell> FrameCells(const Framebuffer& fb, int columns, int rows) {
  if (fb.texts.empty() && !fb.cursor) return BrailleCells(fb, columns, rows);
  Framebuffer bare = fb;  // the pixels with the standing texts' ink taken out
  std::vector<PlacedChar> placed;
  int cursorText = -1;  // the index in placed of the first character under the cursor
  for (const FrameText& t : fb.texts) {
    const bool underCursor = fb.cursor && Inside(*fb.cursor, t.x, t.y);
    const size_t before = placed.size();
    PlaceText(fb, t, underCursor, columns, rows, bare, placed);
    if (underCursor && placed.size() > before) cursorText = static_cast<int>(before);
  }
  std::vector<BrailleCell> cells = BrailleCells(bare, columns, rows);
  auto at = [&](int row, int column) -> BrailleCell* {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return nullptr;
    return &cells[static_cast<size_t>(row) * columns + column];
  };
  for (const PlacedChar& p : placed)
    if (BrailleCell* cell = at(p.row, p.column)) {
      cell->codePoint = p.shown;
      cell->fg = fb.palette[p.attribute];
    }
  if (fb.cursor) {
    const PixelBox& box = *fb.cursor;
    BrailleCell* cell = nullptr;
    uint32_t ink = fb.palette[std::max(fb.colours - 1, 0)];
    char32_t shown = U' ';
    if (cursorText >= 0) {
      const PlacedChar& p = placed[static_cast<size_t>(cursorText)];
      cell = at(p.row, p.column);
      ink = fb.palette[p.attribute];
      shown = p.shown;
    } else {
      const auto [column, row] =
          CellOfDoubled(fb, static_cast<long long>(box.left) + box.right, static_cast<long long>(box.top) + box.bottom,
                        columns, rows);
      cell = at(row, column);
    }
    if (cell) *cell = {shown, cell->bg, ink};
  }
  return cells;
}

}  // namespace zel::graphics
