// The depth-model driver: ray-tracing passes boundary by boundary below
// the base of layer 1, the rebuild of each boundary from its ray end
// points, the final pass, and the result tables. It also runs the passes on
// the base of layer 1 that the refractor analysis hands over.
#include <cmath>
#include <string>

#include "interpretation/analysis/boundary_geometry.h"
#include "interpretation/raytrace/depth_model.h"
#include "interpretation/raytrace/ray_pass.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int16 kFinalPass = 4;
constexpr int16 kFirstDeepLayer = 3;
// Passes beyond the first that the exit number asks for, per layer: a
// layer gets another pass while ExitNumber - RayPass exceeds this.
constexpr int16 kPassMargin = 3;
constexpr int16 kLastDelayTimeExit = 3;
constexpr real kPerSecond = 1000.0f;

// The stop message of a refractor no faster than the layer above it,
// velocities in length unit per second, on the screen in any case.
void WriteVelocityInversion(Model& m, int16 L, real v1, real v2) {
  const std::string line = " Velocity inversion: Layer" + FormatInt(L - 1, 2) + " =" +
                           FormatReal(v1 * kPerSecond, 6, 0) + ", Layer" + FormatInt(L, 2) + " =" +
                           FormatReal(v2 * kPerSecond, 6, 0) + "  Program terminated.";
  // The screen copy is written whatever the output switches say.
  constexpr char kAlways = 'x';
  WriteReportLine(m, "", kAlways);
  WriteReportLine(m, line, kAlways);
  for (int i = 0; i < 4; ++i) WriteReportLine(m, "", kAlways);
}

// One pass over every spread for refractor CurLayer; false after a
// velocity inversion (the message is written and the analysis stops).
bool RunPass(Model& m) {
  const int16 L = m.CurLayer;
  m.CurSpread = 1;
  m.PassesLeft = m.ExitNumber - m.RayPass;
  if (m.Trace != 0 && SwitchOn(m.PrinterOn)) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, " Intermediate results of ray tracing for Layer" + FormatInt(L, 2));
  }
  for (m.CurSpread = 1; m.CurSpread <= m.NumSpreads; ++m.CurSpread) {
    const int16 spread = m.CurSpread;
    m.CurNumSps = m.NumSps(spread);
    m.CurNumGeos = m.NumGeos(spread);
    m.LowerVelocity = m.Vh(spread, L);
    m.UpperVelocity = m.Vv(spread, L - 1);
    const real v1 = m.UpperVelocity, v2 = m.LowerVelocity;
    if (v2 <= v1) {
      WriteVelocityInversion(m, L, v1, v2);
      return false;
    }
    // V2 > V1 >= 0 here, so the critical angle exists.
    m.TanCriticalAngle = v1 / std::sqrt(v2 * v2 - v1 * v1);
    m.HalfInterceptK = m.TanCriticalAngle * v2;
    if (m.RayPass == 2) m.SpreadDip(spread) = 0;
    if (m.OffSP != 0) {
      m.FirstSp = 1;
      m.LastSp = m.CurNumSps;
    } else {
      m.FirstSp = m.LeftEndSp(spread);
      m.LastSp = m.RightEndSp(spread);
    }
    RayTracingPass(m);
  }
  return true;
}

// Gives one geophone the interpolated boundary elevation and the layer
// term (ms) of the layer above it.
void SetRebuiltPoint(Model& m, int16 g, int16 s, int16 B, real elev) {
  m.GeoBoundaryElev(g, s, B) = elev;
  const real v = m.Vv(s, B);
  const real above = B > 1 ? m.GeoBoundaryElev(g, s, B - 1) : m.GeoElev(g, s);
  m.GeoLayerTime(g, s, B) = v > 0 ? (above - elev) / v : 0;
}

// X one geophone spacing beyond geophone `end` of spread s, away from
// geophone `inner` (length unit).
real OneSpacingBeyond(const Model& m, int16 s, int16 end, int16 inner) {
  if (inner < 1 || inner > m.NumGeos(s) || inner == end) return m.GeoXLoc(end, s);
  return 2 * m.GeoXLoc(end, s) - m.GeoXLoc(inner, s);
}

}  // namespace

