// Depth printer plot: the finished depth model as a cross-section, distance
// down the page (one row per HorizScale length units) and elevation across
// it (one printer column per ElevScale length units, lowest on the left):
// ground surface, boundaries, SPs, geophones, ray end points and the SP
// entry points.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "interpretation/analysis/boundary_lines.h"
#include "interpretation/raytrace/plot_line.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kHeadingLineCount = 8;
constexpr int kRowPauseThreshold = 22;
constexpr int kAxisPauseThreshold = 14;
constexpr int kAxisLineCount = 2;
constexpr int kSpreadLengthsOfMargin = 3;
constexpr int kMaxEndPoints = kGeoLimit * kSpLimit * kSpreadLimit;
constexpr int kMaxEntryPoints = kSpLimit * kSpreadLimit * kBoundaryLimit * kSides;
constexpr int kLeftFitGeophones = 6;
constexpr int kRightFitFirstGeo = 7;
constexpr int kRightFitLength = 5;

constexpr const char* kMetricCaption = "E l e v a t i o n    ( m e t e r s )";
constexpr const char* kFeetCaption = "  E l e v a t i o n    ( f e e t )  ";

// A ray end point or SP entry point to plot: X, elevation, symbol.
struct PlotPoint {
  real x = 0;
  real elev = 0;
  char symbol = ' ';
};

// Points sorted by X, consumed row by row.
template <int N>
struct PointList {
  std::array<PlotPoint, N> points{};
  int count = 0;
  int next = 0;
};

// A place on the lines: X, ground surface and the boundary elevations.
struct LinePoint {
  real x = 0;
  real surface = 0;
  std::array<real, kBoundaryLimit + 1> boundary{};
};


struct Cursors {
  std::array<int, kSpreadLimit + 1> nextSp{};
  std::array<int, kSpreadLimit + 1> nextGeo{};
};

// The plot's fixed values for one call.
struct Frame {
  real origin = 0;  // elevation of printer cell 2
  int leftSp = 0;   // left end SP of spread 1
  int rightSp = 0;  // right end SP of the last spread
  int lastSpread = 0;
  std::array<real, kBoundaryLimit + 1> leftBoundary{};
  std::array<real, kBoundaryLimit + 1> rightBoundary{};
};

// One plot line, printer copy first, then the screen copy when ScreenOn.
void Twin(Model& m, const std::string& printerText, const std::string& screenText) {
  WriteReportLine(m, printerText, screenText, m.ScreenOn);
}

// The length unit label, " ft" or "  m".
std::string UnitText(const Model& m) { return std::string(m.UnitLabel.c.begin(), m.UnitLabel.c.end()); }

// Last SP of a spread's SP range: every SP when OffSP is set, else up to
// the right end SP.
int LastSpOf(const Model& m, int s) { return m.OffSP != 0 ? m.NumSps(s) : m.RightEndSp(s); }
int FirstSpOf(const Model& m, int s) { return m.OffSP != 0 ? 1 : m.LeftEndSp(s); }

// Highest ground elevation of the plotted SPs and geophones.
real HighestElevation(const Model& m) {
  real highest = -kSentinel;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int p = std::max(FirstSpOf(m, s), 1); p <= LastSpOf(m, s); ++p)
      highest = std::max(highest, m.SpElev(p, s));
    for (int g = 1; g <= m.NumGeos(s); ++g) highest = std::max(highest, m.GeoElev(g, s));
  }
  return highest;
}

