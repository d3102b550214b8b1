// One ray-tracing pass over one spread. The first pass of a refractor
// reduces its arrival times to the level of the boundary above the one
// being modelled, through the traced rays of the layers above, and takes
// the layer thickness from delay times; every later pass re-traces the rays
// from the end points and moves the end points to absorb the time residuals.
#include "interpretation/raytrace/ray_pass.h"

#include <array>
#include <cmath>
#include <string>

#include "interpretation/analysis/boundary_geometry.h"
#include "interpretation/analysis/line_fit.h"
#include "interpretation/analysis/phantom_offsets.h"
#include "interpretation/raytrace/ray_step.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

constexpr char kBlank = ' ';
constexpr char kOffEndMark = '*';    // off-end SP taken into the end SP's fit
constexpr char kBelowMark = 'b';     // shot below the modelled boundary
constexpr char kLimitedMark = '?';   // residual limited to TLim
// A geophone end point this many times farther from a shot below the
// boundary than it is above or below it is not pulled towards the shot.
constexpr real kPullRatioLimit = 100.0f;
// Largest number of points of an end SP's first-pass fit.
constexpr int kMaxFitPoints = kSpLimit * kGeoLimit;

// Shot position classes of the SP in hand.
enum ShotCaseValue : int16 {
  kShotNormal = 0,       // shot above boundary L-2
  kShotAtUpper = 1,      // first pass: at or below boundary L-2; boundary 1: shot in layer 2
  kShotBelowModel = 2,   // later pass: below the modelled boundary
};

// The SP ray at the level of boundary L-2 on the first pass: where it
// crosses (xlls, ells), its time above (tlls, ms) and its horizontal run
// from the SP (Dsp, length unit).
struct SpRayLevel {
  real xlls = 0, ells = 0, tlls = 0, Dsp = 0;
};

// Per-SP values found before the sides are traced.
struct SpStart {
  real Ds = 0;    // horizontal run of the shot's critical ray above boundary L-2
  real Ts = 0;    // its time, ms
  real ells = 0;  // boundary L-2 below a shot at or below it
};

class SpreadPass {
 public:
  explicit SpreadPass(Model& m)
      : m_(m), L_(m.CurLayer), B_(m.CurLayer - 1), U_(m.CurLayer - 2), spread_(m.CurSpread),
        V1_(m.UpperVelocity), V2_(m.LowerVelocity), tanc_(m.TanCriticalAngle), k_(m.HalfInterceptK),
        firstPass_(m.RayPass <= 1) {}

  void Run();

 private:
  void PrepareGeophones();
  SpStart ClassifyShot(int16 s);
  void TraceSide(int16 side, const SpStart& start);
  void FirstPassSide(int16 side, int16 G1, int16 G2, SpRayLevel& ray);
  void ReduceArrivals(int16 side, int16 sArr, int16 G1, int16 G2, const SpRayLevel& ray);
  void FirstPassEndPoints(int16 side, int16 s, int16 G1, int16 G2, real tau, const SpRayLevel& ray);
  void LaterPassSide(int16 side, int16 G1, int16 G2);
  void GeophoneEndPoints(int16 side, int16 sArr, int16 G1, int16 G2);
  void Residuals(int16 side, int16 sArr, int16 G1, int16 G2);
  void OffEndSps(int16 side, const SpRayLevel& ray);
  void AverageOffEndPoints(int16 side);
  bool IsEndSpWithOffEnds(int16 side, int16 s) const;
  void SideGeophones(int16 side, int16 s, int16& G1, int16& G2);

  // Critical-ray factors of layer j against the refractor: tan of its
  // angle (Vv/W) and the ratio of slant to vertical time (V2/W), with
  // W = sqrt(V2^2 - Vv^2). A layer not slower than the refractor carries no
  // critical ray; it is crossed vertically (factors 0 and 1).
  void CriticalFactors(int16 j, real& tanFactor, real& timeFactor) const;

  bool TraceOn() const { return m_.Trace != 0 && SwitchOn(m_.PrinterOn); }
  void WriteRow(int16 s, int16 g, int16 I, int16 LL, int16 L0, real x0, real e0, real xll,
                real ell, real third, real xl, real el, real tl);

