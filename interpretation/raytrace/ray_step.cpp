// The single-ray step: shooting a head-wave ray from a boundary up through
// the layers above to a shot or a geophone, refracting it at every boundary
// with the boundary's local slope, until it meets its source.
#include "interpretation/raytrace/ray_step.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "interpretation/analysis/boundary_lines.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

// Largest horizontal miss (length unit) at the source level that is close
// enough on the first trace: half a foot, or 0.15 m.
constexpr real kFeetTolerance = 0.5f;
constexpr real kMetricTolerance = 0.15f;
// A miss beyond this (length unit) is worth another secant or bracketing
// trace; within it the last two traces are interpolated.
constexpr real kLargeMiss = 10.0f;
// Traces after which the search gives up.
constexpr int kTryLimit = 4;
// Floors against degenerate geometry.
constexpr real kTiny = 1.0E-6f;          // slope differences, ray slopes
constexpr real kSourceTimeFloor = 1.0E-5f;  // ms, a source not above the ray's point
constexpr real kCloseGeophones = 0.1f;   // length unit: a pair taken as one point
constexpr real kShortSlant = 0.001f;     // length unit, geometric start
constexpr real kLargestCosine = 0.999f;  // geometric start
// Least divisor (ms) of the end-point move.
constexpr real kLeastSegmentTime = 0.1f;

// Which end of the line of spreads the boundary search has run off.
enum SideFlag : int16 { kInside = 0, kLeftEnd = 1, kRightEnd = 2 };

// One trace: its start on the start boundary (x1, e1), its crossing of
// boundary L-2 (x2, e2), its times, slope, and where it reached the source
// level (xs) with the miss eps = x0 - xs.
struct Ray {
  real x1 = 0, x2 = 0, e1 = 0, e2 = 0, tl = 0, tll = 0, s = 0, xs = 0, eps = 0;
};

// Working values of one call.
class RayStep {
 public:
  RayStep(Model& m, int16 L, int16 LL, int16 L0, int16 sp, int16 spread, int16 I, real x0, real e0,
          real bl, bool geometric)
      : m_(m), L_(L), LL_(LL), L0_(L0), sp_(sp), spread_(spread), I_(I), x0_(x0), e0_(e0), bl_(bl),
        geometric_(geometric) {}

  // Traces one ray from start X `start`; false when the geometry allows no
  // such ray (the search then gives up). `firstTrace` receives the start
  // elevation as soon as it is known.
  bool Trace(real start, Ray& ray, bool firstTrace, real& firstE1);

  real s = 0;          // slope of the boundary in hand
  bool held = false;   // the slope is held for this trace (bracketing)

 private:
  real StartElevation(real x);
  void StartSlope();
  bool StartDirection(real x, real e, real& r);
  void EndFit(int16 b, real lastX);
  real LimitSlope(real v) const { return std::clamp(v, -m_.BLim, m_.BLim); }
  bool SlopeFree() const { return bl_ == 0 && !held; }
  bool Crossing(int16 b, real a, real c, real x, real& xi);
  real Vv(int16 layer) const { return m_.Vv(cur_, layer); }
  // True when a gap lies between the last geophone of spread t and the
  // first of the next: the boundary runs straight across it.
  bool GapAfter(int16 t) const {
    return t < m_.NumSpreads && m_.GeoXLoc(m_.NumGeos(t), t) < m_.GeoXLoc(1, t + 1);
  }
  // Boundary b on the segment in hand: between geophones g1 and g2 of the
  // current spread, or across the gap after spread gapLeft_.
  BoundarySegment Segment(int16 b) const {
    if (gapLeft_ != 0) return LineAcrossGap(m_, b, gapLeft_);
    return {m_.GeoXLoc(g1_, cur_), m_.GeoBoundaryElev(g1_, cur_, b), m_.GeoXLoc(g2_, cur_),
            m_.GeoBoundaryElev(g2_, cur_, b)};
  }
  // True when the ends of the segment in hand stand as one point.
  bool PointSegment(int16 b) const {
    const BoundarySegment g = Segment(b);
    return g.x2 - g.x1 <= kCloseGeophones;
  }
  // Slope of boundary b on the segment in hand; the datum slope for a pair
  // of geophones that stand as one point.
  real SegmentSlope(int16 b) const {
    const BoundarySegment g = Segment(b);
    const real d = g.x2 - g.x1;
    return d <= kCloseGeophones ? m_.Slope : (g.e2 - g.e1) / d;
  }
  // The last segment, of time t (ms), ends at the source level at X = xs.
  // When it is the segment above the modelled boundary, the source level
  // takes the place of boundary L-2: the ray's upper end there, and no
  // time above it.
  void ReachSource(Ray& ray, real xs, real t, bool aboveModelled) const {
    ray.tl += t;
    if (aboveModelled) {
      ray.x2 = xs;
      ray.e2 = e0_;
    } else {
      ray.tll += t;
    }
  }

