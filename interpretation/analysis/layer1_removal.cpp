// Rebuild of boundary 1 below every geophone from the current ray end
// points, the decision whether boundary 1 is ray-traced once more, and the
// removal of layer 1 from the arrival times of the deeper refractors.
#include <cmath>
#include <string>

#include "interpretation/analysis/boundary_geometry.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int16 kRefractor = 2;  // layer 2, whose top is boundary 1
constexpr int16 kBoundary = 1;
constexpr int16 kLayer1 = 1;
constexpr int16 kLastLayer1Pass = 2;
constexpr int16 kLastUntracedExit = 3;  // boundary 1 keeps the first approximation
constexpr int16 kOnePassExit = 4;       // boundary 1 is ray-traced once
constexpr int16 kLastLayer1Exit = 2;    // the problem ends after the removal
constexpr int16 kLayerRemovedPlot = 4;

// Half the mean geophone spacing of spread s (length unit); 0 for a spread
// of one geophone, which has no spacing.
real HalfSpacingOf(const Model& m, int16 s) {
  const int16 n = m.NumGeos(s);
  if (n < 2) return 0;
  return (m.GeoXLoc(n, s) - m.GeoXLoc(1, s)) / static_cast<real>(2 * n - 2);
}

// Boundary 1 below every geophone of spread s from the means of the end
// points (gathered in `points`) in a window around each geophone, and its
// layer-1 term (ms).
void RebuildSpread(Model& m, int16 s, BoundaryPoints& points) {
  const real v1 = m.Vv(s, kLayer1);
  m.UpperVelocity = v1;
  const real v2 = m.Vh(s, kRefractor);
  m.TanCriticalAngle = v2 > v1 ? v1 / std::sqrt(v2 * v2 - v1 * v1) : 0;
  const int16 n = m.NumGeos(s);
  m.HalfSpacing = HalfSpacingOf(m, s);

  for (int16 g = 1; g <= n; ++g) {
    m.GeoBoundaryElev(g, s, kBoundary) = 0;
    m.GeoLayerTime(g, s, kLayer1) = 0;
    m.WindowMeanX(g) = 0;
    m.WindowMeanElev(g) = 0;
    // The window reaches halfway to each neighbour; the ends of the line
    // reach a full mean spacing beyond their geophone, inner spread ends half.
    if (g > 1) {
      m.windowLeft = (m.GeoXLoc(g - 1, s) + m.GeoXLoc(g, s)) / 2;
    } else {
      m.windowLeft = m.GeoXLoc(1, s) - m.HalfSpacing;
      if (s == 1) m.windowLeft = m.windowLeft - m.HalfSpacing;
    }
    if (g < n) {
      m.windowRight = (m.GeoXLoc(g + 1, s) + m.GeoXLoc(g, s)) / 2;
    } else {
      m.windowRight = m.GeoXLoc(n, s) + m.HalfSpacing;
      if (s == m.NumSpreads) m.windowRight = m.windowRight + m.HalfSpacing;
    }
    AverageEndPointsInWindow(points, m.windowLeft, m.windowRight, m.WindowMeanX(g),
                             m.WindowMeanElev(g));
  }

  for (int16 g = 1; g <= n; ++g) {
    if (m.WindowMeanElev(g) == 0) continue;
    // Interpolate towards the nearest other window mean on the side where
    // the geophone lies from its own mean; carry along the datum dip when
    // there is none.
    const bool lookDown = m.GeoXLoc(g, s) < m.WindowMeanX(g);
    m.NeighbourGeo = 0;
    if (lookDown) {
      for (int16 h = static_cast<int16>(g - 1); h >= 1 && m.NeighbourGeo == 0; --h)
        if (m.WindowMeanElev(h) != 0) m.NeighbourGeo = h;
    } else {
      for (int16 h = static_cast<int16>(g + 1); h <= n && m.NeighbourGeo == 0; ++h)
        if (m.WindowMeanElev(h) != 0) m.NeighbourGeo = h;
    }
    const int16 h = m.NeighbourGeo;
    if (h != 0) {
      m.GeoBoundaryElev(g, s, kBoundary) =
          InterpolateLinear(m.WindowMeanX(g), m.WindowMeanElev(g), m.WindowMeanX(h),
                            m.WindowMeanElev(h), m.GeoXLoc(g, s));
    } else {
      m.GeoBoundaryElev(g, s, kBoundary) =
          m.WindowMeanElev(g) - (m.WindowMeanX(g) - m.GeoXLoc(g, s)) * m.Slope;
    }
  }

  for (int16 g = 1; g <= n; ++g) {
    if (m.WindowMeanElev(g) == 0 || v1 <= 0) continue;
    m.GeoLayerTime(g, s, kLayer1) = (m.GeoElev(g, s) - m.GeoBoundaryElev(g, s, kBoundary)) / v1;
  }
  for (int16 p = 1; p <= m.NumSps(s); ++p) {
    m.SpLayerTime(p, s, kLayer1) = 0;
    m.SpBoundaryElev(p, s, kBoundary) = 0;
  }
}

