// Pick-file shots brought into a spread: ordering, symbols, the majority
// and units comparison, reversal and the merge with the spread's SPs, on
// the flat2 survey (SPs A at -5 with end mark 1, B at 55, C at 115 with
// end mark 2; 12 geophones at 0..110).
#include "interactive/shots/pik_shots.h"

#include <gtest/gtest.h>

#include "interactive/shots/sp_slots.h"
#include "interactive/testing/test_survey.h"

namespace zel::interactive {
namespace {

PikShot Shot(const std::string& name, const std::string& text) {
  const PikReadResult r = ParsePikText(name, text, kEditorPikGeophones);
  EXPECT_TRUE(r.Ok) << r.Message;
  PikShot shot;
  shot.Name = name;
  shot.File = r.File;
  return shot;
}

PikShot ExampleShot(const std::string& name) { return Shot(name, ExampleText(name)); }

// The spread's SPs as "symbol@X-Loc/mark" in SP order.
std::string SpOrder(const EditorData& d, int s = 1) {
  std::string out;
  for (int k = 1; k <= d.spreads.NumSps(s); ++k) {
    char x[32];
    std::snprintf(x, sizeof x, "%g", d.spreads.SpXLoc(k, s));
    out += d.spreads.SpSymbol(k, s) + "@" + x + "/" + d.spreads.EndSp(k, s) + " ";
  }
  return out;
}

TEST(PikShots, ExampleShotsMergeAmongTheSpreadsSps) {
  auto d = DataSetOf(ExampleText("flat2.dat"));
  // Picked in another order than their locations.
  std::vector<PikShot> shots = {ExampleShot("flat2f.pik"), ExampleShot("flat2d.pik"),
                                ExampleShot("flat2e.pik")};
  OrderShots(shots);
  GiveSymbols(shots, *d, 1);
  const ShotComparison c = CompareShots(shots, d->shared.UnitLabel);
  EXPECT_FALSE(c.warning);
  EXPECT_EQ(c.numGeos, 12);
  ASSERT_TRUE(MergeShots(*d, 1, shots));
  // The end marks stay with A and C, wherever those now stand.
  EXPECT_EQ(SpOrder(*d), "A@-5/1 D@25/  E@45/  B@55/  F@85/  C@115/2 ");
  const SpreadItems& p = d->spreads;
  // B keeps its own times (geophone 1: 55.0, direct); D brings the file's.
  EXPECT_FLOAT_EQ(p.ArrivalTime(1, 4, 1), 55.0f);
  EXPECT_EQ(p.LayerNo(1, 4, 1), 1);
  EXPECT_FLOAT_EQ(p.ArrivalTime(1, 2, 1), 25.0f);
  EXPECT_FLOAT_EQ(p.ArrivalTime(10, 2, 1), 59.38f);
  EXPECT_EQ(p.LayerNo(10, 2, 1), 0);
  EXPECT_EQ(p.TimeDecimals(2, 1), 2);
  EXPECT_EQ(p.TimeDecimals(4, 1), 1);
  EXPECT_EQ(p.SpElev(2, 1), 100.0f);  // flat2's ground around X 25
  // The display lines follow: geophone 10, SP D (cell 2) with its two decimals.
  EXPECT_EQ(d->display.GeoLines(60).substr(32, 8), " 59.38 0");
  EXPECT_EQ(d->display.GeoLines(60).substr(48, 8), "  35.0 1");
  EXPECT_EQ(d->shared.UnitLabel, " ft");
}

TEST(PikShots, MergeCases) {
  const auto flat = [](float sp, int lines = 12, const std::string& units = " ft") {
    return Shot("X.PIK", PikText(sp, units, "FLAT2   ", EvenLines(lines, 10, 1.5f, 1.0f)));
  };
  const struct {
    const char* what;
    std::vector<PikShot> shots;
    bool merged;
    std::string order;
  } cases[] = {
      {"at an existing SP's X-Loc the existing SP comes first", {flat(55)}, true,
       "A@-5/1 B@55/  D@55/  C@115/2 "},
      {"left of the left end SP: the marks stay on A and C", {flat(-20)}, true,
       "D@-20/  A@-5/1 B@55/  C@115/2 "},
      {"two shots at one location keep the order read", {flat(70), flat(70, 6)}, true,
       "A@-5/1 B@55/  D@70/  E@70/  C@115/2 "},
      {"eight SPs are refused", {flat(1), flat(2), flat(3), flat(4), flat(5)}, false,
       "A@-5/1 B@55/  C@115/2 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = DataSetOf(ExampleText("flat2.dat"));
    const std::string before = WrittenForm(*d);
    std::vector<PikShot> shots = c.shots;
    OrderShots(shots);
    GiveSymbols(shots, *d, 1);
    EXPECT_EQ(MergeShots(*d, 1, shots), c.merged);
    EXPECT_EQ(SpOrder(*d), c.order);
    if (!c.merged) {
      EXPECT_EQ(WrittenForm(*d), before);
    }
  }
}

TEST(PikShots, ShortAndLongShotsFillTheSpreadsGeophones) {
  auto d = DataSetOf(ExampleText("flat2.dat"));
  std::vector<PikShot> shots = {
      Shot("SHORT.PIK", PikText(20, " ft", "FLAT2   ", EvenLines(8, 10, 2, 1))),
      Shot("LONG.PIK", PikText(30, " ft", "FLAT2   ", EvenLines(20, 10, 3, 1)))};
  GiveSymbols(shots, *d, 1);
  ASSERT_TRUE(MergeShots(*d, 1, shots));
  const SpreadItems& p = d->spreads;
  EXPECT_FLOAT_EQ(p.ArrivalTime(8, 2, 1), 9.0f);
  EXPECT_FLOAT_EQ(p.ArrivalTime(9, 2, 1), 0.0f);   // the short shot has no line 9
  EXPECT_FLOAT_EQ(p.ArrivalTime(12, 3, 1), 14.0f);
  EXPECT_FLOAT_EQ(p.ArrivalTime(13, 3, 1), 0.0f);  // beyond the spread's 12 geophones
  EXPECT_EQ(p.NumGeos(1), 12);
}

// A pick the data file's five-column time field cannot hold with its
// decimals is taken as the file will hold it, so that the data set can be
// written and says what the interpretation will read.
TEST(PikShots, PicksAsTheDataFileHoldsThem) {
  const struct {
    float pick;
    int decimals;
    float taken;
  } cases[] = {{117.71f, 2, 117.7f}, {99.99f, 2, 99.99f}, {100.05f, 2, 100.1f}, {-12.34f, 2, -12.3f},
               {12.25f, 2, 12.25f},  {250.5f, 1, 250.5f}, {1234.56f, 2, 1234.6f}, {0.0f, 2, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(PickAsFileHoldsIt(c.pick, c.decimals), c.taken) << c.pick << " to " << c.decimals;
  // Merged into flat2: 117.71 and 99.99 of one shot.
  auto d = DataSetOf(ExampleText("flat2.dat"));
  std::string text = "SHOT    25.0 ft LINE: FLAT2   2026-12-27\r\n";
  for (int g = 1; g <= 12; ++g) {
    char line[40];
    std::snprintf(line, sizeof line, "%4d%8.1f %8.2f\r\n", g, 10.0 * (g - 1), g == 1 ? 117.71 : 99.99);
    text += line;
  }
  std::vector<PikShot> shots = {Shot("LATE.PIK", text)};
  GiveSymbols(shots, *d, 1);
  ASSERT_TRUE(MergeShots(*d, 1, shots));
  const int k = 2;  // between A at -5 and B at 55
  ASSERT_EQ(d->spreads.SpSymbol(k, 1), "D");
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(1, k, 1), 117.7f);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(2, k, 1), 99.99f);
  EXPECT_EQ(d->spreads.TimeDecimals(k, 1), 2);
}

TEST(PikShots, ComparisonMarks) {
  const auto shot = [](float sp, int lines, float spacing, const std::string& units,
                       const std::string& line) {
    return Shot("S.PIK", PikText(sp, units, line, EvenLines(lines, spacing, 1, 1)));
  };
  const struct {
    const char* what;
    std::string unitLabel;
    std::vector<PikShot> shots;
    bool warning;
    int numGeos;
    std::string marks;  // per shot: L(ine) G(eos) S(pacing) U(nits) or -, comma-separated
  } cases[] = {
      {"one shot of the data set's units: no marks", " ft", {shot(0, 12, 10, " ft", "L1      ")},
       false, 12, "----"},
      {"one metric shot in a survey in feet is marked", " ft",
       {shot(0, 12, 10, " m ", "L1      ")}, true, 12, "---U"},
      {"a shot in feet in a metric survey is marked", " m ",
       {shot(0, 12, 10, " m ", "L1      "), shot(5, 12, 10, " ft", "L1      ")}, true, 12,
       "----,---U"},
      {"24 and 12 geophones: the first shot wins, the other is marked", " ft",
       {shot(0, 24, 10, " ft", "L1      "), shot(5, 12, 10, " ft", "L1      ")}, true, 24,
       "----,-G--"},
      {"majority of spacing and line name", " ft",
       {shot(0, 12, 10, " ft", "L1      "), shot(5, 12, 5, " ft", "L2      "),
        shot(9, 12, 10, " ft", "L1      ")},
       true, 12, "----,L-S-,----"},
      {"units other than \" ft\" all count as metres", " m ",
       {shot(0, 12, 10, " M ", "L1      "), shot(5, 12, 10, "mtr", "L1      ")}, false, 12,
       "----,----"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PikShot> shots = c.shots;
    const ShotComparison r = CompareShots(shots, c.unitLabel);
    EXPECT_EQ(r.warning, c.warning);
    EXPECT_EQ(r.numGeos, c.numGeos);
    std::string marks;
    for (const PikShot& s : shots) {
      if (!marks.empty()) marks += ",";
      marks += std::string(s.MarkLineNo ? "L" : "-") + (s.MarkNumGeos ? "G" : "-") +
               (s.MarkSpacing ? "S" : "-") + (s.MarkUnits ? "U" : "-");
    }
    EXPECT_EQ(marks, c.marks);
  }
}

TEST(PikShots, ReversalOverTheShotsOwnLines) {
  // 23 lines: 11 pairs change places, line 12 stays; the shot at GeoLoc(1)
  // moves to GeoLoc(23).
  PikShot odd = Shot("ODD.PIK", PikText(0, " ft", "L1      ", EvenLines(23, 5, 1, 1)));
  ReverseShot(odd);
  EXPECT_TRUE(odd.Reversed);
  EXPECT_FLOAT_EQ(odd.File.SpLoc, 110.0f);
  EXPECT_FLOAT_EQ(odd.File.Geophones[0].PickTime, 23.0f);
  EXPECT_FLOAT_EQ(odd.File.Geophones[11].PickTime, 12.0f);
  EXPECT_FLOAT_EQ(odd.File.Geophones[22].PickTime, 1.0f);
  EXPECT_FLOAT_EQ(odd.File.Geophones[22].GeoLoc, 110.0f);  // the geophones stay
  // A 12-line shot in a set whose majority has 24 lines reverses over its
  // own 12 lines and its own last location (55), never over a missing one.
  PikShot shortShot = Shot("SHORT.PIK", PikText(20, " ft", "L1      ", EvenLines(12, 5, 1, 1)));
  std::vector<PikShot> set = {Shot("A.PIK", PikText(0, " ft", "L1      ", EvenLines(24, 5, 1, 1))),
                              Shot("B.PIK", PikText(3, " ft", "L1      ", EvenLines(24, 5, 1, 1))),
                              shortShot};
  EXPECT_EQ(CompareShots(set, " ft").numGeos, 24);
  ReverseShot(set[2]);
  EXPECT_FLOAT_EQ(set[2].File.SpLoc, 35.0f);
  EXPECT_FLOAT_EQ(set[2].File.Geophones[0].PickTime, 12.0f);
  EXPECT_FLOAT_EQ(set[2].File.Geophones[11].PickTime, 1.0f);
  // Twice restores it; ordering again moves everything of a shot with it.
  ReverseShot(set[2]);
  EXPECT_FALSE(set[2].Reversed);
  EXPECT_FLOAT_EQ(set[2].File.SpLoc, 20.0f);
  ReverseShot(set[0]);  // 0 -> 115
  OrderShots(set);
  EXPECT_EQ(set[0].Name, "B.PIK");
  EXPECT_EQ(set[1].Name, "SHORT.PIK");
  EXPECT_EQ(set[2].Name, "A.PIK");
  EXPECT_FLOAT_EQ(set[2].File.Geophones[0].PickTime, 24.0f);
}

TEST(PikShots, SymbolsSkipTheSpreadsAndEachOther) {
  auto d = DataSetOf(ExampleText("flat2.dat"));
  d->spreads.SpSymbol(2, 1) = "D";  // A, D, C in use
  std::vector<PikShot> shots(3);
  GiveSymbols(shots, *d, 1);
  EXPECT_EQ(shots[0].Symbol + shots[1].Symbol + shots[2].Symbol, "BEF");
}

TEST(SpSlots, ResortKeepsEverySpsDataTogether) {
  auto d = DataSetOf(ExampleText("flat2.dat"));
  SpreadItems& p = d->spreads;
  // Items that belong to B, a time beyond the spread's 12 geophones among them.
  p.TimeDecimals(2, 1) = 2;
  p.ArrivalTime(40, 2, 1) = 7.5f;
  p.LayerNo(40, 2, 1) = 3;
  p.FudgeTime(2, 1) = -1.5f;
  p.UpholeTime(2, 1) = 2.5f;
  p.SpXLoc(2, 1) = 200;  // B moves to the right end
  p.SpXLoc(3, 1) = kNoValue;  // C has no X-Loc: it sorts first
  SortSpsByXLoc(*d, 1);
  EXPECT_EQ(SpOrder(*d), "C@-99999/2 A@-5/1 B@200/  ");
  EXPECT_EQ(p.TimeDecimals(3, 1), 2);
  EXPECT_EQ(p.TimeDecimals(1, 1), 1);
  EXPECT_FLOAT_EQ(p.ArrivalTime(40, 3, 1), 7.5f);
  EXPECT_EQ(p.LayerNo(40, 3, 1), 3);
  EXPECT_FLOAT_EQ(p.FudgeTime(3, 1), -1.5f);
  EXPECT_FLOAT_EQ(p.UpholeTime(3, 1), 2.5f);
  EXPECT_FLOAT_EQ(p.ArrivalTime(1, 3, 1), 55.0f);  // B's time at geophone 1
  EXPECT_FLOAT_EQ(p.ArrivalTime(1, 1, 1), 76.0f);  // C's
  EXPECT_EQ(p.LayerNo(1, 1, 1), 2);
  // Geophone 1's line: C, A, B cells in the new order, B with two decimals.
  EXPECT_EQ(d->display.GeoLines(51).substr(24, 24), "  76.0 2   5.0 1 55.00 1");
}

}  // namespace
}  // namespace zel::interactive
