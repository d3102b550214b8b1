// The refractor analysis driver: layer velocities from the two analyses or
// the overrides, its stops, the phantoming of the off-end SPs and the
// re-entry after ray tracing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interpretation/run/test_case_name.h"
#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

// The test surveys of test_velocity_survey.h.
using namespace zel::testing;

std::string PerSecond(double v) { return FormatReal(v * 1000, 7, 0); }

bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : SplitLines(text))
    if (l == line) return true;
  return false;
}

int CountContaining(const std::string& text, const std::string& part) {
  int n = 0;
  for (const std::string& l : SplitLines(text)) n += l.find(part) != std::string::npos;
  return n;
}

// A problem as the datum stage leaves it, with a layer-1 velocity that no
// refractor exceeds, so that the first approximation stops on its velocity
// check right after the velocity analysis and the phantoming.
void StopAtFirstApproximation(Model& m) {
  m.StopAnalysis = 'n';
  m.IterateFlag = 'n';
  m.ExitNumber = 2;
  m.NegativeExit = 0;
  m.OffSP = 0;
  m.TdPlotType = 0;
  for (int16 s = 1; s <= m.NumSpreads; ++s) m.Vv(s, 1) = m.Vh(s, 1) = 50.0f;
}

const PlanarEarth kThreeLayers{3, {0.6, 1.8, 4.0}, {0, 60, -150}, 0};

TEST(AnalyzeRefractors, ExactFlatLayersGiveTheTrueVelocities) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 20, 48), {-700, 0, 470, 940, 1640}}, kThreeLayers);
  StopAtFirstApproximation(m);
  AnalyzeRefractors(m);
  for (int16 l = 2; l <= 3; ++l) {
    EXPECT_EQ(PerSecond(m.Vv(1, l)), PerSecond(kThreeLayers.velocity[l - 1])) << l;
    EXPECT_EQ(m.Vh(1, l), m.Vv(1, l));
  }
  const std::string report = PrinterText(run);
  EXPECT_TRUE(HasLine(report, " Wtd Avg Velocity computed for Layer 2 =  1800."));
  EXPECT_TRUE(HasLine(report, " Wtd Avg Velocity computed for Layer 3 =  4000."));
  EXPECT_TRUE(HasLine(report, " Velocity inversion: Layer 1 =50000., Layer 2 = 1800.  Program terminated."));
  EXPECT_EQ(m.StopAnalysis, 'y');
  // The phantomed working times: the SP at -700 now lies on the left end
  // SP's layer-3 branch.
  EXPECT_EQ(FormatReal(m.ArrivalTime(45, 1, 1), 7, 1), FormatReal(m.ArrivalTime(45, 2, 1), 7, 1));
}

TEST(AnalyzeRefractors, WeightsHobsonOvertonPointsTwice) {
  // A dipping refractor: regression and Hobson-Overton differ.
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 15, 40), {0, 585}}, PlanarEarth{2, {0.5, 2.2}, {0, 60}, 6});
  StopAtFirstApproximation(m);
  AnalyzeRefractors(m);
  const double hv = m.HobsonOvertonVelocity(2), hn = m.HobsonOvertonPoints(2);
  const double rv = m.RegressionVelocity(2), rn = m.RegressionPoints(2);
  ASSERT_GT(hn, 0);
  EXPECT_GT(std::fabs(hv - rv), 1e-3);
  EXPECT_NEAR(m.Vh(1, 2), (2 * hv * hn + rv * rn) / (2 * hn + rn), 1e-5);
}

TEST(AnalyzeRefractors, RegressionAloneWhenNoPairs) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 20, 30), {0}}, PlanarEarth{2, {0.6, 2.4}, {0, 50}, 0});
  StopAtFirstApproximation(m);
  AnalyzeRefractors(m);
  EXPECT_EQ(m.HobsonOvertonPoints(2), 0);
  EXPECT_EQ(m.Vh(1, 2), m.RegressionVelocity(2));
  EXPECT_EQ(PerSecond(m.Vh(1, 2)), "  2400.");
}

