// The bitmap font file: its bytes, and the drawn source the build turns
// into the font files.
#include <cctype>
#include <charconv>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

// Converts fonts between the drawn text source, the Font in memory with one byte per pixel, and
// the packed file with one bit per pixel. ParseFontSource and DecodeFontFile build a local Font
// and move it to the caller only on success, so a refused input leaves the caller's font as it
// was. Pixels sit in one flat array at (glyph * cellHeight + row) * cellWidth + column, with glyph
// counted from the font's first code. EncodeFontFile and WidenFont read that array through InkAt,
// which answers blank for whatever lies outside the font.
constexpr std::string_view kMagic = "ZELFONT1";
constexpr int kMaxCell = 32;
// The magic, then one byte each for width, height, first code, last code and name length at
// offsets 8 to 12, so the name starts at 13.
constexpr size_t kHeaderBytes = 8 + 5;

// Rounds up to whole bytes: width 8 takes 1 byte, widths 9 and 10 take 2.
int RowBytes(int width) { return (width + 7) / 8; }

bool CellOk(int width, int height) { return width >= 1 && width <= kMaxCell && height >= 1 && height <= kMaxCell; }

}  // namespace

bool Font::InkAt(int code, int column, int row) const {
  if (code < first || code >= first + count || column < 0 || column >= cellWidth || row < 0 ||
      row >= cellHeight)
    return false;
  return ink[(static_cast<size_t>(code - first) * cellHeight + row) * cellWidth + column] != 0;
}

std::string EncodeFontFile(const Font& font) {
  std::string out(kMagic);
  out += static_cast<char>(font.cellWidth);
  out += static_cast<char>(font.cellHeight);
  out += static_cast<char>(font.first);
  // The last code is stored instead of the count because a full font's count of 256 would not fit
  // in a byte; first 0 with count 256 stores 255.
  out += static_cast<char>(font.first + font.count - 1);
  out += static_cast<char>(font.name.size());
  out += font.name;
  for (int g = 0; g < font.count; ++g)
    for (int r = 0; r < font.cellHeight; ++r)
      for (int b = 0; b < RowBytes(font.cellWidth); ++b) {
        unsigned byte = 0;
        // In a row's last byte the column can pass the cell width; InkAt is false there, so
        // padding bits come out 0. At width 10 the second byte covers columns 8 to 15 and only 8
        // and 9 can be set.
        for (int bit = 0; bit < 8; ++bit)
          if (font.InkAt(font.first + g, b * 8 + bit, r)) byte |= 0x80u >> bit;
        out += static_cast<char>(byte);
      }
  return out;
}

bool DecodeFontFile(std::string_view bytes, Font& font, std::string& error) {
  // The length test must come first: the header fields below are read at fixed offsets without
  // further checks.
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) {
    error = "not a font file (no ZELFONT1 header)";
    return false;
  }
  // Where char is signed, a byte such as 0xFF would read as -1 without the cast.
  auto byteAt = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  Font f;
  f.cellWidth = byteAt(8);
  f.cellHeight = byteAt(9);
  f.first = byteAt(10);
  // Both ends are included: 0x20 to 0x7E gives 95 glyphs. A last code below the first gives 0 or
  // less and is refused further down.
  f.count = byteAt(11) - f.first + 1;
  const size_t nameLength = byteAt(12);
  if (!CellOk(f.cellWidth, f.cellHeight)) {
    error = "cell of " + std::to_string(f.cellWidth) + " x " + std::to_string(f.cellHeight) +
            " pixels (1 to 32 each)";
    return false;
  }
  if (f.count < 1) {
    error = "last glyph code below the first";
    return false;
  }
  const size_t glyphBytes = static_cast<size_t>(RowBytes(f.cellWidth)) * f.cellHeight;
  const size_t expected = kHeaderBytes + nameLength + glyphBytes * f.count;
  // The size must match exactly, so cut and overlong files both fail and the pixel loop can read
  // on without bounds checks. An 8 x 2 cell, one glyph and a one-letter name ask for 13 + 1 + 2 =
  // 16 bytes.
  if (bytes.size() != expected) {
    error = std::to_string(bytes.size()) + " bytes where the header asks for " + std::to_string(expected);
    return false;
  }
  f.name = std::string(bytes.substr(kHeaderBytes, nameLength));
  f.ink.assign(static_cast<size_t>(f.count) * f.cellHeight * f.cellWidth, 0);
  size_t at = kHeaderBytes + nameLength;
  for (int g = 0; g < f.count; ++g)
    for (int r = 0; r < f.cellHeight; ++r)
      for (int b = 0; b < RowBytes(f.cellWidth); ++b) {
        const unsigned byte = byteAt(at++);
        for (int bit = 0; bit < 8; ++bit) {
          const int c = b * 8 + bit;
          // Padding bits are ignored; storing them would spill into the next row, or past the
          // array's end on the last one.
          if (c < f.cellWidth && (byte & (0x80u >> bit)))
            f.ink[(static_cast<size_t>(g) * f.cellHeight + r) * f.cellWidth + c] = 1;
        }
      }
  font = std::move(f);
  return true;
}