  static real Sigma(int16 side) { return side == 1 ? 1.0f : -1.0f; }
  static int16 SpDirection(int16 side) { return side == 1 ? 2 : 1; }

  Model& m_;
  const int16 L_, B_, U_, spread_;
  const real V1_, V2_, tanc_, k_;
  const bool firstPass_;
};

void SpreadPass::CriticalFactors(int16 j, real& tanFactor, real& timeFactor) const {
  const real v = m_.Vv(spread_, j);
  const real w2 = V2_ * V2_ - v * v;
  if (!(w2 > 0)) {
    tanFactor = 0;
    timeFactor = 1;
    return;
  }
  const real w = std::sqrt(w2);
  tanFactor = v / w;
  timeFactor = V2_ / w;
}

// One trace row of the printer file before a traced ray: the SP or
// geophone (g, 0 for the SP) with its start values (length unit, ms).
void SpreadPass::WriteRow(int16 s, int16 g, int16 I, int16 LL, int16 L0, real x0, real e0, real xll,
                          real ell, real third, real xl, real el, real tl) {
  if (!TraceOn()) return;
  static const std::string kHeading = " IREP SPR SP  G  I  L LL L0   x0/xl1" + Blanks(7) + "e0" +
                                      Blanks(6) + "xll" + Blanks(6) + "ell" + Blanks(6) + "tll" +
                                      Blanks(7) + "xl" + Blanks(7) + "el" + Blanks(7) + "tl" +
                                      Blanks(3) + "bll/bl   eps";
  WritePrinterLine(m_, "");
  WritePrinterLine(m_, kHeading);
  ReportLine& row = m_.io.composedLine;
  row.Clear();
  AppendBlanks(row, 1);
  AppendInt(row, m_.RayPass, 3);
  AppendBlanks(row, 3);
  row += m_.SpreadSymbol(spread_);
  AppendBlanks(row, 3);
  row += m_.SpSymbol(s, spread_);
  for (int16 v : {g, I, L_, LL, L0}) AppendInt(row, v, 3);
  for (real v : {x0, e0, xll, ell}) AppendReal(row, v, 9, 1);
  if (firstPass_) {
    // First pass: the time above boundary L-2 in the tll column.
    AppendReal(row, third, 9, 1);
    AppendBlanks(row, 27);
  } else {
    AppendBlanks(row, 9);
    for (real v : {xl, el, tl}) AppendReal(row, v, 9, 1);
  }
  AppendReal(row, m_.SpreadDip(spread_), 9, 4);
  WritePrinterLine(m_, row);
}

// Every geophone's traced values of this pass are cleared; on the first
// pass also its ray through the layers above boundary L-2, with its
// horizontal run Dg (length unit) and time Tg (ms) along the critical ray.
void SpreadPass::PrepareGeophones() {
  for (int16 g = 1; g <= m_.NumGeos(spread_); ++g) {
    for (int16 side = 1; side <= kSides; ++side) {
      m_.GeoSideX(g, side) = 0;
      m_.GeoSideElev(g, side) = 0;
      m_.GeoSideTime(g, side) = 0;
    }
    if (!firstPass_) continue;
    for (int16 side = 1; side <= kSides; ++side) {
      m_.GeoRayX(g, spread_, side) = 0;
      m_.GeoRayElev(g, spread_, side) = 0;
      m_.GeoRayTime(g, spread_, side) = 0;
    }
    real tg = 0, dg = 0;
    for (int16 j = 1; j <= U_; ++j) {
      real tanFactor = 0, timeFactor = 0;
      CriticalFactors(j, tanFactor, timeFactor);
      tg += m_.GeoLayerTime(g, spread_, j) * timeFactor;
      const real top = j == 1 ? m_.GeoElev(g, spread_) : m_.GeoBoundaryElev(g, spread_, j - 1);
      dg += (top - m_.GeoBoundaryElev(g, spread_, j)) * tanFactor;
    }
    m_.GeoDatumCorr(g) = tg;
    m_.GeoUpperOffset(g) = dg;
  }
}