TEST(AnalyzeRefractors, OverrideOfSpreadOneStandsAndIsReported) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  TwoFlatSpreads(m);
  StopAtFirstApproximation(m);
  m.Vv(1, 2) = 2.5f;
  m.Vh(1, 2) = 2.6f;
  m.Vv(2, 2) = 3.0f;
  m.Vh(2, 2) = 3.1f;
  AnalyzeRefractors(m);
  EXPECT_EQ(m.OverrideAssigned, 1);
  EXPECT_EQ(m.Vv(1, 2), 2.5f);
  EXPECT_EQ(m.Vh(1, 2), 2.6f);
  EXPECT_EQ(m.Vv(2, 2), 3.0f);
  EXPECT_EQ(m.Vh(2, 2), 3.1f);
  const std::vector<std::string> lines = SplitLines(PrinterText(run));
  const std::vector<std::string> expected = {
      "",
      " ----------------------------------------------",
      " Wtd Avg Velocity computed for Layer 2 =  2000.",
      " ----------------------------------------------",
      " Override Velocity assigned to Layer 2 =  2500.",
      " ------------------------------------------------------------------------",
  };
  auto at = std::find(lines.begin(), lines.end(), expected[2]);
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at - 2, at + 4), expected);
}

TEST(AnalyzeRefractors, ComputedVelocityReplacesOtherSpreadsOverrides) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  TwoFlatSpreads(m);
  StopAtFirstApproximation(m);
  m.Vv(2, 2) = m.Vh(2, 2) = 3.0f;
  AnalyzeRefractors(m);
  EXPECT_EQ(m.OverrideAssigned, 0);
  EXPECT_EQ(m.Vv(2, 2), m.Vv(1, 2));
  EXPECT_EQ(PerSecond(m.Vh(2, 2)), "  2000.");
  EXPECT_EQ(CountContaining(PrinterText(run), "Override Velocity"), 0);
}

// Layers without regression points: an override stands in (for layer 2 any
// non-zero one, for deeper layers only a positive one), else the stop.
struct NoPointsCase {
  const char* name;
  int16 layers;
  int16 layer;        // the layer without points
  real override;      // Vv = Vh of every spread for that layer; 0 = none
  int16 negativeExit;
  bool stops;
};

class NoPoints : public ::testing::TestWithParam<NoPointsCase> {};

TEST_P(NoPoints, OverrideOrStop) {
  const NoPointsCase& c = GetParam();
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  // Layer-2 branches on both sides of one SP; layer 3, when there is one,
  // has no arrival.
  Geometry(m, Geophones(10, 10, 10), {55});
  m.NumLayers = c.layers;
  StopAtFirstApproximation(m);
  m.NegativeExit = c.negativeExit;
  if (c.layer != 2) {
    Branch(m, 1, 1, 4, 2.0f, 5, 2);
    Branch(m, 1, 6, 10, 2.0f, 5, 2);
  }
  m.Vv(1, c.layer) = m.Vh(1, c.layer) = c.override;
  if (c.layers == 3 && c.layer == 2) m.Vv(1, 3) = m.Vh(1, 3) = 6.0f;
  AnalyzeRefractors(m);

  const std::string report = PrinterText(run);
  const std::string stop = " Not enough pts to compute Vel for Layer" + FormatInt(c.layer, 2) +
                           ". Add a velocity override and re-run.";
  EXPECT_EQ(m.StopAnalysis, 'y') << c.name;
  EXPECT_EQ(HasLine(report, stop), c.stops && c.negativeExit == 0) << c.name;
  EXPECT_EQ(run.console.Transcript().find(stop.substr(1)) != std::string::npos,
            c.stops && c.negativeExit == 0)
      << c.name;
  if (c.stops) {
    EXPECT_EQ(m.CurLayer, c.layer) << c.name;
    EXPECT_EQ(CountContaining(report, "Velocity inversion"), 0) << c.name;
  } else {
    EXPECT_EQ(m.CurLayer, 2) << c.name;
    EXPECT_EQ(CountContaining(report, " Override Velocity assigned to Layer" +
                                          FormatInt(c.layer, 2) + " ="),
              c.negativeExit == 0 ? 1 : 0)
        << c.name;
    EXPECT_EQ(CountContaining(report, "Wtd Avg Velocity computed for Layer" + FormatInt(c.layer, 2)),
              0)
        << c.name;
  }
  // Suppressed: nothing but layer 2's Hobson-Overton notice (one SP, no
  // pair), which is written whatever the exit sign.
  if (c.negativeExit == 1 && c.stops) {
    EXPECT_EQ(SplitLines(report), std::vector<std::string>{" Not enough points."}) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPoints,
    ::testing::Values(NoPointsCase{"layer 2, override", 2, 2, 2.5f, 0, false},
                      NoPointsCase{"layer 2, negative override accepted", 2, 2, -2.5f, 0, false},
                      NoPointsCase{"layer 2, none", 2, 2, 0, 0, true},
                      NoPointsCase{"layer 3, override", 3, 3, 4.5f, 0, false},
                      NoPointsCase{"layer 3, negative override", 3, 3, -4.5f, 0, true},
                      NoPointsCase{"layer 3, none", 3, 3, 0, 0, true},
                      NoPointsCase{"negative exit, none: silent", 3, 3, 0, 1, true},
                      NoPointsCase{"negative exit, override", 3, 3, 4.5f, 1, false}),
    testing::NamedCase());

TEST(AnalyzeRefractors, OffSpOneLeavesOffsetsButReloadsTimes) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 20, 30), {-200, 290, 780}}, PlanarEarth{2, {0.6, 2.4}, {0, 50}, 0});
  StopAtFirstApproximation(m);
  m.OffSP = 1;
  m.LeftEndSp(1) = 1;
  m.RightEndSp(1) = 3;
  for (int16 g = 1; g <= 30; ++g) m.ArrivalTime(g, 1, 1) += 1000;  // datum-corrected stand-in
  const real before = m.UncorrectedTime(20, 1, 1);
  AnalyzeRefractors(m);
  EXPECT_EQ(m.ArrivalTime(20, 1, 1), before);
  EXPECT_EQ(m.UncorrectedTime(20, 1, 1), before);
  for (int16 p = 1; p <= 3; ++p)
    for (int16 g = 1; g <= 30; ++g) EXPECT_GE(m.Offset(g, p, 1), 0) << p << " " << g;
}

