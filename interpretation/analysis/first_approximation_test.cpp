// The first depth model of boundary 1 against exact planar travel times:
// the delay-time first approximation, then the rebuild below every
// geophone and the removal of layer 1.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

using testing::PlanarEarth;

constexpr double kSurface = 100;
constexpr double kV1 = 1.0;  // 1000 per second
constexpr double kV2 = 3.0;
constexpr double kBoundary1 = 80;  // 20 below the surface

double TanIc() { return kV1 / std::sqrt(kV2 * kV2 - kV1 * kV1); }

PlanarEarth TwoLayers(double elevAtZero, double dipDegrees = 0) {
  PlanarEarth e;
  e.layers = 2;
  e.velocity[0] = kV1;
  e.velocity[1] = kV2;
  e.elevAtZero[1] = elevAtZero;
  e.dipDegrees = dipDegrees;
  return e;
}

// One spread of 24 geophones 10 apart from X = 0 on a flat surface, with the
// refractor velocity settled and the datum line Elev = intcpt (flat).
struct Survey {
  TestRun run;
  Model& m = run.m();
  PlanarEarth earth;

  Survey(const PlanarEarth& e, std::vector<double> spX, double intcpt, int exitNumber = 3)
      : earth(e) {
    testing::SpreadLayout layout;
    layout.geoX = testing::Geophones(0, 10, 24);
    layout.spX = std::move(spX);
    layout.elev = kSurface;
    testing::FillSpread(m, 1, layout, earth);
    m.Vv(1, 2) = m.Vh(1, 2) = static_cast<real>(kV2);
    m.Slope = 0;
    m.Intcpt = static_cast<real>(intcpt);
    m.BLim = 0.5f;
    m.ExitNumber = static_cast<int16>(exitNumber);
    m.CurBoundary = 1;
    m.CurLayer = 2;
    m.StopAnalysis = 'n';
  }
  double Truth(double x) const { return testing::BoundaryElevation(earth, 1, x); }
};

// The flat two-layer survey, with the datum at the stations and 5 below
// them: the datum reduction must not change the depths.
class FlatSurvey : public ::testing::TestWithParam<double> {};

TEST_P(FlatSurvey, EndPointsAndEntryPointsLieOnTheRefractor) {
  Survey sv(TwoLayers(kBoundary1), {-10, 115, 240}, GetParam());
  FirstApproximation(sv.m);
  ASSERT_EQ(sv.m.StopAnalysis, 'n');
  const Model& m = sv.m;
  const double shift = (kSurface - kBoundary1) * TanIc();  // h tan ic
  int computed = 0;
  for (int16 p = 1; p <= 3; ++p) {
    for (int16 g = 1; g <= 24; ++g) {
      if (m.LayerNo(g, p, 1) != 2) continue;
      ++computed;
      const double xg = m.GeoXLoc(g, 1), xs = m.SpXLoc(p, 1);
      EXPECT_NEAR(m.EndPointElev(g, p, 1), kBoundary1, 0.05) << "g " << g << " p " << p;
      // The end point lies towards the SP by h tan ic.
      EXPECT_NEAR(m.EndPointX(g, p, 1), xg + (xg > xs ? -shift : shift), 0.05);
      EXPECT_NEAR(m.GeoUpperTime(g, p, 1), 20 / std::cos(std::asin(kV1 / kV2)) / kV1, 0.01);
    }
  }
  EXPECT_GT(computed, 40);
  // Entry points of the SPs: h tan ic towards the shooting direction.
  struct Entry {
    int16 p, side;
    double x;
  };
  const Entry entries[] = {
      {1, 1, -10 + shift}, {2, 1, 115 + shift}, {2, 2, 115 - shift}, {3, 2, 240 - shift}};
  for (const Entry& e : entries) {
    EXPECT_NEAR(m.SpEndPointX(e.p, 1, 1, e.side), e.x, 0.05) << "SP " << e.p << " side " << e.side;
    EXPECT_NEAR(m.SpEndPointElev(e.p, 1, 1, e.side), kBoundary1, 0.05);
    EXPECT_EQ(m.SpPointMark(e.p, 1, 1, e.side), ' ');
  }
  EXPECT_NEAR(m.SpreadDip(1), 0, 1e-4);
  EXPECT_EQ(m.Layer1Pass, 0);
}

