// The ray-tracing pass over one spread of a flat layered earth: the off-end
// SPs beside the end SPs, the residual limit TLim with its '?' marks, and a
// shot below the boundary being modelled. Expected values come from the
// plane geometry of the head-wave rays, worked out here.
#include "interpretation/raytrace/ray_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/run_io.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

// Flat earth: surface at 100 ft, boundary 1 at 85, boundary 2 at 65;
// velocities 2, 4 and 7 ft/ms.
constexpr double kSurface = 100;
constexpr double kBoundary[] = {kSurface, 85, 65};
constexpr double kV[] = {2, 4, 7};
constexpr int kGeos = 24;  // 10 ft apart from X = 0
constexpr double kSpacing = 10;

double Thickness(int layer) { return kBoundary[layer - 1] - kBoundary[layer]; }
// sin, cos and tan of the angle of a head-wave ray in `layer` for the
// refractor `refractor`.
double SinAngle(int layer, int refractor) { return kV[layer - 1] / kV[refractor - 1]; }
double CosAngle(int layer, int refractor) {
  const double s = SinAngle(layer, refractor);
  return std::sqrt(1 - s * s);
}
double TanAngle(int layer, int refractor) { return SinAngle(layer, refractor) / CosAngle(layer, refractor); }

// Head-wave time (ms) of `refractor` between two surface points dx apart.
double HeadWaveTime(int refractor, double dx) {
  double t = std::fabs(dx) / kV[refractor - 1];
  for (int j = 1; j < refractor; ++j)
    t += 2 * Thickness(j) * CosAngle(j, refractor) / kV[j - 1];
  return t;
}
// Horizontal run (ft) and time (ms) of the head-wave ray of `refractor`
// from the surface down to boundary `down`.
double RayRun(int refractor, int down) {
  double run = 0;
  for (int j = 1; j <= down; ++j) run += Thickness(j) * TanAngle(j, refractor);
  return run;
}
double RayTime(int refractor, int down) {
  double t = 0;
  for (int j = 1; j <= down; ++j) t += Thickness(j) / (kV[j - 1] * CosAngle(j, refractor));
  return t;
}

double GeoX(int g) { return kSpacing * (g - 1); }

struct ShotPoint {
  double x;
  int refX;  // index of the SP whose times it stands in for (phantomed), or its own
};

class RayPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m = std::make_unique<Model>();
    InitProblem(*m);
    m->io.printer = std::make_unique<CapturedPrinter>(printer);
    m->PrinterOn = ' ';
    m->NumSpreads = 1;
    m->NumGeos(1) = kGeos;
    m->SpreadSymbol(1) = 'A';
    m->BLim = 0.5f;
    m->TLim = 10;
    for (int l = 1; l <= 3; ++l) m->Vv(1, l) = m->Vh(1, l) = static_cast<real>(kV[l - 1]);
    for (int g = 1; g <= kGeos; ++g) {
      m->GeoXLoc(g, 1) = static_cast<real>(GeoX(g));
      m->GeoElev(g, 1) = static_cast<real>(kSurface);
      for (int b = 1; b <= 2; ++b) {
        m->GeoBoundaryElev(g, 1, b) = static_cast<real>(kBoundary[b]);
        m->GeoLayerTime(g, 1, b) = static_cast<real>(Thickness(b) / kV[b - 1]);
      }
    }
  }

  // SPs at the surface at the given X; an SP whose refX names another SP
  // carries that SP's times (as the phantoming leaves an off-end SP).
  void PlaceSps(const std::vector<ShotPoint>& sps, int leftEnd, int rightEnd, int offSp) {
    sps_ = sps;
    m->NumSps(1) = static_cast<int16>(sps.size());
    m->LeftEndSp(1) = static_cast<int16>(leftEnd);
    m->RightEndSp(1) = static_cast<int16>(rightEnd);
    m->OffSP = static_cast<int16>(offSp);
    for (int p = 1; p <= static_cast<int>(sps.size()); ++p) {
      const double sx = sps[p - 1].x;
      m->SpSymbol(p, 1) = static_cast<char>('A' + p - 1);
      m->SpXLoc(p, 1) = static_cast<real>(sx);
      m->SpElev(p, 1) = m->ShotElev(p, 1) = static_cast<real>(kSurface);
      for (int b = 1; b <= 2; ++b) {
        m->SpBoundaryElev(p, 1, b) = static_cast<real>(kBoundary[b]);
        m->SpLayerTime(p, 1, b) = static_cast<real>(Thickness(b) / kV[b - 1]);
      }
      int16 left = 0, right = 0;
      for (int g = 1; g <= kGeos; ++g) {
        if (GeoX(g) <= sx) left = static_cast<int16>(g);
        if (GeoX(g) > sx && right == 0) right = static_cast<int16>(g);
        m->Offset(g, p, 1) = static_cast<real>(std::fabs(GeoX(g) - sx));
      }
      m->GeoLeftOfSp(p, 1) = left;
      m->GeoRightOfSp(p, 1) = right;
    }
  }

  // Arrival of `refractor` at geophone g from SP p, with the time of the
  // head wave from p's reference SP plus `extra` ms.
  void SetArrival(int g, int p, int refractor, double extra = 0) {
    const double ref = sps_[sps_[p - 1].refX - 1].x;
    m->LayerNo(g, p, 1) = static_cast<int16>(refractor);
    m->UncorrectedTime(g, p, 1) = m->ArrivalTime(g, p, 1) =
        static_cast<real>(HeadWaveTime(refractor, GeoX(g) - ref) + extra);
  }

  // Every geophone of SP p on `side` at least `minOffset` from the
  // reference SP records `refractor`.
  void SetSideArrivals(int p, int side, int refractor, double minOffset, double extra = 0) {
    const double ref = sps_[sps_[p - 1].refX - 1].x;
    for (int g = 1; g <= kGeos; ++g) {
      const double dx = GeoX(g) - sps_[p - 1].x;
      if ((side == 1 ? dx > 0 : dx < 0) && std::fabs(GeoX(g) - ref) >= minOffset)
        SetArrival(g, p, refractor, extra);
    }
  }

  // The end points of the base of layer 1 exactly where the refractor
  // analysis puts them for a flat earth, and the ray start points.
  void ExactBoundaryOnePoints() {
    const double run = RayRun(2, 1), time = RayTime(2, 1);
    for (int p = 1; p <= m->NumSps(1); ++p) {
      const double ref = sps_[sps_[p - 1].refX - 1].x;
      for (int side = 1; side <= 2; ++side) {
        const double sigma = side == 1 ? 1 : -1;
        m->SpEndPointX(p, 1, 1, side) = static_cast<real>(ref + sigma * run);
        m->SpEndPointElev(p, 1, 1, side) = static_cast<real>(kBoundary[1]);
        m->SpRayTime(p, 1, side) = static_cast<real>(time);
        m->SpRayX(p, 1, side) = static_cast<real>(ref);
        m->SpRayElev(p, 1, side) = static_cast<real>(kSurface);
      }
      for (int g = 1; g <= kGeos; ++g) {
        if (m->LayerNo(g, p, 1) != 2) continue;
        const double sigma = GeoX(g) > sps_[p - 1].x ? 1 : -1;
        m->EndPointX(g, p, 1) = static_cast<real>(GeoX(g) - sigma * run);
        m->EndPointElev(g, p, 1) = static_cast<real>(kBoundary[1]);
        m->GeoUpperTime(g, p, 1) = static_cast<real>(time);
      }
    }
    for (int g = 1; g <= kGeos; ++g)
      for (int side = 1; side <= 2; ++side) {
        m->GeoRayX(g, 1, side) = static_cast<real>(GeoX(g));
        m->GeoRayElev(g, 1, side) = static_cast<real>(kSurface);
      }
  }

  // One resumed pass on the base of layer 1, as the refractor analysis
  // hands it over (its first such pass).
  void BoundaryOnePass() {
    m->ResumeRayTrace = 'y';
    m->CurLayer = 2;
    m->CurBoundary = 1;
    m->Layer1Pass = 1;
    m->RayPass = 2;
    m->StopAnalysis = 'n';
    TraceDepthModel(*m);
    ASSERT_EQ(m->IterateFlag, 'y');
  }

  // One pass of the deeper refractor 3 over the spread, with the layer
  // pair's values set as the depth-model driver sets them.
  void LayerThreePass(int16 rayPass) {
    m->CurLayer = 3;
    m->CurBoundary = 2;
    m->Layer1Pass = 0;
    m->RayPass = rayPass;
    m->CurSpread = 1;
    m->LowerVelocity = m->Vh(1, 3);
    m->UpperVelocity = m->Vv(1, 2);
    const real v1 = m->UpperVelocity, v2 = m->LowerVelocity;
    m->TanCriticalAngle = v1 / std::sqrt(v2 * v2 - v1 * v1);
    m->HalfInterceptK = m->TanCriticalAngle * m->LowerVelocity;
    if (rayPass == 2) m->SpreadDip(1) = 0;
    m->FirstSp = m->OffSP != 0 ? 1 : m->LeftEndSp(1);
    m->LastSp = m->OffSP != 0 ? m->NumSps(1) : m->RightEndSp(1);
    RayTracingPass(*m);
  }

  void TraceOn() {
    m->Trace = 1;
    m->PrinterOn = 'x';
  }

  std::unique_ptr<Model> m;
  std::string printer;
  std::vector<ShotPoint> sps_;
};

