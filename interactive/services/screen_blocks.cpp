// Cells, scrolls and boxes written straight into text video memory.
#include <algorithm>

#include "interactive/services/screen_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

[[maybe_unused]] constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;  // kUp: any other code

pc::Cell CellOf(int ch, int attribute) {
  return pc::Cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attribute)};
}

// The six parts of a box: corners top-left, top-right, bottom-left,
// bottom-right, then the horizontal and the vertical line.
struct FrameParts {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameParts PartsOf(int style) {
  switch (style) {
    case kFrameSingle: return {218, 191, 192, 217, 196, 179};       // ┌ ┐ └ ┘ ─ │
    case kFrameDouble: return {201, 187, 200, 188, 205, 186};       // ╔ ╗ ╚ ╝ ═ ║
    case kFrameDoubleTop: return {213, 184, 212, 190, 205, 179};    // ╒ ╕ ╘ ╛ ═ │
    case kFrameDoubleSide: return {214, 183, 211, 189, 196, 186};   // ╓ ╖ ╙ ╜ ─ ║
    default: {
      auto c = static_cast<std::uint8_t>(style & 0xFF);
      return {c, c, c, c, c, c};
    }
  }
}

}  // namespace

void WriteCells(int page, int row, int column, int attribute, const std::string& text) {
  std::size_t end = text.find('\0');
  pc::Current().video.PutText(page, row, column, std::string_view(text).substr(0, end),
                              static_cast<std::uint8_t>(attribute));
}

void ScrollRegion(int page, int top, int left, int width, int height, int direction,
                  int count, int fill, int fillAttribute) {
  pc::VideoMemory& video = pc::Current().video;
  const pc::Cell blank = CellOf(fill, fillAttribute);
  if (width <= 0 || height <= 0 || count <= 0) return;
  const int right = left + width - 1, bottom = top + height - 1;
  if (direction == kDown) {
    // Bottom row first, so no row is overwritten before it has moved.
    for (int r = bottom, done = 1; r >= top; --r, ++done) {
      for (int c = left; c <= right; ++c) video.Put(page, r + count, c, video.At(page, r, c));
      if (done > height - count) video.Fill(page, r, left, r, right, blank);
    }
  } else if (direction == kRight || direction == kLeft) {
    const int shift = direction == kRight ? count : -count;
    for (int r = top; r <= bottom; ++r) {
      if (direction == kRight)
        for (int c = right; c >= left; --c) video.Put(page, r, c + shift, video.At(page, r, c));
      else
        for (int c = left; c <= right; ++c) video.Put(page, r, c + shift, video.At(page, r, c));
      int n = std::min(count, width);
      if (direction == kRight) video.Fill(page, r, left, r, left + n - 1, blank);
      else video.Fill(page, r, right - n + 1, r, right, blank);
    }
  } else {
    for (int r = top, done = 1; r <= bottom; ++r, ++done) {
      for (int c = left; c <= right; ++c) video.Put(page, r - count, c, video.At(page, r, c));
      if (done > height - count) video.Fill(page, r, left, r, right, blank);
    }
  }
}

void DrawFrame(int fillAttribute, int style, int frameAttribute, int page, int top, int left,
               int bottom, int right) {
  pc::VideoMemory& video = pc::Current().video;
  if (top > bottom) std::swap(top, bottom);
  if (left > right) std::swap(left, right);
  const FrameParts parts = PartsOf(style);
  auto put = [&](int r, int c, std::uint8_t ch) { video.Put(page, r, c, CellOf(ch, frameAttribute)); };
  // Top line; a box one column wide has only its left corners and side.
  put(top, left, parts.topLeft);
  for (int c = left + 1; c < right; ++c) put(top, c, parts.horizontal);
  if (right > left) put(top, right, parts.topRight);
  if (bottom == top) return;
  for (int r = top + 1; r < bottom; ++r) {
    put(r, left, parts.vertical);
    if (fillAttribute != 0)
      for (int c = left + 1; c < right; ++c) video.Put(page, r, c, CellOf(' ', fillAttribute));
    if (right > left) put(r, right, parts.vertical);
  }
  put(bottom, left, parts.bottomLeft);
  for (int c = left + 1; c < right; ++c) put(bottom, c, parts.horizontal);
  if (right > left) put(bottom, right, parts.bottomRight);
}

}  // namespace zel
