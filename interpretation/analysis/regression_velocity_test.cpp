// Regression velocities: exact planar surveys, the harmonic weighting of the
// sides, and the regression table checked line by line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/report_format.h"

namespace zel {
namespace {

// The test surveys of test_velocity_survey.h.
using namespace zel::testing;

std::string PerSecond(real v) { return FormatReal(v * 1000.0f, 7, 0); }

TEST(RegressionVelocities, ExactFlatLayersGiveTheTrueVelocities) {
  TestRun run;
  Model& m = run.m();
  SwitchesOff(m);
  const PlanarEarth earth{3, {0.5, 1.6, 3.2}, {0, 80, 40}, 0};
  FillSpread(m, 1, {Geophones(0, 20, 48), {-300, 0, 470, 940, 1240}}, earth);
  for (int16 layer = 2; layer <= 3; ++layer) {
    RegressionVelocities(m, layer, 0);
    EXPECT_GT(m.RegressionPoints(layer), 10) << layer;
    EXPECT_EQ(PerSecond(m.RegressionVelocity(layer)), PerSecond(earth.velocity[layer - 1]))
        << layer;
  }
}

TEST(RegressionVelocities, TableOfOneSpreadByHand) {
  // SP A at X 50 between geophones 4 and 5: 4 points at 1.0 on its left,
  // 6 at 2.0 on its right, intercept time 5 ms on both sides.
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  Geometry(m, {10, 20, 30, 40, 60, 70, 80, 90, 100, 110}, {50});
  Branch(m, 1, 1, 4, 1.0f, 5, 2);
  Branch(m, 1, 5, 10, 2.0f, 5, 2);
  RegressionVelocities(m, 2, 0);

  EXPECT_NEAR(m.RegressionVelocity(2), 10.0f / (4 / 1.0f + 6 / 2.0f), 1e-5);
  EXPECT_EQ(m.RegressionPoints(2), 10.0f);
  const std::vector<std::string> expected = {
      "",
      " Layer 2 Velocity V and Intercept time Ti computed by regression:",
      "",
      "    Spread A",
      "     V     Ti    Geos   SP     Geos   Ti      V         Avg V  Avg Ti   Pts",
      "  ------  ----  -----   ---   -----  ----  ------      ------  ------   ---",
      "   1000.   5.0   1  4    A     5 10   5.0   2000.       1429.     5.0   10.",
      "                                                       ------           ---",
      "                                                 Avg =  1429.    for    10. Pts",
  };
  EXPECT_EQ(SplitLines(PrinterText(run)), expected);
}

TEST(RegressionVelocities, SideCasesOfTheRows) {
  // A: at geophone 1's left, right side only. B: a single arrival on its
  // left (not usable) and 3 on its right. C: nothing usable, no row.
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  Geometry(m, {10, 20, 30, 40, 50, 60}, {0, 25, 35});
  Branch(m, 1, 2, 5, 2.0f, 4, 2);
  Branch(m, 2, 1, 1, 1.0f, 4, 2);
  Branch(m, 2, 3, 5, 1.5f, 6, 2);
  Branch(m, 3, 6, 6, 1.5f, 6, 2);
  RegressionVelocities(m, 2, 0);

  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[6], "      0.    .0   0  0    A     2  5   4.0   2000.       2000.     4.0    4.");
  EXPECT_EQ(lines[7], "      0.    .0   1  1    B     3  5   6.0   1500.       1500.     6.0    3.");
  EXPECT_EQ(m.RegressionPoints(2), 7.0f);
  EXPECT_NEAR(m.RegressionVelocity(2), 7.0f / (4 / 2.0f + 3 / 1.5f), 1e-5);
}

TEST(RegressionVelocities, NoUsableSideWritesNone) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  m.ShowVelocityTables = 't';
  Geometry(m, {10, 20, 30}, {0});
  Branch(m, 1, 2, 2, 2.0f, 4, 2);
  m.RegressionVelocity(2) = 9;
  m.RegressionPoints(2) = 9;
  RegressionVelocities(m, 2, 0);
  EXPECT_EQ(m.RegressionVelocity(2), 0);
  EXPECT_EQ(m.RegressionPoints(2), 0);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"", "", "--None--"}));
  // The screen shows "--None--" whole, the other lines without their control column.
  EXPECT_NE(run.console.Transcript().find("\n--None--\n"), std::string::npos);
  EXPECT_NE(run.console.Transcript().find("\nLayer 2 Velocity"), std::string::npos);
}