// ---------------------------------------------------------------------
// Off-end SPs on the first pass of a deeper refractor: the SPs beyond an
// end SP (OffSP 0) are marked '*' and their arrivals, phantomed to the end
// SP, join its time-distance line.

enum class Points { kNone, kOne, kMany, kOneEachAtOneGeophone };

struct OffEndCase {
  const char* name;
  Points endSpOwn;  // the left end SP's own refractor-3 arrivals
  Points offEnd;    // the off-end SPs' arrivals left of it
};

class OffEndFirstPass : public RayPassTest, public ::testing::WithParamInterface<OffEndCase> {};

TEST_P(OffEndFirstPass, EndSpEntryPointFromTheJointLine) {
  const OffEndCase& c = GetParam();
  // SPs 1 and 2 off the left end (standing in for SP 3), SP 3 and SP 4 the
  // end SPs, SP 5 off the right end (standing in for SP 4).
  PlaceSps({{-150, 3}, {-100, 3}, {-10, 3}, {240, 4}, {290, 4}}, 3, 4, 0);
  const double critical = 40;  // ft: refractor 3 arrives beyond this offset
  if (c.endSpOwn == Points::kMany) SetSideArrivals(3, 1, 3, critical);
  if (c.endSpOwn == Points::kOne) SetArrival(12, 3, 3);
  switch (c.offEnd) {
    case Points::kMany:
      SetSideArrivals(1, 1, 3, 0);
      SetSideArrivals(2, 1, 3, 0);
      break;
    case Points::kOne:
      SetArrival(20, 2, 3);
      break;
    case Points::kOneEachAtOneGeophone:
      SetArrival(20, 1, 3);
      SetArrival(20, 2, 3);
      break;
    case Points::kNone:
      break;
  }
  SetSideArrivals(4, 2, 3, critical);
  SetSideArrivals(5, 2, 3, 0);

  LayerThreePass(1);

  // The head-wave ray of refractor 3 enters boundary 2 this far from the
  // shot, after this time.
  const double run = RayRun(3, 2), time = RayTime(3, 2);
  EXPECT_NEAR(m->SpEndPointX(3, 1, 2, 1), -10 + run, 0.05);
  EXPECT_NEAR(m->SpEndPointElev(3, 1, 2, 1), kBoundary[2], 0.05);
  EXPECT_NEAR(m->SpRayTime(3, 1, 1), time, 0.02);
  EXPECT_EQ(m->SpPointMark(3, 1, 2, 1), ' ');
  EXPECT_EQ(m->SpPointMark(1, 1, 2, 1), '*');
  EXPECT_EQ(m->SpPointMark(2, 1, 2, 1), '*');
  // The right end, mirrored.
  EXPECT_NEAR(m->SpEndPointX(4, 1, 2, 2), 240 - run, 0.05);
  EXPECT_NEAR(m->SpEndPointElev(4, 1, 2, 2), kBoundary[2], 0.05);
  EXPECT_EQ(m->SpPointMark(4, 1, 2, 2), ' ');
  EXPECT_EQ(m->SpPointMark(5, 1, 2, 2), '*');
  // Nothing is marked on the sides that face away from the end SPs.
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(m->SpPointMark(p, 1, 2, 2), ' ') << "SP " << p;
  EXPECT_EQ(m->SpPointMark(5, 1, 2, 1), ' ');
  // An off-end SP with arrivals of its own ends on the same line.
  if (c.offEnd == Points::kMany) {
    EXPECT_NEAR(m->SpEndPointElev(1, 1, 2, 1), kBoundary[2], 0.05);
    EXPECT_NEAR(m->SpEndPointX(1, 1, 2, 1), -10 + run, 0.05);
    EXPECT_NEAR(m->EndPointX(20, 1, 1), GeoX(20) - run, 0.05);
    EXPECT_NEAR(m->EndPointElev(20, 1, 1), kBoundary[2], 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fits, OffEndFirstPass,
    ::testing::Values(OffEndCase{"EndSpAndOffEndSps", Points::kMany, Points::kMany},
                      OffEndCase{"OffEndSpsOnly", Points::kNone, Points::kMany},
                      OffEndCase{"OneEndSpPointAlone", Points::kOne, Points::kNone},
                      // One point: tau = (T - D / V2) / 2.
                      OffEndCase{"OneOffEndPointAlone", Points::kNone, Points::kOne},
                      // Points at one distance carry no slope: the line at the
                      // refractor's velocity through their mean.
                      OffEndCase{"TwoPointsAtOneDistance", Points::kNone,
                                 Points::kOneEachAtOneGeophone}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// Off-end SPs on a later pass: their SP end points, each moved by its own
// residuals from the end SP's, are averaged with the end SP's over the SPs
// not marked '?', and the mean goes to every SP from the first averaged.

struct AverageCase {
  const char* name;
  int side;          // 1: the off-end SP left of the line; 2: right of it
  double extra;      // ms added to every arrival of the off-end SP
  char markBefore;   // the off-end SP's mark before the pass
  char markAfter;
  double offEndElev;  // expected elevation of the off-end SP's point
  double endElev;     // expected elevation of the end SP's point
};

// The end point moved along the ray from the shot at the surface (run and
// slant time of the exact ray, 8.66 ft and 8.66 ms) by dt ms: the end-point
// move divides dt by the slant time less the horizontal run at V2.
double MovedElevation(double dt) {
  const double run = RayRun(2, 1), slant = std::hypot(run, Thickness(1));
  const double d = slant / kV[0] - run / kV[1];
  return kBoundary[1] - Thickness(1) * dt / d;
}

class OffEndLaterPass : public RayPassTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(OffEndLaterPass, AveragesTheUnmarkedSpPoints) {
  const AverageCase& c = GetParam();
  PlaceSps({{-60, 2}, {-10, 2}, {240, 3}, {290, 3}}, 2, 3, 0);
  const int offEnd = c.side == 1 ? 1 : 4, endSp = c.side == 1 ? 2 : 3;
  const double critical = 20;
  SetSideArrivals(2, 1, 2, critical);
  SetSideArrivals(3, 2, 2, critical);
  SetSideArrivals(1, 1, 2, 0, c.side == 1 ? c.extra : 0);
  SetSideArrivals(4, 2, 2, 0, c.side == 2 ? c.extra : 0);
  ExactBoundaryOnePoints();
  m->SpPointMark(offEnd, 1, 1, c.side) = c.markBefore;

  BoundaryOnePass();

  EXPECT_EQ(m->SpPointMark(offEnd, 1, 1, c.side), c.markAfter);
  EXPECT_EQ(m->SpPointMark(endSp, 1, 1, c.side), ' ');
  EXPECT_NEAR(m->SpEndPointElev(offEnd, 1, 1, c.side), c.offEndElev, 0.1);
  EXPECT_NEAR(m->SpEndPointElev(endSp, 1, 1, c.side), c.endElev, 0.1);
  if (c.markAfter != '?') {
    // Averaged: one point and one ray time for both.
    EXPECT_EQ(m->SpEndPointX(offEnd, 1, 1, c.side), m->SpEndPointX(endSp, 1, 1, c.side));
    EXPECT_EQ(m->SpEndPointElev(offEnd, 1, 1, c.side), m->SpEndPointElev(endSp, 1, 1, c.side));
    EXPECT_EQ(m->SpRayTime(offEnd, 1, c.side), m->SpRayTime(endSp, 1, c.side));
  }
}

// 4 ms more at the off-end SP is a residual of 2 ms at each end; 30 ms more
// a residual of 15 ms, applied as TLim (10 ms).
INSTANTIATE_TEST_SUITE_P(
    Means, OffEndLaterPass,
    ::testing::Values(
        AverageCase{"ExactTimesLeft", 1, 0, ' ', ' ', 85, 85},
        AverageCase{"ExactTimesRight", 2, 0, ' ', ' ', 85, 85},
        AverageCase{"LateOffEndSpLeft", 1, 4, ' ', ' ', (85 + MovedElevation(2)) / 2,
                    (85 + MovedElevation(2)) / 2},
        AverageCase{"LateOffEndSpRight", 2, 4, ' ', ' ', (85 + MovedElevation(2)) / 2,
                    (85 + MovedElevation(2)) / 2},
        // Limited and marked '?': left out of the mean.
        AverageCase{"LimitedOffEndSpIsLeftOut", 1, 30, ' ', '?', MovedElevation(10), 85},
        AverageCase{"LimitedOffEndSpIsLeftOutRight", 2, 30, ' ', '?', MovedElevation(10), 85},
        // An off-end mark is kept, so the limited point is averaged.
        AverageCase{"OffEndMarkKeptAndAveraged", 1, 30, '*', '*', (85 + MovedElevation(10)) / 2,
                    (85 + MovedElevation(10)) / 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// The residual limit on later passes: an arrival's residual beyond TLim is
// applied as +-TLim and the arrival marked '?'. For an ordinary SP half the
// time difference is the geophone end's residual; for a shot in layer 2 on
// a pass on the base of layer 1 the whole difference is.

struct LimitCase {
  const char* name;
  double extra;     // ms added to one arrival of SP 2
  bool shotInLayer2;
  double applied;   // ms added to that arrival's upper time
  char mark;
};

class ResidualLimit : public RayPassTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ResidualLimit, ClipsAndMarks) {
  const LimitCase& c = GetParam();
  PlaceSps({{-10, 1}, {110, 2}}, 1, 2, 1);
  SetSideArrivals(1, 1, 2, 20);
  SetSideArrivals(2, 1, 2, 20);
  const int g = 20;
  SetArrival(g, 2, 2, c.extra);
  ExactBoundaryOnePoints();
  if (c.shotInLayer2) m->SpSourceLayer(2, 1) = 2;
  m->ArrivalMark(g, 2, 1) = '?';  // from an earlier pass

  BoundaryOnePass();

  // Both arrivals at g share the geophone's traced ray; SP 1's residual
  // there is nil.
  EXPECT_NEAR(m->GeoUpperTime(g, 2, 1) - m->GeoUpperTime(g, 1, 1), c.applied, 0.02);
  EXPECT_EQ(m->ArrivalMark(g, 2, 1), c.mark);
  EXPECT_EQ(m->ArrivalMark(g, 1, 1), ' ');
  EXPECT_EQ(m->ArrivalMark(g - 1, 2, 1), ' ');
  // The end point moves along the geophone's ray: deeper for a late arrival.
  if (c.applied > 0) {
    EXPECT_LT(m->EndPointElev(g, 2, 1), m->EndPointElev(g, 1, 1));
  }
  if (c.applied < 0) {
    EXPECT_GT(m->EndPointElev(g, 2, 1), m->EndPointElev(g, 1, 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Residuals, ResidualLimit,
    ::testing::Values(LimitCase{"OnTime", 0, false, 0, ' '},
                      LimitCase{"LateHalvedWithinLimit", 15, false, 7.5, ' '},
                      LimitCase{"EarlyHalvedWithinLimit", -15, false, -7.5, ' '},
                      LimitCase{"LateHalvedBeyondLimit", 25, false, 10, '?'},
                      LimitCase{"LateShotInLayer2", 15, true, 10, '?'},
                      LimitCase{"EarlyShotInLayer2", -15, true, -10, '?'},
                      LimitCase{"ShotInLayer2WithinLimit", 8, true, 8, ' '}),
    [](const auto& info) { return std::string(info.param.name); });

// The SP's end point takes the mean residual of its arrivals, limited to
// TLim; a limited mean marks the point '?' unless it carries another mark.
struct SpMeanCase {
  const char* name;
  double extra;  // ms added to every arrival of SP 2
  char markBefore, markAfter;
  double rayTimeChange;  // ms
};

class SpMeanResidual : public RayPassTest, public ::testing::WithParamInterface<SpMeanCase> {};

TEST_P(SpMeanResidual, MovesTheSpPoint) {
  const SpMeanCase& c = GetParam();
  PlaceSps({{-10, 1}, {110, 2}}, 1, 2, 1);
  SetSideArrivals(1, 1, 2, 20);
  SetSideArrivals(2, 1, 2, 20, c.extra);
  ExactBoundaryOnePoints();
  m->SpPointMark(2, 1, 1, 1) = c.markBefore;

  BoundaryOnePass();

  EXPECT_EQ(m->SpPointMark(2, 1, 1, 1), c.markAfter);
  EXPECT_NEAR(m->SpRayTime(2, 1, 1) - RayTime(2, 1), c.rayTimeChange, 0.02);
  EXPECT_NEAR(m->SpEndPointElev(2, 1, 1, 1), MovedElevation(c.rayTimeChange), 0.05);
  EXPECT_NEAR(m->SpRayTime(1, 1, 1), RayTime(2, 1), 0.02);
  EXPECT_EQ(m->SpPointMark(1, 1, 1, 1), ' ');
}

INSTANTIATE_TEST_SUITE_P(
    Means, SpMeanResidual,
    ::testing::Values(SpMeanCase{"OnTimeClearsAnOldLimitMark", 0, '?', ' ', 0},
                      SpMeanCase{"LateWithinLimit", 16, ' ', ' ', 8},
                      SpMeanCase{"LateBeyondLimit", 30, ' ', '?', 10},
                      SpMeanCase{"EarlyBeyondLimit", -30, ' ', '?', -10},
                      SpMeanCase{"OffEndMarkIsKept", 30, '*', '*', 10}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// A shot below the boundary being modelled (later passes): its end point
// is the boundary straight below the SP, marked 'b'; its arrivals take the
// whole residual from the shot itself and do not move the SP's point; each
// geophone end point within 100 times its height above the shot of the SP
// is pulled a third of the way towards it and traced again from a start
// aimed at the shot.

// One traced ray as the trace shows it: the row before it and the outcome
// line after it.
struct TracedRay {
  int rayPass = 0, geophone = 0;
  char sp = ' ';
  double xlBefore = 0;           // start X of the trace (row)
  double xlAfter = 0, elAfter = 0;  // the traced end point (outcome line)
};

std::vector<TracedRay> ReadLaterPassRays(const std::string& printer) {
  std::vector<TracedRay> rays;
  std::istringstream lines(printer);
  bool rowNext = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" IREP SPR SP") == 0) {
      rowNext = true;
      continue;
    }
    if (rowNext) {
      rowNext = false;
      std::istringstream in(line);
      TracedRay r;
      char spread = ' ';
      int I = 0, L = 0, LL = 0, L0 = 0;
      double x0, e0, xll, ell;
      in >> r.rayPass >> spread >> r.sp >> r.geophone >> I >> L >> LL >> L0 >> x0 >> e0 >> xll >> ell >>
          r.xlBefore;
      rays.push_back(r);
      continue;
    }
    for (const char* label : {"Close enough", "Interp/Extrp", "First approx"}) {
      const auto at = line.find(label);
      if (at == std::string::npos || rays.empty()) continue;
      std::istringstream in(line.substr(at + 12));
      double xll, ell, tll;
      in >> xll >> ell >> tll >> rays.back().xlAfter >> rays.back().elAfter;
    }
  }
  return rays;
}

TEST_F(RayPassTest, ShotBelowTheModelledBoundary) {
  // SP 2 fired 36 ft deep at X 35, 1 ft below boundary 2; SP 1, a surface
  // shot, recorded no refractor-3 arrival. Every SP is handled alike.
  PlaceSps({{-10, 1}, {35, 2}}, 1, 2, 1);
  const double shotElev = 64;
  m->ShotElev(2, 1) = static_cast<real>(shotElev);
  SetSideArrivals(2, 1, 3, 40);
  // The exact end points and boundary-1 crossings of the geophone rays,
  // and SP 2's entry point left by an earlier pass.
  const double run1 = RayRun(3, 1), run2 = RayRun(3, 2);
  for (int g = 1; g <= kGeos; ++g) {
    m->GeoRayX(g, 1, 1) = static_cast<real>(GeoX(g) - run1);
    m->GeoRayElev(g, 1, 1) = static_cast<real>(kBoundary[1]);
    for (int p = 1; p <= 2; ++p) {
      if (m->LayerNo(g, p, 1) != 3) continue;
      m->EndPointX(g, p, 1) = static_cast<real>(GeoX(g) - run2);
      m->EndPointElev(g, p, 1) = static_cast<real>(kBoundary[2]);
      m->GeoUpperTime(g, p, 1) = static_cast<real>(RayTime(3, 2));
    }
  }
  m->SpEndPointX(1, 1, 2, 1) = static_cast<real>(-10 + run2);
  m->SpEndPointElev(1, 1, 2, 1) = static_cast<real>(kBoundary[2]);
  m->SpRayTime(1, 1, 1) = static_cast<real>(RayTime(3, 2));
  m->SpRayX(1, 1, 1) = static_cast<real>(-10 + run1);
  m->SpRayElev(1, 1, 1) = static_cast<real>(kBoundary[1]);
  m->SpEndPointX(2, 1, 2, 1) = 50;
  m->SpEndPointElev(2, 1, 2, 1) = 60;
  m->SpRayTime(2, 1, 1) = 1.25f;
  TraceOn();

  LayerThreePass(2);

  EXPECT_EQ(m->SpSourceLayer(2, 1), 3);
  EXPECT_EQ(m->SpEndPointX(2, 1, 2, 1), 35);
  EXPECT_EQ(m->SpEndPointElev(2, 1, 2, 1), kBoundary[2]);
  EXPECT_EQ(m->SpPointMark(2, 1, 2, 1), 'b');
  EXPECT_EQ(m->SpRayTime(2, 1, 1), 1.25f);  // no mean residual applied
  EXPECT_EQ(m->SpPointMark(1, 1, 2, 1), ' ');
  EXPECT_EQ(m->SpSourceLayer(1, 1), 1);

  const std::vector<TracedRay> rays = ReadLaterPassRays(printer);
  int pulled = 0, kept = 0;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const TracedRay& r = rays[i];
    EXPECT_EQ(r.rayPass, 2);
    EXPECT_FALSE(r.sp == 'B' && r.geophone == 0) << "SP B's own ray is not traced";
    if (r.sp != 'B' || r.geophone == 0) continue;
    if (i > 0 && rays[i - 1].sp == 'B' && rays[i - 1].geophone == r.geophone) continue;  // the retrace
    const double q = std::fabs((r.xlAfter - 35) / (r.elAfter - shotElev));
    const bool retraced = i + 1 < rays.size() && rays[i + 1].geophone == r.geophone;
    EXPECT_EQ(retraced, q <= 100) << "geophone " << r.geophone << " q " << q;
    if (retraced) {
      ++pulled;
      EXPECT_NEAR(rays[i + 1].xlBefore, (35 + 2 * r.xlAfter) / 3, 0.1) << "geophone " << r.geophone;
    } else {
      ++kept;
    }
  }
  EXPECT_GT(pulled, 0);
  EXPECT_GT(kept, 0);

  // A later pass with the boundary below the shot: no longer marked.
  for (int p = 1; p <= 2; ++p) m->SpBoundaryElev(p, 1, 2) = 63;
  LayerThreePass(3);
  EXPECT_EQ(m->SpSourceLayer(2, 1), 2);
  EXPECT_NE(m->SpPointMark(2, 1, 2, 1), 'b');
}

}  // namespace
}  // namespace zel
