// Loading a data file: the name completed and checked for opening, the
// reading with its "Can't read Line" refusal that leaves the data set as
// it was, the display lines and the units of the file.
#include "editor/files/load_data_file.h"

#include <gtest/gtest.h>

#include "interactive/files/data_set_from_file.h"
#include "editor/test_editor_screen.h"

namespace zel::editor {
namespace {

namespace keys = pc::keys;

// flat2.dat with line `line` (from 1) replaced.
std::string Flat2With(int line, const std::string& text) {
  std::string file = ExampleFile("flat2.dat");
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = file.find('\n', start) + 1;
  const std::size_t end = file.find('\r', start);
  return file.replace(start, end - start, text);
}

// flat2.dat with its lines ended by CR alone, as some old editors leave them.
std::string Flat2WithCrAlone() {
  std::string file = ExampleFile("flat2.dat");
  for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at))
    file.erase(at + 1, 1);
  return file;
}

std::string Flat2Upto(int lines) {
  std::string file = ExampleFile("flat2.dat");
  std::size_t end = 0;
  for (int i = 0; i < lines; ++i) end = file.find('\n', end) + 1;
  return file.substr(0, end);
}

TEST(LoadDataFile, NameCompletedAndCheckedForOpening) {
  struct Case {
    const char* typed;
    bool opens;
    std::string name;  // the name opened
    int row;           // the message row, and its text
    std::string text;
  };
  const std::vector<Case> cases = {
      {"FLAT2", true, "FLAT2.ZEL", 0, ""},
      {"FLAT2.", true, "FLAT2.ZEL", 0, ""},
      {"FLAT2.ZEL  ", true, "FLAT2.ZEL", 0, ""},
      {"FLAT2.ZEL*?", true, "FLAT2.ZEL", 0, ""},
      {"NOPE.ZEL", false, "", 22, "            ********** File not found. Please try again. **********"},
      {"NOPE", false, "", 22, "            ********** File not found. Please try again. **********"},
      {"*?", false, "", 22, "                 Invalid file name or path. Please try again."},
      {"", false, "", 22, "                 Invalid file name or path. Please try again."},
      {"DIR.ZEL", false, "", 22, "                 Invalid file name or path. Please try again."},
      {"B:X.ZEL", false, "", 22, "              Invalid drive, or drive not ready. Please try again."},
      {"NODIR\\X.ZEL", false, "", 22,
       "              Invalid drive, or drive not ready. Please try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EditorScreen screen;
    screen.PutFile("flat2.zel", ExampleFile("flat2.dat"));
    screen.PutFile("DIR.ZEL/x", "x");
    screen.Type({keys::Enter});
    std::string name = c.typed;
    bool opens = false;
    EXPECT_TRUE(screen.Run([&] { opens = CheckDataFileName(screen.d(), name); }));
    EXPECT_EQ(opens, c.opens);
    if (c.opens) {
      EXPECT_EQ(name, c.name);
    } else {
      EXPECT_EQ(screen.Row(c.row), c.text);
    }
  }
}

// A file zelmo would refuse, or one that ends early, is refused with the
// number of its line; the data set, its display lines and the name of the
// file held stay as they were.
TEST(LoadDataFile, CantReadLineLeavesTheDataSetAlone) {
  const std::string kAnyKeyHint = "                           Press any key to continue.";
  struct Case {
    const char* what;
    std::string file;
    int line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a letter in a time", Flat2With(9, "F  3  100.0   20.0    0.0 25a0 1 35.0 1 69.4 2"), 9,
       "geophone record 3 of spread 1, T of SP 1: \" 25a0\" is not a number"},
      {"a geophone out of its place", Flat2With(8, "F  7  100.0   10.0    0.0 15.0 1 45.0 1 72.7 2"), 8,
       "geophone record 2 of spread 1, GeoNumber: geophone number 7 in the place of geophone 2"},
      {"six spreads", Flat2With(2, "6 6 2 0  0.0  0.0  0.0     0.0    0.0    0.0    0.0    0.0    0.0   0.0  0.0 000"), 2,
       "control record, NumSpreads: 6 spreads; a survey has 1 to 5"},
      {"the file ends after its SPs", Flat2Upto(6), 7, "geophone record 1 of spread 1: the file ends before it"},
      {"an empty file", "", 1, "title: the file is empty"},
      // Two rows of reason: the advice is kept whole.
      {"lines that end in CR alone", Flat2WithCrAlone(), 2,
       "control record: the file ends before it (the file's lines end in CR alone; lines must "
       "end in LF or CR LF)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen screen;
    EditorData& d = screen.d();
    screen.PutFile("GOOD.ZEL", ExampleFile("valley.dat"));
    screen.PutFile("BAD.ZEL", c.file);
    ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "GOOD.ZEL")); }));
    const std::string title = d.problem.Title, line = d.display.GeoLines(51), name = d.DataFileName;
    const int geos = d.spreads.NumGeos(1);
    EXPECT_EQ(name, "C:\\GOOD.ZEL");
    EXPECT_FALSE(screen.Run([&] { ReadIntoDataSet(d, "BAD.ZEL"); }));  // waits for its key
    EXPECT_EQ(screen.Row(22), "            Can't read Line " + std::to_string(c.line) +
                                  " of this data file.  Please try another.");
    // The reason, wrapped at a blank where it is longer than row 23, and
    // the key hint on the row after it.
    const int hint = screen.Row(24) == kAnyKeyHint ? 24 : 25;
    EXPECT_EQ(screen.Row(hint), kAnyKeyHint);
    std::string reason = screen.Row(23).substr(1);
    if (hint == 25) reason += " " + screen.Row(24).substr(1);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(d.problem.Title, title);
    EXPECT_EQ(d.display.GeoLines(51), line);
    EXPECT_EQ(d.spreads.NumGeos(1), geos);
    EXPECT_EQ(d.DataFileName, name);
  }
}

