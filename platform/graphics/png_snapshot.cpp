// Frames as PNG files: written with the mode's palette for ZEL_SNAPSHOT_DIR,
// read back as rgb for the tests that compare what was drawn.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/graphics.h"
#include "platform/host/replace_host_file.h"

namespace zel::graphics {

bool WritePng(const Framebuffer& fb, const std::string& path, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(fb.width);
  image.height = static_cast<png_uint_32>(fb.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(fb.colours);
  std::vector<png_byte> colourMap(3 * static_cast<size_t>(fb.colours));
  for (int a = 0; a < fb.colours; ++a) {
    colourMap[3 * a] = static_cast<png_byte>(fb.palette[a] >> 16);
    colourMap[3 * a + 1] = static_cast<png_byte>(fb.palette[a] >> 8);
    colourMap[3 * a + 2] = static_cast<png_byte>(fb.palette[a]);
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, fb.pixels.data(), fb.width, colourMap.data())) {
    error = "cannot write " + path + ": " + image.message;
    return false;
  }
  std::vector<png_byte> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, fb.pixels.data(), fb.width,
                                 colourMap.data())) {
    error = "cannot write " + path + ": " + image.message;
    return false;
  }
  // Written under a temporary name and renamed, so a reader never sees half
  // a frame; never through a link that stands at the frame's name.
  const int e = host::ReplaceHostFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), size), host::Links::kRefuse);
  if (e == ELOOP) {
    error = "cannot write " + path + ": it is a symbolic link, and frames are not written through links";
    return false;
  }
  if (e != 0) {
    error = "cannot write " + path + ": " + std::strerror(e);
    return false;
  }
  return true;
}

std::optional<RgbImage> ReadPng(const std::string& path, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = static_cast<uint32_t>(buffer[3 * i]) << 16 | static_cast<uint32_t>(buffer[3 * i + 1]) << 8 |
                    buffer[3 * i + 2];
  return out;
}

SnapshotWriter SnapshotWriter::FromEnvironment() {
  const char* dir = std::getenv("ZEL_SNAPSHOT_DIR");
  return SnapshotWriter(dir ? dir : "");
}

bool SnapshotWriter::Write(const Framebuffer& fb, std::string& error) {
  if (!Active() || fb.pixels.empty() || !watch_.Changed(fb)) return true;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    error = "cannot make the snapshot folder " + directory_ + ": " + ec.message();
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", written_ + 1);
  if (!WritePng(fb, (std::filesystem::path(directory_) / name).string(), error)) return false;
  ++written_;
  return true;
}

}  // namespace zel::graphics