  Model& m_;
  const int16 L_, LL_, L0_, sp_, spread_, I_;
  const real x0_, e0_, bl_;
  const bool geometric_;

  int16 cur_ = 1;   // current spread
  int16 g1_ = 1, g2_ = 2;  // current boundary segment
  int16 gapLeft_ = 0;      // not 0: the segment spans the gap after this spread
  int16 side_ = kInside;
  int16 move_ = 0;  // -1 moving left, +1 moving right
};

// Elevation of boundary b = LL-1 at X = x, setting the segment (across a
// gap between spreads: the line from one to the other), the spread and the
// side flag; at the ends of the line also the end slope.
real RayStep::StartElevation(real x) {
  const int16 b = LL_ - 1;
  gapLeft_ = 0;
  for (;;) {
    const int16 n = m_.NumGeos(cur_);
    if (x < m_.GeoXLoc(1, cur_)) {
      g1_ = 1;
      g2_ = 2;
    } else if (x > m_.GeoXLoc(n, cur_)) {
      g1_ = n - 1;
      g2_ = n;
    } else {
      // The segment ends at the first of geophones 2 to n-1 that is not
      // left of x (at geophone n when there is none).
      const auto inner = m_.GeoXLoc.Run(2, n - 2, cur_);
      const auto end = std::find_if(inner.begin(), inner.end(), [x](real v) { return !(v < x); });
      g1_ = static_cast<int16>(1 + (end - inner.begin()));
      g2_ = g1_ + 1;
    }
    if (x < m_.GeoXLoc(1, cur_)) {
      if (cur_ != 1) {
        if (move_ <= 0) {
          move_ = -1;
          --cur_;
          continue;
        }
        // Come from the spread before: x lies in the gap after it.
        gapLeft_ = cur_ - 1;
        break;
      }
      // Left of the first geophone of the line: the boundary continues at
      // the slope of its first geophones (also on a trace whose slope is
      // held, so that every trace starts on the same extended boundary).
      if (bl_ == 0 && m_.LDip == 0) {
        const int16 w = std::min<int16>(std::max<int16>(n / 2, 6), n);
        real intercept = 0;
        FitBoundaryLine(m_, b, 1, 1, w, 1, intercept, s);
      }
      side_ = kLeftEnd;
      int16 k = m_.LeftEndSp(1);
      if (m_.OffSP != 0 && k > 1 && m_.SpXLoc(k, 1) > x) {
        while (k - 1 > 1 && m_.SpXLoc(k - 1, 1) > x) --k;
        // With LDip set no end fit gives a slope here: the datum's.
        if (m_.LDip != 0 && bl_ == 0) s = m_.Slope;
        return InterpolateLinear(m_.SpXLoc(k - 1, 1), m_.SpBoundaryElev(k - 1, 1, b),
                                 m_.SpXLoc(k, 1), m_.SpBoundaryElev(k, 1, b), x);
      }
      if (m_.LDip != 0 && bl_ == 0) s = m_.Slope;
      s = LimitSlope(s);
      return (x - m_.GeoXLoc(1, 1)) * s + m_.GeoBoundaryElev(1, 1, b);
    }
    if (x > m_.GeoXLoc(n, cur_)) {
      if (cur_ != m_.NumSpreads) {
        if (move_ >= 0) {
          move_ = 1;
          ++cur_;
          continue;
        }
        // Come from the spread after: x lies in the gap before it.
        gapLeft_ = cur_;
        break;
      }
      // Right of the last geophone of the line.
      if (bl_ == 0 && m_.LDip == 0) {
        const int16 w = std::max<int16>(std::min<int16>(n / 2 + 1, n - 5), 1);
        real intercept = 0;
        FitBoundaryLine(m_, b, cur_, w, n, n, intercept, s);
      }
      side_ = kRightEnd;
      int16 k = m_.RightEndSp(cur_);
      const int16 nsp = m_.NumSps(cur_);
      if (m_.OffSP != 0 && k >= 1 && k < nsp && m_.SpXLoc(k, cur_) < x) {
        while (k + 1 < nsp && m_.SpXLoc(k + 1, cur_) < x) ++k;
        if (m_.LDip != 0 && bl_ == 0) s = m_.Slope;
        return InterpolateLinear(m_.SpXLoc(k, cur_), m_.SpBoundaryElev(k, cur_, b),
                                 m_.SpXLoc(k + 1, cur_), m_.SpBoundaryElev(k + 1, cur_, b), x);
      }
      if (m_.LDip != 0 && bl_ == 0) s = m_.Slope;
      s = LimitSlope(s);
      return (x - m_.GeoXLoc(n, cur_)) * s + m_.GeoBoundaryElev(n, cur_, b);
    }
    break;
  }
  const BoundarySegment g = Segment(b);
  return InterpolateLinear(g.x1, g.e1, g.x2, g.e2, x);
}

