// The sixel presenter: the frame as one sixel image at the top left of the
// terminal, sent only when it changed.
#include <sixel.h>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

constexpr const char* kCursorHome = "\x1b[H";

int AppendTo(char* data, int size, void* sink) {
  static_cast<std::string*>(sink)->append(data, static_cast<size_t>(size));
  return size;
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

bool SixelPresenter::Present(const Framebuffer& fb, std::string& out) {
  if (fb.pixels.empty() || !watch_.Changed(fb)) return false;
  std::vector<unsigned char> palette(3 * static_cast<size_t>(fb.colours));
  for (int a = 0; a < fb.colours; ++a) {
    palette[3 * a] = static_cast<unsigned char>(fb.palette[a] >> 16);
    palette[3 * a + 1] = static_cast<unsigned char>(fb.palette[a] >> 8);
    palette[3 * a + 2] = static_cast<unsigned char>(fb.palette[a]);
  }
  std::string image;
  sixel_dither_t* dither = nullptr;
  sixel_output_t* output = nullptr;
  bool ok = SIXEL_SUCCEEDED(sixel_dither_new(&dither, fb.colours, nullptr)) &&
            SIXEL_SUCCEEDED(sixel_output_new(&output, AppendTo, &image, nullptr));
  if (ok) {
    sixel_dither_set_palette(dither, palette.data());
    sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    std::vector<unsigned char> pixels(fb.pixels.begin(), fb.pixels.end());
    ok = SIXEL_SUCCEEDED(sixel_encode(pixels.data(), fb.width, fb.height, 8, dither, output));
  }
  if (output) sixel_output_unref(output);
  if (dither) sixel_dither_unref(dither);
  if (!ok) {
    watch_.Forget();  // try again with the next frame
    return false;
  }
  out += kCursorHome;
  out += image;
  return true;
}

}  // namespace zel::graphics