// A side whose points fix no slope takes the layer velocity; it counts only
// when that velocity is positive (a zero or negative override gives no
// weight and no division by zero).
struct FallbackCase {
  real vh;
  real points;
  real velocity;
};

class RegressionFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(RegressionFallback, NoSlopeSide) {
  TestRun run;
  Model& m = run.m();
  SwitchesOff(m);
  Geometry(m, {10, 20, 30}, {0});
  for (int16 g = 1; g <= 3; ++g) {
    m.ArrivalTime(g, 1, 1) = 30;  // equal times: Sxt = 0
    m.LayerNo(g, 1, 1) = 2;
  }
  m.Vh(1, 2) = GetParam().vh;
  RegressionVelocities(m, 2, 1);
  EXPECT_EQ(m.RegressionPoints(2), GetParam().points);
  EXPECT_EQ(m.RegressionVelocity(2), GetParam().velocity);
  EXPECT_FALSE(std::isnan(m.RegressionVelocity(2)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RegressionFallback,
                         ::testing::Values(FallbackCase{2.5f, 3, 2.5f}, FallbackCase{0, 0, 0},
                                           FallbackCase{-2.5f, 0, 0}),
                         [](const auto& info) {
                           const real vh = info.param.vh;
                           return std::string(vh > 0 ? "PositiveVh" : vh < 0 ? "NegativeVh" : "ZeroVh");
                         });

TEST(RegressionVelocities, TwoSpreadsGetTheProblemLine) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  TwoFlatSpreads(m);
  RegressionVelocities(m, 2, 0);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "   Avg of all regression velocities:  2000. for" +
                              FormatReal(m.RegressionPoints(2), 5, 0) + " points in Layer 2.");
}

TEST(RegressionVelocities, NegativeExitStoresButWritesNothing) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  m.ShowVelocityTables = 't';
  m.ShowTables = 't';
  m.PauseOn = 't';
  m.ScreenOutput = 't';
  m.LineCount = 50;
  const PlanarEarth earth{2, {0.5, 2.0}, {0, 70}, 0};
  FillSpread(m, 1, {Geophones(0, 25, 24), {0, 575}}, earth);
  RegressionVelocities(m, 2, 1);
  EXPECT_EQ(PerSecond(m.RegressionVelocity(2)), "  2000.");
  EXPECT_EQ(PrinterText(run), "");
  EXPECT_EQ(run.console.Transcript(), "");
  EXPECT_EQ(run.console.AnswersRead(), 0);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST(RegressionVelocities, PausesBeforeItsTablesAndAfterFullScreens) {
  TestRun run("\n\n\n\n\n\n\n\n");
  Model& m = run.m();
  SwitchesOff(m);
  m.ShowVelocityTables = m.ShowTables = m.PauseOn = m.ScreenOutput = 't';
  m.LineCount = 0;
  const PlanarEarth earth{3, {0.5, 1.6, 3.2}, {0, 80, 40}, 0};
  FillSpread(m, 1, {Geophones(0, 20, 48), {-300, 0, 200, 470, 700, 940, 1240}}, earth);
  RegressionVelocities(m, 2, 0);
  const std::string& screen = run.console.Transcript();
  // The opening pause comes first, whatever LineCount says.
  EXPECT_LT(screen.find("Press Enter"), screen.find("Layer 2 Velocity V"));
  EXPECT_GE(run.console.AnswersRead(), 1);
  EXPECT_LE(m.LineCount, 22);
}

}  // namespace
}  // namespace zel
