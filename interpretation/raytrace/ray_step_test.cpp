// The single-ray step against rays computed independently from the
// geometry of a plane boundary, and the end-point move.
#include "interpretation/raytrace/ray_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/run_io.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

int CountOf(const std::string& text, const std::string& word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// A "Ray" row of the trace: the ray's end point (x1, e1), its time tl (ms)
// and its miss eps, with the row itself for failure messages.
struct RayRow {
  double x1, e1, tl, eps;
  std::string line;
};

std::vector<RayRow> RayRows(const std::string& printer) {
  std::vector<RayRow> rays;
  std::istringstream lines(printer);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string word;
    int n = 0;
    double xs, x2, e2, tllRay, x1, e1, tlRay, eps;
    if (in >> word >> n >> xs >> x2 >> e2 >> tllRay >> x1 >> e1 >> tlRay >> eps && word == "Ray")
      rays.push_back({x1, e1, tlRay, eps, line});
  }
  return rays;
}

// One search whose starting values are taken from, and whose six results
// are written back to, xll .. tl, as the ray-tracing pass keeps them in the
// model's fields.
RayOutcome TraceInPlace(Model& m, int16 L, int16 LL, int16 L0, int16 sp, int16 spread, int16 I,
                        real x0, real e0, real& xll, real& ell, real& tll, real& xl, real& el,
                        real& tl, real bl) {
  const RayStepResult r = TraceRayStep(m, {.L = L, .LL = LL, .L0 = L0, .sp = sp, .spread = spread,
                                           .I = I, .x0 = x0, .e0 = e0, .xll = xll, .tll = tll,
                                           .xl = xl, .tl = tl, .bl = bl});
  xll = r.xll;
  ell = r.ell;
  tll = r.tll;
  xl = r.xl;
  el = r.el;
  tl = r.tl;
  return r.outcome;
}

// One spread of 12 geophones 10 ft apart from X = 0 on a flat surface at
// 100; boundary 1 the plane 80 + slope * X; layer 1 at 1 ft/ms over a
// refractor at 2 ft/ms (critical angle 30 degrees).
class RayStepTest : public ::testing::Test {
 protected:
  static constexpr int kGeos = 12;
  static constexpr double kV1 = 1.0, kV2 = 2.0, kBoundaryAtZero = 80, kSurface = 100;

  void SetUp() override {
    m = std::make_unique<Model>();
    InitProblem(*m);
    m->NumSpreads = 1;
    m->NumSps(1) = 1;
    m->NumGeos(1) = kGeos;
    m->NumLayers = 2;
    m->BLim = 0.5f;
    m->TLim = 10;
    m->Vv(1, 1) = m->Vh(1, 1) = static_cast<real>(kV1);
    m->Vv(1, 2) = m->Vh(1, 2) = static_cast<real>(kV2);
    m->SpXLoc(1, 1) = -10;
    m->ShotElev(1, 1) = static_cast<real>(kSurface);
    m->LeftEndSp(1) = m->RightEndSp(1) = 1;
    SetBoundary(0);
    m->io.printer = std::make_unique<CapturedPrinter>(printer);
  }

  // Two spreads of kGeos geophones 10 apart at the surface, the second from
  // X `secondStart`; boundary 1 at `firstBoundary1` and `secondBoundary1`
  // below them, boundary 2 at 50 below both, and three layers.
  void TwoSpreads(double secondStart, real firstBoundary1, real secondBoundary1) {
    m->NumSpreads = 2;
    m->NumLayers = 3;
    m->NumSps(2) = 1;
    m->NumGeos(2) = kGeos;
    for (int s = 1; s <= 2; ++s) {
      for (int g = 1; g <= kGeos; ++g) {
        m->GeoXLoc(g, s) = static_cast<real>(secondStart * (s - 1) + 10.0 * (g - 1));
        m->GeoElev(g, s) = static_cast<real>(kSurface);
        m->GeoBoundaryElev(g, s, 1) = s == 1 ? firstBoundary1 : secondBoundary1;
        m->GeoBoundaryElev(g, s, 2) = 50;
      }
    }
  }

