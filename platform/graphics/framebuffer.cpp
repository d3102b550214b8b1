// The framebuffer of a graphics mode and what the plot draws on it: points,
// lines, boxes, filled boxes, and palette changes.
#include <algorithm>
#include <cstdlib>

#include "platform/graphics/graphics.h"
#include "platform/graphics/palette_values.h"

namespace zel::graphics {

// In a two-colour mode every colour but 0 is the foreground; otherwise the
// colour modulo the colour count.
uint8_t AttributeOfColour(const Framebuffer& fb, int colour) {
  if (fb.colours == 2) return colour != 0 ? 1 : 0;
  const int n = fb.colours;
  return static_cast<uint8_t>(((colour % n) + n) % n);
}

namespace {

void Put(Framebuffer& fb, long long x, long long y, uint8_t attribute) {
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return;
  fb.pixels[static_cast<size_t>(y) * fb.width + static_cast<size_t>(x)] = attribute;
}

}  // namespace

std::optional<Framebuffer> MakeFramebuffer(int mode) {
  const GraphicsMode* m = FindGraphicsMode(mode);
  if (!m) return std::nullopt;
  Framebuffer fb;
  fb.mode = m->number;
  fb.width = m->width;
  fb.height = m->height;
  fb.colours = m->colours;
  fb.paletteKind = m->paletteKind;
  fb.palette = m->defaultPalette;
  fb.pixels.assign(static_cast<size_t>(fb.width) * fb.height, 0);
  return fb;
}

void ClearFramebuffer(Framebuffer& fb) {
  std::fill(fb.pixels.begin(), fb.pixels.end(), 0);
  fb.texts.clear();
  fb.cursor.reset();
}

void KeepFrameText(Framebuffer& fb, FrameText text) {
  std::erase_if(fb.texts, [&](const FrameText& t) {
    return t.x == text.x && t.y == text.y && t.upsideDown == text.upsideDown;
  });
  fb.texts.push_back(std::move(text));
}

int PixelAt(const Framebuffer& fb, int x, int y) {
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return -1;
  return fb.pixels[static_cast<size_t>(y) * fb.width + x];
}

uint32_t RgbAt(const Framebuffer& fb, int x, int y) {
  const int a = PixelAt(fb, x, y);
  return a < 0 ? 0 : fb.palette[a];
}

void DrawPoint(Framebuffer& fb, int x, int y, int colour) { Put(fb, x, y, AttributeOfColour(fb, colour)); }

// Steps along the longer axis; at step i the other coordinate is the start's
// plus i times the slope, rounded half up. Only the steps that fall on the
// screen along the longer axis are visited, so a line reaching far off the
// screen costs no more than one across it.
void DrawLine(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour) {
  const uint8_t a = AttributeOfColour(fb, colour);
  const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const long long n = alongX ? std::llabs(dx) : std::llabs(dy);  // steps
  const long long m = alongX ? std::llabs(dy) : std::llabs(dx);  // rise over the steps
  const long long major0 = alongX ? x1 : y1, minor0 = alongX ? y1 : x1;
  const int majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (alongX ? dy : dx) < 0 ? -1 : 1;
  const long long limit = (alongX ? fb.width : fb.height) - 1;
  // Steps i whose major coordinate major0 + majorStep * i lies in 0..limit.
  long long lo = majorStep > 0 ? -major0 : major0 - limit;
  long long hi = majorStep > 0 ? limit - major0 : major0;
  lo = std::max(lo, 0LL);
  hi = std::min(hi, n);
  for (long long i = lo; i <= hi; ++i) {
    const long long rise =
        n == 0 ? 0 : static_cast<long long>((static_cast<__int128>(2) * i * m + n) / (2 * static_cast<__int128>(n)));
    const long long major = major0 + majorStep * i, minor = minor0 + minorStep * rise;
    if (alongX)
      Put(fb, major, minor, a);
    else
      Put(fb, minor, major, a);
  }
}

void DrawBox(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour) {
  DrawLine(fb, x1, y1, x2, y1, colour);
  DrawLine(fb, x1, y2, x2, y2, colour);
  DrawLine(fb, x1, y1, x1, y2, colour);
  DrawLine(fb, x2, y1, x2, y2, colour);
}

void FillBox(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour) {
  const uint8_t a = AttributeOfColour(fb, colour);
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), fb.width - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), fb.height - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) fb.pixels[static_cast<size_t>(y) * fb.width + x] = a;
}

bool SetPaletteEntry(Framebuffer& fb, int attribute, long colourValue) {
  if (attribute < 0 || attribute >= fb.colours) return false;
  const std::optional<uint32_t> rgb = PaletteValueRgb(fb.paletteKind, colourValue);
  if (!rgb) return false;
  fb.palette[attribute] = *rgb;
  return true;
}

}  // namespace zel::graphics
