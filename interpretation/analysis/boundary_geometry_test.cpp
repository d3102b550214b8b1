// Critical rays to the datum, window means of end points and the boundary
// dip, against hand-computed geometry.
#include "interpretation/analysis/boundary_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "interpretation/analysis/test_velocity_survey.h"

namespace zel {
namespace {

constexpr real kV1 = 1.0f, kV2 = 3.0f;
const double kTanIc = 1 / std::sqrt(8.0);  // V1 / sqrt(V2^2 - V1^2)
const double kCosIc = std::sqrt(8.0) / 3;

struct RayCase {
  const char* name;
  real stationElev, datumIntercept, datumSlope;
  int16 direction;
  double datumX;  // expected, station at X = 100
  double sign;    // of upperTime and alongDistance
};

TEST(IntersectLines, MeetsTheDatumAlongTheCriticalRay) {
  const double h = 10;
  const RayCase cases[] = {
      {"flat datum below, leaning +X", 110, 100, 0, 1, 100 + h * kTanIc, -1},
      {"flat datum below, leaning -X", 110, 100, 0, 2, 100 - h * kTanIc, -1},
      {"station below the datum", 90, 100, 0, 1, 100 - h * kTanIc, +1},
  };
  for (const RayCase& c : cases) {
    real t, along, x, e;
    IntersectLines(static_cast<real>(kTanIc), kV1, kV2, 100, c.stationElev, c.datumIntercept,
                   c.datumSlope, c.direction, t, along, x, e);
    const double r = h / kCosIc;
    EXPECT_NEAR(x, c.datumX, 1e-4) << c.name;
    EXPECT_NEAR(e, c.datumIntercept, 1e-4) << c.name;
    EXPECT_NEAR(t, c.sign * r / kV1, 1e-4) << c.name;
    EXPECT_NEAR(along, c.sign * r * kV1 / kV2, 1e-4) << c.name;
  }
}

TEST(IntersectLines, DippingDatumRayMakesTheCriticalAngleWithItsNormal) {
  for (real k : {0.1f, -0.25f}) {
    for (int16 dir : {int16{1}, int16{2}}) {
      real t, along, x, e;
      IntersectLines(static_cast<real>(kTanIc), kV1, kV2, 100, 120, 90, k, dir, t, along, x, e);
      EXPECT_NEAR(e, 90 + k * x, 1e-3);
      const double dx = x - 100, dy = e - 120;
      const double r = std::hypot(dx, dy);
      // Angle to the downward normal (k, -1) of the datum.
      const double cosAngle = (dx * k - dy) / (r * std::sqrt(1 + k * k));
      EXPECT_NEAR(cosAngle, kCosIc, 1e-5) << "slope " << k << " direction " << dir;
      EXPECT_EQ(dx > 0, dir == 1);
      EXPECT_NEAR(t, -r / kV1, 1e-3);
    }
  }
}

TEST(IntersectLines, VerticalRayMeetsTheDatumBelowTheStation) {
  // A datum sloping at -tan ic turns the direction-1 ray vertical.
  real t, along, x, e;
  const real k = -static_cast<real>(kTanIc);
  IntersectLines(static_cast<real>(kTanIc), kV1, kV2, 100, 120, 100, k, 1, t, along, x, e);
  ASSERT_TRUE(std::isfinite(x) && std::isfinite(e) && std::isfinite(t) && std::isfinite(along));
  EXPECT_FLOAT_EQ(x, 100);
  EXPECT_NEAR(e, 100 + k * 100, 1e-4);
  EXPECT_NEAR(t, -(120 - e) / kV1, 1e-4);
}

// One spread of 6 geophones 10 apart and one SP before them; end points and
// entry points are set by each test.
struct Points {
  TestRun run;
  Model& m = run.m();
  Points() {
    m.NumSpreads = 1;
    m.NumSps(1) = 1;
    m.NumGeos(1) = 6;
    for (int16 g = 1; g <= 6; ++g) m.GeoXLoc(g, 1) = static_cast<real>(10 * (g - 1));
    m.LeftEndSp(1) = m.RightEndSp(1) = 1;
    m.GeoRightOfSp(1, 1) = 1;
  }
  void EndPoint(int16 g, int16 layer, real x, real elev, char mark = ' ') {
    m.LayerNo(g, 1, 1) = layer;
    m.EndPointX(g, 1, 1) = x;
    m.EndPointElev(g, 1, 1) = elev;
    m.ArrivalMark(g, 1, 1) = mark;
  }
};

TEST(AverageEndPointsInWindow, Windows) {
  struct Case {
    const char* name;
    real lo, hi;
    int16 layer;
    double meanX, meanElev;
  };
  const Case cases[] = {
      {"left edge in, right edge out", 0, 10, 2, 2.5, 79.5},
      {"marked and uncomputed points left out", 10, 40, 2, 10, 81},
      {"empty window", 100, 110, 2, 0, 0},
      {"one point of boundary 1 is its own mean", 40, 45, 2, 43, 83},
      {"one point of boundary 2: tripled window, counted twice", 0, 10, 3, 25.0 / 3, 160.0 / 3},
  };
  for (const Case& c : cases) {
    Points pts;
    Model& m = pts.m;
    m.SpEndPointX(1, 1, 1, 1) = 5;  // entry point of boundary 1
    m.SpEndPointElev(1, 1, 1, 1) = 79;
    pts.EndPoint(1, 2, 0, 80);
    pts.EndPoint(2, 2, 10, 81);
    pts.EndPoint(3, 2, 20, 82, '?');
    pts.EndPoint(4, 2, 30, 0);
    pts.EndPoint(5, 2, 43, 83);
    if (c.layer == 3) {
      pts.EndPoint(1, 3, 5, 50);
      pts.EndPoint(2, 3, 15, 60);
    }
    real x = -1, e = -1;
    AverageEndPointsInWindow(m, c.lo, c.hi, c.layer, x, e);
    EXPECT_NEAR(x, c.meanX, 1e-4) << c.name;
    EXPECT_NEAR(e, c.meanElev, 1e-4) << c.name;
  }
}

// The sums run in the order of the line (SP by SP, geophone by geophone),
// not in the order of X: in float arithmetic 1e8 + 1 is 1e8, so the order
// shows in the mean. Points gathered once serve every window.
TEST(AverageEndPointsInWindow, SumsAlongTheLineWhateverTheXOrder) {
  Points pts;
  Model& m = pts.m;
  pts.EndPoint(1, 2, 30, 1e8f);
  pts.EndPoint(2, 2, 20, -1e8f);
  pts.EndPoint(3, 2, 10, 1);
  pts.EndPoint(4, 2, 0, 1);
  pts.EndPoint(5, 2, std::nanf(""), 7);  // no X: in no window
  BoundaryPoints points;
  GatherBoundaryPoints(m, 2, points);
  struct Case {
    real lo, hi, meanElev;
  };
  const Case cases[] = {
      {0, 40, 0.5f},         // (1e8 - 1e8 + 1 + 1) / 4; by X it would be 0
      {0, 15, 1},
      {25, 35, 1e8f},
      {40, 0, 0},            // reversed window: empty
      {std::nanf(""), 40, 0},
  };
  for (const Case& c : cases) {
    real x = -1, e = -1;
    AverageEndPointsInWindow(points, c.lo, c.hi, x, e);
    EXPECT_EQ(e, c.meanElev) << c.lo << " to " << c.hi;
    real x1 = -1, e1 = -1;
    AverageEndPointsInWindow(m, c.lo, c.hi, 2, x1, e1);
    EXPECT_EQ(x1, x) << c.lo << " to " << c.hi;
    EXPECT_EQ(e1, e) << c.lo << " to " << c.hi;
  }
}

// A spread of 24 geophones with SPs at both ends and in the middle; every
// layer-2 arrival's end point and every entry point lies on the line
// Elev = 80 + lineSlope * X, at a given depth below its station.
struct DipSurvey {
  TestRun run;
  Model& m = run.m();
  DipSurvey(double lineSlope, std::vector<double> spX = {-10, 115, 240}) {
    testing::FillTwoLayerLine(m, 24, std::move(spX), kV1, kV2);
    m.BLim = 0.5f;
    m.TanCriticalAngle = static_cast<real>(kTanIc);
    auto elev = [lineSlope](double x) { return static_cast<real>(80 + lineSlope * x); };
    for (int16 p = 1; p <= m.NumSps(1); ++p) {
      const real xs = m.SpXLoc(p, 1);
      m.SpEndPointDepth(p) = 20;
      if (p >= m.LeftEndSp(1) && p <= m.RightEndSp(1)) {
        for (int16 side = 1; side <= 2; ++side) {
          const real x = xs + (side == 1 ? 7 : -7);
          m.SpEndPointX(p, 1, 1, side) = x;
          m.SpEndPointElev(p, 1, 1, side) = elev(x);
        }
      }
      for (int16 g = 1; g <= 24; ++g) {
        if (m.LayerNo(g, p, 1) != 2 || p < m.LeftEndSp(1) || p > m.RightEndSp(1)) continue;
        const real xg = m.GeoXLoc(g, 1);
        const real x = xg + (xg > xs ? -7 : 7);
        m.EndPointX(g, p, 1) = x;
        m.EndPointElev(g, p, 1) = elev(x);
        m.GeoEndPointDepth(g, p) = 20;
      }
    }
  }
};

TEST(ApplyBoundaryDip, DipEstimateAndLimits) {
  struct Case {
    const char* name;
    double lineSlope;
    int16 ldip;
    real datumSlope;
    double dip;
  };
  const Case cases[] = {
      {"points on a dipping line", 0.1, 0, 0, 0.1},
      {"estimate limited to BLim", 0.9, 0, 0, 0.5},
      {"negative estimate limited", -0.9, 0, 0, -0.5},
      {"datum slope replaces the estimate", 0.1, 1, 0.2f, 0.2},
      {"datum slope limited", 0.1, 1, -0.7f, -0.5},
  };
  for (const Case& c : cases) {
    DipSurvey sv(c.lineSlope);
    sv.m.LDip = c.ldip;
    sv.m.Slope = c.datumSlope;
    real dip = -99;
    ApplyBoundaryDip(sv.m, 1, 1, dip);
    EXPECT_NEAR(dip, c.dip, 1e-4) << c.name;
  }
}

TEST(ApplyBoundaryDip, BoundaryParallelToTheDatumMovesNothing) {
  DipSurvey sv(0.2);
  sv.m.LDip = 1;
  sv.m.Slope = 0.2f;
  const real before = sv.m.EndPointElev(20, 1, 1), beforeX = sv.m.SpEndPointX(2, 1, 1, 1);
  real dip;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  EXPECT_EQ(sv.m.EndPointElev(20, 1, 1), before);
  EXPECT_EQ(sv.m.SpEndPointX(2, 1, 1, 1), beforeX);
}

TEST(ApplyBoundaryDip, MovesEachPointAlongItsDippingRay) {
  // Dip 0.1: a point 20 below its station moves by 20 * E and 20 * X of
  // its group, as the critical ray tilted by the dip angle gives them.
  DipSurvey sv(0.1);
  const double d = std::atan(0.1), ic = std::asin(1.0 / 3);
  const real geoElev = sv.m.EndPointElev(20, 1, 1), geoX = sv.m.EndPointX(20, 1, 1);
  const real spElev = sv.m.SpEndPointElev(2, 1, 1, 1), spX = sv.m.SpEndPointX(2, 1, 1, 1);
  real dip;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  // Geophone right of its SP: the ray leans back towards -X at ic - dip.
  const double slant = 20 / std::cos(ic);
  EXPECT_NEAR(sv.m.EndPointElev(20, 1, 1), geoElev + 20 - slant * std::cos(ic - d), 1e-3);
  EXPECT_NEAR(sv.m.EndPointX(20, 1, 1), geoX + 20 * kTanIc - slant * std::sin(ic - d), 1e-3);
  // SP shooting to +X: the ray leans towards +X at ic + dip.
  EXPECT_NEAR(sv.m.SpEndPointElev(2, 1, 1, 1), spElev + 20 - slant * std::cos(ic + d), 1e-3);
  EXPECT_NEAR(sv.m.SpEndPointX(2, 1, 1, 1), spX - 20 * kTanIc + slant * std::sin(ic + d), 1e-3);
}

TEST(ApplyBoundaryDip, UncomputedPointsNeitherFitNorMove) {
  // SPs 1 and 5 lie beyond the end SPs; their end points and entry points
  // were never computed (0) and must not pull the fit towards X = 0.
  DipSurvey sv(0.1, {-60, -10, 115, 240, 290});
  ASSERT_EQ(sv.m.LeftEndSp(1), 2);
  ASSERT_EQ(sv.m.LayerNo(20, 1, 1), 2);
  real dip;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  EXPECT_NEAR(dip, 0.1, 1e-4);
  for (int16 g = 1; g <= 24; ++g) {
    EXPECT_EQ(sv.m.EndPointElev(g, 1, 1), 0);
    EXPECT_EQ(sv.m.EndPointX(g, 5, 1), 0);
  }
  for (int16 side = 1; side <= 2; ++side) {
    EXPECT_EQ(sv.m.SpEndPointElev(1, 1, 1, side), 0);
    EXPECT_EQ(sv.m.SpEndPointElev(5, 1, 1, side), 0);
  }
}

TEST(ApplyBoundaryDip, TooFewPointsGiveNoDip) {
  DipSurvey sv(0.1, {-10});
  // Keep one end point only.
  for (int16 g = 1; g <= 24; ++g)
    if (g != 12) sv.m.LayerNo(g, 1, 1) = 1;
  sv.m.SpEndPointElev(1, 1, 1, 1) = 0;
  const real before = sv.m.EndPointElev(12, 1, 1);
  real dip = -99;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  EXPECT_EQ(dip, 0);
  EXPECT_EQ(sv.m.EndPointElev(12, 1, 1), before);
}

TEST(ApplyBoundaryDip, OneSideAloneDecides) {
  // Only SP 1 before the spread, without its entry point: the end points
  // of its right window make group 1 and group 2 is empty.
  DipSurvey sv(-0.05, {-10});
  sv.m.SpEndPointElev(1, 1, 1, 1) = 0;
  real dip;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  EXPECT_NEAR(dip, -0.05, 1e-4);
}

TEST(ApplyBoundaryDip, BoundaryAtRightAnglesToTheDatumStaysFinite) {
  DipSurvey sv(0.9);
  sv.m.Slope = -2;  // limited dip 0.5: Slope * dip + 1 = 0
  real dip;
  ApplyBoundaryDip(sv.m, 1, 1, dip);
  EXPECT_EQ(dip, 0.5f);
  for (int16 p = 1; p <= 3; ++p)
    for (int16 g = 1; g <= 24; ++g) {
      EXPECT_TRUE(std::isfinite(sv.m.EndPointElev(g, p, 1)));
      EXPECT_TRUE(std::isfinite(sv.m.EndPointX(g, p, 1)));
    }
  EXPECT_TRUE(std::isfinite(sv.m.SpEndPointX(2, 1, 1, 1)));
}

}  // namespace
}  // namespace zel
