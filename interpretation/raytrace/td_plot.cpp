// Time-distance printer plot: every arrival of the problem by its layer
// digit, distance down the page (one row per HorizScale length units) and
// time across it (one printer column per TimeScale ms), the arrivals of
// each SP joined by dotted lines.
#include <array>
#include <cmath>
#include <string>

#include "interpretation/raytrace/plot_line.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kHeadingLineCount = 9;
constexpr int kRowPauseThreshold = 22;
constexpr int kAxisPauseThreshold = 17;
constexpr int kDistanceWidth = 10;
constexpr int kPlotKinds = 4;

struct KindTitle {
  int printerLead;
  const char* printerText;
  int screenLead;
  const char* screenText;
};

constexpr std::array<KindTitle, kPlotKinds> kKindTitles = {{
    {27, "Time-Distance Plot  --  Raw data with no corrections applied", 13,
     "T-D Plot -- Raw data, no corrections"},
    {28, "Time-Distance Plot  --  Times corrected to datum elevation", 11,
     "T-D Plot -- T corrected to Datum Elevation"},
    {29, "Time-Distance Plot -- Phantomed Off-the-End SP arrivals", 10,
     "T-D Plot -- Phantomed Off-the-End SP arrivals"},
    {37, "Time-Distance Plot  --  Layer 1 removed", 18, "T-D Plot -- Layer 1 removed"},
}};

constexpr const char* kTimeCaption = "T i m e    ( m i l l i s e c o n d s )";

// Cursors of one call: the next geophone and SP to be labelled per spread,
// and per SP the next arrival to be plotted.
struct PlotCursors {
  std::array<int, kSpreadLimit + 1> nextGeoLabel{};
  std::array<int, kSpreadLimit + 1> nextSpLabel{};
  std::array<std::array<int, kSpreadLimit + 1>, kSpLimit + 1> nextArrival{};
};


struct Segment {
  real x1, t1, x2, t2;
};

// One plot line, printer copy first, then the screen copy when ScreenOn.
void Twin(Model& m, const std::string& printerText, const std::string& screenText) {
  WriteReportLine(m, printerText, screenText, m.ScreenOn);
}

// Largest arrival time of the problem, ms, rounded to whole ms (wide, so
// that times beyond 32767 ms do not wrap).
long long LargestTime(const Model& m) {
  real largest = -kSentinel;
  for (int s = 1; s <= m.NumSpreads; ++s)
    for (int p = 1; p <= m.NumSps(s); ++p)
      for (int g = 1; g <= m.NumGeos(s); ++g)
        if (m.ArrivalTime(g, p, s) > largest) largest = m.ArrivalTime(g, p, s);
  return TruncateWide(largest + 0.5f);
}

// Printer cell of arrival time t (ms): INT(t / TimeScale + 2.5).
long long TimeCell(const Model& m, real t) { return TruncateWide(t / m.TimeScale + 2.5f); }

// Title, kind of plot, the caption spelling Spread/Geo/SP/Dist down the
// margins, the time labels (ms) and the top axis.
void WriteHeading(Model& m, const AxisLabels& labels) {
  Twin(m, "", "");
  Twin(m, "", "");
  Twin(m, TitleLine(m), TitleLine(m));
  Twin(m, "", "");
  std::string printerKind = "  S";
  std::string screenKind = " S";
  if (m.TdPlotType >= 1 && m.TdPlotType <= kPlotKinds) {
    const KindTitle& kind = kKindTitles[static_cast<std::size_t>(m.TdPlotType - 1)];
    printerKind += Blanks(kind.printerLead) + kind.printerText;
    screenKind += Blanks(kind.screenLead) + kind.screenText;
  }
  Twin(m, printerKind, screenKind);
  Twin(m, "  p  G" + Blanks(113) + "D", " p  G" + Blanks(64) + "D");
  Twin(m, "  r  e  S" + Blanks(110) + "i", " r  e  S" + Blanks(61) + "i");
  Twin(m, "  e  o  P" + Blanks(32) + kTimeCaption + Blanks(40) + "s",
       " e  o  P" + Blanks(7) + kTimeCaption + Blanks(16) + "s");
  Twin(m, "  a" + Blanks(116) + "t", " a" + Blanks(67) + "t");
  Twin(m, "  d", " d");
  Twin(m, PrinterLabelLine(labels), ScreenLabelLine(labels));
  Twin(m, PrinterAxisLine(), ScreenAxisLine());
}

