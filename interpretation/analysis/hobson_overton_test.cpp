// Hobson-Overton velocities: the hand-worked pair, exact planar surveys
// (flat and dipping refractors) and the cases that give no result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpretation/run/test_case_name.h"
#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/report_format.h"

namespace zel {
namespace {

// The test surveys of test_velocity_survey.h.
using namespace zel::testing;

// Geophones 1..10 without arrivals at X 10..100, 11..14 at 125..275; SP A
// at 0 and B at 400, so that dX = -150, -50, 50, 150 on 11..14; B's times
// are 100 ms and A's 100 + dT.
void HandPair(Model& m, const real dT[4]) {
  std::vector<double> geoX = Geophones(10, 10, 10);
  for (double x : {125.0, 175.0, 225.0, 275.0}) geoX.push_back(x);
  FillSpread(m, 1, {geoX, {0, 400}}, PlanarEarth{2, {1.0, 5.0}, {0, -1e6}, 0});
  // FillSpread has already written its own codes and times, so both arrays are cleared first. Only
  // geophones 11..14 then carry layer 2, and the fit sees exactly the four hand-made points.
  m.LayerNo.Fill(0);
  m.ArrivalTime.Fill(0);
  for (int16 g = 11; g <= 14; ++g) {
    m.ArrivalTime(g, 1, 1) = 100 + dT[g - 11];
    m.ArrivalTime(g, 2, 1) = 100;
    m.LayerNo(g, 1, 1) = 2;
    m.LayerNo(g, 2, 1) = 2;
  }
}

// By hand, sum dX and sum dT are 0, sum dX * dX is 50000 and sum dX * dT is 11100 + 1300 + 1200 +
// 11400 = 25000, so V = 2 length units per ms. The lines dX / 2 = -75, -25, 25, 75 leave residuals
// 1, -1, -1, 1 and SE 1.
TEST(HobsonOverton, HandWorkedPairTable) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  const real dT[4] = {-74, -26, 24, 76};
  HandPair(m, dT);
  HobsonOvertonVelocities(m, 2, 0);
  EXPECT_FLOAT_EQ(m.HobsonOvertonVelocity(2), 2.0f);
  EXPECT_EQ(m.HobsonOvertonPoints(2), 4.0f);
  // Four points fill only four of the five ranks. FitPair zeroes each residual once it is ranked,
  // so the fifth search finds nothing above 0 and prints the defaults, .000 for geophone 0.
  const std::vector<std::string> expected = {
      "",
      " Layer 2 Velocity V, Avg dTi and Eps computed by Hobson-Overton method:",
      "",
      "  Spread A                          5 Highest Eps",
      "  SPs  Geos     V    AdTi  SE Ep    Eps  Geo    Eps  Geo    Eps  Geo    Eps  Geo    Eps  Geo",
      "  --- -----  ------  ----  -----   ---------   ---------   ---------   ---------   ---------",
      "  A B 11 14   2000.    .0  1.000   1.000  11  -1.000  12  -1.000  13   1.000  14    .000   0",
      "             ------",
      "       Avg =  2000. for  4. Pts",
  };
  EXPECT_EQ(SplitLines(PrinterText(run)), expected);
}

TEST(HobsonOverton, ScreenRowsListFourResiduals) {
  TestRun run;
  Model& m = run.m();
  SwitchesOff(m);
  m.ShowVelocityTables = 't';
  const real dT[4] = {-74, -26, 24, 76};
  HandPair(m, dT);
  HobsonOvertonVelocities(m, 2, 0);
  // The line break straight after geophone 14 shows that no fifth residual is written. PairRow
  // starts a row with two blanks, of which the screen transcript shows one.
  EXPECT_NE(run.console.Transcript().find(
                "\n A B 11 14   2000.    .0  1.000   1.000  11  -1.000  12  -1.000  13   1.000  14\n"),
            std::string::npos);
  EXPECT_NE(run.console.Transcript().find("\n Spread A                          4 Highest Eps\n"),
            std::string::npos);
}

// Ranking takes a residual only when it is strictly larger than the best so far while g rises, so
// the lower geophone keeps a tie. A change to >= would reverse the order of 8, 9, 10 and of 7, 11.
TEST(HobsonOverton, EqualResidualsRankTheLowerGeophoneFirst) {
  // Geophones 7..11 between SPs at 0 and 120, dX = 2x - 120 = 0..80; the
  // residual pattern 1 -2 2 -2 1 is orthogonal to the line, so the fit
  // keeps V = 2 and Avg dTi 0 and leaves exactly these residuals;
  // SE = sqrt(14 / 5) = 1.673.
  TestRun run;
  Model& m = run.m();
  FillSpread(m, 1, {Geophones(0, 10, 12), {0, 120}}, PlanarEarth{2, {1.0, 5.0}, {0, -1e6}, 0});
  m.LayerNo.Fill(0);
  const real eps[] = {1, -2, 2, -2, 1};
  for (int16 g = 7; g <= 11; ++g) {
    const real dX = std::fabs(m.Offset(g, 1, 1)) - std::fabs(m.Offset(g, 2, 1));
    // The common 200 ms cancels in the difference, leaving dT = 1, 8, 22, 28, 41 for dX = 0, 20,
    // 40, 60, 80. The slope is then (6000 - 200 * 100 / 5) / (12000 - 200 * 200 / 5) = 0.5, which
    // is V = 2.
    m.ArrivalTime(g, 1, 1) = 200 + dX / 2 + eps[g - 7];
    m.ArrivalTime(g, 2, 1) = 200;
    m.LayerNo(g, 1, 1) = m.LayerNo(g, 2, 1) = 2;
  }
  OpenTestPrinter(run);
  HobsonOvertonVelocities(m, 2, 0);
  EXPECT_EQ(m.HobsonOvertonPoints(2), 5.0f);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  // The first pair row has index 6: a blank line and the title, then the four header lines of the
  // spread, come before it.
  ASSERT_GE(lines.size(), 7u);
  // Equal magnitudes rank by geophone number.
  const std::string row = lines[6];
  ASSERT_EQ(row.size(), 92u);
  EXPECT_EQ(row, "  A B  7 11   2000.    .0  1.673  -2.000   8   2.000   9  -2.000  10   1.000   7"
                 "   1.000  11");
}

TEST(HobsonOverton, ExactFlatSurveyGivesTheTrueVelocity) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  const PlanarEarth earth{3, {0.6, 1.8, 4.0}, {0, 60, -150}, 0};
  FillSpread(m, 1, {Geophones(0, 20, 48), {-700, 0, 470, 940, 1640}}, earth);
  for (int16 layer = 2; layer <= 3; ++layer) {
    HobsonOvertonVelocities(m, layer, 0);
    EXPECT_GT(m.HobsonOvertonPoints(layer), 0) << layer;
    // Both sides are rounded to whole units per second before they are compared, so
    // single-precision noise in the regression does not matter.
    EXPECT_EQ(FormatReal(m.HobsonOvertonVelocity(layer) * 1000, 7, 0),
              FormatReal(earth.velocity[layer - 1] * 1000, 7, 0));
  }
  // Every pair row: shots at one depth, so Avg dTi .0 and SE .000.
  int rows = 0;
  for (const std::string& line : SplitLines(PrinterText(run))) {
    // A printer row is 32 characters plus 12 for each of 5 residuals, 92 in all. The column
    // heading and the rule under it have the same width, so they are filtered out by content next.
    // Avg dTi then sits at column 19 with width 6 and SE at column 25 with width 7.
    if (line.size() != 92) continue;
    if (line.find("---") != std::string::npos || line.find("SPs") != std::string::npos) continue;
    ++rows;
    EXPECT_EQ(line.substr(19, 6), "    .0") << line;
    EXPECT_EQ(line.substr(25, 7), "   .000") << line;
  }
  // Without this count the loop would pass even if no line matched the filter.
  EXPECT_GT(rows, 0);
}

