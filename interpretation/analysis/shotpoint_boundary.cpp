// Boundary below the shotpoints: once a boundary is known below the
// geophones, every SP takes its elevation (length unit) from the geophones
// around it, from a line carried on beyond the ends of the line of spreads,
// or from earlier ray entry points of the off-end SPs; then the least layer
// thickness is enforced and the trace table written.
#include <algorithm>
#include <string>

#include "interpretation/analysis/boundary_lines.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

// Ray sides whose entry points serve the off-end SPs: side 1 rays (shot
// towards increasing X) before the line, side 2 rays after it.
constexpr int16 kRightwardSide = 1;
constexpr int16 kLeftwardSide = 2;

// Geophones that the straight-line extensions fit at least (left) and the
// least distance of the right fit's first geophone from the last.
constexpr int16 kLeftFitMinGeos = 6;
constexpr int16 kRightFitMinSpan = 5;

// A point (X, elevation) in length units.
struct BoundaryPoint {
  real x = 0;
  real elev = 0;
};

// Layer term (ms) of a layer `thickness` thick at velocity v (length unit
// per ms); 0, not yet known, when no velocity is known.
real LayerTerm(real thickness, real v) { return (v > 0) ? thickness / v : real(0); }

// First and last SP of spread s whose boundary values are computed: the
// end SPs when OffSP is 0, else every SP. A missing end SP leaves the
// range open on that side, up to the spread's first or last SP.
void SpRange(const Model& m, int16 s, int16& first, int16& last) {
  const int16 count = m.NumSps(s);
  if (m.OffSP == 0) {
    first = m.LeftEndSp(s) > 0 ? m.LeftEndSp(s) : int16(1);
    last = m.RightEndSp(s) > 0 ? std::min(m.RightEndSp(s), count) : count;
  } else {
    first = 1;
    last = count;
  }
}

// Entry point of SP k of spread t on boundary n for the given ray side;
// present when its elevation is not 0.
bool EntryPoint(const Model& m, int16 k, int16 t, int16 n, int16 side, BoundaryPoint& point) {
  const real elev = m.SpEndPointElev(k, t, n, side);
  if (elev == 0) return false;
  point = {m.SpEndPointX(k, t, n, side), elev};
  return true;
}

// First SP k in from..to (stepping by step) of spread t with an entry point;
// 0 when none. The range is empty when it runs the wrong way.
int16 FindEntrySp(const Model& m, int16 from, int16 to, int16 step, int16 t, int16 n,
                  int16 side, BoundaryPoint& point) {
  for (int16 k = from; step > 0 ? k <= to : k >= to; k = int16(k + step))
    if (k >= 1 && k <= kSpLimit && EntryPoint(m, k, t, n, side, point)) return k;
  return 0;
}

// Boundary n (length unit) at X xs before the first geophone of spread 1,
// for SP sp.
real LeftExtension(Model& m, int16 n, int16 sp, real xs) {
  const int16 count = m.NumGeos(1);
  int16 k = int16(count / 2);
  if (k < kLeftFitMinGeos) k = kLeftFitMinGeos;
  if (k > count) k = count;
  real intercept = 0;
  real dip = 0;
  FitBoundaryLine(m, n, 1, 1, k, 1, intercept, dip);
  const BoundaryPoint edge{m.GeoXLoc(1, 1), m.GeoBoundaryElev(1, 1, n)};
  const real straight = edge.elev - (edge.x - xs) * dip;
  const int16 endSp = m.LeftEndSp(1);
  if (m.OffSP == 0 || endSp <= sp) return straight;

  // An SP before the left end SP: the entry points of the rightward rays.
  BoundaryPoint outer;
  BoundaryPoint inner;
  const bool haveOuter = FindEntrySp(m, int16(sp - 1), 1, -1, 1, n, kRightwardSide, outer) != 0;
  const int16 innerSp = FindEntrySp(m, sp, int16(endSp - 1), 1, 1, n, kRightwardSide, inner);
  if (innerSp == 0) {
    if (!haveOuter) return straight;
    inner = edge;
  } else if (!haveOuter) {
    outer = inner;
    if (FindEntrySp(m, int16(innerSp + 1), int16(endSp - 1), 1, 1, n, kRightwardSide, inner) == 0)
      inner = edge;
  }
  return InterpolateLinear(outer.x, outer.elev, inner.x, inner.elev, xs);
}