// Label cursors: per spread the first geophone, and the first SP not
// lying before the plot's first row.
void StartCursors(const Model& m, PlotCursors& c) {
  const real lowerLimit = m.PlotXMin - m.HorizScale;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    c.nextGeoLabel[s] = 1;
    int k = (s == 1 || m.OffSP == 0) ? m.LeftEndSp(s) : 1;
    if (k < 1) k = 1;
    while (k < m.NumSps(s) && m.SpXLoc(k, s) < lowerLimit) ++k;
    c.nextSpLabel[s] = k;
    for (int p = 1; p <= kSpLimit; ++p) c.nextArrival[p][s] = 1;
  }
}

// Takes at most one geophone and one SP per spread whose position the
// row has passed; later spreads replace the labels of earlier ones.
RowLabel TakeRowLabels(const Model& m, PlotCursors& c, real rowPosition, real lowerLimit) {
  RowLabel label;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int g = c.nextGeoLabel[s];
    if (g <= m.NumGeos(s) && m.GeoXLoc(g, s) < rowPosition) {
      label.kind = RowKind::kGeophone;
      label.spreadSymbol = m.SpreadSymbol(s);
      label.geophone = g;
      label.distance = m.GeoXLoc(g, s);
      ++c.nextGeoLabel[s];
    }
    const int k = c.nextSpLabel[s];
    const int lastSp = s == m.NumSpreads ? m.RightEndSp(s) : m.NumSps(s);
    if (k >= 1 && k <= lastSp && lowerLimit <= m.SpXLoc(k, s) && m.SpXLoc(k, s) < rowPosition) {
      if (label.kind != RowKind::kGeophone) label.kind = RowKind::kShotpoint;
      label.spreadSymbol = m.SpreadSymbol(s);
      label.spSymbol = m.SpSymbol(k, s);
      label.distance = m.SpXLoc(k, s);
      ++c.nextSpLabel[s];
    }
  }
  return label;
}

// Grid marks every tenth cell in a labelled row, the frame edges otherwise.
void DrawBackground(Model& m, RowKind kind) {
  ClearPlotLines(m);
  if (kind != RowKind::kPlain) {
    const char grid = Mark(m, PlotMark::kGrid);
    for (int j = kFirstPlotCell; j <= kLastPrinterFrame; j += kGridSpacing) m.PrinterPlotLine(j) = grid;
    for (int j = kFirstPlotCell; j <= kLastScreenFrame; j += kGridSpacing) m.ScreenPlotLine(j) = grid;
  } else {
    const char border = Mark(m, PlotMark::kBorder);
    m.PrinterPlotLine(kFirstPlotCell) = border;
    m.PrinterPlotLine(kLastPrinterFrame) = border;
    m.ScreenPlotLine(kFirstPlotCell) = border;
    m.ScreenPlotLine(kLastScreenFrame) = border;
  }
}

// Blank, grid mark or frame: a cell that any symbol may take.
bool IsBackground(const Model& m, char cell) {
  return cell == m.BlankChar || cell == Mark(m, PlotMark::kGrid) || cell == Mark(m, PlotMark::kBorder);
}

// One cell takes an arrival's symbol, or '#' when it already shows one.
void PutArrival(const Model& m, char& cell, char symbol) {
  const char collision = Mark(m, PlotMark::kCollision);
  if (!IsBackground(m, cell)) cell = collision;
  if (cell != collision) cell = symbol;
}

// Draws arrival (g, k, s) of time t ms in its cell, or '#' in an overflow cell.
void DrawArrival(Model& m, int g, int k, int s) {
  const long long j = TimeCell(m, m.ArrivalTime(g, k, s));
  const char collision = Mark(m, PlotMark::kCollision);
  if (j <= 1) {
    m.PrinterPlotLine(1) = collision;
    m.ScreenPlotLine(1) = collision;
    return;
  }
  if (j >= kPrinterPlotWidth) {
    m.PrinterPlotLine(kPrinterPlotWidth) = collision;
    m.ScreenPlotLine(kScreenPlotWidth) = collision;
    return;
  }
  const int layer = m.LayerNo(g, k, s);
  const char symbol = (layer >= 1 && layer <= kLayerLimit) ? m.LayerDigits(layer) : '0';
  PutArrival(m, m.PrinterPlotLine(static_cast<int>(j)), symbol);
  PutArrival(m, m.ScreenPlotLine(static_cast<int>(ScreenCellOf(j))), symbol);
}