// True when boundary 1 goes to the ray tracing once more: exit 4 traces it
// once, exits 5 and 6 twice.
bool TraceBoundary1Again(const Model& m) {
  if (m.Layer1Pass >= kLastLayer1Pass) return false;
  if (m.ExitNumber <= kLastUntracedExit) return false;
  if (m.Layer1Pass == 1 && m.ExitNumber == kOnePassExit) return false;
  return true;
}

std::string OneChar(char c) { return FormatText(std::string(1, c), 1); }

// Printer table of spread s: boundary 1 and the layer-1 term below each SP
// and geophone, and the arrival times with layer 1 removed.
void WriteRemovalTable(Model& m, int16 s) {
  const int16 sps = m.NumSps(s);
  std::string line = " Spread " + OneChar(m.SpreadSymbol(s)) + Blanks(8);
  for (int16 p = 1; p <= sps; ++p) line += Blanks(10) + "SP " + OneChar(m.SpSymbol(p, s));
  WritePrinterLine(m, "");
  WritePrinterLine(m, "");
  WritePrinterLine(m, line);

  line = Blanks(7) + "Elev . . . . .";
  for (int16 p = 1; p <= sps; ++p)
    line += FormatReal(m.SpBoundaryElev(p, s, kBoundary), 10, 1) + Blanks(4);
  WritePrinterLine(m, "");
  WritePrinterLine(m, line);

  line = Blanks(9) + ".";
  WritePrinterLine(m, line);
  line += Blanks(3) + "Corr T";
  for (int16 p = 1; p <= sps; ++p)
    line += FormatReal(m.SpLayerTime(p, s, kLayer1), 12, 1) + Blanks(2);
  WritePrinterLine(m, line);

  line = " Geo     ." + Blanks(10);
  for (int16 p = 1; p <= sps; ++p) line += " ---T-----X---";
  WritePrinterLine(m, line);

  ReportLine& row = m.io.composedLine;
  for (int16 g = 1; g <= m.NumGeos(s); ++g) {
    row.Clear();
    AppendBlanks(row, 1);
    AppendInt(row, g, 2);
    AppendReal(row, m.GeoBoundaryElev(g, s, kBoundary), 8, 1);
    AppendReal(row, m.GeoLayerTime(g, s, kLayer1), 8, 1);
    AppendBlanks(row, 1);
    for (int16 p = 1; p <= sps; ++p) {
      AppendReal(row, m.ArrivalTime(g, p, s), 7, 1);
      AppendReal(row, m.PlotDistance(g, p, s), 7, 1);
    }
    WritePrinterLine(m, row);
  }
}

// Arrival times of spread s with the layer-1 terms of geophone and SP
// removed (ms); 0 for direct and unassigned arrivals. With OffSP 0 an SP
// beyond an end SP takes that end SP's layer-1 term.
void RemoveFromSpread(Model& m, int16 s) {
  for (int16 p = 1; p <= m.NumSps(s); ++p) {
    if (m.OffSP == 0) {
      if (m.LeftEndSp(s) > p) {
        m.SpLayerTime(p, s, kLayer1) = m.SpLayerTime(m.LeftEndSp(s), s, kLayer1);
      } else if (m.RightEndSp(s) != 0 && m.RightEndSp(s) < p) {
        m.SpLayerTime(p, s, kLayer1) = m.SpLayerTime(m.RightEndSp(s), s, kLayer1);
      }
    }
    for (int16 g = 1; g <= m.NumGeos(s); ++g) {
      if (m.LayerNo(g, p, s) > kLayer1) {
        m.ArrivalTime(g, p, s) = m.UncorrectedTime(g, p, s) - m.GeoLayerTime(g, s, kLayer1) -
                                 m.SpLayerTime(p, s, kLayer1);
      } else {
        m.ArrivalTime(g, p, s) = 0;
      }
    }
  }
}

}  // namespace

void RemoveLayer1(Model& m) {
  // Boundary 1, the base of layer 1, is the boundary in hand here.
  m.CurBoundary = kBoundary;
  m.CurLayer = kRefractor;
  // The end points stay as they are while the spreads are rebuilt.
  BoundaryPoints points;
  GatherBoundaryPoints(m, kRefractor, points);
  for (int16 s = 1; s <= m.NumSpreads; ++s) RebuildSpread(m, s, points);

  FILLIN(m, m.CurBoundary);
  if (m.CurBoundary == 0) {
    m.StopAnalysis = 'y';
    return;
  }

  if (TraceBoundary1Again(m)) {
    ++m.Layer1Pass;
    m.CurBoundary = kBoundary;
    m.CurLayer = kRefractor;
    m.RayPass = static_cast<int16>(m.Layer1Pass + 1);
    m.ResumeRayTrace = 'y';
    return;
  }

  const bool tabled = m.NegativeExit != 1 && SwitchOn(m.PrinterOn);
  if (tabled) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, "");
    WritePrinterLine(m,
                     " Arrival times T corrected to base of Layer 1, and Elev of base of Layer 1");
  }
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    RemoveFromSpread(m, s);
    if (tabled) WriteRemovalTable(m, s);
  }
  if (m.TdPlotType == kLayerRemovedPlot) PlotTimeDistance(m);
  if (m.ExitNumber <= kLastLayer1Exit) m.StopAnalysis = 'y';
}

}  // namespace zel
