// Paths shortened to their columns and messages wrapped at blanks, as
// tables of exact texts; then a wrapped message on the in-memory screen.
#include "interactive/fitted_text.h"

#include <gtest/gtest.h>

#include "editor/test_editor_screen.h"

namespace zel::editor {
namespace {

TEST(ShortenedPath, KeepsTheNameAndTheLastFoldersThatFit) {
  const std::string line4 = "C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4";  // 34 characters
  const struct {
    std::string path;
    int width;
    std::string shown;
  } cases[] = {
      {line4, 80, line4},
      {line4, 34, line4},                             // just fits
      {line4, 33, "...\\FIELDGEO\\SURVEYS\\2027\\LINE4"},  // the drive and the first folder go
      {line4, 31, "...\\FIELDGEO\\SURVEYS\\2027\\LINE4"},
      {line4, 30, "...\\SURVEYS\\2027\\LINE4"},
      {line4, 17, "...\\2027\\LINE4"},
      {line4, 13, "...\\LINE4"},
      {line4, 9, "...\\LINE4"},
      {line4, 8, "...LINE4"},   // no room for the backslash: the name alone
      {line4, 6, "...NE4"},     // nor for the name: its end
      {line4, 3, "NE4"},
      {line4, 0, ""},
      {"C:\\SURVEYS\\2026\\LINE1.ZEL", 18, "...\\2026\\LINE1.ZEL"},
      {"C:\\SURVEYS\\2026\\LINE1.ZEL", 17, "...\\LINE1.ZEL"},
      {"C:\\DATA\\LONGFILENAME_SURVEY.ZEL", 18, "...NAME_SURVEY.ZEL"},
      {"LONGFILENAME_SURVEY.ZEL", 18, "...NAME_SURVEY.ZEL"},  // a bare name
      {"C:\\", 2, ":\\"},
      {"", 5, ""},
  };
  for (const auto& c : cases) {
    const std::string shown = ShortenedPath(c.path, c.width);
    EXPECT_EQ(shown, c.shown) << c.path << " in " << c.width;
    EXPECT_LE(static_cast<int>(shown.size()), std::max(c.width, 0)) << c.path << " in " << c.width;
  }
}

TEST(ShortenedPath, TextWithPathFillsItsWidthAndNoMore) {
  const std::string line4 = "C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4";
  EXPECT_EQ(TextWithPath("(default = ", line4, ")", 51), "(default = " + line4 + ")");
  EXPECT_EQ(TextWithPath("(default = ", line4, ")", 30), "(default = ...\\2027\\LINE4)");
  // Texts that leave no room still show "..." and the path's last character.
  EXPECT_EQ(TextWithPath("0123456789", line4, "", 8), "0123456789...4");
}

TEST(WrappedLines, BreaksAtBlanksWithinTheWidths) {
  const struct {
    std::string text;
    int first, rest;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, 10, {""}},
      {"fits exactly", 12, 12, {"fits exactly"}},
      {"one two three", 7, 7, {"one two", "three"}},
      {"one two three", 8, 8, {"one two", "three"}},  // the blank at the break is dropped
      {"one  two", 4, 4, {"one", "two"}},             // so are runs of blanks
      {"data file.  Please try", 16, 80, {"data file.", "Please try"}},
      {"data file.  Please try", 80, 80, {"data file.  Please try"}},  // inner blanks kept
      {" leading blank kept", 9, 20, {" leading", "blank kept"}},
      {"trailing   ", 8, 8, {"trailing"}},
      {"ABCDEFGHIJ", 4, 4, {"ABCD", "EFGH", "IJ"}},           // a word longer than its line
      {"at C:\\A\\VERYLONGFOLDER", 10, 10, {"at", "C:\\A\\VERYL", "ONGFOLDER"}},
      {"first row is short", 5, 30, {"first", "row is short"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrappedLines(c.text, c.first, c.rest), c.lines) << c.text;
    for (const std::string& line : WrappedLines(c.text, c.first, c.rest))
      EXPECT_LE(static_cast<int>(line.size()), std::max(c.first, c.rest)) << c.text;
  }
  // The read fault's advice, whole, from column 2 of its row.
  const std::string why =
      "control record: the file ends before it (the file's lines end in CR alone; lines must end "
      "in LF or CR LF)";
  EXPECT_EQ(WrappedLines(why, 79, 79),
            (std::vector<std::string>{
                "control record: the file ends before it (the file's lines end in CR alone;",
                "lines must end in LF or CR LF)"}));
}

TEST(PrintWrapped, RowsBelowTakeTheRestFromTheirColumn) {
  EditorScreen screen;
  const int last = PrintWrapped(10, 2, 7, 0,
                                "Please copy font file EGA80.FON from your ZELFIX program disk to "
                                "C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4,",
                                14);
  EXPECT_EQ(last, 11);
  EXPECT_EQ(screen.Row(10), " Please copy font file EGA80.FON from your ZELFIX program disk to");
  EXPECT_EQ(screen.Row(11), "             C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4,");
  EXPECT_EQ(PrintWrapped(20, 70, 7, 0, "a short one"), 20);
  EXPECT_EQ(screen.Row(20), std::string(69, ' ') + "a short one");
}

}  // namespace
}  // namespace zel::editor