// Slope of the start boundary at the start X, from the segment in hand.
void RayStep::StartSlope() {
  if (!SlopeFree()) return;
  const int16 b = LL_ - 1;
  if (PointSegment(b)) {
    s = m_.Slope;
    return;
  }
  if (side_ == kInside) s = SegmentSlope(b);
  s = LimitSlope(s);
}

// Tangent r of the ray's angle to the start boundary's normal as it leaves
// (x, e) upward into layer LL-1; false when no such direction exists (the
// refractor is not faster than that layer).
bool RayStep::StartDirection(real x, real e, real& r) {
  const int16 b = LL_ - 1;
  const real vUpper = Vv(b);
  const real vRefractor = m_.Vh(cur_, L_);
  bool found = false;
  if (geometric_) {
    const real dx = x - m_.SpXLoc(sp_, spread_);
    const real de = e - m_.ShotElev(sp_, spread_);
    const real d = std::sqrt((dx * dx + de * de) * (s * s + 1));
    if (d >= kShortSlant && vRefractor > 0) {
      const real c = ((e - dx * s) - m_.ShotElev(sp_, spread_)) / d;
      if (std::fabs(c) <= kLargestCosine) {
        const real q = vUpper * c / vRefractor;
        if (q * q < 1) {
          r = q / std::sqrt(1 - q * q);
          found = true;
        }
      }
    }
  }
  if (!found) {
    // The critical angle between layer b and the refractor.
    const real w2 = vRefractor * vRefractor - vUpper * vUpper;
    if (!(w2 > 0) || vUpper <= 0) return false;
    r = vUpper / std::sqrt(w2);
  }
  if (I_ == 2) r = -r;
  return true;
}