// Boundary n (length unit) at X xs after the last geophone of the last
// spread, for SP sp.
real RightExtension(Model& m, int16 n, int16 sp, real xs) {
  const int16 last = m.NumSpreads;
  const int16 count = m.NumGeos(last);
  int16 k = int16(count / 2 + 1);
  if (count - k < kRightFitMinSpan) k = int16(count - kRightFitMinSpan);
  if (k < 1) k = 1;
  real intercept = 0;
  real dip = 0;
  FitBoundaryLine(m, n, last, k, count, count, intercept, dip);
  const BoundaryPoint edge{m.GeoXLoc(count, last), m.GeoBoundaryElev(count, last, n)};
  const real straight = (xs - edge.x) * dip + edge.elev;
  const int16 endSp = m.RightEndSp(last);
  if (m.OffSP == 0 || endSp >= sp) return straight;

  // An SP after the right end SP: the entry points of the leftward rays.
  BoundaryPoint outer;
  BoundaryPoint inner;
  const bool haveOuter =
      FindEntrySp(m, int16(sp + 1), m.NumSps(last), 1, last, n, kLeftwardSide, outer) != 0;
  const int16 innerSp = FindEntrySp(m, sp, int16(endSp + 1), -1, last, n, kLeftwardSide, inner);
  if (innerSp == 0) {
    if (!haveOuter) return straight;
    inner = edge;
  } else if (!haveOuter) {
    outer = inner;
    if (FindEntrySp(m, int16(innerSp - 1), int16(endSp + 1), -1, last, n, kLeftwardSide,
                    inner) == 0)
      inner = edge;
  }
  return InterpolateLinear(inner.x, inner.elev, outer.x, outer.elev, xs);
}

// Boundary n (length unit) below X xs from the pair of geophones of
// spread t around it.
real FromGeophones(const Model& m, int16 n, int16 t, real xs) {
  const int16 count = m.NumGeos(t);
  if (count < 2) return m.GeoBoundaryElev(1, t, n);  // one geophone: its own value
  int16 g1 = 1;
  int16 g2 = 2;
  if (xs <= m.GeoXLoc(2, t)) {
    // the first pair
  } else if (m.GeoXLoc(count - 1, t) <= xs) {
    g1 = int16(count - 1);
    g2 = count;
  } else {
    for (int16 g = 2; g <= count; ++g) {
      if (m.GeoXLoc(g, t) >= xs) {
        g1 = int16(g - 1);
        g2 = g;
        break;
      }
    }
  }
  return InterpolateLinear(m.GeoXLoc(g1, t), m.GeoBoundaryElev(g1, t, n), m.GeoXLoc(g2, t),
                           m.GeoBoundaryElev(g2, t, n), xs);
}

// Boundary n (length unit) at X xs in the gap after spread t: the line
// from its last geophone to the first geophone of spread t + 1.
real AcrossGap(const Model& m, int16 n, int16 t, real xs) {
  const BoundarySegment line = LineAcrossGap(m, n, t);
  return InterpolateLinear(line.x1, line.e1, line.x2, line.e2, xs);
}

// Boundary n (length unit) below SP sp of spread s: from the spread whose
// geophones serve it, searched from s outwards, from the geophones on both
// sides of a gap between two spreads, or from an extension beyond the ends
// of the line of spreads.
real SpBoundaryFromLine(Model& m, int16 n, int16 sp, int16 s) {
  const real xs = m.SpXLoc(sp, s);
  int16 t = s;
  if (xs < m.GeoXLoc(1, t)) {
    while (xs < m.GeoXLoc(1, t)) {
      if (t == 1) return LeftExtension(m, n, sp, xs);
      --t;
      if (xs > m.GeoXLoc(m.NumGeos(t), t)) return AcrossGap(m, n, t, xs);
    }
  } else if (xs > m.GeoXLoc(m.NumGeos(t), t)) {
    while (xs > m.GeoXLoc(m.NumGeos(t), t)) {
      if (t == m.NumSpreads) return RightExtension(m, n, sp, xs);
      ++t;
      if (xs < m.GeoXLoc(1, t)) return AcrossGap(m, n, int16(t - 1), xs);
    }
  }
  return FromGeophones(m, n, t, xs);
}