// The stretch of SP k's dotted line that the row's evaluation point may
// fall on, with g the SP's next arrival; false when the SP draws no line
// in this row.
bool ChooseSegment(const Model& m, int g, int k, int s, real evaluationPoint, Segment& seg) {
  const int n = m.NumGeos(s);
  const real spX = m.SpXLoc(k, s);
  if (g == 1) {
    if (k != m.LeftEndSp(s) || m.ArrivalTime(1, k, s) == 0) return false;
    seg = {spX, 0, m.PlotDistance(1, k, s), m.ArrivalTime(1, k, s)};
    return true;
  }
  if (g > n) {
    if (n < 1 || k != m.RightEndSp(s) || m.ArrivalTime(n, k, s) == 0) return false;
    seg = {m.PlotDistance(n, k, s), m.ArrivalTime(n, k, s), spX, 0};
    return true;
  }
  // Between two arrivals; a missing pick is bridged, except next to the
  // SP, where the SP's line stops.
  const int left = m.GeoLeftOfSp(k, s);
  const int right = m.GeoRightOfSp(k, s);
  int a = g - 1;
  while (m.ArrivalTime(a, k, s) == 0) {
    if (a == left || a == right) return false;
    if (--a < 1) return false;
  }
  int b = g;
  while (m.ArrivalTime(b, k, s) == 0) {
    if (b == left || b == right) return false;
    if (++b > n) return false;
  }
  seg = {m.PlotDistance(a, k, s), m.ArrivalTime(a, k, s), m.PlotDistance(b, k, s),
         m.ArrivalTime(b, k, s)};
  const real lo = seg.x1 < seg.x2 ? seg.x1 : seg.x2;
  const real hi = seg.x1 < seg.x2 ? seg.x2 : seg.x1;
  if (lo <= spX && spX <= hi) {
    // The SP breaks the line: it runs down to time 0 at the SP.
    if (spX < evaluationPoint) {
      seg.x1 = spX;
      seg.t1 = 0;
    } else {
      seg.x2 = spX;
      seg.t2 = 0;
    }
  }
  return true;
}

// A ':' of the dotted line where the row's evaluation point meets it;
// it marks only background cells.
void DrawLinePoint(Model& m, const Segment& seg, real evaluationPoint) {
  if (!(seg.x1 <= evaluationPoint && evaluationPoint <= seg.x2)) return;
  const real t = InterpolateLinear(seg.x1, seg.t1, seg.x2, seg.t2, evaluationPoint);
  const long long j = TimeCell(m, t);
  if (j < kFirstPlotCell || j > kLastPrinterFrame) return;
  const char line = Mark(m, PlotMark::kLine);
  char& printerCell = m.PrinterPlotLine(static_cast<int>(j));
  if (IsBackground(m, printerCell)) printerCell = line;
  char& screenCell = m.ScreenPlotLine(static_cast<int>(ScreenCellOf(j)));
  if (IsBackground(m, screenCell)) screenCell = line;
}

// Per SP: its next arrival when the row has passed its plot distance,
// else a point of its dotted line at the row's evaluation point.
void DrawArrivalsAndLines(Model& m, PlotCursors& c, real rowPosition, real evaluationPoint) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int k = 1; k <= m.NumSps(s); ++k) {
      int& g = c.nextArrival[k][s];
      if (g <= m.NumGeos(s) && m.PlotDistance(g, k, s) < rowPosition) {
        DrawArrival(m, g, k, s);
        ++g;
        continue;
      }
      Segment seg{};
      if (ChooseSegment(m, g, k, s, evaluationPoint, seg)) DrawLinePoint(m, seg, evaluationPoint);
    }
  }
}