// Ray end points in ascending X (first in scan order first on a tie),
// each taken out of the model by clearing its elevation.
void TakeEndPoints(Model& m, PointList<kMaxEndPoints>& list) {
  for (int s = 1; s <= m.NumSpreads; ++s)
    for (int p = 1; p <= m.NumSps(s); ++p)
      for (int g = 1; g <= m.NumGeos(s); ++g) {
        if (m.EndPointElev(g, p, s) == 0 || !(m.EndPointX(g, p, s) < kSentinel)) continue;
        const char mark = m.ArrivalMark(g, p, s);
        list.points[static_cast<std::size_t>(list.count++)] = {
            m.EndPointX(g, p, s), m.EndPointElev(g, p, s), mark == m.BlankChar ? m.SpSymbol(p, s) : mark};
        m.EndPointElev(g, p, s) = 0;
      }
  std::stable_sort(list.points.begin(), list.points.begin() + list.count,
                   [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
}

// SP entry points in ascending X (last in scan order first on a tie),
// each taken out of the model likewise.
void TakeEntryPoints(Model& m, PointList<kMaxEntryPoints>& list) {
  const char entry = Mark(m, PlotMark::kEntry);
  for (int s = 1; s <= m.NumSpreads; ++s)
    for (int p = 1; p <= m.NumSps(s); ++p)
      for (int b = 1; b <= m.NumBoundaries; ++b)
        for (int side = 1; side <= kSides; ++side) {
          if (m.SpEndPointElev(p, s, b, side) == 0 || !(m.SpEndPointX(p, s, b, side) <= kSentinel))
            continue;
          const char mark = m.SpPointMark(p, s, b, side);
          list.points[static_cast<std::size_t>(list.count++)] = {
              m.SpEndPointX(p, s, b, side), m.SpEndPointElev(p, s, b, side),
              mark == m.BlankChar ? entry : mark};
          m.SpEndPointElev(p, s, b, side) = 0;
        }
  std::reverse(list.points.begin(), list.points.begin() + list.count);
  std::stable_sort(list.points.begin(), list.points.begin() + list.count,
                   [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
}

// Lowest elevation to show: the lowest listed point; without any point,
// the lowest shot or known boundary elevation (else the highest ground).
real LowestElevation(const Model& m, const PointList<kMaxEndPoints>& ends,
                     const PointList<kMaxEntryPoints>& entries, real highest) {
  real lowest = kSentinel;
  for (int i = 0; i < ends.count; ++i) lowest = std::min(lowest, ends.points[i].elev);
  for (int i = 0; i < entries.count; ++i) lowest = std::min(lowest, entries.points[i].elev);
  if (ends.count + entries.count > 0) return lowest;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int p = std::max(FirstSpOf(m, s), 1); p <= LastSpOf(m, s); ++p) {
      lowest = std::min(lowest, m.ShotElev(p, s));
      for (int b = 1; b <= m.NumBoundaries; ++b)
        if (m.SpBoundaryElev(p, s, b) != 0) lowest = std::min(lowest, m.SpBoundaryElev(p, s, b));
    }
    for (int g = 1; g <= m.NumGeos(s); ++g)
      for (int b = 1; b <= m.NumBoundaries; ++b)
        if (m.GeoBoundaryElev(g, s, b) != 0) lowest = std::min(lowest, m.GeoBoundaryElev(g, s, b));
  }
  return lowest < kSentinel ? lowest : highest;
}

// Elevation labels at every tenth printer column, whole length units.
AxisLabels ElevationLabels(const Model& m, real highest) {
  long long step = TruncateWide(m.ElevScale * 10 + 0.5f);
  if (step < 1) step = 1;  // scales finer than 0.05 per column
  const long long top = (TruncateWide(highest + m.ElevScale) / step + 1) * step;
  AxisLabels labels{};
  labels[0] = top - (kAxisLabels - 1) * step;
  for (int k = 1; k < kAxisLabels; ++k) labels[k] = labels[k - 1] + step;
  return labels;
}

// The six caption lines (printer, screen): "Dist" down the distance column,
// "SP", "Geo", "Spread" over the label columns, the elevation caption.
std::array<std::pair<std::string, std::string>, 6> CaptionLines(const std::string& caption) {
  return {{
      {Blanks(119) + "S", Blanks(68) + "S"},
      {Blanks(6) + "D" + Blanks(109) + "G  p", Blanks(6) + "D" + Blanks(58) + "G  p"},
      {Blanks(6) + "i" + Blanks(106) + "S  e  r", Blanks(6) + "i" + Blanks(55) + "S  e  r"},
      {Blanks(6) + "s" + Blanks(35) + caption + Blanks(35) + "P  o  e",
       Blanks(6) + "s" + Blanks(9) + caption + Blanks(10) + "P  o  e"},
      {Blanks(6) + "t" + Blanks(112) + "a", Blanks(6) + "t" + Blanks(61) + "a"},
      {Blanks(119) + "d", Blanks(68) + "d"},
  }};
}

// Title, caption, elevation labels (length unit) and the top axis.
void WriteHeading(Model& m, const AxisLabels& labels, const std::string& caption) {
  Twin(m, "", "");
  Twin(m, "", "");
  Twin(m, TitleLine(m), TitleLine(m));
  for (const auto& [printer, screen] : CaptionLines(caption)) Twin(m, printer, screen);
  Twin(m, PrinterLabelLine(labels), ScreenLabelLine(labels));
  Twin(m, PrinterAxisLine(), ScreenAxisLine());
}

// Widens the distance range to the ray end points beyond the end SPs (not
// those marked '?'), by at most three lengths of spread 1 on each side.
void WidenRange(Model& m, const Frame& f, const PointList<kMaxEndPoints>& ends) {
  const int n1 = m.NumGeos(1);
  const real margin = kSpreadLengthsOfMargin * (m.GeoXLoc(std::max(n1, 1), 1) - m.GeoXLoc(1, 1));
  const char questionable = m.QuestionMark;

  real left = m.SpXLoc(f.leftSp, 1);
  if (ends.count > 0) {
    int i = 0;
    while (i < ends.count - 1 && ends.points[i].symbol == questionable) ++i;
    left = std::min(left, ends.points[i].x);
  }
  left = std::max(left, m.PlotXMin - margin);
  if (left < m.PlotXMin) m.PlotXMin = left + m.HalfHorizScale;

  real right = m.SpXLoc(f.rightSp, f.lastSpread);
  if (ends.count > 0) {
    int i = ends.count - 1;
    while (i > 0 && ends.points[i].symbol == questionable) --i;
    right = std::max(right, ends.points[i].x);
  }
  right = std::min(right, m.PlotXMax + margin);
  if (right > m.PlotXMax) m.PlotXMax = right;
}

// Boundary elevations carried from the end SPs out to the plot's ends with
// the boundary dip near each end (the datum Slope when LDip is set).
void ExtrapolateEnds(Model& m, Frame& f) {
  const int ns = f.lastSpread;
  const int n1 = m.NumGeos(1);
  const int n = m.NumGeos(ns);
  for (int b = 1; b <= m.NumBoundaries; ++b) {
    real leftSlope = m.Slope;
    real rightSlope = m.Slope;
    if (m.LDip == 0 && n1 >= 1 && n >= 1) {
      real intercept = 0;
      const int leftLast = std::min(std::max(n1 / 2, kLeftFitGeophones), n1);
      FitBoundaryLine(m, static_cast<int16>(b), 1, 1, static_cast<int16>(leftLast), 1, intercept,
                      leftSlope);
      int rightFirst = n / 2 + 1;
      if (rightFirst < kRightFitFirstGeo) rightFirst = n - kRightFitLength;
      if (rightFirst < 1) rightFirst = 1;
      FitBoundaryLine(m, static_cast<int16>(b), static_cast<int16>(ns), static_cast<int16>(rightFirst),
                      static_cast<int16>(n), static_cast<int16>(n), intercept, rightSlope);
    }
    f.leftBoundary[b] =
        m.SpBoundaryElev(f.leftSp, 1, b) - (m.SpXLoc(f.leftSp, 1) - m.PlotXMin) * leftSlope;
    f.rightBoundary[b] =
        m.SpBoundaryElev(f.rightSp, ns, b) + (m.PlotXMax - m.SpXLoc(f.rightSp, ns)) * rightSlope;
  }
}

// Grid marks every tenth cell of a labelled row; over blanks and the frame
// only, or over whatever the cells hold.
void SetGrid(Model& m, bool onlyOverBackground) {
  const char grid = Mark(m, PlotMark::kGrid);
  const char border = Mark(m, PlotMark::kBorder);
  auto put = [&](char& cell) {
    if (!onlyOverBackground || cell == m.BlankChar || cell == border) cell = grid;
  };
  for (int j = kFirstPlotCell; j <= kLastPrinterFrame; j += kGridSpacing) put(m.PrinterPlotLine(j));
  for (int j = kFirstPlotCell; j <= kLastScreenFrame; j += kGridSpacing) put(m.ScreenPlotLine(j));
}

// SPs and geophones that the row has passed: their symbols, and the line
// state moves to them.
void DrawStations(Model& m, Cursors& c, real rowPosition, real lowerLimit, RowLabel& label,
                  LinePoint& last, real origin) {
  const char shot = Mark(m, PlotMark::kShot);
  const char geophone = Mark(m, PlotMark::kGeophone);
  const char line = Mark(m, PlotMark::kLine);
  for (int s = 1; s <= m.NumSpreads; ++s) {
    int& k = c.nextSp[s];
    while (k >= 1 && k <= LastSpOf(m, s) && m.SpXLoc(k, s) < rowPosition) {
      if (m.SpXLoc(k, s) >= lowerLimit) {
        label.kind = RowKind::kShotpoint;
        label.spreadSymbol = m.SpreadSymbol(s);
        label.spSymbol = m.SpSymbol(k, s);
        label.distance = m.SpXLoc(k, s);
        SetGrid(m, false);
        PlacePlotSymbol(m, m.ShotElev(k, s), origin, m.ElevScale, shot);
        for (int b = 1; b <= m.NumBoundaries; ++b)
          PlacePlotSymbol(m, m.SpBoundaryElev(k, s, b), origin, m.ElevScale, line);
        last.x = m.SpXLoc(k, s);
        last.surface = m.SpElev(k, s);
        for (int b = 1; b <= m.NumBoundaries; ++b) last.boundary[b] = m.SpBoundaryElev(k, s, b);
      }
      ++k;
    }
    int& g = c.nextGeo[s];
    while (g <= m.NumGeos(s) && m.GeoXLoc(g, s) < rowPosition) {
      if (m.GeoXLoc(g, s) >= lowerLimit) {
        if (label.kind == RowKind::kPlain) {
          label.distance = m.GeoXLoc(g, s);
          SetGrid(m, true);
        }
        label.geophone = g;
        label.spreadSymbol = m.SpreadSymbol(s);
        label.kind = RowKind::kGeophone;
        // One column above the ground, so that the geophone mark does not
        // hide the surface line.
        PlacePlotSymbol(m, m.GeoElev(g, s) + m.ElevScale, origin, m.ElevScale, geophone);
        for (int b = 1; b <= m.NumBoundaries; ++b)
          PlacePlotSymbol(m, m.GeoBoundaryElev(g, s, b), origin, m.ElevScale, line);
        last.x = m.GeoXLoc(g, s);
        last.surface = m.GeoElev(g, s);
        for (int b = 1; b <= m.NumBoundaries; ++b) last.boundary[b] = m.GeoBoundaryElev(g, s, b);
      }
      ++g;
    }
  }
}

// Plots the listed points (ray end or entry points) that the row has passed.
template <int N>
void DrawPassedPoints(Model& m, PointList<N>& list, real rowPosition, real origin) {
  while (list.next < list.count && list.points[static_cast<std::size_t>(list.next)].x < rowPosition) {
    const PlotPoint& p = list.points[static_cast<std::size_t>(list.next)];
    PlacePlotSymbol(m, p.elev, origin, m.ElevScale, p.symbol);
    ++list.next;
  }
}

// The point the lines run toward: the nearest SP or geophone not yet
// passed, or the plot's right end once the row is beyond the right end SP.
void FindNextPoint(const Model& m, const Cursors& c, const Frame& f, real rowPosition, LinePoint& next) {
  const int ns = f.lastSpread;
  if (rowPosition > m.SpXLoc(f.rightSp, ns)) {
    next.x = m.PlotXMax;
    next.surface = m.SpElev(f.rightSp, ns) + (m.PlotXMax - m.SpXLoc(f.rightSp, ns)) * m.Slope;
    for (int b = 1; b <= m.NumBoundaries; ++b) next.boundary[b] = f.rightBoundary[b];
    return;
  }
  const real lastGeoX = m.GeoXLoc(std::max<int>(m.NumGeos(ns), 1), ns);
  real chosenX = kSentinel;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int k = c.nextSp[s];
    const int g = c.nextGeo[s];
    const bool spLeft = k >= 1 && k <= LastSpOf(m, s);
    const bool geoLeft = g <= m.NumGeos(s);
    bool takeSp = false;
    if (spLeft && geoLeft) {
      takeSp = m.SpXLoc(k, s) < m.GeoXLoc(g, s);
    } else if (spLeft) {
      takeSp = true;
    } else if (!geoLeft) {
      continue;
    }
    if (takeSp) {
      const real x = m.SpXLoc(k, s);
      if (x <= chosenX || x > lastGeoX) {
        chosenX = x;
        next.x = x;
        next.surface = m.SpElev(k, s);
        for (int b = 1; b <= m.NumBoundaries; ++b) next.boundary[b] = m.SpBoundaryElev(k, s, b);
      }
    } else {
      const real x = m.GeoXLoc(g, s);
      if (x <= chosenX) {
        chosenX = x;
        next.x = x;
        next.surface = m.GeoElev(g, s);
        for (int b = 1; b <= m.NumBoundaries; ++b) next.boundary[b] = m.GeoBoundaryElev(g, s, b);
      }
    }
  }
}

// A ':' of a line at elevation e, only into blank cells.
void PutLinePoint(Model& m, real e, real origin) {
  long long jp = TruncateWide((e - origin) / m.ElevScale + 0.5f) + 2;
  long long js = ScreenCellOf(jp);
  jp = std::clamp<long long>(jp, 1, kPrinterPlotWidth);
  js = std::clamp<long long>(js, 1, kScreenPlotWidth);
  const char line = Mark(m, PlotMark::kLine);
  if (m.PrinterPlotLine(static_cast<int>(jp)) == m.BlankChar) m.PrinterPlotLine(static_cast<int>(jp)) = line;
  if (m.ScreenPlotLine(static_cast<int>(js)) == m.BlankChar) m.ScreenPlotLine(static_cast<int>(js)) = line;
}

// Ground surface and boundaries at the row's evaluation point, interpolated
// between the last and the next station.
void DrawLines(Model& m, const LinePoint& last, const LinePoint& next, real evaluationPoint, real origin) {
  PutLinePoint(m, InterpolateLinear(last.x, last.surface, next.x, next.surface, evaluationPoint), origin);
  for (int b = 1; b <= m.NumBoundaries; ++b)
    PutLinePoint(m, InterpolateLinear(last.x, last.boundary[b], next.x, next.boundary[b], evaluationPoint),
                 origin);
}

// Grid marks stay only from the left edge up to the row's highest symbol.
void TrimGrid(Model& m) {
  const char grid = Mark(m, PlotMark::kGrid);
  auto trim = [&](auto& cells, int from) {
    for (int j = from; j >= 3; --j) {
      if (cells(j) != grid && cells(j) != m.BlankChar) break;
      cells(j) = m.BlankChar;
    }
  };
  trim(m.PrinterPlotLine, kLastPrinterFrame - 1);
  trim(m.ScreenPlotLine, kLastScreenFrame - 1);
}

// A row with its labels: distance (length unit), SP, geophone number, spread.
void PrintRow(Model& m, const RowLabel& label) {
  const std::string printerCells = PrinterCells(m);
  const std::string screenCells = ScreenCells(m);
  if (label.kind == RowKind::kPlain) {
    Twin(m, Blanks(9) + printerCells, Blanks(8) + screenCells);
    return;
  }
  const std::string geo = label.kind == RowKind::kGeophone ? FormatInt(label.geophone, 3) : Blanks(3);
  const std::string right = std::string(" ") + label.spSymbol + geo + "  " + label.spreadSymbol;
  Twin(m, " " + FormatReal(label.distance, 8, 0) + printerCells + right,
       " " + FormatReal(label.distance, 7, 0) + screenCells + right);
}

// Bottom axis, labels, caption again (printer file), scales and legend.
void WriteClosing(Model& m, const AxisLabels& labels, const std::string& caption) {
  WritePrinterLine(m, PrinterAxisLine());
  WritePrinterLine(m, PrinterLabelLine(labels));
  for (const auto& captionLine : CaptionLines(caption)) WritePrinterLine(m, captionLine.first);
  if (SwitchOn(m.ScreenOn)) {
    WriteScreenLine(m, ScreenAxisLine());
    WriteScreenLine(m, ScreenLabelLine(labels));
    m.LineCount = static_cast<int16>(m.LineCount + kAxisLineCount);
    PauseIfDue(m, kAxisPauseThreshold, {m.ScreenOn, m.ScreenOutput, m.ShowTables});
  }
  const std::string unit = UnitText(m);
  const std::string legend[] = {
      "",
      Blanks(11) + "PRINTER PLOT SCALES" + Blanks(20) + "L E G E N D",
      Blanks(10) + "---------------------" + Blanks(9) + std::string(40, '-'),
      Blanks(11) + "Elev:" + FormatReal(m.ElevScale, 7, 2) + unit + "/col" + Blanks(14) +
          ">  Geophone  Location",
      Blanks(11) + "Dist:" + FormatReal(m.HorizScale, 7, 2) + unit + "/row" + Blanks(14) +
          "*  Shotpoint Location",
      Blanks(40) + "A,B,C  Emergent Ray; Source SP A,B,C",
      Blanks(44) + "?  Questionable Emergent Ray",
      Blanks(44) + "s  Ray Entrypoint Beneath SP",
      Blanks(44) + "#  More Than One Symbol to Plot Here",
      Blanks(44) + "+  Grid Mark",
  };
  if (SwitchOn(m.ScreenOn))
    for (const std::string& line : legend) WriteScreenLine(m, line);
  for (const std::string& line : legend) WritePrinterLine(m, line);
}

}  // namespace