// Which layer holds the shot of SP s and where its ray meets boundary L-2.
SpStart SpreadPass::ClassifyShot(int16 s) {
  SpStart st;
  m_.ShotCase = kShotNormal;
  const real shot = m_.ShotElev(s, spread_);
  if (m_.Layer1Pass != 0 || U_ < 1) {
    if (m_.SpSourceLayer(s, spread_) == 2) m_.ShotCase = kShotAtUpper;
    return st;
  }
  if (m_.SpBoundaryElev(s, spread_, U_) < shot) {
    // The shot lies above boundary L-2: the first layer whose base is at
    // or below it holds the shot.
    int16 j0 = 1;
    while (j0 < U_ && m_.SpBoundaryElev(s, spread_, j0) > shot) ++j0;
    m_.SpSourceLayer(s, spread_) = j0;
    if (!firstPass_) return st;
    real tanFactor = 0, timeFactor = 0;
    CriticalFactors(j0, tanFactor, timeFactor);
    const real below = shot - m_.SpBoundaryElev(s, spread_, j0);
    st.Ds = below * tanFactor;
    const real v0 = m_.Vv(spread_, j0);
    st.Ts = v0 > 0 ? below * timeFactor / v0 : 0;
    for (int16 j = j0 + 1; j <= U_; ++j) {
      CriticalFactors(j, tanFactor, timeFactor);
      st.Ds += (m_.SpBoundaryElev(s, spread_, j - 1) - m_.SpBoundaryElev(s, spread_, j)) * tanFactor;
      st.Ts += m_.SpLayerTime(s, spread_, j) * timeFactor;
    }
    return st;
  }
  // The shot lies at or below boundary L-2.
  m_.SpSourceLayer(s, spread_) = L_ - 1;
  if (!firstPass_) {
    if (m_.SpBoundaryElev(s, spread_, B_) > shot) {
      m_.SpSourceLayer(s, spread_) = L_;
      m_.ShotCase = kShotBelowModel;
    }
    return st;
  }
  m_.ShotCase = kShotAtUpper;
  const real d = m_.SpBoundaryElev(s, spread_, U_) - shot;
  st.Ts = -d * k_ / (V1_ * V1_);
  st.ells = m_.SpBoundaryElev(s, spread_, U_);
  st.Ds = -d * tanc_;
  return st;
}

// True for the end SP whose off-end SPs beyond it on this side stand in
// for it (OffSP 0).
bool SpreadPass::IsEndSpWithOffEnds(int16 side, int16 s) const {
  return m_.OffSP == 0 && ((side == 1 && s == m_.FirstSp) || (side == 2 && s == m_.LastSp));
}

// Geophones of SP s with arrivals from the refractor on the given side.
void SpreadPass::SideGeophones(int16 side, int16 s, int16& G1, int16& G2) {
  if (side == 1)
    FindLayerRange(m_, L_, spread_, s, m_.GeoRightOfSp(s, spread_), m_.NumGeos(spread_), G1, G2);
  else
    FindLayerRange(m_, L_, spread_, s, 1, m_.GeoLeftOfSp(s, spread_), G1, G2);
}

// Every SP of FirstSp..LastSp in both shooting directions; on the first
// pass the boundary dip of the spread at the end.
void SpreadPass::Run() {
  PrepareGeophones();
  for (m_.CurSp = m_.FirstSp; m_.CurSp <= m_.LastSp; ++m_.CurSp) {
    const SpStart start = ClassifyShot(m_.CurSp);
    for (int16 side = 1; side <= kSides; ++side) TraceSide(side, start);
  }
  if (firstPass_) ApplyBoundaryDip(m_, B_, spread_, m_.SpreadDip(spread_));
}

// One shooting direction of the SP in hand: its refractor arrivals, its
// and their end points, then the off-end SPs beyond it.
void SpreadPass::TraceSide(int16 side, const SpStart& start) {
  const int16 s = m_.CurSp;
  SpRayLevel ray;
  ray.xlls = m_.SpXLoc(s, spread_) + start.Ds * Sigma(side);
  ray.ells = start.ells;
  ray.tlls = start.Ts;
  ray.Dsp = start.Ds;
  const bool open = side == 1 ? m_.GeoRightOfSp(s, spread_) != 0 : m_.GeoLeftOfSp(s, spread_) != 0;
  if (!open) {
    // No geophone on this side; an end SP's off-end SPs to the left are
    // still handled.
    if (side == 1) OffEndSps(side, ray);
    return;
  }
  int16 G1 = 0, G2 = 0;
  SideGeophones(side, s, G1, G2);
  if (G1 != 0 && m_.SpPointMark(s, spread_, B_, side) == kBelowMark)
    m_.SpPointMark(s, spread_, B_, side) = kBlank;
  if (firstPass_)
    FirstPassSide(side, G1, G2, ray);
  else
    LaterPassSide(side, G1, G2);
  OffEndSps(side, ray);
}