// The mean end point of each window between neighbouring geophones,
// interpolated onto the geophones between the window ends.
void RebuildBoundary(Model& m) {
  const int16 L = m.CurLayer;
  const int16 B = L - 1;
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    for (int16 p = 1; p <= m.NumSps(s); ++p) {
      m.SpLayerTime(p, s, B) = 0;
      m.SpBoundaryElev(p, s, B) = 0;
    }
    for (int16 g = 1; g <= m.NumGeos(s); ++g) {
      m.GeoLayerTime(g, s, B) = 0;
      m.GeoBoundaryElev(g, s, B) = 0;
    }
  }
  bool havePoint = false;
  real px = 0, pe = 0;  // the last window's mean point P
  int16 g0 = 0, s0 = 0;  // the first geophone still to be filled
  // Fills from (g0, s0) towards the right-end geophone g of spread s of the
  // window whose mean point is Q; g itself is left for the next window.
  auto fillTo = [&](int16 g, int16 s, real qx, real qe) {
    if (s == s0) {
      for (; g0 < g; ++g0)
        SetRebuiltPoint(m, g0, s0, B, InterpolateLinear(px, pe, qx, qe, m.GeoXLoc(g0, s0)));
    } else {
      for (; g0 <= m.NumGeos(s0); ++g0)
        SetRebuiltPoint(m, g0, s0, B, InterpolateLinear(px, pe, qx, qe, m.GeoXLoc(g0, s0)));
      SetRebuiltPoint(m, g, s, B, InterpolateLinear(px, pe, qx, qe, m.GeoXLoc(g, s)));
    }
    g0 = g;
    s0 = s;
    px = qx;
    pe = qe;
  };

  BoundaryPoints points;
  GatherBoundaryPoints(m, L, points);
  real xa = OneSpacingBeyond(m, 1, 1, 2);
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    for (int16 g = 1; g <= m.NumGeos(s); ++g) {
      const real xb = m.GeoXLoc(g, s);
      if (!(xb > xa)) continue;
      real qx = 0, qe = 0;
      AverageEndPointsInWindow(points, xa, xb, qx, qe);
      xa = xb;
      if (qe == 0) continue;  // no point in this window
      if (!havePoint) {
        havePoint = true;
        g0 = g;
        s0 = s;
        px = qx;
        pe = qe;
        SetRebuiltPoint(m, g, s, B, qe);
      } else {
        fillTo(g, s, qx, qe);
      }
    }
  }
  // One more window, one spacing beyond the last geophone of the line: it
  // gives the last geophone alone its elevation; geophones after the last
  // window with a point stay 0 for the fill-in.
  const int16 last = m.NumSpreads;
  const int16 n = m.NumGeos(last);
  real qx = 0, qe = 0;
  AverageEndPointsInWindow(points, xa, OneSpacingBeyond(m, last, n, n - 1), qx, qe);
  if (qe != 0) {
    const real elev = havePoint ? InterpolateLinear(px, pe, qx, qe, m.GeoXLoc(n, last)) : qe;
    SetRebuiltPoint(m, n, last, B, elev);
  }
}

// The ray-tracing passes of the deeper boundaries (or one handed-over pass
// on the base of layer 1), each boundary rebuilt after its passes, the
// final pass, then the result tables.
void TraceDepthModel(Model& m) {
  if (m.ResumeRayTrace == 'y') {
    // A pass on the base of layer 1 for the refractor analysis: the layer,
    // boundary and pass number are as it left them.
    m.ResumeRayTrace = 'n';
  } else if (m.NumLayers <= 2) {
    // The base of layer 1 is already final.
    PrintResultTables(m);
    m.StopAnalysis = 'y';
    return;
  } else {
    m.CurLayer = kFirstDeepLayer;
    m.CurBoundary = m.CurLayer - 1;
    m.UpperBoundary = m.CurLayer - 2;
    m.Layer1Pass = 0;
    if (m.RayPass != kFinalPass) m.RayPass = 1;
  }
  for (;;) {
    if (!RunPass(m)) {
      m.StopAnalysis = 'y';
      return;
    }
    if (m.Layer1Pass != 0) {
      // The refractor analysis rebuilds boundary 1 from the new end points.
      m.IterateFlag = 'y';
      return;
    }
    RebuildBoundary(m);
    FILLIN(m, m.CurBoundary);
    if (m.CurBoundary == 0) {
      m.StopAnalysis = 'y';
      return;
    }
    if (m.ExitNumber - m.RayPass > kPassMargin) {
      ++m.RayPass;  // another pass of the same layer
      continue;
    }
    ++m.CurLayer;
    if (m.CurLayer > m.NumLayers) {
      if (m.RayPass == kFinalPass || m.ExitNumber <= kLastDelayTimeExit) break;
      // The final pass: every deeper layer once more, in order.
      m.RayPass = kFinalPass;
      m.CurLayer = kFirstDeepLayer;
    }
    m.CurBoundary = m.CurLayer - 1;
    m.UpperBoundary = m.CurLayer - 2;
    m.Layer1Pass = 0;
    if (m.RayPass != kFinalPass) m.RayPass = 1;
  }
  PrintResultTables(m);
  m.StopAnalysis = 'y';
}

}  // namespace zel