bool ParseFontSource(std::string_view text, Font& font, std::string& error) {
  Font f;
  // A glyph of -1 means no glyph code has been read yet; row is the next row to fill in the
  // current glyph.
  int glyph = -1, row = 0, lineNo = 0;
  std::vector<bool> given;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';') continue;
    if (line.starts_with("name ")) {
      f.name = std::string(line.substr(5));
    } else if (line.starts_with("cell ")) {
      const char* p = line.data() + 5;
      const char* stop = line.data() + line.size();
      auto r1 = std::from_chars(p, stop, f.cellWidth);
      // A width that ends the line is refused here, because the height is parsed from one
      // character past it.
      if (r1.ec != std::errc() || r1.ptr == stop) return fail("cell wants WIDTH HEIGHT");
      auto r2 = std::from_chars(r1.ptr + 1, stop, f.cellHeight);
      if (r2.ec != std::errc() || !CellOk(f.cellWidth, f.cellHeight))
        return fail("cell wants WIDTH HEIGHT of 1 to 32 pixels");
      // While parsing there is room for all 256 codes, so a code indexes ink and given directly;
      // the range is trimmed after the last line.
      f.first = 0;
      f.count = 256;
      f.ink.assign(static_cast<size_t>(256) * f.cellHeight * f.cellWidth, 0);
      given.assign(256, false);
    } else if (line[0] == ':') {
      if (f.count == 0) return fail("glyph before the cell line");
      int code = -1;
      // from_chars alone would read "4G" as 4, so the shape is checked first: ":41 A" passes,
      // ":41A" does not.
      const bool twoDigits = line.size() >= 3 && std::isxdigit(static_cast<unsigned char>(line[1])) &&
                             std::isxdigit(static_cast<unsigned char>(line[2])) &&
                             (line.size() == 3 || line[3] == ' ');
      if (!twoDigits) return fail("glyph code wants two hex digits");
      std::from_chars(line.data() + 1, line.data() + 3, code, 16);
      if (given[code]) return fail("glyph " + std::string(line.substr(1, 2)) + " given twice");
      given[code] = true;
      glyph = code;
      row = 0;
    } else if (line[0] == '#' || line[0] == '.') {
      if (glyph < 0) return fail("glyph row before any glyph code");
      if (row >= f.cellHeight) return fail("more rows than the cell is high");
      if (static_cast<int>(line.size()) > f.cellWidth) return fail("row wider than the cell");
      for (size_t c = 0; c < line.size(); ++c) {
        if (line[c] != '#' && line[c] != '.') return fail("row of other than '#' and '.'");
        if (line[c] == '#') f.ink[(static_cast<size_t>(glyph) * f.cellHeight + row) * f.cellWidth + c] = 1;
      }
      ++row;
    } else {
      return fail("not a name, cell, glyph code or glyph row");
    }
  }
  if (f.count == 0) {
    error = "no cell line";
    return false;
  }
  // Keep the codes from the first to the last one given.
  int lo = 0, hi = 255;
  while (lo < 256 && !given[lo]) ++lo;
  while (hi >= 0 && !given[hi]) --hi;
  // With no glyph given, lo has run up to 256 and hi down to -1.
  if (lo > hi) {
    error = "no glyph";
    return false;
  }
  const size_t glyphSize = static_cast<size_t>(f.cellHeight) * f.cellWidth;
  // The array still starts at code 0 here, so lo and hi are offsets into it. Codes between them
  // that were not given stay as blank glyphs.
  f.ink = std::vector<uint8_t>(f.ink.begin() + lo * glyphSize, f.ink.begin() + (hi + 1) * glyphSize);
  f.first = lo;
  f.count = hi - lo + 1;
  font = std::move(f);
  return true;
}

Font WidenFont(const Font& font, int cellWidth) {
  Font wide = font;
  // Cells are never narrowed: an equal, smaller or negative width returns a plain copy.
  if (cellWidth <= font.cellWidth) return wide;
  wide.cellWidth = cellWidth;
  // The cell width is the row stride, so widening moves pixels and the ink is laid out anew from
  // blank.
  wide.ink.assign(static_cast<size_t>(font.count) * font.cellHeight * cellWidth, 0);
  for (int g = 0; g < font.count; ++g)
    for (int r = 0; r < font.cellHeight; ++r)
      for (int c = 0; c < font.cellWidth; ++c)
        if (font.InkAt(font.first + g, c, r))
          wide.ink[(static_cast<size_t>(g) * font.cellHeight + r) * cellWidth + c] = 1;
  return wide;
}

}  // namespace zel::graphics