// Reduces the refractor arrivals of SP sArr on G1..G2 to the level of
// boundary L-2: the geophone's traced ray time and the SP ray's time come
// off the time (ms), their horizontal runs off the SP in hand's offset
// (negative behind its shot for an off-end SP's phantomed arrival).
void SpreadPass::ReduceArrivals(int16 side, int16 sArr, int16 G1, int16 G2, const SpRayLevel& ray) {
  if (G1 == 0) return;
  const real sigma = Sigma(side);
  for (int16 g = G1; g <= G2; ++g) {
    if (m_.LayerNo(g, sArr, spread_) != L_) continue;
    if (m_.GeoRayTime(g, spread_, side) == 0) {
      m_.GeoRayX(g, spread_, side) = m_.GeoXLoc(g, spread_) - m_.GeoUpperOffset(g) * sigma;
      m_.GeoRayTime(g, spread_, side) = m_.GeoDatumCorr(g);
      WriteRow(sArr, g, side, B_, m_.FirstLayer, m_.GeoXLoc(g, spread_), m_.GeoElev(g, spread_),
               m_.GeoRayX(g, spread_, side), m_.GeoRayElev(g, spread_, side),
               m_.GeoRayTime(g, spread_, side), 0, 0, 0);
      const RayStepResult r = TraceRayStep(
          m_, {.L = L_, .LL = B_, .L0 = m_.FirstLayer, .sp = sArr, .spread = spread_, .I = side,
               .x0 = m_.GeoXLoc(g, spread_), .e0 = m_.GeoElev(g, spread_),
               .xll = m_.GeoRayX(g, spread_, side), .tll = m_.GeoRayTime(g, spread_, side),
               .xl = m_.RayScratch(2), .tl = m_.RayScratch(4), .bl = m_.SpreadDip(spread_)});
      m_.GeoRayX(g, spread_, side) = r.xll;
      m_.GeoRayElev(g, spread_, side) = r.ell;
      m_.GeoRayTime(g, spread_, side) = r.tll;
      m_.RayScratch(2) = r.xl;
      m_.RayScratch(3) = r.el;
      m_.RayScratch(4) = r.tl;
    }
    const real dgeo = (m_.GeoXLoc(g, spread_) - m_.GeoRayX(g, spread_, side)) * sigma;
    m_.ArrivalTime(g, sArr, spread_) =
        m_.UncorrectedTime(g, sArr, spread_) - m_.GeoRayTime(g, spread_, side) - ray.tlls;
    m_.FitDistance(g) = PhantomDistance(m_, g, m_.CurSp, sArr, spread_) - ray.Dsp - dgeo;
  }
}

