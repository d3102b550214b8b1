// Frames as PNG files: written with the mode's palette for ZEL_SNAPSHOT_DIR,
// read back as rgb for the tests that compare what was drawn.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/graphics.h"
#include "platform/host/replace_host_file.h"

namespace zel::graphics {

namespace {

// The PNG of a frame written through a temporary file and renamed to
// `path` (never through a link there): over a file of that name when
// `replace`, else not at all (`taken` then says so).
bool WritePngFile(const Framebuffer& fb, const std::string& path, bool replace, std::string& error,
                  bool& taken) {
  taken = false;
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
  const int e = host::ReplaceHostFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), size),
                                      host::Links::kRefuse, replace ? host::Existing::kReplace : host::Existing::kKeep);
  taken = e == EEXIST || e == ELOOP;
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

constexpr std::string_view kSnapshotPrefix = "frame-", kSnapshotSuffix = ".png";
constexpr int kSnapshotTries = 1000;  // names found taken before the writer gives up

// The number of a snapshot's file name ("frame-000012.png" is 12), or 0.
long SnapshotNumber(const std::string& name) {
  if (name.size() <= kSnapshotPrefix.size() + kSnapshotSuffix.size() || !name.starts_with(kSnapshotPrefix) ||
      !name.ends_with(kSnapshotSuffix))
    return 0;
  const std::string digits =
      name.substr(kSnapshotPrefix.size(), name.size() - kSnapshotPrefix.size() - kSnapshotSuffix.size());
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stol(digits);
}

// The highest snapshot number among the folder's files (0 for none).
long LastSnapshotNumber(const std::string& directory) {
  long last = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    last = std::max(last, SnapshotNumber(it->path().filename().string()));
  return last;
}

}  // namespace

bool WritePng(const Framebuffer& fb, const std::string& path, std::string& error) {
  bool taken = false;
  return WritePngFile(fb, path, true, error, taken);
}

std::optional<RgbImage> ReadPng(const std::string& path, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  // The format must be set before this, since the size depends on it: three bytes a pixel for rgb.
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  // Stride 0 means rows without padding, which the flat index 3 * i below relies on.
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
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return SnapshotWriter(dir ? dir : "");
}

bool SnapshotWriter::Write(const Framebuffer& fb, std::string& error, bool cursorShown) {
  if (!Active() || fb.pixels.empty() || !watch_[cursorShown ? 1 : 0].Changed(fb)) return true;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    error = "cannot make the snapshot folder " + directory_ + ": " + ec.message();
    return false;
  }
  if (last_ == 0) last_ = LastSnapshotNumber(directory_);  // the first frame looks at the folder
  for (int attempt = 0; attempt < kSnapshotTries; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06ld.png", ++last_);
    bool taken = false;
    if (WritePngFile(fb, (std::filesystem::path(directory_) / name).string(), false, error, taken)) {
      ++written_;
      return true;
    }
    if (!taken) return false;
  }
  return false;
}

}  // namespace zel::graphics
