#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "datafile/conventional_fields.h"
#include "datafile/record_layout.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/test_reader_run.h"

namespace zel {
namespace {

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, since an empty string matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Read from disk on the first call and shared by the tests afterwards; it is const, so a variant
// has to be built as a copy.
const std::string& Flat2() {
  static const std::string text = ReadExampleFile("flat2.dat");
  return text;
}

// Line numbers of flat2.dat: title 1, control 2, spread 3, SPs 4-6,
// geophones 7-18, end line 19.
constexpr int kControlLine = 2, kSpreadLine = 3, kFirstSpLine = 4, kFirstGeoLine = 7;

TEST(DataFileReader, ReadsTheFlatSurvey) {
  // The first empty line answers the exit-point question, which keeps the value from the file.
  ReaderRun r(Flat2(), 'c', "\n\n");
  r.Load();
  Model& m = r.m();
  ASSERT_FALSE(m.run.ReadFailed);
  ASSERT_FALSE(m.run.TitleEnd);
  EXPECT_EQ(m.NumSpreads, 1);
  EXPECT_EQ(m.ExitNumber, 6);
  EXPECT_EQ(m.NegativeExit, 0);
  EXPECT_EQ(m.NumLayers, 2);
  EXPECT_EQ(m.NumBoundaries, 1);
  EXPECT_EQ(m.BLim, 0.5f);
  EXPECT_EQ(m.TLim, 10.0f);
  EXPECT_EQ(m.SpreadSymbol(1), 'F');
  EXPECT_EQ(m.NumSps(1), 3);
  EXPECT_EQ(m.NumGeos(1), 12);
  EXPECT_EQ(m.XTrue, 1);
  EXPECT_EQ(m.SpSymbol(2, 1), 'B');
  // A negative X is accepted for the first SP because the order check starts from -Sentinel, not
  // from 0.
  EXPECT_EQ(m.SpXLoc(1, 1), -5.0f);
  // Not a field of the file: the reader derives it as SP elevation less shot depth.
  EXPECT_EQ(m.ShotElev(3, 1), 100.0f);
  // The end SPs are stored as SP numbers, taken from the records whose EndSp field is 1 (left) or
  // 2 (right).
  EXPECT_EQ(m.LeftEndSp(1), 1);
  EXPECT_EQ(m.RightEndSp(1), 3);
  EXPECT_EQ(m.GeoXLoc(12, 1), 110.0f);
  EXPECT_EQ(m.ArrivalTime(7, 1, 1), 59.4f);
  EXPECT_EQ(m.UncorrectedTime(7, 1, 1), 59.4f);
  EXPECT_EQ(m.LayerNo(7, 1, 1), 2);
  EXPECT_EQ(m.LayerNo(6, 1, 1), 1);
  EXPECT_EQ(m.run.DataLine, 18);  // the end line is never read
  EXPECT_EQ(m.UnitLabel(2), 'f');
  EXPECT_EQ(m.Title(2), 'F');
  EXPECT_EQ(m.Title(79), ' ');
}

// Everything the reader stores, over the ranges of the problem read.
void ExpectSameModel(Model& a, Model& b) {
  // The counts are compared first because the loops below take their bounds from `a` alone. These
  // checks don't stop the test, so a difference in a count is reported and the element comparisons
  // still run. Reals are compared exactly, without a tolerance, as both forms should yield the
  // same value from the same decimal.
  EXPECT_EQ(a.NumSpreads, b.NumSpreads);
  EXPECT_EQ(a.ExitNumber, b.ExitNumber);
  EXPECT_EQ(a.NumLayers, b.NumLayers);
  EXPECT_EQ(a.NumVelOverrides, b.NumVelOverrides);
  EXPECT_EQ(a.ElevScale, b.ElevScale);
  EXPECT_EQ(a.HorizScale, b.HorizScale);
  EXPECT_EQ(a.TimeScale, b.TimeScale);
  EXPECT_EQ(a.Datum1Elev, b.Datum1Elev);
  EXPECT_EQ(a.Datum2XLoc, b.Datum2XLoc);
  EXPECT_EQ(a.Slope, b.Slope);
  EXPECT_EQ(a.Intcpt, b.Intcpt);
  EXPECT_EQ(a.BLim, b.BLim);
  EXPECT_EQ(a.TLim, b.TLim);
  EXPECT_EQ(a.Trace, b.Trace);
  EXPECT_EQ(a.OffSP, b.OffSP);
  EXPECT_EQ(a.LDip, b.LDip);
  EXPECT_EQ(a.XTrue, b.XTrue);
  for (int s = 1; s <= a.NumSpreads; ++s) {
    EXPECT_EQ(a.SpreadSymbol(s), b.SpreadSymbol(s));
    EXPECT_EQ(a.NumSps(s), b.NumSps(s));
    EXPECT_EQ(a.NumGeos(s), b.NumGeos(s));
    EXPECT_EQ(a.XShift(s), b.XShift(s));
    EXPECT_EQ(a.LeftEndSp(s), b.LeftEndSp(s));
    EXPECT_EQ(a.RightEndSp(s), b.RightEndSp(s));
    for (int p = 1; p <= a.NumSps(s); ++p) {
      EXPECT_EQ(a.SpSymbol(p, s), b.SpSymbol(p, s));
      EXPECT_EQ(a.SpElev(p, s), b.SpElev(p, s));
      EXPECT_EQ(a.SpXLoc(p, s), b.SpXLoc(p, s));
      EXPECT_EQ(a.SpYLoc(p, s), b.SpYLoc(p, s));
      EXPECT_EQ(a.ShotDepth(p, s), b.ShotDepth(p, s));
      EXPECT_EQ(a.ShotElev(p, s), b.ShotElev(p, s));
      EXPECT_EQ(a.UpholeTime(p, s), b.UpholeTime(p, s));
      EXPECT_EQ(a.FudgeTime(p, s), b.FudgeTime(p, s));
    }
    for (int g = 1; g <= a.NumGeos(s); ++g) {
      EXPECT_EQ(a.GeoElev(g, s), b.GeoElev(g, s));
      EXPECT_EQ(a.GeoXLoc(g, s), b.GeoXLoc(g, s));
      EXPECT_EQ(a.GeoYLoc(g, s), b.GeoYLoc(g, s));
      for (int p = 1; p <= a.NumSps(s); ++p) {
        EXPECT_EQ(a.ArrivalTime(g, p, s), b.ArrivalTime(g, p, s)) << g << ' ' << p;
        EXPECT_EQ(a.UncorrectedTime(g, p, s), b.UncorrectedTime(g, p, s));
        EXPECT_EQ(a.LayerNo(g, p, s), b.LayerNo(g, p, s)) << g << ' ' << p;
      }
    }
  }
}

// In the Free-Field form the SP and geophone lines carry no spread letter, so the reader keeps the
// one from the spread record; the tables must still come out identical.
TEST(DataFileReader, ConventionalAndFreeFieldGiveTheSameModelAndTables) {
  ReaderRun conventional(Flat2(), 'c', "\n\n");
  ReaderRun freeField(ReadExampleFile("flat2_free.dat"), 'f', "\n\n");
  conventional.Load();
  freeField.Load();
  ASSERT_FALSE(freeField.m().run.ReadFailed);
  ExpectSameModel(conventional.m(), freeField.m());
  EXPECT_EQ(conventional.Printer(), freeField.Printer());
  EXPECT_EQ(conventional.Screen(), freeField.Screen());
  // Two empty printer files would also be equal, so this makes sure that the SP table was really
  // printed.
  EXPECT_NE(conventional.Printer().find("SP C"), std::string::npos);
}

// Lines that end with LF alone read as those with CR LF; a CR is never
// part of a field, even where a short line leaves columns unread.
TEST(DataFileReader, LineFeedEndsAndCarriageReturns) {
  ReaderRun crlf(Flat2(), 'c', "\n\n");
  ReaderRun lf(JoinLines(SplitLines(Flat2()), "\n"), 'c', "\n\n");
  crlf.Load();
  lf.Load();
  ExpectSameModel(crlf.m(), lf.m());

  // The line stops at column 7, right after the number of velocity overrides. Columns past its end
  // count as blank and give 0, so a CR taken for data would show up here.
  ReaderRun shortControl(WithLine(Flat2(), kControlLine, "1 6 2 0"), 'c', "\n\n");
  shortControl.Load();
  EXPECT_FALSE(shortControl.m().run.ReadFailed);
  EXPECT_EQ(shortControl.m().Trace, 0);
}

// Only the first three characters count, and only in lower case: "endless survey" ends the problem
// too, while "End of line" and " end" are ordinary titles. Ending this way is not a failure, so
// ReadFailed stays false.
TEST(DataFileReader, TitleBeginningEndStartsOver) {
  struct Case {
    const char* title;
    bool ends;
  };
  const Case cases[] = {{"end", true}, {"endless survey", true}, {"End of line", false}, {" end", false}};
  for (const auto& c : cases) {
    ReaderRun r(WithLine(Flat2(), 1, c.title), 'c', "\n\n");
    r.Load();
    EXPECT_EQ(r.m().run.TitleEnd, c.ends) << c.title;
    EXPECT_FALSE(r.m().run.ReadFailed);
    if (c.ends) {
      // The reader returns before the first question and the first table, so neither output may
      // hold a single byte.
      EXPECT_EQ(r.Printer(), "");
      EXPECT_EQ(r.Screen(), "");
    }
  }
}

TEST(DataFileReader, MetricMarkBecomesBlankAndSetsMetres) {
  // The mark stands in column 9 and the 'i' in column 11, which shows that the mark is replaced
  // and not removed. The blank after \xFE also ends the hex escape.
  ReaderRun r(WithLine(Flat2(), 1, " Survey \xFE in metres"), 'c', "\n\n");
  r.Load();
  EXPECT_EQ(r.m().Title(9), ' ');
  EXPECT_EQ(r.m().Title(11), 'i');
  EXPECT_EQ(std::string(r.m().UnitLabel.c.begin(), r.m().UnitLabel.c.end()), "  m");
  EXPECT_NE(r.Printer().find("  m/col   m/row"), std::string::npos);

  // Beyond column 79 the mark is not seen.
  ReaderRun late(WithLine(Flat2(), 1, std::string(79, 'x') + "\xFE"), 'c', "\n\n");
  late.Load();
  // The mark in column 80 lies outside the title, so the label keeps the 't' of its feet setting;
  // a mark that was seen would have put 'm' here.
  EXPECT_EQ(late.m().UnitLabel(3), 't');
}

// Puts `exit` into columns 2 and 3 of the control record. It must be exactly two characters long,
// or the fields after it move out of their columns.
std::string ControlWithExit(const char* exit) {
  std::string line = SplitLines(Flat2()).at(kControlLine - 1);
  line.replace(1, 2, exit);
  return WithLine(Flat2(), kControlLine, line);
}

TEST(DataFileReader, ExitPointFromFileAndAnswer) {
  struct Case {
    const char* fileExit;
    const char* answer;
    int exitNumber, negative;
    const char* printed;  // the exit column of the problem-control table
  };
  // A file value of -7 is beyond 6 in magnitude and becomes +6 before it is offered as the
  // default. The answer "-10" is cut to two characters, giving -1, which is held as exit 1 with
  // NegativeExit 1. An empty answer or 0 keeps the file's value. The table shows the sign because
  // it is printed before the sign is split off.
  const Case cases[] = {
      {" 6", "", 6, 0, "  1      6"},   {"-3", "", 3, 1, "  1     -3"},  {"-7", "", 6, 0, "  1      6"},
      {" 6", "9", 6, 0, "  1      6"},  {" 4", "-10", 1, 1, "  1     -1"}, {" 2", "0", 2, 0, "  1      2"},
      {" 0", " 3", 3, 0, "  1      3"}, {" 5", "-2", 2, 1, "  1     -2"},
      {" 5", "\t4", 4, 0, "  1      4"},  // a tab in the answer is a blank
  };
  for (const auto& c : cases) {
    ReaderRun r(ControlWithExit(c.fileExit), 'c', std::string(c.answer) + "\n\n");
    r.Load();
    EXPECT_EQ(r.m().ExitNumber, c.exitNumber) << c.fileExit << " / " << c.answer;
    EXPECT_EQ(r.m().NegativeExit, c.negative) << c.fileExit << " / " << c.answer;
    // Starting the match at a line end ties the text to the first columns of a table line, so the
    // same digits elsewhere can't satisfy it.
    EXPECT_NE(r.Printer().find("\r\n " + std::string(c.printed)), std::string::npos) << c.printed;
  }
  ReaderRun prompt(ControlWithExit("-3"), 'c', "\n\n");
  prompt.Load();
  EXPECT_NE(prompt.Screen().find("Enter EXIT POINT for ZELMO (+6 to -6)  Default=-3: "), std::string::npos);
}

TEST(DataFileReader, ControlDefaults) {
  // 0 spreads become 1 and 1 layer becomes 2, which gives 2 - 1 = 1 boundary. BLim and TLim lie
  // beyond the end of this line, read as 0 and take their defaults.
  ReaderRun r(WithLine(Flat2(), kControlLine, "0 6 1"), 'c', "\n\n");
  r.Load();
  EXPECT_EQ(r.m().NumSpreads, 1);
  EXPECT_EQ(r.m().NumLayers, 2);
  EXPECT_EQ(r.m().NumBoundaries, 1);
  EXPECT_EQ(r.m().BLim, 0.5f);
  EXPECT_EQ(r.m().TLim, 10.0f);
}

TEST(DataFileReader, OverridesPrintedPerSecondAndHeldPerMs) {
  std::string line = SplitLines(Flat2()).at(kControlLine - 1);
  // Column 7 holds the number of override records, which must agree with the two lines inserted
  // behind the control record.
  line[6] = '2';
  auto lines = SplitLines(Flat2());
  lines[kControlLine - 1] = line;
  // Both records name layer 3, so the second replaces the first: 1500 / 1000 = 1.5 and 1800 / 1000
  // = 1.8 per ms. Layer 3 is accepted although the survey has 2 layers, because the check is
  // against the limit of 5.
  lines.insert(lines.begin() + kControlLine, {"3  1200  1400", "3  1500  1800"});
  ReaderRun r(JoinLines(lines), 'c', "\n\n");
  r.Load();
  ASSERT_FALSE(r.m().run.ReadFailed);
  EXPECT_EQ(r.m().Vv(1, 3), 1.5f);
  EXPECT_EQ(r.m().Vh(1, 3), 1.8f);
  // The table shows the file's figures because the line is printed before the division by 1000.
  EXPECT_NE(r.Printer().find("\r\n    3    1500.  1800.\r\n"), std::string::npos);
  EXPECT_NE(r.Screen().find("\n3  1500.  1800.\n"), std::string::npos);
  EXPECT_EQ(r.m().SpXLoc(3, 1), 115.0f);  // the spreads follow the override lines
}

TEST(DataFileReader, FudgeTimesAndLayerNumbers) {
  // Text is replaced by text of equal length, so later columns stay in place. In a geophone line
  // each SP takes 7 columns from offset 25 on: 5 for the time, a blank and the layer digit.
  auto lines = SplitLines(Flat2());
  lines[kFirstSpLine - 1].replace(35, 5, "  5.0");     // SP A: fudge +5
  lines[kFirstSpLine].replace(35, 5, " -5.0");         // SP B: fudge -5
  lines[kFirstSpLine + 1][41] = '1';                   // SP C marked left end too
  lines[kFirstGeoLine - 1].replace(25, 5, "  0.0");    // geophone 1, SP A: no time
  lines[kFirstGeoLine].replace(32, 7, "  3.0 1");      // geophone 2, SP B: 3.0 - 5
  lines[kFirstGeoLine + 1].replace(39, 7, " 69.4 7");  // geophone 3, SP C: layer 7
  ReaderRun r(JoinLines(lines), 'c', "\n\n");
  r.Load();
  Model& m = r.m();
  ASSERT_FALSE(m.run.ReadFailed);
  // A time of 0 means no arrival, so the fudge of +5 is not added, and the layer number is
  // cleared.
  EXPECT_EQ(m.ArrivalTime(1, 1, 1), 0.0f);
  EXPECT_EQ(m.LayerNo(1, 1, 1), 0);
  EXPECT_EQ(m.ArrivalTime(2, 1, 1), 20.0f);
  // The sum 3.0 - 5.0 = -2.0 is kept as the time; only the layer number is set to 0.
  // UncorrectedTime is copied after the fudge is added, so it holds -2.0 as well.
  EXPECT_EQ(m.ArrivalTime(2, 2, 1), -2.0f);
  EXPECT_EQ(m.UncorrectedTime(2, 2, 1), -2.0f);
  EXPECT_EQ(m.LayerNo(2, 2, 1), 0);
  // Layer 7 is above the limit of 5 and is silently set to 0, whereas a negative layer number is
  // refused.
  EXPECT_EQ(m.LayerNo(3, 3, 1), 0);
  // SP A was marked as left end first; the later mark on SP C overwrites it.
  EXPECT_EQ(m.LeftEndSp(1), 3);
  EXPECT_NE(r.Printer().find("   20.0 1   -2.0 0   72.7 2"), std::string::npos);
}

// A failed check ends the reading at the failing line, which is not printed.
TEST(DataFileReader, FailedChecksTakeTheReadErrorExit) {
  struct Case {
    const char* what;
    char format;
    int line;
    std::string text;
    bool fails;
    const char* lastPrinted;
  };
  const std::string free = ReadExampleFile("flat2_free.dat");
  // Refused and accepted neighbours are paired. An equal X passes because only a smaller one is
  // refused, and a foreign letter is refused on an SP line but ignored on a geophone line.
  // `lastPrinted` is the first five characters of the last table line before the refusal.
  const Case cases[] = {
      {"SP left of the previous SP", 'c', 6, "F  C  100.0   50.0    0.0  0.0  0.0  0.0 2", true, "   B "},
      {"SP at the previous SP's X", 'c', 6, "F  C  100.0   55.0    0.0  0.0  0.0  0.0 2", false, ""},
      {"SP with another spread's letter", 'c', 5, "G  B  100.0   55.0    0.0  0.0  0.0  0.0  ", true,
       "   A "},
      {"geophone out of place", 'c', 8, "F  3  100.0   10.0    0.0 15.0 1 45.0 1 72.7 2", true, "   1 "},
      {"geophone left of the previous", 'c', 9, "F  3  100.0    5.0    0.0 25.0 1 35.0 1 69.4 2", true, "   2 "},
      {"geophone at the previous one's X", 'c', 9, "F  3  100.0   10.0    0.0 25.0 1 35.0 1 69.4 2", false, ""},
      {"geophone with another letter", 'c', 8, "G  2  100.0   10.0    0.0 15.0 1 45.0 1 72.7 2", false, ""},
      {"Free-Field geophone out of place", 'f', 8, "3 100.0 10.0 0 15.0 1 45.0 1 72.7 2", true, "   1 "},
  };
  for (const auto& c : cases) {
    const std::string& base = c.format == 'c' ? Flat2() : free;
    ReaderRun r(WithLine(base, c.line, c.text), c.format, "\n\n");
    r.Load();
    EXPECT_EQ(r.m().run.ReadFailed, c.fails) << c.what;
    if (!c.fails) continue;
    EXPECT_EQ(r.m().run.DataLine, c.line) << c.what;
    // The refusal names the data-file line; the line before it in the
    // printer file is the last record printed.
    const std::string refusal = " Data file line " + std::to_string(c.line) + ": ";
    // The leading blank is dropped from the search text, because the screen need not show it.
    EXPECT_NE(r.Screen().find(refusal.substr(1)), std::string::npos) << c.what << "\n" << r.Screen();
    const std::string printer = r.Printer();
    // The printer file ends in CR LF at size - 2; starting the search at size - 3 skips that one
    // and finds the line end just before the refusal.
    const std::size_t refusalLine = printer.rfind("\r\n", printer.size() - 3);
    EXPECT_EQ(printer.compare(refusalLine + 2, refusal.size(), refusal), 0) << c.what;
    const std::size_t lastLine = printer.rfind("\r\n", refusalLine - 1);
    EXPECT_EQ(printer.compare(lastLine + 2, 5, c.lastPrinted), 0) << c.what << "\n" << printer.substr(lastLine);
  }
}

// Counts beyond what the data model holds are refused with a line naming
// the data-file line, never stored past the tables' bounds.
TEST(DataFileReader, CountsBeyondTheDataModelAreRefused) {
  struct Case {
    char format;
    int line;
    std::string text;
    const char* message;
  };
  const std::string free = ReadExampleFile("flat2_free.dat");
  // The negative values use the Free-Field form because the spread count and the layer number have
  // a single column in the Conventional form, too narrow for a sign. The counts lie just outside
  // the limits, such as 51 geophones against 50, and the row with 1 geophone checks the singular.
  const Case cases[] = {
      {'c', kControlLine, "6 6 2 0", "Data file line 2: 6 spreads; the program takes 1 to 5."},
      {'f', kControlLine, "-1 6 2 0 /", "Data file line 2: -1 spreads; the program takes 1 to 5."},
      {'c', kControlLine, "1 6 6 0", "Data file line 2: 6 layers; the program takes 2 to 5."},
      {'c', kSpreadLine, "F  0 12        0.0 1", "Data file line 3: spread 1 has 0 shotpoints; the program takes 1 to 7."},
      {'c', kSpreadLine, "F  8 12        0.0 1", "Data file line 3: spread 1 has 8 shotpoints; the program takes 1 to 7."},
      {'c', kSpreadLine, "F  3  5        0.0 1", "Data file line 3: spread 1 has 5 geophones; the program takes 6 to 50."},
      {'c', kSpreadLine, "F  3 51        0.0 1", "Data file line 3: spread 1 has 51 geophones; the program takes 6 to 50."},
      {'c', kSpreadLine, "F  3  1        0.0 1", "Data file line 3: spread 1 has 1 geophone; the program takes 6 to 50."},
      {'f', 9, "3 100.0 20.0 0 25.0 -1 35.0 1 69.4 2",
       "Data file line 9: layer number -1 for SP 1 at geophone 3; layer numbers are 0 to 5."},
  };
  for (const auto& c : cases) {
    ReaderRun r(WithLine(c.format == 'c' ? Flat2() : free, c.line, c.text), c.format, "\n\n");
    r.Load();
    EXPECT_TRUE(r.m().run.ReadFailed) << c.message;
    EXPECT_NE(r.Screen().find(c.message), std::string::npos) << c.message << "\n" << r.Screen();
    EXPECT_NE(r.Printer().find(std::string(" ") + c.message + "\r\n"), std::string::npos) << c.message;
  }
}

TEST(DataFileReader, OverrideLayerOutsideOneToFiveIsRefused) {
  // The values on either side of the range 1 to 5. The layer is checked before the velocities are
  // read, since it serves as an index into their tables.
  for (const char* layer : {"0", "6"}) {
    auto lines = SplitLines(Flat2());
    lines[kControlLine - 1][6] = '1';
    lines.insert(lines.begin() + kControlLine, std::string(layer) + "  1500  1800");
    ReaderRun r(JoinLines(lines), 'c', "\n\n");
    r.Load();
    EXPECT_TRUE(r.m().run.ReadFailed) << layer;
    EXPECT_NE(r.Screen().find(std::string("Data file line 3: velocity override for layer ") + layer +
                              "; layers are 1 to 5."),
              std::string::npos)
        << r.Screen();
  }
}

// A number that cannot be read, a text without apostrophes and a file that
// ends early end the run, naming the file, the line and the field.
TEST(DataFileReader, UnreadableDataEndsTheRun) {
  struct Case {
    char format;
    std::string data;
    // Each row must supply all three texts: an omitted one would be a null pointer, which the
    // search below can't take.
    const char* mustName[3];
  };
  const std::string free = ReadExampleFile("flat2_free.dat");
  auto lines = SplitLines(Flat2());
  // Eleven lines hold the title, control, spread and 3 SP records and 5 geophones, so the file
  // ends where geophone 6 should begin.
  const std::string truncated = JoinLines({lines.begin(), lines.begin() + 11});
  const Case cases[] = {
      {'c', WithLine(Flat2(), 5, "F  B  100.0   5x.0    0.0  0.0  0.0  0.0  "), {"FLAT2.DAT", "line 5", "XLoc"}},
      {'c', WithLine(Flat2(), 9, "F  3  100.0   20.0    0.0 25.0 1 35.0 1 69.4 A"), {"FLAT2.DAT", "line 9", "L of SP 3"}},
      {'c', truncated, {"FLAT2.DAT", "ends after line 11", "geophone record 6"}},
      {'f', WithLine(free, 3, "F 3 12 0.0 1"), {"FLAT2.DAT", "line 3", "SpreadSymbol"}},
      {'f', WithLine(free, 4, "'A' 100 '-5' 0 0 0 0 1"), {"FLAT2.DAT", "line 4", "XLoc"}},
      {'f', WithLine(free, 19, "12 100.0 110.0 0 76.0 2 55.0 1"), {"FLAT2.DAT", "ends after line 19", "T of SP 3"}},
      // A count beyond what any field holds says the range, not "not a number".
      {'f', WithLine(free, 3, "'F' 3 40000 0.0 1"),
       {"line 3", "NumGeos", "\"40000\" is out of range: a whole number here lies between -32768 and 32767"}},
      {'f', WithLine(free, 3, "'F' 3 -99999999999999999999 0.0 1"), {"line 3", "NumGeos", "is out of range"}},
      // Lines that end in CR alone make one long line: the file says so.
      {'c', ReplaceAll(Flat2(), "\r\n", "\r"),
       {"ends after line 1, inside the control record", "Its lines end in CR alone",
        "lines that end in LF or CR LF"}},
  };
  for (const auto& c : cases) {
    ReaderRun r(c.data, c.format, "\n\n");
    try {
      r.Load();
      // Reached only when Load returns normally; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "no RunAbort for " << c.mustName[2];
    } catch (const RunAbort& e) {
      EXPECT_EQ(e.status, 1);
      for (const char* part : c.mustName) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// A value that the input tables cannot print in its field is no survey's:
// the run ends naming the line and the field. Values at the edge of the
// printed field, in either form, are kept and printed in full.
TEST(DataFileReader, ValuesTheInputTablesCannotPrintAreRefused) {
  struct Case {
    char format;
    int line;
    std::string text;
    const char* refusal;  // nullptr: kept
  };
  const std::string free = ReadExampleFile("flat2_free.dat");
  const Case cases[] = {
      // A time that fits the five columns but not the F7.1 of the table.
      {'c', 9, "F  3  100.0   20.0    0.0 25.0 1 1E38 1 69.4 2",
       "line 9 (geophone record 3 of spread 1), field T of SP 2: \" 1E38\" is out of range: a value "
       "here lies between -9999.9 and 99999.9"},
      {'f', 9, "3 100.0 20.0 0 25.0 1 1E38 1 69.4 2", "field T of SP 2: \"1E38\" is out of range"},
      {'f', 9, "3 100.0 20.0 0 25.0 1 -10000 1 69.4 2", "field T of SP 2: \"-10000\" is out of range"},
      {'f', 19, "12 100.0 1.0E7 0 76.0 2 55.0 1 5.0 1",
       "field XLoc: \"1.0E7\" is out of range: a value here lies between -999999.9 and 9999999.9"},
      {'f', 4, "'A' -100000 -5 0 0 0 0 1", "line 4 (SP record 1 of spread 1), field Elev"},
      // At the edges of the printed fields: the Conventional five columns'
      // largest time 99999 (9999.9 ms), and the 7 digits of a 32-bit real.
      {'c', 9, "F  3  100.0   20.0    0.0 25.0 199999 1 69.4 2", nullptr},
      {'f', 9, "3 -99999.9 20.0 999999.9 25.0 1 99999.9 1 -9999.9 2", nullptr},
      {'f', 19, "12 100.0 9999999 0 76.0 2 55.0 1 5.0 1", nullptr},
  };
  for (const auto& c : cases) {
    ReaderRun r(WithLine(c.format == 'c' ? Flat2() : free, c.line, c.text), c.format, "\n\n");
    if (c.refusal == nullptr) {
      r.Load();
      EXPECT_FALSE(r.m().run.ReadFailed) << c.text;
      EXPECT_EQ(r.Printer().find('*'), std::string::npos) << c.text << "\n" << r.Printer();
      continue;
    }
    try {
      r.Load();
      ADD_FAILURE() << "kept: " << c.text;
    } catch (const RunAbort& e) {
      EXPECT_EQ(e.status, 1);
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
}

// The reader keeps a value exactly when the input tables print it in full:
// just inside and just outside both edges of every printed field, rounded
// towards the edge or away from it, the refusal agrees with the report's
// own field formatting.
TEST(DataFileReader, RefusalAgreesWithThePrintedFieldAtItsEdges) {
  const std::span<const datafile::FieldLayout> records[] = {
      datafile::kControlRecord, datafile::kOverrideRecord, datafile::kSpreadRecord,
      datafile::kSpRecord, datafile::kGeoRecord};
  for (const auto& record : records) {
    for (const datafile::FieldLayout& f : record) {
      const datafile::PrintedField p = f.printed;
      if (p.width == 0) continue;
      const double unit = std::pow(10.0, -p.decimals);
      // The first values that need a column more than the field has: the
      // positive one a digit more, the negative one its minus sign.
      const double edges[] = {std::pow(10.0, p.width - 1 - p.decimals),
                              -std::pow(10.0, p.width - 2 - p.decimals)};
      for (const double edge : edges) {
        // Steps of the last decimal inside the edge: 0.6 rounds to a value
        // that fits, 0.4 to the edge itself.
        for (const double inside : {1.0, 0.6, 0.4, 0.0, -1.0}) {
          const real v = static_cast<real>(edge - std::copysign(inside * unit, edge));
          const std::string printed = FormatReal(v, p.width, p.decimals);
          EXPECT_EQ(datafile::FitsPrintedField(v, p), printed.find('*') == std::string::npos)
              << f.name << " F" << p.width << "." << p.decimals << ": " << v << " printed \""
              << printed << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zel