// First pass: the SP ray to boundary L-2, the reduced arrivals, and the
// half intercept time (ms) of their line, joint with the off-end SPs' for
// an end SP; then the end points from it.
void SpreadPass::FirstPassSide(int16 side, int16 G1, int16 G2, SpRayLevel& ray) {
  const int16 s = m_.CurSp;
  if (m_.ShotCase == kShotNormal) {
    const real spX = m_.SpXLoc(s, spread_);
    const real shot = m_.ShotElev(s, spread_);
    WriteRow(s, m_.NoGeophone, SpDirection(side), B_, m_.SpSourceLayer(s, spread_), spX, shot,
             ray.xlls, ray.ells, ray.tlls, 0, 0, 0);
    const RayStepResult r = TraceRayStep(
        m_, {.L = L_, .LL = B_, .L0 = m_.SpSourceLayer(s, spread_), .sp = s, .spread = spread_,
             .I = SpDirection(side), .x0 = spX, .e0 = shot, .xll = ray.xlls, .tll = ray.tlls,
             .xl = m_.RayScratch(2), .tl = m_.RayScratch(4), .bl = m_.SpreadDip(spread_)});
    ray.xlls = r.xll;
    ray.ells = r.ell;
    ray.tlls = r.tll;
    m_.RayScratch(2) = r.xl;
    m_.RayScratch(3) = r.el;
    m_.RayScratch(4) = r.tl;
    ray.Dsp = (ray.xlls - spX) * Sigma(side);
  }
  ReduceArrivals(side, s, G1, G2, ray);

  // Half intercept time (ms) of the reduced times.
  real tau = 0;
  bool found = false;
  if (IsEndSpWithOffEnds(side, s)) {
    // The end SP's own points and those of every off-end SP beyond it.
    std::array<real, kMaxFitPoints> dist{}, time{};
    int n = 0;
    auto collect = [&](int16 sp, int16 g1, int16 g2) {
      if (g1 == 0) return;
      for (int16 g = g1; g <= g2 && n < kMaxFitPoints; ++g) {
        if (m_.LayerNo(g, sp, spread_) != L_) continue;
        dist[n] = m_.FitDistance(g);
        time[n] = m_.ArrivalTime(g, sp, spread_);
        ++n;
      }
    };
    collect(s, G1, G2);
    const int16 step = side == 1 ? -1 : 1;
    for (int16 other = s + step; other >= 1 && other <= m_.NumSps(spread_); other += step) {
      m_.SpPointMark(other, spread_, B_, side) = kOffEndMark;
      int16 o1 = 0, o2 = 0;
      SideGeophones(side, other, o1, o2);
      ReduceArrivals(side, other, o1, o2, ray);
      collect(other, o1, o2);
    }
    if (n > 0) {
      real sumD = 0, sumT = 0;
      for (int i = 0; i < n; ++i) {
        sumD += dist[i];
        sumT += time[i];
      }
      const real meanD = sumD / static_cast<real>(n);
      const real meanT = sumT / static_cast<real>(n);
      real sxt = 0, sxx = 0;
      for (int i = 0; i < n; ++i) {
        const real dd = dist[i] - meanD;
        sxt += time[i] * dd;
        sxx += dd * dd;
      }
      // One point, or points at one distance: the line at the refractor's
      // velocity through their mean.
      tau = (n > 1 && sxx != 0) ? (meanT - meanD * sxt / sxx) / 2 : (meanT - meanD / V2_) / 2;
      found = true;
    }
  } else if (G1 != 0) {
    real velocity = 0, count = 0;
    FitTimeDistanceLine(m_, G1, G2, s, spread_, L_, velocity, tau, count, kFitArrivalTimes);
    found = count != 0;
  }
  if (found) FirstPassEndPoints(side, s, G1, G2, tau, ray);
}

// End points on boundary L-1 from the half intercept tau (ms): the SP's
// below its ray's crossing of boundary L-2, each geophone's below its ray.
void SpreadPass::FirstPassEndPoints(int16 side, int16 s, int16 G1, int16 G2, real tau,
                                    const SpRayLevel& ray) {
  const real sigma = Sigma(side);
  real h = tau * k_;
  if (h < 0) h = 0;
  const real th = h * k_ / (V1_ * V1_);
  m_.SpRayTime(s, spread_, side) = ray.tlls + th;
  m_.SpEndPointElev(s, spread_, B_, side) = ray.ells - h;
  m_.SpEndPointX(s, spread_, B_, side) = ray.xlls + h * tanc_ * sigma;
  m_.SpEndPointDepth(s) = h;
  if (G1 == 0) return;
  for (int16 g = G1; g <= G2; ++g) {
    if (m_.LayerNo(g, s, spread_) != L_) continue;
    const real spX = m_.SpEndPointX(s, spread_, B_, side);
    const real geoX = m_.GeoRayX(g, spread_, side);
    const real dz = (geoX - spX) * m_.Slope;
    real tR = 0;
    RefractorTimeTerm(m_, g, m_.CurSp, spread_, spX, 0.0f, geoX, dz, V2_, tR, L_);
    SignRefractorTime(m_, L_, g, m_.CurSp, s, spread_, tR);
    real hg = (m_.ArrivalTime(g, s, spread_) - th - tR) * k_;
    if (hg < 0) hg = 0;
    m_.GeoEndPointDepth(g, s) = hg;
    m_.GeoUpperTime(g, s, spread_) = m_.GeoRayTime(g, spread_, side) + hg * k_ / (V1_ * V1_);
    m_.EndPointElev(g, s, spread_) = m_.GeoRayElev(g, spread_, side) - hg;
    m_.EndPointX(g, s, spread_) = geoX - hg * tanc_ * sigma;
  }
}