  void SetBoundary(double slope) {
    slope_ = slope;
    for (int g = 1; g <= kGeos; ++g) {
      m->GeoXLoc(g, 1) = static_cast<real>(10.0 * (g - 1));
      m->GeoElev(g, 1) = static_cast<real>(kSurface);
      m->GeoBoundaryElev(g, 1, 1) = static_cast<real>(kBoundaryAtZero + slope * 10.0 * (g - 1));
    }
  }

  void TraceOn() {
    m->Trace = 1;
    m->PrinterOn = 'x';
  }

  // The head-wave ray to a geophone at (gx, surface) on side 1: it leaves
  // the boundary at the critical angle to the boundary's normal, leaning
  // towards +X as it climbs. Returns the X of its start and its time.
  void AnalyticRay(double gx, double& startX, double& time) const {
    const double theta = std::asin(kV1 / kV2);
    const double alpha = std::atan(slope_);
    const double dx = std::sin(theta - alpha), dz = std::cos(theta - alpha);
    const double length = (kSurface - kBoundaryAtZero - slope_ * gx) / (dz - slope_ * dx);
    startX = gx - length * dx;
    time = length / kV1;
  }

  std::unique_ptr<Model> m;
  std::string printer;
  double slope_ = 0;
};

struct RayCase {
  const char* name;
  double slope;     // of boundary 1
  double startMiss; // trial start minus the true start, ft
  bool metric;
  RayOutcome outcome;
};

class RayStepCases : public RayStepTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayStepCases, ConvergesOnTheAnalyticRay) {
  const RayCase& c = GetParam();
  SetBoundary(c.slope);
  if (c.metric) m->UnitLabel.c = {' ', ' ', 'm'};
  const double gx = 60;
  double startX = 0, time = 0;
  AnalyticRay(gx, startX, time);
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(startX + c.startMiss), el = 0, tl = 0;
  const RayOutcome outcome = TraceInPlace(*m, 2, 2, 1, 1, 1, 1, static_cast<real>(gx),
                                          static_cast<real>(kSurface), xll, ell, tll, xl, el, tl, 0);
  EXPECT_EQ(outcome, c.outcome);
  const double tolerance = std::fabs(c.startMiss) < 0.5 ? std::fabs(c.startMiss) + 0.01 : 0.05;
  EXPECT_NEAR(xl, startX, tolerance);
  EXPECT_NEAR(el, kBoundaryAtZero + c.slope * xl, 0.01);
  EXPECT_NEAR(tl, time, 0.05);
  // The segment above the modelled boundary ends at the geophone.
  EXPECT_NEAR(xll, gx, tolerance + 0.05);
  EXPECT_NEAR(ell, kSurface, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RayStepCases,
    ::testing::Values(RayCase{"FlatOnTheRay", 0, 0, false, RayOutcome::kCloseEnough},
                      RayCase{"FlatMissWithinHalfFoot", 0, 0.2, false, RayOutcome::kCloseEnough},
                      RayCase{"MetricMissNotCloseEnough", 0, 0.2, true, RayOutcome::kInterpExtrp},
                      // On a flat boundary the miss at the source is the start's
                      // error: within half a foot, or 0.15 m, is close enough.
                      RayCase{"FeetMissJustWithin", 0, 0.45, false, RayOutcome::kCloseEnough},
                      RayCase{"FeetMissJustOver", 0, -0.55, false, RayOutcome::kInterpExtrp},
                      RayCase{"MetricMissJustWithin", 0, -0.14, true, RayOutcome::kCloseEnough},
                      RayCase{"MetricMissJustOver", 0, 0.16, true, RayOutcome::kInterpExtrp},
                      RayCase{"FlatFarStart", 0, -6, false, RayOutcome::kInterpExtrp},
                      RayCase{"DippingDown", 0.1, 4, false, RayOutcome::kInterpExtrp},
                      RayCase{"DippingUp", -0.2, -8, false, RayOutcome::kInterpExtrp},
                      RayCase{"DippingOnTheRay", 0.05, 0, false, RayOutcome::kCloseEnough}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayStepTest, FlatRayTimeIsTheStraightSegmentTime) {
  TraceOn();
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(50 - 20 / std::sqrt(3.0)), el = 0, tl = 0;
  EXPECT_EQ(TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 50, 100, xll, ell, tll, xl, el, tl, 0),
            RayOutcome::kCloseEnough);
  EXPECT_NEAR(tl, 40 / std::sqrt(3.0), 1e-3);  // 20 ft at 30 degrees, 1 ft/ms
  EXPECT_EQ(CountOf(printer, "Ray 1"), 1);
  EXPECT_EQ(CountOf(printer, "Close enough"), 1);
  // The outcome line: 15 blanks, the label, 18 blanks, six values, slope.
  const auto at = printer.find(std::string(15, ' ') + "Close enough" + std::string(18, ' '));
  EXPECT_NE(at, std::string::npos) << printer;
}

TEST_F(RayStepTest, NoCriticalAngleReturnsTheInputs) {
  // A refractor no faster than the layer above carries no head wave.
  m->Vh(1, 2) = 1.0f;
  TraceOn();
  real xll = 7, ell = 0, tll = 3, xl = 41, el = 0, tl = 21;
  EXPECT_EQ(TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 50, 100, xll, ell, tll, xl, el, tl, 0),
            RayOutcome::kFirstApprox);
  EXPECT_EQ(xll, 7);
  EXPECT_EQ(tll, 3);
  EXPECT_EQ(xl, 41);
  EXPECT_EQ(tl, 21);
  EXPECT_EQ(el, 80);  // the boundary below the trial start
  EXPECT_FALSE(std::isnan(ell));
  EXPECT_EQ(CountOf(printer, "Ray "), 0);
  EXPECT_EQ(CountOf(printer, "First approx"), 1);
}