// End fit at the left (b's first geophones) or right end of the line for
// the boundary crossing search; with the datum dip when LDip is set.
void RayStep::EndFit(int16 b, real lastX) {
  if (m_.LDip != 0) {
    s = m_.Slope;
    return;
  }
  const int16 n = m_.NumGeos(cur_);
  real intercept = 0;
  if (side_ == kLeftEnd) {
    g1_ = g2_ = 1;
    const int16 w = std::min<int16>(std::max<int16>(n / 2, g1_ + 5), n);
    FitBoundaryLine(m_, b, cur_, 1, w, 1, intercept, s);
    int16 k = m_.LeftEndSp(1);
    if (m_.OffSP != 0 && move_ != 0 && k > 1 && m_.SpXLoc(k, 1) > lastX) {
      while (k - 1 > 1 && m_.SpXLoc(k - 1, 1) > lastX) --k;
      const real dx = m_.SpXLoc(k, 1) - m_.SpXLoc(k - 1, 1);
      if (std::fabs(dx) >= kCloseGeophones)
        s = (m_.SpBoundaryElev(k, 1, b) - m_.SpBoundaryElev(k - 1, 1, b)) / dx;
    }
  } else {
    g1_ = g2_ = n;
    const int16 w = std::max<int16>(std::min<int16>(n / 2 + 1, n - 5), 1);
    FitBoundaryLine(m_, b, cur_, w, n, n, intercept, s);
    const int16 last = m_.NumSpreads;
    int16 k = m_.RightEndSp(last);
    if (m_.OffSP != 0 && move_ != 0 && k >= 1 && k < m_.NumSps(last) &&
        m_.SpXLoc(k, last) < lastX) {
      while (k + 1 < m_.NumSps(last) && m_.SpXLoc(k + 1, last) < lastX) ++k;
      const real dx = m_.SpXLoc(k + 1, last) - m_.SpXLoc(k, last);
      if (std::fabs(dx) >= kCloseGeophones)
        s = (m_.SpBoundaryElev(k + 1, last, b) - m_.SpBoundaryElev(k, last, b)) / dx;
    }
  }
}

// Where the ray line Y = a*X + c from X = x meets boundary b: walks the
// geophone segments, the gaps between spreads and the spreads until the
// crossing lies on the segment in hand, or extends the end fits beyond
// the line. Leaves the slope in s.
bool RayStep::Crossing(int16 b, real a, real c, real x, real& xi) {
  move_ = 0;
  xi = x;
  bool slopeDone = false;
  // Every segment of every spread, both ways, and the two end fits.
  const int walkLimit = 4 * kSpreadLimit * kGeoLimit + 8;
  for (int walk = 0; walk < walkLimit; ++walk) {
    if (!slopeDone && SlopeFree()) {
      if (PointSegment(b) || side_ == kInside)
        s = SegmentSlope(b);
      else
        EndFit(b, xi);
    }
    s = LimitSlope(s);
    slopeDone = false;

    const BoundarySegment g = Segment(b);
    const real cb = g.e1 - g.x1 * s;
    const real mm = a - s;
    int dir = 0;  // -1 move left, +1 move right, 0 accept
    if (std::fabs(mm) < kTiny) {
      if (a < 0)
        dir = -1;
      else if (a > 0)
        dir = 1;
      else
        dir = I_ == 1 ? 1 : -1;
    } else {
      xi = (cb - c) / mm;
      if (g1_ != g2_ || gapLeft_ != 0) {
        if (g.x1 > xi)
          dir = -1;
        else if (g.x2 < xi)
          dir = 1;
      }
    }
    if (dir == 0) return true;
    if (dir < 0) {
      if (move_ == 1) return true;
      if (gapLeft_ != 0) {
        // From the gap onto the last segment of the spread before it.
        cur_ = gapLeft_;
        gapLeft_ = 0;
        const int16 n = m_.NumGeos(cur_);
        g1_ = n - 1;
        g2_ = n;
        move_ = -1;
      } else if (g1_ > 1) {
        g2_ = g1_;
        --g1_;
        move_ = -1;
      } else if (cur_ != 1) {
        --cur_;
        const int16 n = m_.NumGeos(cur_);
        g1_ = n - 1;
        g2_ = n;
        if (GapAfter(cur_)) gapLeft_ = cur_;
        move_ = -1;
      } else {
        move_ = 1;
        side_ = kLeftEnd;
        EndFit(b, xi);
        slopeDone = true;
      }
    } else {
      if (move_ == -1) return true;
      const int16 n = m_.NumGeos(cur_);
      if (gapLeft_ != 0) {
        // From the gap onto the first segment of the spread after it.
        cur_ = gapLeft_ + 1;
        gapLeft_ = 0;
        g1_ = 1;
        g2_ = 2;
        move_ = 1;
      } else if (g2_ < n) {
        g1_ = g2_;
        ++g2_;
        move_ = 1;
      } else if (cur_ != m_.NumSpreads) {
        if (GapAfter(cur_)) gapLeft_ = cur_;
        ++cur_;
        g1_ = 1;
        g2_ = 2;
        move_ = 1;
      } else {
        move_ = -1;
        side_ = kRightEnd;
        EndFit(b, xi);
        slopeDone = true;
      }
    }
  }
  return true;  // the walk limit: take the last crossing computed
}