// Later passes: the SP ray re-traced from its end point (or the boundary
// straight below a shot beneath it), the geophone rays, and the residuals.
void SpreadPass::LaterPassSide(int16 side, int16 G1, int16 G2) {
  const int16 s = m_.CurSp;
  if (G1 == 0 && !IsEndSpWithOffEnds(side, s)) return;
  const real spX = m_.SpXLoc(s, spread_);
  const real shot = m_.ShotElev(s, spread_);
  real& endX = m_.SpEndPointX(s, spread_, B_, side);
  real& endElev = m_.SpEndPointElev(s, spread_, B_, side);
  if (m_.ShotCase == kShotBelowModel) {
    // The point of the boundary straight below the shot.
    endX = spX;
    endElev = m_.SpBoundaryElev(s, spread_, B_);
  } else {
    if (endX == 0 && endElev == 0) {
      endX = spX;
      endElev = shot;
    }
    WriteRow(s, m_.NoGeophone, SpDirection(side), L_, m_.SpSourceLayer(s, spread_), spX, shot,
             m_.SpRayX(s, spread_, side), m_.SpRayElev(s, spread_, side), 0, endX, endElev,
             m_.SpRayTime(s, spread_, side));
    const RayStepResult r = TraceRayStep(
        m_, {.L = L_, .LL = L_, .L0 = m_.SpSourceLayer(s, spread_), .sp = s, .spread = spread_,
             .I = SpDirection(side), .x0 = spX, .e0 = shot, .xll = m_.SpRayX(s, spread_, side),
             .tll = m_.RayScratch(1), .xl = endX, .tl = m_.SpRayTime(s, spread_, side),
             .bl = m_.SpreadDip(spread_)});
    m_.SpRayX(s, spread_, side) = r.xll;
    m_.SpRayElev(s, spread_, side) = r.ell;
    m_.RayScratch(1) = r.tll;
    endX = r.xl;
    endElev = r.el;
    m_.SpRayTime(s, spread_, side) = r.tl;
  }
  GeophoneEndPoints(side, s, G1, G2);
  Residuals(side, s, G1, G2);
}