TEST(AnalyzeRefractors, OuterOffsetsOfInsideEndSpsAreNegated) {
  // Left end SP at X 100 inside the spread (geophones 0..580), right end SP
  // at the last geophone: only the left one's outer geophones are negated.
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 20, 30), {100, 580}}, PlanarEarth{2, {0.6, 2.4}, {0, 50}, 0});
  StopAtFirstApproximation(m);
  ASSERT_EQ(m.LeftEndSp(1), 1);
  ASSERT_EQ(m.RightEndSp(1), 2);
  AnalyzeRefractors(m);
  for (int16 g = 1; g <= 30; ++g) {
    const real distance = std::fabs(m.GeoXLoc(g, 1) - 100);
    EXPECT_EQ(m.Offset(g, 1, 1), g <= m.GeoLeftOfSp(1, 1) ? -distance : distance) << g;
    EXPECT_GE(m.Offset(g, 2, 1), 0) << g;
  }
}

TEST(VelocityInversionStop, WritesToTheScreenEvenForPrinterOnly) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  m.StopAnalysis = 'n';
  VelocityInversionStop(m, 1, 1.5f, 2, 1.2f);
  const std::string message = " Velocity inversion: Layer 1 = 1500., Layer 2 = 1200.  Program terminated.";
  EXPECT_EQ(SplitLines(PrinterText(run)), (std::vector<std::string>{"", message, "", "", "", ""}));
  EXPECT_EQ(run.console.Transcript(), "\n" + message.substr(1) + "\n\n\n\n\n");
  EXPECT_EQ(m.StopAnalysis, 'y');
}

TEST(AnalyzeRefractors, ReEntryGoesStraightToTheLayer1Removal) {
  TestRun run;
  Model& m = run.m();
  OpenTestPrinter(run);
  FillSpread(m, 1, {Geophones(0, 20, 30), {0, 580}}, PlanarEarth{2, {0.6, 2.4}, {0, 50}, 0});
  StopAtFirstApproximation(m);
  m.IterateFlag = 'y';
  m.RegressionVelocity(2) = 7;
  m.Vv(1, 2) = m.Vh(1, 2) = 0;
  m.ExitNumber = 6;
  m.Layer1Pass = 2;
  m.StopAnalysis = 'y';  // keeps the layer-1 removal from handing over again
  AnalyzeRefractors(m);
  EXPECT_EQ(m.IterateFlag, 'n');
  EXPECT_EQ(m.RegressionVelocity(2), 7);  // no velocity analysis
  EXPECT_EQ(m.Vh(1, 2), 0);
  EXPECT_EQ(CountContaining(PrinterText(run), "regression"), 0);
}

}  // namespace
}  // namespace zel