// One trace from start X `start` on boundary LL-1 up through every layer
// to the source level; false when the geometry allows no such ray.
bool RayStep::Trace(real start, Ray& ray, bool firstTrace, real& firstE1) {
  ray = Ray{};
  ray.x1 = ray.x2 = start;
  cur_ = spread_;
  move_ = 0;
  side_ = kInside;
  if (bl_ != 0) s = bl_;

  // The start point on boundary LL-1 and its slope.
  const real e = StartElevation(start);
  ray.e1 = ray.e2 = e;
  if (firstTrace) firstE1 = e;
  StartSlope();
  ray.s = s;

  real r = 0;
  if (!StartDirection(start, e, r)) return false;

  real x = start, ey = e;
  int16 b = LL_ - 1;
  int16 lambda = LL_;
  for (;;) {
    const real md = r - s;
    --b;
    --lambda;
    real vLayer = Vv(lambda);
    if (vLayer <= 0) return false;
    const real vBelow = m_.Vv(cur_, lambda + 1) > 0 ? m_.Vv(cur_, lambda + 1) : vLayer;
    // The last segment, to the source, when the source lies in this layer.
    const bool sourceLayer = L0_ >= lambda;
    // The segment that ends on boundary L-2 when the ray starts on the
    // modelled boundary: its top is the ray's crossing of that boundary.
    const bool aboveModelled = LL_ == L_ && lambda == L_ - 1;
    real xi = x, yi = ey, u = 0, t = 0;
    if (std::fabs(md) < kTiny) {
      // The ray stands vertical.
      ray.xs = x;
      if (sourceLayer) {
        t = (e0_ - ey) / vLayer;
        if (t <= 0) t = kSourceTimeFloor * vLayer / vBelow;
        ReachSource(ray, x, t, aboveModelled);
        break;
      }
      if (SlopeFree()) {
        s = SegmentSlope(b);
        if (!PointSegment(b)) s = LimitSlope(s);
      }
      const BoundarySegment g = Segment(b);
      const real cb = g.e1 - g.x1 * s;
      xi = x;
      yi = s * xi + cb;
      u = s;
      t = (yi - ey) / vLayer;
    } else {
      real a = (r * s + 1) / md;
      const real c = ey - x * a;
      if (sourceLayer) {
        // A ray that runs horizontal never reaches the source's level.
        if (std::fabs(a) < kTiny) return false;
        ray.xs = (e0_ - c) / a;
        const real dxs = ray.xs - x;
        const real des = e0_ - ey;
        t = std::sqrt(des * des + dxs * dxs) / vLayer;
        if (e0_ <= ey) t = kSourceTimeFloor * vLayer / vBelow;
        ReachSource(ray, ray.xs, t, aboveModelled);
        break;
      }
      Crossing(b, a, c, x, xi);
      // The segment's time and the refraction take the layer's velocity in
      // the spread where the crossing lies.
      vLayer = Vv(lambda);
      if (vLayer <= 0) return false;
      const BoundarySegment g = Segment(b);
      yi = s * xi + (g.e1 - g.x1 * s);
      if (std::fabs(a) < kTiny) a = a < 0 ? -kTiny : kTiny;
      s = LimitSlope(s);
      const real q = 1 - s / a;
      if (std::fabs(q) < kTiny) return false;
      u = (1 / a + s) / q;
      const real dxi = xi - x;
      const real dyi = yi - ey;
      t = std::sqrt(dxi * dxi + dyi * dyi) / vLayer;
    }
    ray.tl += t;
    if (aboveModelled) {
      ray.x2 = xi;
      ray.e2 = yi;
    } else {
      ray.tll += t;
    }
    // Refraction into layer b above (Snell's law on the boundary normal).
    x = xi;
    ey = yi;
    const real vAbove = Vv(b);
    if (vAbove <= 0) return false;
    const real q = vAbove * u / (vLayer * std::sqrt(u * u + 1));
    if (!(q * q < 1)) return false;  // no transmitted ray
    r = q / std::sqrt(1 - q * q);
  }
  // ray.s keeps the start boundary's slope: a bracketing trace interpolates
  // between the start slopes, not those of the boundaries crossed above.
  ray.eps = x0_ - ray.xs;
  return true;
}