// Re-traces each geophone's ray once per side from its end point, and
// gives every refractor arrival of SP sArr the geophone's traced point.
void SpreadPass::GeophoneEndPoints(int16 side, int16 sArr, int16 G1, int16 G2) {
  if (G1 == 0) return;
  for (int16 g = G1; g <= G2; ++g) {
    if (m_.LayerNo(g, sArr, spread_) != L_) continue;
    if (m_.GeoSideTime(g, side) == 0) {
      real& sideX = m_.GeoSideX(g, side);
      real& sideElev = m_.GeoSideElev(g, side);
      sideX = m_.EndPointX(g, sArr, spread_);
      sideElev = m_.EndPointElev(g, sArr, spread_);
      m_.GeoSideTime(g, side) = m_.GeoUpperTime(g, sArr, spread_);
      if (sideX == 0 && sideElev == 0) {
        // The arrival has no end point yet: start below the geophone.
        sideX = m_.GeoXLoc(g, spread_);
        sideElev = m_.GeoElev(g, spread_);
      }
      auto trace = [&] {
        WriteRow(sArr, g, side, L_, m_.FirstLayer, m_.GeoXLoc(g, spread_), m_.GeoElev(g, spread_),
                 m_.GeoRayX(g, spread_, side), m_.GeoRayElev(g, spread_, side), 0, sideX, sideElev,
                 m_.GeoSideTime(g, side));
        const RayStepResult r = TraceRayStep(
            m_, {.L = L_, .LL = L_, .L0 = m_.FirstLayer, .sp = m_.CurSp, .spread = spread_,
                 .I = side, .x0 = m_.GeoXLoc(g, spread_), .e0 = m_.GeoElev(g, spread_),
                 .xll = m_.GeoRayX(g, spread_, side), .tll = m_.RayScratch(1), .xl = sideX,
                 .tl = m_.GeoSideTime(g, side), .bl = m_.SpreadDip(spread_)});
        m_.GeoRayX(g, spread_, side) = r.xll;
        m_.GeoRayElev(g, spread_, side) = r.ell;
        m_.RayScratch(1) = r.tll;
        sideX = r.xl;
        sideElev = r.el;
        m_.GeoSideTime(g, side) = r.tl;
      };
      trace();
      if (m_.ShotCase == kShotBelowModel) {
        // A shot below the boundary: pull a near end point a third of the
        // way towards the SP and start its ray in the shot's direction.
        const real dz = sideElev - m_.ShotElev(sArr, spread_);
        const real q = dz == 0 ? 0 : std::fabs((sideX - m_.SpXLoc(sArr, spread_)) / dz);
        if (q <= kPullRatioLimit) {
          m_.RayScratch(1) = m_.Sentinel;
          sideX = (m_.SpXLoc(sArr, spread_) + 2 * sideX) / 3;
          trace();
        }
      }
    }
    m_.EndPointX(g, sArr, spread_) = m_.GeoSideX(g, side);
    m_.EndPointElev(g, sArr, spread_) = m_.GeoSideElev(g, side);
    m_.GeoUpperTime(g, sArr, spread_) = m_.GeoSideTime(g, side);
  }
}

// Time residuals (ms) of SP sArr's refractor arrivals against the traced
// rays and the refractor between the end points; each end point moves
// along its last ray segment to absorb its share, limited to +-TLim.
void SpreadPass::Residuals(int16 side, int16 sArr, int16 G1, int16 G2) {
  if (G1 == 0) return;
  const int16 cur = m_.CurSp;
  real xs = 0, es = 0;
  if (m_.ShotCase == kShotBelowModel) {
    xs = m_.SpXLoc(cur, spread_);
    es = m_.ShotElev(cur, spread_);
    m_.SpPointMark(sArr, spread_, B_, side) = kBelowMark;
  } else {
    xs = m_.SpEndPointX(cur, spread_, B_, side);
    es = m_.SpEndPointElev(cur, spread_, B_, side);
  }
  real sum = 0;
  int16 count = 0;
  for (int16 g = G1; g <= G2; ++g) {
    if (m_.LayerNo(g, sArr, spread_) != L_) continue;
    m_.ArrivalMark(g, sArr, spread_) = kBlank;
    real xg = m_.GeoSideX(g, side);
    real eg = m_.GeoSideElev(g, side);
    real tR = 0;
    RefractorTimeTerm(m_, g, cur, spread_, xs, es, xg, eg, V2_, tR, L_);
    SignRefractorTime(m_, L_, g, cur, sArr, spread_, tR);
    real rho = m_.UncorrectedTime(g, sArr, spread_) - m_.SpRayTime(sArr, spread_, side) -
               m_.GeoSideTime(g, side) - tR;
    if (m_.ShotCase == kShotNormal) rho = rho / 2;  // half for each end of the ray
    real applied = rho;
    if (std::fabs(rho) > m_.TLim) {
      applied = std::copysign(m_.TLim, rho);
      m_.ArrivalMark(g, sArr, spread_) = kLimitedMark;
    }
    AdjustRayEndPoint(m_.GeoRayX(g, spread_, side), xg, m_.GeoRayElev(g, spread_, side), eg, V1_,
                      V2_, applied);
    m_.EndPointX(g, sArr, spread_) = xg;
    m_.EndPointElev(g, sArr, spread_) = eg;
    m_.GeoUpperTime(g, sArr, spread_) = m_.GeoSideTime(g, side) + applied;
    ++count;
    sum += rho;
  }
  if (count == 0 || m_.ShotCase == kShotBelowModel) return;
  real mean = sum / static_cast<real>(count);
  char& mark = m_.SpPointMark(sArr, spread_, B_, side);
  if (mark == kLimitedMark) mark = kBlank;
  if (std::fabs(mean) > m_.TLim) {
    if (mark == kBlank) mark = kLimitedMark;
    mean = std::copysign(m_.TLim, mean);
  }
  AdjustRayEndPoint(m_.SpRayX(cur, spread_, side), xs, m_.SpRayElev(cur, spread_, side), es, V1_,
                    V2_, mean);
  m_.SpRayTime(sArr, spread_, side) += mean;
  m_.SpEndPointX(sArr, spread_, B_, side) = xs;
  m_.SpEndPointElev(sArr, spread_, B_, side) = es;
}