// Layer term below SP sp of spread s, with the least thickness: below the
// boundary above for n > 1, below the shot (or the surface) for n = 1.
void SpThickness(Model& m, int16 n, int16 sp, int16 s) {
  real& elev = m.SpBoundaryElev(sp, s, n);
  real& term = m.SpLayerTime(sp, s, n);
  if (n != 1) {
    const real above = m.SpBoundaryElev(sp, s, n - 1);
    if (above >= elev) {
      term = LayerTerm(above - elev, m.Vv(s, n));
    } else {
      elev = above - kMinLayerGap;
      term = kMinLayerGap;
    }
    return;
  }
  const real shot = m.ShotElev(sp, s);
  if (elev <= shot) {
    term = LayerTerm(shot - elev, m.Vv(s, 1));
    return;
  }
  // The shot lies below boundary 1.
  m.SpSourceLayer(sp, s) = 2;
  term = kMinLayerGap;
  if (elev > m.SpElev(sp, s)) elev = m.SpElev(sp, s) - kMinLayerGap;
}

// Least thickness of layer n below the geophones of spread s.
void GeophoneThickness(Model& m, int16 n, int16 s) {
  for (int16 g = 1; g <= m.NumGeos(s); ++g) {
    real& elev = m.GeoBoundaryElev(g, s, n);
    const real top = (n == 1) ? m.GeoElev(g, s) : m.GeoBoundaryElev(g, s, n - 1);
    if (top - elev < kMinLayerGap) {
      elev = top - kMinLayerGap;
      m.GeoLayerTime(g, s, n) = kMinLayerGap;
    }
  }
}

// Trace table of the fill-in for boundary n, printer file only.
void WriteFillTrace(Model& m, int16 n) {
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, " Output of SUB FILLIN for Layer" + FormatInt(n + 1, 2) + ", Spread " +
                            std::string(1, m.SpreadSymbol(s)) + ":");
    WritePrinterLine(m, "");
    WritePrinterLine(m, "  SP" + Blanks(7) + "xsp" + Blanks(6) + "esp" + Blanks(8) + "ers" +
                            Blanks(10) + "trs");
    int16 first = 0;
    int16 last = 0;
    SpRange(m, s, first, last);
    ReportLine& line = m.io.composedLine;
    // The four values of a row: X, elevation, boundary elevation, layer term.
    auto appendValues = [&line](real x, real elev, real boundary, real time) {
      AppendReal(line, x, 8, 1);
      line += ' ';
      AppendReal(line, elev, 8, 1);
      line += ' ';
      AppendReal(line, boundary, 12, 4);
      line += ' ';
      AppendReal(line, time, 12, 4);
    };
    for (int16 sp = first; sp <= last; ++sp) {
      line.Clear();
      AppendBlanks(line, 3);
      line += m.SpSymbol(sp, s);
      AppendBlanks(line, 2);
      appendValues(m.SpXLoc(sp, s), m.SpElev(sp, s), m.SpBoundaryElev(sp, s, n),
                   m.SpLayerTime(sp, s, n));
      WritePrinterLine(m, line);
    }
    WritePrinterLine(m, "");
    WritePrinterLine(m, "  Geo" + Blanks(6) + "xg" + Blanks(7) + "eg" + Blanks(9) + "erp" +
                            Blanks(10) + "trp");
    for (int16 g = 1; g <= m.NumGeos(s); ++g) {
      line.Clear();
      AppendBlanks(line, 2);
      AppendInt(line, g, 2);
      AppendBlanks(line, 2);
      appendValues(m.GeoXLoc(g, s), m.GeoElev(g, s), m.GeoBoundaryElev(g, s, n),
                   m.GeoLayerTime(g, s, n));
      WritePrinterLine(m, line);
    }
  }
}

}  // namespace

void FillShotpointBoundary(Model& m, int16 boundary) {
  const int16 n = boundary;
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    int16 first = 0;
    int16 last = 0;
    SpRange(m, s, first, last);
    for (int16 sp = first; sp <= last; ++sp) {
      // An SP with a known layer term keeps its boundary elevation.
      if (m.SpLayerTime(sp, s, n) == 0) m.SpBoundaryElev(sp, s, n) = SpBoundaryFromLine(m, n, sp, s);
      SpThickness(m, n, sp, s);
    }
    GeophoneThickness(m, n, s);
  }
  if (m.Trace != 0 && SwitchOn(m.PrinterOn)) WriteFillTrace(m, n);
}

}  // namespace zel