// The survey is in metres when its unit label reads "  m".
bool IsMetric(const Model& m) { return m.UnitLabel(3) == 'm'; }

// Trace lines go to the printer file when Trace is set and it is open.
bool TraceOn(const Model& m) { return m.Trace != 0 && SwitchOn(m.PrinterOn); }

// The "Ray" line of one trace: where it reached the source level, its
// crossing and start points with their times, and its miss (length unit).
void WriteRayLine(Model& m, int tries, const Ray& ray) {
  ReportLine& line = m.io.composedLine;
  line.Clear();
  AppendBlanks(line, 22);
  line += "Ray";
  AppendInt(line, tries, 2);
  AppendReal(line, ray.xs, 9, 1);
  AppendBlanks(line, 9);
  for (real v : {ray.x2, ray.e2, ray.tll, ray.x1, ray.e1, ray.tl}) AppendReal(line, v, 9, 1);
  AppendReal(line, ray.eps, 15, 1);
  WritePrinterLine(m, line);
}

// The closing line of one ray search: its outcome and the six results.
void WriteOutcomeLine(Model& m, RayOutcome outcome, real xll, real ell, real tll, real xl, real el,
                      real tl, real s) {
  const char* label = outcome == RayOutcome::kCloseEnough   ? "Close enough"
                      : outcome == RayOutcome::kInterpExtrp ? "Interp/Extrp"
                                                            : "First approx";
  ReportLine& line = m.io.composedLine;
  line.Clear();
  AppendBlanks(line, 15);
  AppendText(line, label, 12);
  AppendBlanks(line, 18);
  for (real v : {xll, ell, tll, xl, el, tl}) AppendReal(line, v, 9, 1);
  AppendReal(line, s, 9, 4);
  WritePrinterLine(m, line);
}

}  // namespace

