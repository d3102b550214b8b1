// The sixel presenter: the frame as sixel images at the top left of the
// terminal, sent only when it changed, and then only the changed part.
#include <sixel.h>

#include <algorithm>
#include <array>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

int AppendTo(char* data, int size, void* sink) {
  static_cast<std::string*>(sink)->append(data, static_cast<size_t>(size));
  return size;
}

// The part of a frame a sixel image shows: pixels left .. left + width - 1,
// top .. top + height - 1.
struct Part {
  int left, top, width, height;
};

// The sixel image of that part of the frame, or false when the encoder failed.
bool EncodeSixel(const Framebuffer& fb, const Part& part, std::string& image) {
  std::vector<unsigned char> palette(3 * static_cast<size_t>(fb.colours));
  for (int a = 0; a < fb.colours; ++a) {
    palette[3 * a] = static_cast<unsigned char>(fb.palette[a] >> 16);
    palette[3 * a + 1] = static_cast<unsigned char>(fb.palette[a] >> 8);
    palette[3 * a + 2] = static_cast<unsigned char>(fb.palette[a]);
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(part.width) * part.height);
  for (int y = 0; y < part.height; ++y)
    std::copy_n(fb.pixels.begin() + static_cast<long>(part.top + y) * fb.width + part.left, part.width,
                pixels.begin() + static_cast<long>(y) * part.width);
  sixel_dither_t* dither = nullptr;
  sixel_output_t* output = nullptr;
  bool ok = SIXEL_SUCCEEDED(sixel_dither_new(&dither, fb.colours, nullptr)) &&
            SIXEL_SUCCEEDED(sixel_output_new(&output, AppendTo, &image, nullptr));
  if (ok) {
    sixel_dither_set_palette(dither, palette.data());
    sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    ok = SIXEL_SUCCEEDED(sixel_encode(pixels.data(), part.width, part.height, 8, dither, output));
  }
  if (output) sixel_output_unref(output);
  if (dither) sixel_dither_unref(dither);
  return ok;
}

constexpr int kBandRows = 6;  // a sixel is a column of six pixels
// Every graphics mode filled the PC monitor's screen, 4 wide by 3 high.
constexpr int kScreenAspectX = 4, kScreenAspectY = 3;

// The changed pixels' bounding box, its top left corner moved back to the
// corner of the terminal cell that holds it; nullopt when nothing changed.
std::optional<Part> ChangedPart(const Framebuffer& before, const Framebuffer& now, int cellWidth, int cellHeight) {
  int left = now.width, right = -1, top = now.height, bottom = -1;
  for (int y = 0; y < now.height; ++y) {
    const uint8_t* a = &before.pixels[static_cast<size_t>(y) * now.width];
    const uint8_t* b = &now.pixels[static_cast<size_t>(y) * now.width];
    if (std::equal(a, a + now.width, b)) continue;
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < now.width; ++x)
      if (a[x] != b[x]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  }
  if (bottom < 0) return std::nullopt;
  left = left / cellWidth * cellWidth;
  top = top / cellHeight * cellHeight;
  // Whole bands of six rows where the frame allows, so that no terminal fills
  // out a last band below the part with anything but the frame itself.
  const int height = std::min((bottom - top + 1 + kBandRows - 1) / kBandRows * kBandRows, now.height - top);
  return Part{left, top, right - left + 1, height};
}

}  // namespace

bool FrameWatch::Changed(const Framebuffer& fb) {
  const bool same = seen_ && last_.width == fb.width && last_.height == fb.height &&
                    last_.palette == fb.palette && last_.pixels == fb.pixels;
  if (same) return false;
  last_ = fb;
  seen_ = true;
  return true;
}

std::pair<int, int> SixelImageSize(const Framebuffer& fb, const WindowSize& window) {
  const int cellHeight = window.CellHeight();
  if (window.xPixels <= 0 || cellHeight <= 0 || window.rows < 2) return {fb.width, fb.height};
  const long long usableHeight = static_cast<long long>(window.rows - 1) * cellHeight;
  const long long width = std::min<long long>(window.xPixels, usableHeight * kScreenAspectX / kScreenAspectY);
  const long long height = width * kScreenAspectY / kScreenAspectX;
  if (width <= 0 || height <= 0) return {fb.width, fb.height};
  return {static_cast<int>(width), static_cast<int>(height)};
}

Framebuffer ScaleFrame(const Framebuffer& fb, int width, int height) {
  if (width == fb.width && height == fb.height) return fb;
  Framebuffer scaled = fb;
  scaled.width = width;
  scaled.height = height;
  scaled.pixels.assign(static_cast<size_t>(width) * height, 0);
  if (fb.width <= 0 || fb.height <= 0) return scaled;
  auto spans = [](int n, int pixels) {
    std::vector<std::pair<int, int>> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = PixelSpan(i, n, pixels);
    return out;
  };
  const auto across = spans(width, fb.width), down = spans(height, fb.height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1] = across[static_cast<size_t>(x)];
      const auto [y0, y1] = down[static_cast<size_t>(y)];
      uint8_t& out = scaled.pixels[static_cast<size_t>(y) * width + x];
      if (x1 - x0 == 1 && y1 - y0 == 1) {  // a larger image: one pixel of the frame
        out = fb.pixels[static_cast<size_t>(y0) * fb.width + x0];
        continue;
      }
      std::array<uint8_t, 16> count{};
      int ink = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const int a = fb.pixels[static_cast<size_t>(sy) * fb.width + sx] & 15;
          if (a == 0) continue;
          ++count[a];
          if (ink == 0 || count[a] > count[ink] || (count[a] == count[ink] && a < ink)) ink = a;
        }
      out = static_cast<uint8_t>(ink);
    }
  return scaled;
}

bool SixelPresenter::Present(const Framebuffer& frame, std::string& out, const WindowSize& window) {
  if (frame.pixels.empty()) return false;
  const auto [width, height] = SixelImageSize(frame, window);
  const Framebuffer fb = ScaleFrame(frame, width, height);
  const int cellWidth = window.CellWidth(), cellHeight = window.CellHeight();
  Part part{0, 0, fb.width, fb.height};
  if (seen_ && last_.width == fb.width && last_.height == fb.height && last_.palette == fb.palette) {
    if (last_.pixels == fb.pixels) return false;
    if (cellWidth > 0 && cellHeight > 0) part = *ChangedPart(last_, fb, cellWidth, cellHeight);
  }
  std::string image;
  if (!EncodeSixel(fb, part, image)) {
    seen_ = false;  // send the whole frame with the next call
    return false;
  }
  last_ = fb;
  seen_ = true;
  // Cursor to the cell at the part's top left corner (1-based row; column).
  const int row = cellHeight > 0 ? part.top / cellHeight + 1 : 1;
  const int column = cellWidth > 0 ? part.left / cellWidth + 1 : 1;
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  out += image;
  return true;
}

}  // namespace zel::graphics
