// Delay-time first approximation of boundary 1, the base of layer 1: the
// layer-2 arrivals are reduced to the datum line along critical-angle rays,
// one time-distance line per SP and side gives the SP's entry point on the
// refractor, and each geophone's remaining delay time its ray end point.
#include <algorithm>
#include <cmath>
#include <string>

#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/boundary_geometry.h"
#include "interpretation/analysis/line_fit.h"
#include "interpretation/analysis/phantom_offsets.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int16 kRefractor = 2;  // layer 2, whose top is boundary 1
constexpr int16 kBoundary = 1;
constexpr int16 kLayer1 = 1;
constexpr int16 kRightSide = 1;  // geophones right of the SP, shooting towards +X
constexpr int16 kLeftSide = 2;
// IntersectLines directions: the ray leans towards +X (1) or -X (2) as it
// goes down.
constexpr int16 kDownTowardsPlusX = 1;
constexpr int16 kDownTowardsMinusX = 2;
constexpr int kFirstTracedExit = 4;
constexpr real kTimeAtGeophone = 1.0e-5f;  // ms, a ray end point at its geophone

// |a| with the sign of b (plus when b is 0).
real Sign(real a, real b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

// Direction of the critical ray below an SP shooting to `side`: down
// towards the geophones of that side.
int16 SpRayDirection(int16 side) {
  return side == kRightSide ? kDownTowardsPlusX : kDownTowardsMinusX;
}

// Direction of the critical ray below a geophone that records an SP on its
// `side`: the wave comes up from the SP's side, so the ray leans back
// towards the SP as it goes down.
int16 GeoRayDirection(int16 side) {
  return side == kRightSide ? kDownTowardsMinusX : kDownTowardsPlusX;
}

// Trace row of the first approximation: spread and SP symbols, geophone
// (0 for the SP itself), side, then time (ms), depth, elevation, X and a
// further X (length unit).
void WriteTraceRow(Model& m, int16 s, int16 t, int16 g, int16 side, real time, real depth,
                   real elev, real x, real x2) {
  if (m.Trace == 0 || !SwitchOn(m.PrinterOn)) return;
  std::string line = Blanks(3) + FormatText(std::string(1, m.SpreadSymbol(s)), 1) + Blanks(3) +
                     FormatText(std::string(1, m.SpSymbol(t, s)), 1) + FormatInt(g, 3) +
                     FormatInt(side, 3);
  for (real v : {time, depth, elev, x, x2}) line += FormatReal(v, 9, 1);
  WritePrinterLine(m, line);
}

// Critical ray of SP c to the datum line on `side`: SpDatumTime (ms),
// SpDatumDistance, SpDatumX, SpDatumY (length unit).
void SpDatumRay(Model& m, int16 s, int16 c, int16 side) {
  IntersectLines(m.TanCriticalAngle, m.UpperVelocity, m.LowerVelocity, m.SpXLoc(c, s),
                 m.ShotElev(c, s), m.Intcpt, m.Slope, SpRayDirection(side), m.SpDatumTime,
                 m.SpDatumDistance, m.SpDatumX, m.SpDatumY);
}

// Reduces the layer-2 times of SP t (c itself, or an off-the-end SP whose
// phantomed times stand in for c) on geophones first..last to the datum,
// with the distances between the datum points of c and each geophone
// (negative behind c's shot for t's phantomed arrivals), and fits one line;
// true when the fit found points.
bool ReduceAndFit(Model& m, int16 s, int16 c, int16 t, int16 side, int16 first, int16 last) {
  m.Side = side;
  m.TimeSp = t;
  m.RangeFirstGeo = first;
  m.RangeLastGeo = last;
  SpDatumRay(m, s, c, side);
  for (int16 g = first; g <= last; ++g) {
    if (m.LayerNo(g, t, s) != kRefractor) continue;
    m.ArrivalTime(g, t, s) = m.UncorrectedTime(g, t, s) + m.GeoDatumTime(g, side) + m.SpDatumTime;
    m.FitDistance(g) =
        m.GeoDatumDistance(g, side) + PhantomDistance(m, g, c, t, s) + m.SpDatumDistance;
  }
  FitTimeDistanceLine(m, first, last, t, s, kRefractor, m.FitVelocity, m.HalfIntercept,
                      m.FitPointCount, kFitArrivalTimes);
  return m.FitPointCount != 0;
}

// Entry point of SP t's ray on boundary 1 on `side`, from the half intercept
// of its line: depth below c's datum point perpendicular to the datum, then
// along the critical ray from the datum point. Also the time from the shot
// to the entry point and the foot of the entry point on the datum.
void SpEntryPoint(Model& m, int16 s, int16 c, int16 t, int16 side) {
  const real v1 = m.UpperVelocity;
  const real w = m.VelocityRoot;
  const real z = m.HalfIntercept * m.HalfInterceptK;
  m.SpSlantTime = z / m.SlantFactor;
  real a = z * m.TanCriticalAngle;
  m.SlantLength = Sign(std::sqrt(z * z + a * a), z);
  m.SignedSlope = side == kRightSide ? -m.Slope : m.Slope;
  const real d = m.SignedSlope;
  real dx = (v1 - d * w) * m.SlantLength / m.LowerVelocitySec;
  if (side == kLeftSide) dx = -dx;
  const real dz = (v1 * d + w) * m.SlantLength / m.LowerVelocitySec;
  m.ShiftX = dx;
  m.ShiftDown = dz;
  real& entryX = m.SpEndPointX(t, s, kBoundary, side);
  real& entryElev = m.SpEndPointElev(t, s, kBoundary, side);
  entryX = m.SpDatumX + dx;
  if (side == kLeftSide) a = -a;
  m.ShiftAlong = a;
  m.SpFootX = a / m.DatumSecant + m.SpDatumX;
  entryElev = m.SpDatumY - dz;
  real zrs = m.ShotElev(c, s) - entryElev;
  const real ex = m.SpXLoc(c, s) - entryX;
  m.SpRayTime(t, s, side) = Sign(std::sqrt(ex * ex + zrs * zrs) / v1, zrs);
  m.SpRayX(t, s, side) = m.SpXLoc(c, s);
  m.SpRayElev(t, s, side) = m.ShotElev(c, s);
  if (m.SpRayTime(t, s, side) < 0) {
    // The entry point came out above the shot: the ray starts at the shot.
    m.SpSlantTime = 0;
    zrs = 0;
    m.SpRayTime(t, s, side) = 0;
    entryElev = m.ShotElev(c, s);
    entryX = m.SpXLoc(c, s);
    m.SpFootX = m.SpXLoc(c, s);
  }
  m.SpEndPointDepth(t) = zrs;
  WriteTraceRow(m, s, t, m.NoGeophone, side, m.SpRayTime(t, s, side), zrs, entryElev, entryX,
                m.SpFootX);
}

// Ray end points on boundary 1 of SP t's layer-2 arrivals on geophones
// first..last: the delay time left after the SP's slant time and the time
// along the refractor gives the depth below each geophone's datum point.
// Behind c's shot that time of t's phantomed arrivals runs back, negative.
void GeoEndPoints(Model& m, int16 s, int16 c, int16 t, int16 side, int16 first, int16 last) {
  const real v1 = m.UpperVelocity;
  const real w = m.VelocityRoot;
  for (int16 g = first; g <= last; ++g) {
    if (m.LayerNo(g, t, s) != kRefractor) continue;
    m.DatumRise = (m.GeoDatumX(g, side) - m.SpFootX) * m.Slope;
    RefractorTimeTerm(m, g, c, s, m.SpFootX, 0.0f, m.GeoDatumX(g, side), m.DatumRise,
                      m.LowerVelocity, m.RefractorTime, kRefractor);
    SignRefractorTime(m, kRefractor, g, c, t, s, m.RefractorTime);
    m.GeoRayX(g, s, side) = m.GeoXLoc(g, s);
    m.GeoRayElev(g, s, side) = m.GeoElev(g, s);
    const real z = (m.ArrivalTime(g, t, s) - m.SpSlantTime - m.RefractorTime) * m.HalfInterceptK;
    m.DepthWork = z;
    const real a = z * m.TanCriticalAngle;
    m.SlantLength = Sign(std::sqrt(z * z + a * a), z);
    const real d = side == kLeftSide ? -m.Slope : m.Slope;
    real dx = (v1 - d * w) * m.SlantLength / m.LowerVelocitySec;
    if (side == kRightSide) dx = -dx;
    const real dz = (v1 * d + w) * m.SlantLength / m.LowerVelocitySec;
    real& endElev = m.EndPointElev(g, t, s);
    real& endX = m.EndPointX(g, t, s);
    endElev = m.GeoDatumY(g, side) - dz;
    endX = m.GeoDatumX(g, side) + dx;
    real zrg = m.GeoElev(g, s) - endElev;
    const real ex = m.GeoXLoc(g, s) - endX;
    real& upperTime = m.GeoUpperTime(g, t, s);
    upperTime = Sign(std::sqrt(ex * ex + zrg * zrg) / v1, zrg);
    if (upperTime < 0) {
      // The end point came out above the geophone: the ray ends there.
      zrg = 0;
      endElev = m.GeoElev(g, s);
      endX = m.GeoXLoc(g, s);
      upperTime = kTimeAtGeophone;
    }
    m.GeoEndPointDepth(g, t) = zrg;
    WriteTraceRow(m, s, t, g, side, upperTime, zrg, endElev, endX, m.GeoXLoc(g, s));
  }
}

// The whole work on SP t's arrivals on one side, once its range is known.
void SolveSide(Model& m, int16 s, int16 c, int16 t, int16 side, int16 first, int16 last) {
  if (!ReduceAndFit(m, s, c, t, side, first, last)) return;
  SpEntryPoint(m, s, c, t, side);
  GeoEndPoints(m, s, c, t, side, first, last);
}

// Averages the side's entry points of the end SP and its off-the-end SPs
// p = lo..hi (those computed, elevation not 0) into every one of them from
// the outermost computed one to the end SP; the off-the-end SPs are marked.
void AverageOffEndEntries(Model& m, int16 s, int16 side, int16 endSp, int16 lo, int16 hi) {
  real sumTime = 0, sumX = 0, sumElev = 0;
  int16 count = 0;
  int16 edge = 0;
  for (int16 p = lo; p <= hi; ++p) {
    if (m.SpEndPointElev(p, s, kBoundary, side) == 0) continue;
    sumTime += m.SpRayTime(p, s, side);
    sumX += m.SpEndPointX(p, s, kBoundary, side);
    sumElev += m.SpEndPointElev(p, s, kBoundary, side);
    ++count;
    // Outermost: the lowest SP on the left, the highest on the right.
    if (edge == 0 || side == kLeftSide) edge = p;
  }
  if (count == 0) return;
  m.EdgeEntrySp = edge;
  const real n = static_cast<real>(count);
  m.MeanSpRayTime = sumTime / n;
  m.MeanSpEndPointX = sumX / n;
  m.MeanElev = sumElev / n;
  const int16 from = side == kRightSide ? edge : endSp;
  const int16 to = side == kRightSide ? endSp : edge;
  const char offEndMark = m.PlotSymbols(6);  // '*'
  for (int16 p = from; p <= to; ++p) {
    m.SpRayTime(p, s, side) = m.MeanSpRayTime;
    m.SpEndPointX(p, s, kBoundary, side) = m.MeanSpEndPointX;
    m.SpEndPointElev(p, s, kBoundary, side) = m.MeanElev;
    if (p != endSp) m.SpPointMark(p, s, kBoundary, side) = offEndMark;
  }
}

// Left-hand walk from the left end SP c: every off-the-end SP further left
// with layer-2 arrivals right of it is solved with c's geometry, then the
// side-1 entry points are averaged into c.
void LeftOffEndWalk(Model& m, int16 s, int16 c) {
  for (int16 t = static_cast<int16>(c - 1); t >= 1; --t) {
    int16 first = 0, last = 0;
    FindLayerRange(m, kRefractor, s, t, m.GeoRightOfSp(t, s), m.NumGeos(s), first, last);
    if (first != 0) SolveSide(m, s, c, t, kRightSide, first, last);
  }
  AverageOffEndEntries(m, s, kRightSide, m.FirstSp, 1, m.FirstSp);
  m.TimeSp = c;
}

// Right-hand walk from the right end SP c, the mirror of the left-hand walk
// on side 2.
void RightOffEndWalk(Model& m, int16 s, int16 c) {
  for (int16 t = static_cast<int16>(c + 1); t <= m.NumSps(s); ++t) {
    int16 first = 0, last = 0;
    FindLayerRange(m, kRefractor, s, t, 1, m.GeoLeftOfSp(t, s), first, last);
    if (first != 0) SolveSide(m, s, c, t, kLeftSide, first, last);
  }
  AverageOffEndEntries(m, s, kLeftSide, m.LastSp, m.LastSp, m.NumSps(s));
  m.TimeSp = c;
}

// The velocities of layers 1 and 2 of spread s and the constants of the
// critical angle; false (after the stop message) when no critical
// refraction exists.
bool SetSpreadVelocities(Model& m, int16 s) {
  const real v1 = m.Vv(s, kLayer1);
  const real v2 = m.Vh(s, kRefractor);
  m.UpperVelocity = v1;
  m.LowerVelocity = v2;
  const real w = std::sqrt(v2 * v2 - v1 * v1);
  // A velocity of layer 1 that is not positive, or a layer-2 velocity so
  // close to it that V2^2 - V1^2 vanishes, leaves no critical angle either.
  if (v2 <= v1 || v1 <= 0 || !(w > 0)) {
    VelocityInversionStop(m, m.CurBoundary, v1, m.CurLayer, v2);
    return false;
  }
  m.VelocityRoot = w;
  m.TanCriticalAngle = v1 / w;
  m.HalfInterceptK = m.TanCriticalAngle * v2;
  m.SlantFactor = v1 * w / v2;
  m.LowerVelocitySec = v2 * m.DatumSecant;
  return true;
}

// First approximation of boundary 1 on spread s.
void SpreadFirstApproximation(Model& m, int16 s) {
  const int16 n = m.NumGeos(s);
  if (m.OffSP == 0) {
    m.FirstSp = m.LeftEndSp(s);
    m.LastSp = m.RightEndSp(s);
  } else {
    m.FirstSp = 1;
    m.LastSp = m.NumSps(s);
  }
  for (int16 g = 1; g <= n; ++g) {
    for (int16 side = 1; side <= kSides; ++side) {
      IntersectLines(m.TanCriticalAngle, m.UpperVelocity, m.LowerVelocity, m.GeoXLoc(g, s),
                     m.GeoElev(g, s), m.Intcpt, m.Slope, GeoRayDirection(side),
                     m.GeoDatumTime(g, side), m.GeoDatumDistance(g, side), m.GeoDatumX(g, side),
                     m.GeoDatumY(g, side));
    }
  }
  for (int16 c = std::max<int16>(m.FirstSp, 1); c <= m.LastSp; ++c) {
    m.CurSp = c;
    m.TimeSp = c;
    int16 first = 0, last = 0;
    // Side 1: the geophones right of the SP.
    if (m.GeoRightOfSp(c, s) != 0) {
      FindLayerRange(m, kRefractor, s, c, m.GeoRightOfSp(c, s), n, first, last);
      if (first != 0 && ReduceAndFit(m, s, c, c, kRightSide, first, last)) {
        SpEntryPoint(m, s, c, c, kRightSide);
        GeoEndPoints(m, s, c, c, kRightSide, first, last);
        if (m.OffSP == 0 && c == m.FirstSp) LeftOffEndWalk(m, s, c);
      }
    }
    // Side 2: the geophones left of the SP.
    if (m.GeoLeftOfSp(c, s) != 0) {
      FindLayerRange(m, kRefractor, s, c, 1, m.GeoLeftOfSp(c, s), first, last);
      if (first == 0) continue;
      if (!ReduceAndFit(m, s, c, c, kLeftSide, first, last)) continue;
      SpEntryPoint(m, s, c, c, kLeftSide);
      GeoEndPoints(m, s, c, c, kLeftSide, first, last);
    }
    if (m.OffSP == 0 && c == m.LastSp) RightOffEndWalk(m, s, c);
  }
  ApplyBoundaryDip(m, kBoundary, s, m.SpreadDip(s));
}

}  // namespace

void FirstApproximation(Model& m) {
  if (m.Trace != 0 && m.ExitNumber >= kFirstTracedExit && SwitchOn(m.PrinterOn)) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, "");
    WritePrinterLine(m, " First approximation results, Layer 2");
    WritePrinterLine(m, "");
    WritePrinterLine(m, "  SPR SP  G  I   trs/trg  zrs/zrg  ers/erg  prs/prg  prsh/xg");
  }
  m.Layer1Pass = 0;
  m.DatumSecant = std::sqrt(m.Slope * m.Slope + 1);
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    m.CurSpread = s;
    if (!SetSpreadVelocities(m, s)) return;
    SpreadFirstApproximation(m, s);
  }
}

}  // namespace zel