// A row with its labels: spread, geophone number, SP and distance (length unit).
void PrintRow(Model& m, const RowLabel& label) {
  const std::string printerCells = PrinterCells(m);
  const std::string screenCells = ScreenCells(m);
  std::string printer;
  std::string screen;
  if (label.kind == RowKind::kPlain) {
    printer = Blanks(9) + printerCells;
    screen = Blanks(8) + screenCells;
  } else {
    const std::string geo = label.kind == RowKind::kGeophone ? FormatInt(label.geophone, 3) : Blanks(3);
    const std::string distance = FormatReal(label.distance, kDistanceWidth, 0);
    printer = "  " + std::string(1, label.spreadSymbol) + geo + "  " + label.spSymbol + printerCells +
              distance;
    screen = " " + std::string(1, label.spreadSymbol) + geo + "  " + label.spSymbol + screenCells +
             distance;
  }
  Twin(m, printer, screen);
}

// Bottom axis, labels and the scales (ms per column, length unit per row).
void WriteClosing(Model& m, const AxisLabels& labels) {
  WritePrinterLine(m, PrinterAxisLine());
  WritePrinterLine(m, PrinterLabelLine(labels));
  if (SwitchOn(m.ScreenOn)) {
    WriteScreenLine(m, ScreenAxisLine());
    WriteScreenLine(m, ScreenLabelLine(labels));
  }
  PauseIfDue(m, kAxisPauseThreshold, {m.ScreenOn, m.ScreenOutput});
  const std::string footer[] = {
      "",
      "",
      Blanks(11) + "PRINTER PLOT SCALES",
      Blanks(10) + "---------------------",
      Blanks(11) + "Time:" + FormatReal(m.TimeScale, 7, 2) + " ms/col",
      Blanks(11) + "Dist:" + FormatReal(m.HorizScale, 7, 2) +
          std::string(m.UnitLabel.c.begin(), m.UnitLabel.c.end()) + "/row",
  };
  for (const std::string& line : footer) Twin(m, line, line);
}

}  // namespace

// Time-distance printer plot of all arrivals as ArrivalTime holds them now.
void PlotTimeDistance(Model& m) {
  // Scales: automatic when the data file left them 0 (or gave a negative
  // one); the automatic values stay for the later plots of the problem.
  if (m.HorizScale <= 0) m.HorizScale = AutoDistanceStep(m);
  if (m.HorizScale <= 0) {
    WriteReportLine(m, " Time-distance plot omitted: no distance scale can be set.", m.ScreenOn);
    return;
  }
  if (!PlotRowsFit(m)) {
    WriteReportLine(m, " Time-distance plot omitted: its distance range needs more than" +
                           FormatInt(kMaxPlotRows, 6) + " rows.", m.ScreenOn);
    return;
  }
  if (m.TimeScale <= 0) m.TimeScale = ScaleLadder(LargestTime(m));

  // Time labels in whole ms at every tenth printer column.
  const long long labelStep = TruncateWide(m.TimeScale * 10);
  AxisLabels labels{};
  for (int k = 1; k < kAxisLabels; ++k) labels[k] = labels[k - 1] + labelStep;

  WriteHeading(m, labels);
  m.LineCount = kHeadingLineCount;

  PlotCursors cursors;
  StartCursors(m, cursors);

  const real lowerLimit = m.PlotXMin - m.HorizScale;
  real rowPosition = m.PlotXMin;
  for (;;) {
    const real evaluationPoint = rowPosition - m.HalfHorizScale;
    const RowLabel label = TakeRowLabels(m, cursors, rowPosition, lowerLimit);
    DrawBackground(m, label.kind);
    DrawArrivalsAndLines(m, cursors, rowPosition, evaluationPoint);
    PrintRow(m, label);
    ++m.LineCount;
    if (SwitchOn(m.PauseOn) && SwitchOn(m.ScreenOn) && SwitchOn(m.ScreenOutput) &&
        m.LineCount > kRowPauseThreshold)
      SilentWait(m);
    if (!(rowPosition <= m.PlotXMax)) break;
    const real next = rowPosition + m.HorizScale;
    if (!(next > rowPosition)) break;  // a step too small to move the row on
    rowPosition = next;
  }

  WriteClosing(m, labels);
}

}  // namespace zel
