// The font and chart toolbox calls of the plot: fonts registered from their
// files, the current font, colour and direction, and text drawn with them.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/graphics/missing_font.h"

namespace zel::graphics {

namespace {

// Keeps the fonts read from files in a GraphicsToolbox and draws text with the current one.
// RegisterFontFile finds, reads and decodes a file into the registered list, LoadFontsBySpec picks
// an entry as current by its index, and DrawGraphicText draws with it, so they must be called in
// that order. Registering alone does not make a font current. A failed registration leaves the
// file's name in missingFont for the message drawn when no font is current.
constexpr std::uintmax_t kLargestFontFile = 1 << 20;

bool SameNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads b for the whole length of a. The casts keep
  // bytes above 127 within what tolower accepts.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The file NAME in DIRECTORY: the exact name when it is a regular file,
// else of the regular files whose names differ from it only in case the
// first in byte order (so the choice never depends on the folder's order).
std::optional<std::filesystem::path> FindFontFile(const std::string& directory, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = directory.empty() ? fs::path(".") : fs::path(directory);
  std::error_code ec;
  if (fs::is_regular_file(dir / name, ec)) return dir / name;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (SameNoCase(it->path().filename().string(), name) && it->is_regular_file(ec) &&
        (!found || it->path() < *found))
      found = it->path();
  return found;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool SetChartScreen(GraphicsToolbox& tb, int mode) {
  // On refusal the mode set earlier stays.
  if (mode == 0 || !FindGraphicsMode(mode)) return false;
  tb.chartMode = mode;
  return true;
}

int RegisterFontFile(GraphicsToolbox& tb, const std::string& directory, const std::string& name) {
  const std::optional<std::filesystem::path> path = FindFontFile(directory, name);
  std::error_code ec;
  // A file over 1 MiB (1 << 20 bytes) is turned away before it is read, with the same -1 as one
  // not found.
  if (!path || std::filesystem::file_size(*path, ec) > kLargestFontFile || ec) {
    tb.missingFont = name;
    return -1;
  }
  std::ifstream in(*path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  Font font;
  std::string error;
  if (!in || !DecodeFontFile(bytes.str(), font, error)) {
    tb.missingFont = name;
    return -2;
  }
  // Replacing in place keeps the entry's index, so tb.current stays valid. "cga80.fon" replaces
  // "CGA80.FON", and the spelling first registered is kept.
  auto same = std::find_if(tb.registered.begin(), tb.registered.end(),
                           [&](const RegisteredFont& r) { return SameNoCase(r.fileName, name); });
  if (same != tb.registered.end())
    same->font = std::move(font);
  else
    tb.registered.push_back({name, std::move(font)});
  return 1;
}

int LoadFontsBySpec(GraphicsToolbox& tb, const std::string& request) {
  std::string_view s = Trim(request);
  // Trimming first turns "t " into "t", which is too short, so the wanted name below cannot be
  // empty.
  if (s.size() < 2 || std::tolower(static_cast<unsigned char>(s[0])) != 't' || s[1] != ' ') return 0;
  const std::string_view wanted = Trim(s.substr(2));
  // The first match in order of registration wins; without a match the current font is left alone.
  for (size_t i = 0; i < tb.registered.size(); ++i)
    if (SameNoCase(tb.registered[i].fileName, wanted) || SameNoCase(tb.registered[i].font.name, wanted)) {
      tb.current = static_cast<int>(i);
      return 1;
    }
  return 0;
}

void SetGraphicTextColor(GraphicsToolbox& tb, int colour) { tb.colour = colour; }

void SetGraphicTextDirection(GraphicsToolbox& tb, int direction) { tb.direction = direction == 2 ? 2 : 0; }

int DrawGraphicText(GraphicsToolbox& tb, Framebuffer& fb, int x, int y, std::string_view text) {
  if (tb.current < 0 || tb.current >= static_cast<int>(tb.registered.size())) {
    DrawMissingFontMessage(fb, tb.missingFont);
    return 0;
  }
  const Font& font = tb.registered[tb.current].font;
  const int turn = tb.direction == 2 ? -1 : 1;
  FrameText drawn{x, y, font.cellWidth, font.cellHeight, turn < 0, AttributeOfColour(fb, tb.colour),
                  std::string(text), {}};
  drawn.ink.reserve(text.size() * font.cellHeight * font.cellWidth);
  for (size_t i = 0; i < text.size(); ++i) {
    const int code = static_cast<unsigned char>(text[i]);
    const int cellX = x + turn * static_cast<int>(i) * font.cellWidth;
    for (int r = 0; r < font.cellHeight; ++r)
      for (int c = 0; c < font.cellWidth; ++c) {
        const bool ink = font.InkAt(code, c, r);
        drawn.ink.push_back(ink ? 1 : 0);
        if (ink) DrawPoint(fb, cellX + turn * c, y + turn * r, tb.colour);
      }
  }
  KeepFrameText(fb, std::move(drawn));
  return static_cast<int>(text.size()) * font.cellWidth;
}

}  // namespace zel::graphics