// Depth printer plot of the finished model; uses up the ray end points.
void PlotDepthSection(Model& m) {
  if (m.NumSpreads < 1) return;
  // Distance step: automatic when the data file left it 0 (or gave a
  // negative one) and no earlier plot of the problem set it.
  if (m.HorizScale <= 0) m.HorizScale = AutoDistanceStep(m);
  if (m.HorizScale <= 0) {
    WriteReportLine(m, " Depth plot omitted: no distance scale can be set.", m.ScreenOn);
    return;
  }
  if (!PlotRowsFit(m)) {
    WriteReportLine(m, " Depth plot omitted: its distance range needs more than" +
                           FormatInt(kMaxPlotRows, 6) + " rows.", m.ScreenOn);
    return;
  }

  Frame f;
  f.lastSpread = m.NumSpreads;
  f.leftSp = std::max<int>(m.OffSP != 0 ? 1 : m.LeftEndSp(1), 1);
  f.rightSp = std::max<int>(m.OffSP != 0 ? m.NumSps(f.lastSpread) : m.RightEndSp(f.lastSpread), 1);

  const real highest = HighestElevation(m);
  PointList<kMaxEndPoints> ends;
  PointList<kMaxEntryPoints> entries;
  TakeEndPoints(m, ends);
  TakeEntryPoints(m, entries);

  if (m.ElevScale <= 0) {
    const real lowest = LowestElevation(m, ends, entries, highest);
    m.ElevScale = ScaleLadder(TruncateWide((highest - lowest) * 1.1f + 0.5f));
  }
  const AxisLabels labels = ElevationLabels(m, highest);
  f.origin = static_cast<real>(labels[0]);
  const std::string caption = UnitText(m) == "  m" ? kMetricCaption : kFeetCaption;

  WriteHeading(m, labels, caption);
  m.LineCount = kHeadingLineCount;

  WidenRange(m, f, ends);

  Cursors c;
  const real firstLower = m.PlotXMin - m.HorizScale;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    c.nextGeo[s] = 1;
    int k = std::max(FirstSpOf(m, s), 1);
    while (k < m.NumSps(s) && m.SpXLoc(k, s) < firstLower) ++k;
    c.nextSp[s] = k;
  }

  ExtrapolateEnds(m, f);
  LinePoint last;
  last.x = m.PlotXMin;
  last.surface = m.SpElev(f.leftSp, 1) - (m.SpXLoc(f.leftSp, 1) - m.PlotXMin) * m.Slope;
  for (int b = 1; b <= m.NumBoundaries; ++b) last.boundary[b] = f.leftBoundary[b];
  LinePoint next = last;

  real rowPosition = m.PlotXMin;
  real lowerLimit = firstLower;
  if (SwitchOn(m.PauseOn)) m.ShowTables = m.LetterT;
  for (;;) {
    const real evaluationPoint = rowPosition - m.HalfHorizScale;
    ClearPlotLines(m);
    const char border = Mark(m, PlotMark::kBorder);
    m.PrinterPlotLine(kFirstPlotCell) = border;
    m.PrinterPlotLine(kLastPrinterFrame) = border;
    m.ScreenPlotLine(kFirstPlotCell) = border;
    m.ScreenPlotLine(kLastScreenFrame) = border;

    RowLabel label;
    DrawStations(m, c, rowPosition, lowerLimit, label, last, f.origin);
    DrawPassedPoints(m, entries, rowPosition, f.origin);
    DrawPassedPoints(m, ends, rowPosition, f.origin);
    FindNextPoint(m, c, f, rowPosition, next);
    DrawLines(m, last, next, evaluationPoint, f.origin);
    TrimGrid(m);
    PrintRow(m, label);

    ++m.LineCount;
    if (SwitchOn(m.PauseOn) && SwitchOn(m.ScreenOn) && SwitchOn(m.ScreenOutput) &&
        SwitchOn(m.ShowTables) && m.LineCount > kRowPauseThreshold)
      SilentWait(m);
    if (!(rowPosition <= m.PlotXMax)) break;
    const real nextPosition = rowPosition + m.HorizScale;
    if (!(nextPosition > rowPosition)) break;  // a step too small to move the row on
    lowerLimit = rowPosition;
    rowPosition = nextPosition;
  }

  WriteClosing(m, labels, caption);
}

}  // namespace zel