TEST_F(RayStepTest, UpperLayerFasterThanTheOneBelowGivesUpWithoutNaN) {
  // Three layers: the ray from boundary 2 meets boundary 1 from a slow
  // layer into a fast one beyond its critical angle: no transmitted ray.
  m->NumLayers = 3;
  for (int g = 1; g <= kGeos; ++g) m->GeoBoundaryElev(g, 1, 2) = 50;
  m->Vv(1, 1) = 2.5f;
  m->Vv(1, 2) = 1.0f;
  m->Vh(1, 3) = 2.0f;
  m->Vv(1, 3) = 2.0f;
  real xll = 11, ell = 0, tll = 0, xl = 30, el = 0, tl = 5;
  EXPECT_EQ(TraceInPlace(*m, 3, 3, 1, 1, 1, 1, 60, 100, xll, ell, tll, xl, el, tl, 0),
            RayOutcome::kFirstApprox);
  EXPECT_EQ(xl, 30);
  EXPECT_EQ(tl, 5);
  EXPECT_EQ(el, 50);
  EXPECT_FALSE(std::isnan(ell));
}

TEST_F(RayStepTest, GeometricStartReturnsTimeAboveAsZero) {
  real xll = 0, ell = 0, tll = kSentinel, xl = 40, el = 0, tl = 0;
  TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 50, 100, xll, ell, tll, xl, el, tl, 0);
  EXPECT_EQ(tll, 0);
  EXPECT_FALSE(std::isnan(xl));
  EXPECT_GT(tl, 0);
}

TEST_F(RayStepTest, StartBeyondTheLineUsesTheLimitedEndSlope) {
  // Boundary rising at 0.8 per ft, beyond the 0.5 limit: right of the last
  // geophone (X 110) the elevation is extrapolated at the limited slope.
  for (int g = 1; g <= kGeos; ++g)
    m->GeoBoundaryElev(g, 1, 1) = static_cast<real>(20 + 0.8 * 10 * (g - 1));
  real xll = 0, ell = 0, tll = 0, xl = 120, el = 0, tl = 0;
  m->Vh(1, 2) = 1.0f;  // no head wave: the start elevation is returned as is
  TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 150, 200, xll, ell, tll, xl, el, tl, 0);
  EXPECT_NEAR(el, 20 + 0.8 * 110 + 0.5 * 10, 1e-3);
}