// The off-end SPs beyond an end SP (OffSP 0): each with refractor arrivals
// on this side takes over the end SP's point and ray and has its arrivals
// handled like the end SP's own.
void SpreadPass::OffEndSps(int16 side, const SpRayLevel& ray) {
  if (m_.OffSP != 0) return;
  const int16 cur = m_.CurSp;
  if ((side == 1 && cur > m_.FirstSp) || (side == 2 && cur < m_.LastSp)) return;
  const int16 step = side == 1 ? -1 : 1;
  for (int16 s = cur + step; s >= 1 && s <= m_.NumSps(spread_); s += step) {
    int16 G1 = 0, G2 = 0;
    SideGeophones(side, s, G1, G2);
    if (G1 == 0) continue;
    m_.SpRayTime(s, spread_, side) = m_.SpRayTime(cur, spread_, side);
    m_.SpEndPointX(s, spread_, B_, side) = m_.SpEndPointX(cur, spread_, B_, side);
    m_.SpEndPointElev(s, spread_, B_, side) = m_.SpEndPointElev(cur, spread_, B_, side);
    if (m_.SpPointMark(s, spread_, B_, side) == kBelowMark) m_.SpPointMark(s, spread_, B_, side) = kBlank;
    if (firstPass_) {
      ReduceArrivals(side, s, G1, G2, ray);
      real velocity = 0, tau = 0, count = 0;
      FitTimeDistanceLine(m_, G1, G2, s, spread_, L_, velocity, tau, count, kFitArrivalTimes);
      if (count != 0) FirstPassEndPoints(side, s, G1, G2, tau, ray);
    } else {
      GeophoneEndPoints(side, s, G1, G2);
      Residuals(side, s, G1, G2);
    }
  }
  if (!firstPass_) AverageOffEndPoints(side);
}

// Later passes: the SP end points of the end SP and the off-end SPs beyond
// it are replaced by their mean (unmarked points only).
void SpreadPass::AverageOffEndPoints(int16 side) {
  const int16 from = side == 1 ? 1 : m_.LastSp;
  const int16 to = side == 1 ? m_.FirstSp : m_.NumSps(spread_);
  if (side == 1 ? m_.FirstSp == 1 : m_.LastSp == m_.NumSps(spread_)) return;
  real sumTime = 0, sumX = 0, sumElev = 0, count = 0;
  int16 firstUsed = 0, lastUsed = 0;
  for (int16 p = from; p <= to; ++p) {
    if (m_.SpEndPointElev(p, spread_, B_, side) == 0) continue;
    if (m_.SpPointMark(p, spread_, B_, side) == kLimitedMark) continue;
    sumTime += m_.SpRayTime(p, spread_, side);
    sumX += m_.SpEndPointX(p, spread_, B_, side);
    sumElev += m_.SpEndPointElev(p, spread_, B_, side);
    count += 1;
    if (firstUsed == 0) firstUsed = p;
    lastUsed = p;
  }
  if (count == 0) return;
  const real meanTime = sumTime / count, meanX = sumX / count, meanElev = sumElev / count;
  const int16 lo = side == 1 ? firstUsed : m_.LastSp;
  const int16 hi = side == 1 ? m_.FirstSp : lastUsed;
  for (int16 p = lo; p <= hi; ++p) {
    m_.SpRayTime(p, spread_, side) = meanTime;
    m_.SpEndPointX(p, spread_, B_, side) = meanX;
    m_.SpEndPointElev(p, spread_, B_, side) = meanElev;
  }
}

}  // namespace

void RayTracingPass(Model& m) { SpreadPass(m).Run(); }

}  // namespace zel
