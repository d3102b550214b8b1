// The font files the build installs, their format, and the drawn source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics/graphics.h"

namespace zel::graphics {
namespace {

// Checks the installed font files under ZEL_BINARY_DIR, and the binary and drawn formats through
// small fonts written in the tests. ReadBytes and Rows turn files and glyphs into strings, so that
// whole files can be compared and glyphs written as pictures. The in-memory tests parse a drawn
// source, encode it and decode the bytes, or damage them first and compare the exact error text. A
// file that cannot be opened reads as an empty string, which DecodeFontFile refuses, so a missing
// font fails its test there.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The glyph's rows as "#" and "." (cell width each).
std::vector<std::string> Rows(const Font& f, char code) {
  std::vector<std::string> rows;
  for (int r = 0; r < f.cellHeight; ++r) {
    std::string row;
    for (int c = 0; c < f.cellWidth; ++c) row += f.InkAt(static_cast<unsigned char>(code), c, r) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(FontFiles, InstalledBesideTheProgramsWithTheirCells) {
  struct Case {
    const char* file;
    int width, height;
  };
  for (const Case& c : {Case{"CGA80.FON", 8, 8}, Case{"EGA80.FON", 8, 14}, Case{"HERCULES.FON", 9, 14}}) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path top = std::filesystem::path(ZEL_BINARY_DIR) / c.file;
    const std::string bytes = ReadBytes(top);
    Font f;
    std::string error;
    // Stops the whole test on failure, since the later checks would only describe an empty font.
    ASSERT_TRUE(DecodeFontFile(bytes, f, error)) << error;
    EXPECT_EQ(f.cellWidth, c.width);
    EXPECT_EQ(f.cellHeight, c.height);
    // Every printable character has a glyph; all but the blank show ink.
    EXPECT_EQ(f.first, 0x20);
    // The last code is included: 0x20 + 95 - 1 = 0x7E.
    EXPECT_EQ(f.first + f.count - 1, 0x7E);
    for (int code = 0x21; code <= 0x7E; ++code) {
      bool ink = false;
      for (int r = 0; r < f.cellHeight; ++r)
        for (int col = 0; col < f.cellWidth; ++col) ink = ink || f.InkAt(code, col, r);
      EXPECT_TRUE(ink) << "glyph " << code;
    }
    // The copies in the two subfolders must match the top one byte for byte.
    for (const char* dir : {"editor", "input"})
      EXPECT_EQ(ReadBytes(std::filesystem::path(ZEL_BINARY_DIR) / dir / c.file), bytes) << dir;
  }
}

TEST(FontFiles, GlyphPixels) {
  auto load = [](const char* file) {
    Font f;
    std::string error;
    // EXPECT, not ASSERT, because ASSERT returns without a value and this lambda returns a Font;
    // after a failure the font is empty.
    EXPECT_TRUE(DecodeFontFile(ReadBytes(std::filesystem::path(ZEL_BINARY_DIR) / file), f, error)) << error;
    return f;
  };
  const Font cga = load("CGA80.FON"), ega = load("EGA80.FON"), herc = load("HERCULES.FON");
  // Digits stand on the cell's top rows: 7 in the 8 x 8 cell, 9 in the 8 x 14.
  EXPECT_EQ(Rows(cga, '1'), (std::vector<std::string>{"...#....", "..##....", "...#....", "...#....",
                                                      "...#....", "...#....", "..###...", "........"}));
  EXPECT_EQ(Rows(ega, '4'),
            (std::vector<std::string>{"....#...", "...##...", "..#.#...", ".#..#...", ".#..#...", ".#####..",
                                      "....#...", "....#...", "....#...", "........", "........", "........",
                                      "........", "........"}));
  // The Hercules font is the same design with a blank ninth column.
  std::vector<std::string> wideA;
  // Appending a blank to each 8-pixel row gives the 9-pixel row expected of the wider font.
  for (const std::string& row : Rows(ega, 'A')) wideA.push_back(row + ".");
  EXPECT_EQ(Rows(herc, 'A'), wideA);
  EXPECT_EQ(Rows(herc, 'A')[5], ".#####...");
  EXPECT_FALSE(cga.InkAt(0x7F, 0, 0));  // outside the font: blank
}

TEST(FontFile, EncodedBytesReadBack) {
  Font f;
  std::string error;
  // Width 10 makes each row spill into a second byte. Glyph A has ink in columns 0 and 9 of row 0
  // and column 1 of row 1. Code 42 is left out on purpose: it must come back as a blank glyph
  // between 41 and 43, giving a count of 3.
  ASSERT_TRUE(ParseFontSource("name T\ncell 10 3\n:41 A\n#........#\n.#\n:43\n..#\n", f, error)) << error;
  EXPECT_EQ(f.first, 0x41);
  EXPECT_EQ(f.count, 3);
  const std::string bytes = EncodeFontFile(f);
  // Header of 13 bytes, the name, then 3 glyphs of 3 rows of 2 bytes.
  ASSERT_EQ(bytes.size(), 13u + 1 + 3 * 3 * 2);
  EXPECT_EQ(bytes.substr(0, 8), "ZELFONT1");
  // The one-letter name takes offset 13, so pixels start at 14. Column 9 is bit 1 of the second
  // byte: 0x80 >> 1 = 0x40.
  EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 0x80);  // A, row 0: first pixel ...
  EXPECT_EQ(static_cast<unsigned char>(bytes[15]), 0x40);  // ... and the tenth
  Font back;
  ASSERT_TRUE(DecodeFontFile(bytes, back, error)) << error;
  EXPECT_EQ(back.name, "T");
  EXPECT_EQ(back.ink, f.ink);
  EXPECT_TRUE(back.InkAt('A', 9, 0));
  EXPECT_TRUE(back.InkAt('A', 1, 1));
  EXPECT_TRUE(back.InkAt('C', 2, 0));
  // B was never drawn in the source, so it exists only as the filled gap.
  EXPECT_FALSE(back.InkAt('B', 0, 0));
}

TEST(FontFile, DamagedFilesAreRefusedWithAReason) {
  Font good;
  std::string error;
  ASSERT_TRUE(ParseFontSource("name T\ncell 8 2\n:41\n#\n", good, error));
  // The undamaged file has 13 header bytes, 1 of name and 2 rows of 1 byte: 16 in all, the number
  // the size messages quote.
  const std::string bytes = EncodeFontFile(good);
  std::string zeroCell = bytes, backwards = bytes;
  // Offset 8 is the cell width. This change and the next also alter the size the header asks for,
  // so the expected messages hold only while the decoder checks cell and codes before the size.
  zeroCell[8] = 0;
  // 0x40 - 0x41 + 1 makes the count 0.
  backwards[11] = 0x40;  // last code below the first
  struct Case {
    std::string bytes, error;
  };
  const Case cases[] = {
      {"", "not a font file (no ZELFONT1 header)"},
      {"ZELFONT2" + bytes.substr(8), "not a font file (no ZELFONT1 header)"},
      {bytes.substr(0, bytes.size() - 1), "15 bytes where the header asks for 16"},
      {bytes + "x", "17 bytes where the header asks for 16"},
      {zeroCell, "cell of 0 x 2 pixels (1 to 32 each)"},
      {backwards, "last glyph code below the first"},
  };
  for (const Case& c : cases) {
    Font f;
    // Clearing keeps an earlier case's message from passing for this one's.
    error.clear();
    EXPECT_FALSE(DecodeFontFile(c.bytes, f, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(FontSource, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"name X\n", "no cell line"},
      {"cell 8\n", "line 1: cell wants WIDTH HEIGHT"},
      {"cell 8 40\n", "line 1: cell wants WIDTH HEIGHT of 1 to 32 pixels"},
      {":41\n#\n", "line 1: glyph before the cell line"},
      {"cell 4 2\n#..#\n", "line 2: glyph row before any glyph code"},
      {"cell 4 2\n:4G\n", "line 2: glyph code wants two hex digits"},
      {"cell 4 2\n:41A\n", "line 2: glyph code wants two hex digits"},
      {"cell 4 2\n:41\n:41\n", "line 3: glyph 41 given twice"},
      {"cell 4 2\n:41\n#\n#\n#\n", "line 5: more rows than the cell is high"},
      {"cell 4 2\n:41\n#...#\n", "line 3: row wider than the cell"},
      {"cell 4 2\n:41\n#x\n", "line 3: row of other than '#' and '.'"},
      {"cell 4 2\nsize 3\n", "line 2: not a name, cell, glyph code or glyph row"},
      {"cell 4 2\n; nothing drawn\n", "no glyph"},
  };
  for (const Case& c : cases) {
    Font f;
    std::string error;
    EXPECT_FALSE(ParseFontSource(c.text, f, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace zel::graphics