// From opposite sides the apparent slownesses are sin(ic + dip) / V1 and sin(ic - dip) / V1. The
// regression on the offset difference yields their mean, cos(dip) / V2, so the method overstates
// V2 slightly: 2200 becomes about 2212 per second at 6 degrees.
TEST(HobsonOverton, DippingRefractorGivesTrueVelocityOverCosineOfDip) {
  TestRun run;
  Model& m = run.m();
  SwitchesOff(m);
  const double dip = 6.0;
  const PlanarEarth earth{2, {0.5, 2.2}, {0, 60}, dip};
  FillSpread(m, 1, {Geophones(0, 15, 40), {0, 585}}, earth);
  HobsonOvertonVelocities(m, 2, 1);
  const double expected = earth.velocity[1] / std::cos(dip * 3.14159265358979 / 180);
  EXPECT_EQ(FormatReal(m.HobsonOvertonVelocity(2) * 1000, 7, 0),
            FormatReal(expected * 1000, 7, 0));
}

// Reversing the signs of dT gives V = -2 over 4 points, a spread sum of -8. The spread is left out
// of both problem sums, so velocity and points end at 0 just as if there had been no pair.
TEST(HobsonOverton, NegativeSpreadIsDroppedWithNotice) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);  // screen tables off and the report suppressed
  const real dT[4] = {74, 26, -24, -76};
  HandPair(m, dT);
  HobsonOvertonVelocities(m, 2, 1);
  EXPECT_EQ(m.HobsonOvertonVelocity(2), 0);
  EXPECT_EQ(m.HobsonOvertonPoints(2), 0);
  // The notice reaches the screen although the screen tables are off.
  EXPECT_EQ(run.console.Transcript(), "\n  Negative Hobson-Overton velocity not used.\n");
  // A nonzero last argument drops the title, rows and averages, but not the notice or the closing
  // message.
  EXPECT_EQ(SplitLines(PrinterText(run)),
            (std::vector<std::string>{"", "   Negative Hobson-Overton velocity not used.",
                                      " Not enough points."}));
}