// Beyond either end of the line with every SP handled alike, the start
// elevation comes from the boundary below the SPs there; with LDip set
// the start slope is then the datum's as well.
struct OffLineCase {
  const char* name;
  double startX;
  int16 ldip;
  double elevation, slope;
};

class OffLineStarts : public RayStepTest, public ::testing::WithParamInterface<OffLineCase> {};

TEST_P(OffLineStarts, TakeTheBoundaryBelowTheSps) {
  const OffLineCase& c = GetParam();
  // SPs at X -40, -10 (left end), 120 (right end) and 150, with the
  // boundary 70, 76 below them on the left and 84, 90 on the right.
  m->NumSps(1) = 4;
  const real spX[] = {-40, -10, 120, 150}, below[] = {70, 76, 84, 90};
  for (int p = 1; p <= 4; ++p) {
    m->SpXLoc(p, 1) = spX[p - 1];
    m->ShotElev(p, 1) = 100;
    m->SpBoundaryElev(p, 1, 1) = below[p - 1];
  }
  m->LeftEndSp(1) = 2;
  m->RightEndSp(1) = 3;
  m->OffSP = 1;
  m->LDip = c.ldip;
  m->Slope = 0.05f;
  m->Vh(1, 2) = 1.0f;  // no head wave: the start point and slope are returned
  TraceOn();
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(c.startX), el = 0, tl = 0;
  TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 0, 100, xll, ell, tll, xl, el, tl, 0);
  EXPECT_NEAR(el, c.elevation, 1e-3);
  const auto at = printer.find("First approx");
  ASSERT_NE(at, std::string::npos) << printer;
  std::istringstream outcome(printer.substr(at + 12));
  double v[7];
  for (double& x : v) ASSERT_TRUE(outcome >> x);
  EXPECT_NEAR(v[6], c.slope, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OffLineStarts,
    ::testing::Values(OffLineCase{"LeftWithLDip", -25, 1, 73, 0.05},
                      OffLineCase{"RightWithLDip", 135, 1, 87, 0.05},
                      // Without LDip the end fit of the flat boundary: level.
                      OffLineCase{"LeftWithoutLDip", -25, 0, 73, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayStepTest, DatumSlopeWithLDipAtTheLineEnd) {
  m->LDip = 1;
  m->Slope = 0.02f;
  real xll = 0, ell = 0, tll = 0, xl = -20, el = 0, tl = 0;
  m->Vh(1, 2) = 1.0f;
  TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 0, 100, xll, ell, tll, xl, el, tl, 0);
  EXPECT_NEAR(el, 80 - 0.02 * 20, 1e-4);
}

// A boundary that zigzags at the slope limit turns the ray back and
// forth: after five traces the search returns the best ray after the first
// (the one whose miss was below every earlier miss), read here from the
// printed "Ray" lines.
TEST_F(RayStepTest, NoConvergenceWithinFiveTracesFallsBackToTheBestLaterRay) {
  const real zigzag[kGeos] = {88, 72, 88, 72, 72, 72, 88, 72, 88, 72, 72, 72};
  for (int g = 1; g <= kGeos; ++g) m->GeoBoundaryElev(g, 1, 1) = zigzag[g - 1];
  TraceOn();
  real xll = 1, ell = 0, tll = 2, xl = 65, el = 0, tl = 3;
  EXPECT_EQ(TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 60, 100, xll, ell, tll, xl, el, tl, 0),
            RayOutcome::kFirstApprox);
  const std::vector<RayRow> rays = RayRows(printer);
  ASSERT_EQ(rays.size(), 5u) << printer;
  int bestRay = -1;
  double best = std::fabs(rays[0].eps);
  for (std::size_t i = 1; i < rays.size(); ++i) {
    if (std::fabs(rays[i].eps) < best) {
      best = std::fabs(rays[i].eps);
      bestRay = static_cast<int>(i);
    }
  }
  ASSERT_GE(bestRay, 1);
  EXPECT_NEAR(xl, rays[bestRay].x1, 0.051);
  EXPECT_NEAR(el, rays[bestRay].e1, 0.051);
  EXPECT_NEAR(tl, rays[bestRay].tl, 0.051);
  EXPECT_EQ(ell, 100);  // the most recent trace's upper end: the geophone
  // The trace closes with the fallback's label and the values returned.
  ASSERT_EQ(CountOf(printer, "First approx"), 1) << printer;
  std::istringstream outcome(printer.substr(printer.find("First approx") + 12));
  double oxll, oell, otll, oxl, oel, otl, oslope;
  ASSERT_TRUE(outcome >> oxll >> oell >> otll >> oxl >> oel >> otl >> oslope);
  EXPECT_NEAR(oxl, xl, 0.051);
  EXPECT_NEAR(oel, el, 0.051);
  EXPECT_NEAR(otl, tl, 0.051);
  EXPECT_NEAR(otll, tll, 0.051);
  EXPECT_EQ(CountOf(printer, "Close enough") + CountOf(printer, "Interp/Extrp"), 0);
}