RayStepResult TraceRayStep(Model& m, const RayStepRequest& request) {
  const int16 L = request.L, LL = request.LL;
  RayStepResult result{.outcome = RayOutcome::kFirstApprox,
                       .xll = request.xll,
                       .ell = 0,
                       .tll = request.tll,
                       .xl = request.xl,
                       .el = 0,
                       .tl = request.tl};
  real &xll = result.xll, &ell = result.ell, &tll = result.tll, &xl = result.xl, &el = result.el,
       &tl = result.tl;
  const real tolerance = IsMetric(m) ? kMetricTolerance : kFeetTolerance;
  const bool geometric = tll >= kSentinel;
  RayStep step(m, L, LL, request.L0, request.sp, request.spread, request.I, request.x0, request.e0,
               request.bl, geometric);

  // The fallback result: the inputs, later the best ray after the first.
  real xll0 = xll, tll0 = tll, xl0 = xl, tl0 = tl, ell0 = 0, el0 = 0;
  if (L == LL) xll = xl;

  int tries = 0;
  real best = 0;
  real start = xll;
  real firstE1 = 0;
  Ray prev, cur;
  RayOutcome outcome = RayOutcome::kFirstApprox;
  bool holdNext = false;
  real heldSlope = 0;
  for (;;) {
    step.held = holdNext;
    if (holdNext) step.s = heldSlope;
    holdNext = false;
    const bool traced = step.Trace(start, cur, tries == 0, firstE1);
    if (tries == 0) ell0 = el0 = firstE1;
    if (!traced) {
      outcome = RayOutcome::kFirstApprox;
      break;
    }
    ++tries;
    if (TraceOn(m)) WriteRayLine(m, tries, cur);
    const real eps2 = cur.eps;
    if (tries == 1) {
      prev = cur;
      best = std::fabs(eps2);
      if (std::fabs(eps2) < tolerance) {
        outcome = RayOutcome::kCloseEnough;
        break;
      }
      start = cur.x1 + eps2;
      continue;
    }
    if (std::fabs(eps2) < best) {
      best = std::fabs(eps2);
      xll0 = cur.x2;
      tll0 = cur.tll;
      xl0 = cur.x1;
      tl0 = cur.tl;
      ell0 = cur.e2;
      el0 = cur.e1;
    }
    const real eps1 = prev.eps;
    const bool giveUp = tries > kTryLimit;
    bool secant = false;
    if (eps1 * eps2 >= 0) {
      if (std::fabs(eps2) >= std::fabs(eps1)) {
        // No progress: step on by the earlier miss.
        if (giveUp) break;
        start = cur.x1 + eps1;
        prev = cur;
        continue;
      }
      if (std::fabs(eps2) > std::fabs(eps1 - eps2)) {
        if (giveUp) break;
        secant = true;
      } else if (std::fabs(eps2) <= kLargeMiss || giveUp) {
        outcome = RayOutcome::kInterpExtrp;
        break;
      } else {
        secant = true;
      }
      if (secant) {
        start = InterpolateLinear(eps1, prev.x1, eps2, cur.x1, 0.0f);
        prev = cur;
        continue;
      }
    } else {
      // The zero miss is bracketed.
      if (std::fabs(eps2) > kLargeMiss && !giveUp) {
        start = (prev.x1 * eps2 - cur.x1 * eps1) / (eps2 - eps1);
        heldSlope = InterpolateLinear(prev.x1, prev.s, cur.x1, cur.s, start);
        holdNext = true;
        const real prevSlope = prev.s;
        prev = cur;
        prev.s = prevSlope;
        continue;
      }
      outcome = RayOutcome::kInterpExtrp;
      break;
    }
  }

  if (outcome == RayOutcome::kCloseEnough) {
    xll = cur.x2;
    ell = cur.e2;
    xl = cur.x1;
    el = cur.e1;
    tll = cur.tll;
    tl = cur.tl;
  } else if (outcome == RayOutcome::kInterpExtrp) {
    xl = InterpolateLinear(prev.eps, prev.x1, cur.eps, cur.x1, 0.0f);
    xll = InterpolateLinear(prev.eps, prev.x2, cur.eps, cur.x2, 0.0f);
    ell = InterpolateLinear(prev.x2, prev.e2, cur.x2, cur.e2, xll);
    el = InterpolateLinear(prev.x1, prev.e1, cur.x1, cur.e1, xl);
    tll = InterpolateLinear(prev.x2, prev.tll, cur.x2, cur.tll, xll);
    tl = InterpolateLinear(prev.x1, prev.tl, cur.x1, cur.tl, xl);
    if (tl < tll) outcome = RayOutcome::kFirstApprox;
  }
  if (outcome == RayOutcome::kFirstApprox) {
    xll = xll0;
    tll = tll0;
    xl = xl0;
    tl = tl0;
    el = el0;
    ell = L == LL ? cur.e2 : ell0;
  }
  if (TraceOn(m)) WriteOutcomeLine(m, outcome, xll, ell, tll, xl, el, tl, step.s);
  if (geometric) tll = 0;
  result.outcome = outcome;
  return result;
}

void AdjustRayEndPoint(real x0, real& x, real z0, real& z, real va, real vb, real dt) {
  const real dx = x0 - x;
  const real dz = z0 - z;
  real d = std::sqrt(dx * dx + dz * dz) / va - std::fabs(dx) / vb;
  if (!(d >= kLeastSegmentTime)) d = kLeastSegmentTime;
  const real f = dt / d;
  x = x - dx * f;
  z = z - dz * f;
}

}  // namespace zel