TEST_P(FlatSurvey, Layer1RemovalGivesTheTrueBoundaryAndLayerTerms) {
  Survey sv(TwoLayers(kBoundary1), {-10, 115, 240}, GetParam());
  FirstApproximation(sv.m);
  RemoveLayer1(sv.m);
  const Model& m = sv.m;
  EXPECT_EQ(m.StopAnalysis, 'n');  // exit 3: on to the deeper layers
  EXPECT_EQ(m.ResumeRayTrace, 'n');
  const double term = (kSurface - kBoundary1) / kV1;  // ms
  for (int16 g = 1; g <= 24; ++g) {
    EXPECT_NEAR(m.GeoBoundaryElev(g, 1, 1), kBoundary1, 0.05) << "geophone " << g;
    EXPECT_NEAR(m.GeoLayerTime(g, 1, 1), term, 0.05) << "geophone " << g;
  }
  for (int16 p = 1; p <= 3; ++p) {
    EXPECT_NEAR(m.SpBoundaryElev(p, 1, 1), kBoundary1, 0.05) << "SP " << p;
    EXPECT_NEAR(m.SpLayerTime(p, 1, 1), term, 0.05) << "SP " << p;
    for (int16 g = 1; g <= 24; ++g) {
      if (m.LayerNo(g, p, 1) == 2)
        EXPECT_NEAR(m.ArrivalTime(g, p, 1), m.UncorrectedTime(g, p, 1) - 2 * term, 0.1);
      else
        EXPECT_EQ(m.ArrivalTime(g, p, 1), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Datum, FlatSurvey, ::testing::Values(kSurface, kSurface - 5),
                         [](const auto& info) {
                           return std::string(info.param == kSurface ? "AtTheSurface" : "FiveBelowTheSurface");
                         });

TEST(FirstApproximation, DippingRefractorUnderAFlatSurface) {
  // 4 degrees, deepening towards +X from 20 to 36 below the surface.
  Survey sv(TwoLayers(kBoundary1, 4), {-10, 115, 240}, kSurface);
  FirstApproximation(sv.m);
  RemoveLayer1(sv.m);
  const Model& m = sv.m;
  for (int16 g = 1; g <= 24; ++g) {
    const double x = m.GeoXLoc(g, 1);
    const double depth = kSurface - sv.Truth(x);
    EXPECT_NEAR(m.GeoBoundaryElev(g, 1, 1), sv.Truth(x), 0.02 * depth) << "geophone " << g;
  }
  EXPECT_LT(m.SpreadDip(1), 0);  // the boundary falls towards +X
}

// Off-the-end SPs whose phantomed times stand in for the end SPs: their
// entry points are averaged with the end SP's into both, and marked.
TEST(FirstApproximation, OffEndEntryPointsAreAveragedIntoTheEndSp) {
  Survey sv(TwoLayers(kBoundary1), {-60, -10, 115, 240, 290}, kSurface);
  Model& m = sv.m;
  m.LDip = 1;  // datum slope (0) as the boundary dip: nothing moves afterwards
  ASSERT_EQ(m.LeftEndSp(1), 2);
  ASSERT_EQ(m.RightEndSp(1), 4);
  // Phantomed times: the end SP's branch, 0.6 ms late (half intercept +0.3).
  const struct { int16 offEnd, end; } pairs[] = {{1, 2}, {5, 4}};
  for (const auto& pr : pairs)
    for (int16 g = 1; g <= 24; ++g) {
      m.LayerNo(g, pr.offEnd, 1) = m.LayerNo(g, pr.end, 1);
      m.UncorrectedTime(g, pr.offEnd, 1) = m.UncorrectedTime(g, pr.end, 1) + 0.6f;
    }
  FirstApproximation(m);
  // The late branch puts its entry point 0.3 * V1 / cos ic deeper; the mean
  // lies halfway.
  const double cosIc = std::cos(std::asin(kV1 / kV2));
  const double deeper = 0.3 * kV1 / cosIc;
  const double meanElev = kBoundary1 - deeper / 2;
  const double shift = TanIc() * (20 + deeper / 2);
  struct Case {
    int16 p, side;
    double x;
    char mark;
  };
  const Case cases[] = {{1, 1, -10 + shift, '*'},
                        {2, 1, -10 + shift, ' '},
                        {4, 2, 240 - shift, ' '},
                        {5, 2, 240 - shift, '*'}};
  for (const Case& c : cases) {
    EXPECT_NEAR(m.SpEndPointElev(c.p, 1, 1, c.side), meanElev, 0.02) << "SP " << c.p;
    EXPECT_NEAR(m.SpEndPointX(c.p, 1, 1, c.side), c.x, 0.02) << "SP " << c.p;
    EXPECT_EQ(m.SpPointMark(c.p, 1, 1, c.side), c.mark) << "SP " << c.p;
  }
  EXPECT_FLOAT_EQ(m.SpRayTime(1, 1, 1), m.SpRayTime(2, 1, 1));
  // The off-end SPs' other sides were never computed.
  EXPECT_EQ(m.SpEndPointElev(1, 1, 1, 2), 0);
  EXPECT_EQ(m.SpEndPointElev(5, 1, 1, 1), 0);
}

TEST(FirstApproximation, PointsAboveTheirStationStartAtTheStation) {
  Survey sv(TwoLayers(kBoundary1), {-10, 115, 240}, kSurface);
  Model& m = sv.m;
  m.LDip = 1;
  // SP 1: every pick 40 ms early, so its line's intercept is negative.
  for (int16 g = 1; g <= 24; ++g)
    if (m.LayerNo(g, 1, 1) == 2) m.UncorrectedTime(g, 1, 1) -= 40;
  // SP 3: one pick 30 ms early.
  m.UncorrectedTime(5, 3, 1) -= 30;
  ASSERT_EQ(m.LayerNo(5, 3, 1), 2);
  FirstApproximation(m);
  EXPECT_EQ(m.SpRayTime(1, 1, 1), 0);
  EXPECT_EQ(m.SpEndPointX(1, 1, 1, 1), m.SpXLoc(1, 1));
  EXPECT_EQ(m.SpEndPointElev(1, 1, 1, 1), m.ShotElev(1, 1));
  EXPECT_EQ(m.SpEndPointDepth(1), 0);
  EXPECT_FLOAT_EQ(m.GeoUpperTime(5, 3, 1), 1.0e-5f);
  EXPECT_EQ(m.EndPointX(5, 3, 1), m.GeoXLoc(5, 1));
  EXPECT_EQ(m.EndPointElev(5, 3, 1), m.GeoElev(5, 1));
  EXPECT_EQ(m.GeoEndPointDepth(5, 3), 0);
}

TEST(FirstApproximation, VelocityInversionStopsBeforeAnyPoint) {
  Survey sv(TwoLayers(kBoundary1), {-10, 115, 240}, kSurface);
  Model& m = sv.m;
  m.Vh(1, 2) = m.Vv(1, 1);
  FirstApproximation(m);
  EXPECT_EQ(m.StopAnalysis, 'y');
  EXPECT_NE(sv.run.console.Transcript().find("Velocity inversion"), std::string::npos);
  for (int16 g = 1; g <= 24; ++g) EXPECT_EQ(m.EndPointElev(g, 2, 1), 0);
}

// An SP whose side window is empty reduces its off-end SP's times with its
// own datum ray of that side, whatever was computed before it.
TEST(FirstApproximation, RightHandWalkUsesTheEndSpsOwnDatumRay) {
  auto run = [](bool endSpRightSide) {
    // Right end SP 2 lies before geophone 1, so its left window is empty;
    // SP 3 beyond it walks on its behalf. Datum 5 below the stations.
    auto sv = std::make_unique<Survey>(TwoLayers(kBoundary1), std::vector<double>{-10, -5, 115},
                                       kSurface - 5);
    Model& m = sv->m;
    m.LeftEndSp(1) = 1;
    m.RightEndSp(1) = 2;
    m.LDip = 1;
    if (!endSpRightSide)
      for (int16 g = 1; g <= 24; ++g) m.LayerNo(g, 2, 1) = 0;
    FirstApproximation(m);
    return std::pair<real, real>(m.SpEndPointX(3, 1, 1, 2), m.SpEndPointElev(3, 1, 1, 2));
  };
  const auto with = run(true);
  const auto without = run(false);
  EXPECT_NE(with.second, 0);
  EXPECT_FLOAT_EQ(with.first, without.first);
  EXPECT_FLOAT_EQ(with.second, without.second);
}

// Trace rows go to the printer file whenever Trace is set; the heading only
// when the ray tracing follows (exit 4 and more).
TEST(FirstApproximation, TraceRowsAndHeading) {
  for (int16 exitNumber : {int16{2}, int16{4}}) {
    Survey sv(TwoLayers(kBoundary1), {-10, 115, 240}, kSurface, exitNumber);
    testing::OpenTestPrinter(sv.run);
    sv.m.Trace = 1;
    FirstApproximation(sv.m);
    const std::vector<std::string> lines = SplitLines(testing::PrinterText(sv.run));
    const bool heading = exitNumber >= 4;
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[2] == " First approximation results, Layer 2", heading);
    const std::string& first = lines[heading ? 5 : 0];
    // SP A of spread A, side 1: 20 / cos ic = 21.21 ms down to (-10 + 7.07, 80).
    EXPECT_EQ(first, "   A   A  0  1     21.2     20.0     80.0     -2.9     -2.9")
        << "exit " << exitNumber;
    // Geophone 8 (X 70) from SP A: 21.21 ms up from (70 - 7.07, 80).
    EXPECT_NE(testing::PrinterText(sv.run).find(
                  "   A   A  8  1     21.2     20.0     80.0     62.9     70.0"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace zel
