// Frames as PNG files: written with the mode's palette for ZEL_SNAPSHOT_DIR,
// read back as rgb for the tests that compare what was drawn.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

// The PNG of a frame written to a new file at `temporary` (never through a
// link, never over a file there), then renamed to `path`: over a file of
// that name when `replace`, else not at all (`taken` then says so).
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
  // Written under a temporary name and renamed, so a reader never sees half a frame.
  const std::string temporary = path + ".tmp";
  if (replace) std::remove(temporary.c_str());  // one a killed run left (a link is removed, not followed)
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    taken = errno == EEXIST || errno == ELOOP;
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    std::remove(temporary.c_str());
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool written = png_image_write_to_stdio(&image, file, 0, fb.pixels.data(), fb.width, colourMap.data());
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    error = "cannot write " + path + ": " + (written ? std::string("the disk refused it") : image.message);
    std::remove(temporary.c_str());
    return false;
  }
  int renamed = replace ? std::rename(temporary.c_str(), path.c_str())
                        : renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
  if (renamed != 0 && !replace && errno == EINVAL) {  // a file system without the no-replace rename
    renamed = link(temporary.c_str(), path.c_str());
    if (renamed == 0) std::remove(temporary.c_str());
  }
  if (renamed != 0) {
    taken = errno == EEXIST;
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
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

bool SnapshotWriter::Write(const Framebuffer& fb, std::string& error, bool cursorShown) {
  if (!Active() || fb.pixels.empty() || !watch_[cursorShown ? 1 : 0].Changed(fb)) return true;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    error = "cannot make the snapshot folder " + directory_ + ": " + ec.message();
    return false;
  }
  if (written_ == 0 && last_ == 0) last_ = LastSnapshotNumber(directory_);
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