TEST_F(RayStepTest, HorizontalRayInTheSourceLayerGivesUp) {
  // A boundary slope of -1/tan(30 degrees) turns the critical ray flat.
  real xll = 5, ell = 0, tll = 0, xl = 40, el = 0, tl = 9;
  EXPECT_EQ(TraceInPlace(*m, 2, 2, 1, 1, 1, 1, 50, 100, xll, ell, tll, xl, el, tl,
                         static_cast<real>(-std::sqrt(3.0))),
            RayOutcome::kFirstApprox);
  EXPECT_EQ(xl, 40);
  EXPECT_EQ(tl, 9);
  EXPECT_FALSE(std::isnan(ell));
}

TEST_F(RayStepTest, CrossingBeyondTheLineWithTheEndSpFirstStaysInBounds) {
  // Every SP handled alike, the left end SP is SP 1: the end fit has no
  // SP to its left to take a slope from.
  m->OffSP = 1;
  m->NumLayers = 3;
  for (int g = 1; g <= kGeos; ++g) m->GeoBoundaryElev(g, 1, 2) = 50;
  m->Vv(1, 2) = m->Vh(1, 2) = 2.0f;
  m->Vv(1, 3) = m->Vh(1, 3) = 4.0f;
  real xll = 0, ell = 0, tll = 0, xl = 5, el = 0, tl = 0;
  TraceInPlace(*m, 3, 3, 1, 1, 1, 2, -40, 100, xll, ell, tll, xl, el, tl, 0);
  EXPECT_FALSE(std::isnan(xl));
  EXPECT_FALSE(std::isnan(tl));
  EXPECT_FALSE(std::isnan(xll));
}

struct AdjustCase {
  const char* name;
  real x0, x, z0, z, va, vb, dt;
  real wantX, wantZ;
};

class AdjustCases : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustCases, MovesAlongTheSegment) {
  const AdjustCase& c = GetParam();
  real x = c.x, z = c.z;
  AdjustRayEndPoint(c.x0, x, c.z0, z, c.va, c.vb, c.dt);
  EXPECT_NEAR(x, c.wantX, 1e-4);
  EXPECT_NEAR(z, c.wantZ, 1e-4);
}