TEST(LoadDataFile, ReadAsZelmoReadsIt) {
  EditorScreen screen;
  EditorData& d = screen.d();
  // Exit number 9 is zelmo's +6; a layer digit 7 is its 0; BLim 25 in the
  // field of two implied decimals is .25; the title carries the metric mark
  // while the installation is in feet.
  screen.PutFile("M.ZEL", Flat2With(7, "F  1  100.0    0.0    0.0  5.0 7 55.0 1 76.0 2").replace(
                              0, ExampleFile("flat2.dat").find('\r'), "Metric line\xFE"));
  d.shared.install.MetricUnits = 0;
  d.shared.UnitLabel = " ft";
  ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "M.ZEL")); }));
  EXPECT_EQ(d.shared.UnitLabel, " m ");
  EXPECT_EQ(d.problem.Title, "Metric line");
  EXPECT_EQ(d.spreads.LayerNo(1, 1, 1), 0);
  EXPECT_EQ(d.spreads.LayerNo(1, 2, 1), 1);
  EXPECT_EQ(d.shared.SessionStage, 1);

  EditorScreen second;
  second.PutFile("C.ZEL", Flat2With(2, "1 9 2 0  0.0  0.0  0.0     0.0    0.0    0.0    0.0    0.0    0.0    25  0.0 000"));
  ASSERT_TRUE(second.Run([&] { ASSERT_TRUE(ReadIntoDataSet(second.d(), "C.ZEL")); }));
  EXPECT_EQ(second.d().problem.ExitNumber, 6);
  EXPECT_FLOAT_EQ(second.d().problem.BLim, 0.25f);
  EXPECT_EQ(second.d().problem.BLimText, "   .25");
  EXPECT_EQ(second.d().problem.TLim, 10.0f);  // 0 means 10
  EXPECT_EQ(second.d().shared.UnitLabel, " ft");
}