// With the report on, the negative average is still printed in the footer before the notice says
// that it is not used.
TEST(HobsonOverton, NegativeSpreadFooterThenNotice) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  const real dT[4] = {74, 26, -24, -76};
  HandPair(m, dT);
  HobsonOvertonVelocities(m, 2, 0);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"             ------", "       Avg = -2000. for  4. Pts",
                                            "", "   Negative Hobson-Overton velocity not used.",
                                            " Not enough points."}));
}

// Pairs that give no row and no contribution.
struct NoResultCase {
  // Also appended to the failure messages, to tell which case broke.
  const char* name;
  std::vector<double> spX;
  bool constantDx;   // offsets set so that dX is the same at every point
  bool mixedCodes;   // the second SP's arrivals carry another layer
};

class HobsonOvertonNoResult : public ::testing::TestWithParam<NoResultCase> {};

// The cases stop at different points. SPs at 44 and 46 have no geophone between them, and 44 and
// 56 share only geophone 5 (X 50), so the common range never reaches two geophones. With dX = 100
// at all ten points, the numerator 100000 - 1000 * 1000 / 10 is 0 and no slope is fixed. With
// differing codes no geophone carries layer 2 for both SPs.
TEST_P(HobsonOvertonNoResult, NotEnoughPoints) {
  const NoResultCase& c = GetParam();
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(10, 10, 10), c.spX}, PlanarEarth{2, {1.0, 5.0}, {0, -1e6}, 0});
  for (int16 p = 1; p <= m.NumSps(1); ++p)
    for (int16 g = 1; g <= 10; ++g) {
      if (m.Offset(g, p, 1) == 0) continue;
      m.LayerNo(g, p, 1) = (c.mixedCodes && p == 2) ? 3 : 2;
      m.ArrivalTime(g, p, 1) = 10 + m.Offset(g, p, 1) / 2 + (g % 3);
      // Overwritten only after the arrival time has been derived from the true offset. (100 + g) -
      // g gives 100 at every geophone.
      if (c.constantDx) m.Offset(g, p, 1) = p == 1 ? 100.0f + g : static_cast<real>(g);
    }
  HobsonOvertonVelocities(m, 2, 1);
  EXPECT_EQ(m.HobsonOvertonVelocity(2), 0) << c.name;
  EXPECT_EQ(m.HobsonOvertonPoints(2), 0) << c.name;
  EXPECT_EQ(SplitLines(PrinterText(run)), std::vector<std::string>{" Not enough points."}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HobsonOvertonNoResult,
    ::testing::Values(NoResultCase{"adjacent SPs, no geophone between", {44, 46}, false, false},
                      NoResultCase{"one common geophone", {44, 56}, false, false},
                      NoResultCase{"dX equal at every point", {0, 200}, true, false},
                      NoResultCase{"layer codes differ", {0, 200}, false, true}),
    testing::NamedCase());

TEST(HobsonOverton, CodeMismatchIsNoPoint) {
  // Geophone 12 carries layer 1 for B: 3 points, and it never ranks.
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  const real dT[4] = {-74, -26, 24, 76};
  HandPair(m, dT);
  m.LayerNo(12, 2, 1) = 1;
  // A wild time of 500 ms would spoil the fit if the geophone were counted. FitPair skips it on
  // the code alone, and its residual stays 0, so it cannot enter the ranks.
  m.ArrivalTime(12, 1, 1) = 500;
  HobsonOvertonVelocities(m, 2, 0);
  EXPECT_EQ(m.HobsonOvertonPoints(2), 3.0f);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  ASSERT_GE(lines.size(), 7u);
  // Residual geophones are printed four wide, so 12 would appear with two blanks before it.
  EXPECT_EQ(lines[6].find("  12"), std::string::npos) << lines[6];
}

TEST(HobsonOverton, TwoSpreadsGetTheProblemLine) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  TwoFlatSpreads(m);
  HobsonOvertonVelocities(m, 2, 0);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  // The problem line is written only when there is more than one spread, and it closes the report.
  // Its velocity is the sum of V * N over the sum of N, so spreads with more points weigh more.
  EXPECT_EQ(lines.back(), "   Avg of all Hobson-Overton velocities:  2000. for" +
                              FormatReal(m.HobsonOvertonPoints(2), 5, 0) + " points in Layer 2.");
}

}  // namespace
}  // namespace zel