// Segment from (0, 100) down to (x, z); D = length/va - |dx|/vb, at least 0.1.
INSTANTIATE_TEST_SUITE_P(
    Segments, AdjustCases,
    ::testing::Values(
        AdjustCase{"NoResidual", 0, 30, 100, 60, 1, 2, 0, 30, 60},
        // Vertical, length 20 at 2 ft/ms: D = 10 ms; 1 ms moves 2 ft deeper.
        AdjustCase{"VerticalDeeper", 5, 5, 100, 80, 2, 4, 1, 5, 78},
        AdjustCase{"VerticalShallower", 5, 5, 100, 80, 2, 4, -1, 5, 82},
        // 3-4-5 segment: D = 50/1 - 30/2 = 35 ms; 3.5 ms is a tenth of it.
        AdjustCase{"Slanted", 0, 30, 100, 60, 1, 2, 3.5f, 33, 56},
        // A point on its segment's start: divisor 0.1, and no direction.
        AdjustCase{"DegenerateSegment", 10, 10, 50, 50, 1, 2, 5, 10, 50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Beyond the left end of the line the boundary continues at the slope
// fitted to its first six geophones: here 72, 80, 80, 80, 80, 80 at X 0..50,
// a least-squares slope of 200 / 1750 = 4/35. A source at X -40 is reached
// by a first trace from inside the line, a second from beyond its end, and
// a bracketing third trace (misses of opposite sign, the later one above
// 10 ft) that starts beyond the end too: every trace that starts there
// starts on that extended boundary, and so does the result.
TEST_F(RayStepTest, TracesBeyondTheLineEndStartOnTheExtendedBoundary) {
  m->GeoBoundaryElev(1, 1, 1) = 72;
  TraceOn();
  real xll = 0, ell = 0, tll = 0, xl = 13, el = 0, tl = 0;
  EXPECT_EQ(TraceInPlace(*m, 2, 2, 1, 1, 1, 2, -40, 100, xll, ell, tll, xl, el, tl, 0),
            RayOutcome::kInterpExtrp);
  const double fitSlope = 4.0 / 35.0;
  auto extended = [&](double x) { return 72 + x * fitSlope; };
  int beyond = 0;
  std::vector<double> misses;
  for (const RayRow& ray : RayRows(printer)) {
    misses.push_back(ray.eps);
    if (ray.x1 >= 0) continue;
    ++beyond;
    EXPECT_NEAR(ray.e1, extended(ray.x1), 0.06) << ray.line;
  }
  ASSERT_EQ(misses.size(), 3u) << printer;
  EXPECT_LT(misses[0] * misses[1], 0);  // the bracketing third trace
  EXPECT_GT(std::fabs(misses[1]), 10);
  EXPECT_EQ(beyond, 2) << printer;
  EXPECT_LT(xl, 0);
  EXPECT_NEAR(el, extended(xl), 1e-3);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The closing line's seven values: xll, ell, tll, xl, el, tl and slope.
std::vector<double> OutcomeValues(const std::string& printer, const std::string& label) {
  std::vector<double> v;
  const auto at = printer.find(label);
  if (at == std::string::npos) return v;
  std::istringstream in(printer.substr(at + label.size()));
  for (double x; v.size() < 7 && in >> x;) v.push_back(x);
  return v;
}

// Three layers over two spreads: spread 1 geophones at X 0..110, spread 2
// at 120..230, surface 100, boundary 1 flat at 80, boundary 2 flat at 50.
// Layer 2 runs at 2 ft/ms under spread 1 and at 3 ft/ms under spread 2.
// A ray leaving boundary 2 at X 105 (spread 1) at the critical angle of
// layer 2 over the 4 ft/ms refractor (30 degrees) meets boundary 1 at
// X 105 + 30 tan 30 = 122.32, under spread 2: that segment's time and the
// refraction at boundary 1 take spread 2's velocities, so the ray climbs
// through layer 1 at sin i = (1/3) sin 30 = 1/6.
TEST_F(RayStepTest, SegmentAndRefractionTakeTheSpreadWhereTheCrossingLies) {
  TwoSpreads(120, 80, 80);
  for (int s = 1; s <= 2; ++s) {
    m->Vv(s, 1) = m->Vh(s, 1) = 1.0f;
    m->Vv(s, 3) = m->Vh(s, 3) = 4.0f;
  }
  m->Vv(1, 2) = m->Vh(1, 2) = 2.0f;
  m->Vv(2, 2) = m->Vh(2, 2) = 3.0f;
  const double pi = std::acos(-1.0);
  const double up2 = 30 / std::cos(pi / 6), across2 = 30 * std::tan(pi / 6);
  const double i1 = std::asin(1.0 / 6.0);
  const double up1 = 20 / std::cos(i1), across1 = 20 * std::tan(i1);
  const double gx = 105 + across2 + across1;
  real xll = 0, ell = 0, tll = 0, xl = 105, el = 0, tl = 0;
  EXPECT_EQ(TraceInPlace(*m, 3, 3, 1, 1, 1, 1, static_cast<real>(gx), 100, xll, ell, tll, xl, el,
                         tl, 0),
            RayOutcome::kCloseEnough);
  EXPECT_NEAR(xl, 105, 0.01);
  EXPECT_NEAR(el, 50, 0.01);
  EXPECT_NEAR(xll, 105 + across2, 0.01);
  EXPECT_NEAR(ell, 80, 0.01);
  EXPECT_NEAR(tll, up1 / 1.0, 0.01);
  EXPECT_NEAR(tl, up2 / 3.0 + up1 / 1.0, 0.01);
}

// A bracketing trace holds the slope interpolated between the start
// slopes of the two traces before it. Boundary 2 dips at 0.5 (60 at X 0),
// boundary 1 lies flat half a foot below the surface: the ray from
// boundary 2 climbs at 30 + atan 0.5 = 56.57 degrees from the vertical, so
// each foot the start moves shifts its arrival by 1 + 0.5 tan 56.57 = 1.757
// ft. Started 15 ft right of the true start, the first trace misses by
// -26.4, the second (started 26.4 ft to the left) by +20.0: the misses are
// linear in the start, so the bracketing third trace starts at the true
// start. Holding the start slope -0.5, it leaves boundary 2 on the true
// course and arrives within 2 ft (it crosses boundary 1 at the held slope
// too, as the method has it); held at boundary 1's slope 0 it would leave
// 26.6 degrees off course and miss by some 40 ft. Its miss is then small
// enough to interpolate, and the closing line shows the held slope.
TEST_F(RayStepTest, BracketingTraceHoldsTheStartBoundarysSlope) {
  m->NumLayers = 3;
  for (int g = 1; g <= kGeos; ++g) {
    const double x = 10.0 * (g - 1);
    m->GeoBoundaryElev(g, 1, 1) = 99.5f;
    m->GeoBoundaryElev(g, 1, 2) = static_cast<real>(60 - 0.5 * x);
  }
  m->Vv(1, 1) = m->Vh(1, 1) = 1.0f;
  m->Vv(1, 2) = m->Vh(1, 2) = 2.0f;
  m->Vv(1, 3) = m->Vh(1, 3) = 4.0f;
  TraceOn();
  const double pi = std::acos(-1.0);
  const double climb = pi / 6 + std::atan(0.5);
  const double i1 = std::asin(0.5 * std::sin(climb));
  // The true ray meets boundary 1 at X 80.4.
  const double crossing = 80.4;
  const double trueStart = (crossing - 39.5 * std::tan(climb)) / (1 + 0.5 * std::tan(climb));
  const double gx = crossing + 0.5 * std::tan(i1);
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(trueStart + 15), el = 0, tl = 0;
  EXPECT_EQ(TraceInPlace(*m, 3, 3, 1, 1, 1, 1, static_cast<real>(gx), 100, xll, ell, tll, xl, el,
                         tl, 0),
            RayOutcome::kInterpExtrp);
  const std::vector<RayRow> rays = RayRows(printer);
  ASSERT_EQ(rays.size(), 3u) << printer;
  EXPECT_NEAR(rays[0].eps, -15 * (1 + 0.5 * std::tan(climb)), 0.1);
  EXPECT_GT(rays[1].eps, 10);
  EXPECT_NEAR(rays[2].x1, trueStart, 0.06);
  EXPECT_LT(std::fabs(rays[2].eps), 2) << printer;
  const std::vector<double> closing = OutcomeValues(printer, "Interp/Extrp");
  ASSERT_EQ(closing.size(), 7u) << printer;
  EXPECT_EQ(closing[6], -0.5);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Two spreads with a gap: spread 1 geophones at X 0..110 over boundary 1
// flat at 80, spread 2 at 200..310 over boundary 1 flat at 70; boundary 2
// flat at 50 below both. Across the gap boundary 1 is the straight line
// from (110, 80) to (200, 70), not the run of either spread's end pair.
class RayStepGapTest : public RayStepTest {
 protected:
  static constexpr double kGapSlope = -10.0 / 90.0;

  void SetUp() override {
    RayStepTest::SetUp();
    TwoSpreads(200, 80, 70);
    for (int s = 1; s <= 2; ++s) {
      m->Vv(s, 1) = m->Vh(s, 1) = 1.0f;
      m->Vv(s, 2) = m->Vh(s, 2) = 2.0f;
      m->Vv(s, 3) = m->Vh(s, 3) = 4.0f;
    }
  }

  static double GapBoundary(double x) { return 80 + kGapSlope * (x - 110); }
};

// A start X in the gap lies on the line across it: the head-wave ray of the
// 2 ft/ms refractor leaves that line at 30 degrees to its normal and
// reaches a geophone at X 160 from X 142.6.
TEST_F(RayStepGapTest, StartInTheGapLiesOnTheLineAcrossIt) {
  const double theta = std::asin(0.5), alpha = std::atan(kGapSlope);
  const double dx = std::sin(theta - alpha), dz = std::cos(theta - alpha);
  const double gx = 160;
  const double length = (100 - GapBoundary(gx)) / (dz - kGapSlope * dx);
  const double startX = gx - length * dx;
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(startX + 3), el = 0, tl = 0;
  TraceInPlace(*m, 2, 2, 1, 1, 1, 1, static_cast<real>(gx), 100, xll, ell, tll, xl, el, tl, 0);
  EXPECT_NEAR(xl, startX, 0.3);
  EXPECT_NEAR(el, GapBoundary(xl), 0.01);
  EXPECT_NEAR(tl, length / 1.0, 0.2);
}

// A ray from boundary 2 below spread 2 (X 205) climbing towards -X at the
// critical angle of layer 2 meets boundary 1 in the gap, on the line
// across it, and is refracted there at that line's slope.
TEST_F(RayStepGapTest, CrossingInTheGapLiesOnTheLineAcrossIt) {
  const double start = 205, tan30 = std::tan(std::asin(0.5));
  // Where the ray x = 205 - (z - 50) tan 30 meets the gap line.
  const double xc = (start + 50 * tan30 - tan30 * (80 - kGapSlope * 110)) / (1 + tan30 * kGapSlope);
  const double zc = GapBoundary(xc);
  // Snell's law on the gap line: the component along it scales by V1/V2.
  const double norm = std::hypot(1.0, kGapSlope);
  const double tx = 1 / norm, tz = kGapSlope / norm, nx = -kGapSlope / norm, nz = 1 / norm;
  const double d2x = -0.5, d2z = std::sqrt(0.75);
  const double along = 0.5 * (d2x * tx + d2z * tz);
  const double up = std::sqrt(1 - along * along);
  const double d1x = along * tx + up * nx, d1z = along * tz + up * nz;
  const double gx = xc + d1x * (100 - zc) / d1z;
  const double upper = (100 - zc) / d1z / 1.0;
  const double lower = (zc - 50) / d2z / 2.0;
  real xll = 0, ell = 0, tll = 0, xl = static_cast<real>(start), el = 0, tl = 0;
  EXPECT_EQ(TraceInPlace(*m, 3, 3, 1, 1, 2, 2, static_cast<real>(gx), 100, xll, ell, tll, xl, el,
                         tl, 0),
            RayOutcome::kCloseEnough);
  EXPECT_NEAR(xll, xc, 0.01);
  EXPECT_NEAR(ell, zc, 0.01);
  EXPECT_NEAR(tl, lower + upper, 0.01);
}

}  // namespace
}  // namespace zel