// The display line's columns: label 1-2, elevation 3-10, X-Loc 12-18,
// Y-Loc 19-24, then per SP k the time in 8k+17..8k+22 and the layer digit
// in 8k+24; padded to 80.
TEST(LoadDataFile, DisplayLines) {
  EditorScreen screen;
  EditorData& d = screen.d();
  screen.PutFile("F.ZEL", ExampleFile("flat2.dat"));
  ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "F.ZEL")); }));
  const std::string g1 = d.display.GeoLines(51);
  EXPECT_EQ(g1.size(), 80u);
  EXPECT_EQ(g1.substr(0, 48), " 1   100.0     0.0   0.0   5.0 1  55.0 1  76.0 2");
  EXPECT_EQ(g1.find_first_not_of(' ', 48), std::string::npos);
  EXPECT_EQ(d.display.GeoLines(50 + 13), "13" + std::string(85, ' '));  // beyond NumGeos
  EXPECT_EQ(d.display.GeoLines(9), "  \"   \"  1,  X-Loc");
  EXPECT_EQ(d.display.GeoLines(16), "LDip");
  // A time of two decimals shows both; an X-Loc without a value is blank.
  d.spreads.TimeDecimals(2, 1) = 2;
  d.spreads.ArrivalTime(1, 2, 1) = 12.25f;
  d.spreads.GeoXLoc(1, 1) = kNoValue;
  EXPECT_EQ(GeoDisplayLine(d, 1, 1).substr(0, 40), " 1   100.0           0.0   5.0 1 12.25 1");
  // A time of 100 ms or more keeps the blank before it, with one decimal as
  // the file holds it.
  d.spreads.ArrivalTime(1, 2, 1) = 117.7f;
  EXPECT_EQ(GeoDisplayLine(d, 1, 1).substr(0, 40), " 1   100.0           0.0   5.0 1 117.7 1");
}

// The time decimals belong to each SP of each file: the largest a time of
// the SP carries, and a file read later starts afresh.
TEST(LoadDataFile, TimeDecimalsPerSpOfEachFile) {
  EditorScreen screen;
  EditorData& d = screen.d();
  screen.PutFile("TWO.ZEL", Flat2With(8, "F  2  100.0   10.0    0.0 15.0 1 45.0 172.75 2"));
  screen.PutFile("ONE.ZEL", ExampleFile("flat2.dat"));
  ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "TWO.ZEL")); }));
  EXPECT_EQ(d.spreads.TimeDecimals(1, 1), 1);
  EXPECT_EQ(d.spreads.TimeDecimals(3, 1), 2);
  EXPECT_EQ(d.display.GeoLines(52).substr(40, 6), " 72.75");
  ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "ONE.ZEL")); }));
  EXPECT_EQ(d.spreads.TimeDecimals(3, 1), 1);
}

// SetupAndLoad with a data set held: PgUp at the picker's drive question
// brings the parameter screen; Esc there goes back to the picker (not out
// of the program); Esc at the drive question then asks whether to exit,
// and the file held is still the one named.
TEST(SetupAndLoad, ParameterScreenAndBackWithADataSetHeld) {
  EditorScreen screen;
  EditorData& d = screen.d();
  screen.PutFile("ONE.ZEL", ExampleFile("flat2.dat"));
  ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d, "ONE.ZEL")); }));
  screen.Type({keys::PgUp, keys::PgUp, keys::Esc, keys::Esc});
  int status = 99;
  EXPECT_TRUE(screen.Run([&] { SetupAndLoad(d, status); }));
  EXPECT_EQ(status, kLoadEscPicker);
  EXPECT_EQ(d.DataFileName, "C:\\ONE.ZEL");
  EXPECT_EQ(d.problem.NumSpreads, 1);

  // Metres chosen on the parameter screen (item 2, M, PgDn, and a key past
  // the warning that there is no plot) leave the feet survey held in feet.
  ASSERT_EQ(d.shared.UnitLabel, " ft");
  screen.Type({keys::PgUp, keys::PgUp, keys::Down});
  screen.TypeText("m");
  screen.Type({keys::PgDn, keys::Enter, keys::Esc});
  EXPECT_TRUE(screen.Run([&] { SetupAndLoad(d, status); }));
  EXPECT_EQ(status, kLoadEscPicker);
  EXPECT_EQ(d.shared.install.MetricUnits, 1);
  EXPECT_EQ(d.shared.UnitLabel, " ft");

  // A file refused half-way leaves the one held; the picker comes back.
  screen.PutFile("BAD.ZEL", Flat2Upto(9));
  screen.Type({keys::Enter, keys::CtrlEnd});
  screen.TypeText("bad");
  screen.Type({keys::Enter, keys::Enter, keys::PgUp, keys::Esc});
  EXPECT_TRUE(screen.Run([&] { SetupAndLoad(d, status); }));
  EXPECT_EQ(status, kLoadEscPicker);
  EXPECT_EQ(d.DataFileName, "C:\\ONE.ZEL");
  EXPECT_EQ(d.spreads.NumGeos(1), 12);
}

}  // namespace
}  // namespace zel::editor
