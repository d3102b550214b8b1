// Row buffers, symbol placement, scale rules and axis lines of the
// printer plots.
#include "interpretation/raytrace/plot_line.h"

#include <cmath>

#include "interpretation/run/report_format.h"

namespace zel {
namespace {

// Two row buffers in the Model, one at printer width and one at about half that for the screen,
// are built side by side. A row starts with ClearPlotLines, takes symbols through PlacePlotSymbol,
// and is read out as text. Order matters, since a symbol replaces line, grid and border marks but
// collides with an earlier symbol. The step rules and the axis, label and title lines leave the
// buffers alone.
constexpr double kCellLimit = 1.0e9;
constexpr int kFewGeophones = 14;   // at most this many: four rows per spacing
constexpr int kSomeGeophones = 26;  // at most this many: two rows per spacing
constexpr int kAxisLead = 10;       // printer columns before the axis
constexpr int kScreenAxisLead = 9;
constexpr int kLabelWidth = 10;
constexpr int kScreenFirstLabelWidth = 9;
constexpr int kPrinterGridGroups = 10;
constexpr int kScreenGridGroups = 5;

bool HoldsMark(char cell, char a, char b, char c, char d) {
  return cell == a || cell == b || cell == c || cell == d;
}

}  // namespace

long long TruncateWide(double value) {
  // NaN fails both comparisons below, so it must be caught before the cast, which is undefined for
  // it.
  if (std::isnan(value)) return static_cast<long long>(-kCellLimit);
  if (value > kCellLimit) value = kCellLimit;
  if (value < -kCellLimit) value = -kCellLimit;
  return static_cast<long long>(std::trunc(value));
}

// Printer cells 1 and 103 map to screen cells 2 and 52, inside the frame; screen cells 1 and 53
// need jp 0 and 104.
long long ScreenCellOf(long long jp) { return (jp - 2) / 2 + 2; }

void ClearPlotLines(Model& m) {
  m.PrinterPlotLine.Fill(m.BlankChar);
  m.ScreenPlotLine.Fill(m.BlankChar);
}

void PlacePlotSymbol(Model& m, real value, real origin, real step, char symbol) {
  const real cells = (value - origin) / step + 0.5f;
  long long jp = TruncateWide(cells) + 2;
  long long js = ScreenCellOf(jp);
  // The screen cell comes from the unclipped jp, so only values past the printer's own overflow
  // cells reach the screen's.
  if (jp <= 0) {
    jp = 1;
    js = 1;
  } else if (jp > kPrinterPlotWidth) {
    jp = kPrinterPlotWidth;
    js = kScreenPlotWidth;
  }
  const char blank = m.BlankChar;
  const char line = Mark(m, PlotMark::kLine);
  const char grid = Mark(m, PlotMark::kGrid);
  const char border = Mark(m, PlotMark::kBorder);
  const char collision = Mark(m, PlotMark::kCollision);
  char& printerCell = m.PrinterPlotLine(static_cast<int>(jp));
  // Each buffer is tested separately: two neighbouring printer cells can share a screen cell and
  // collide only there.
  printerCell = HoldsMark(printerCell, blank, line, grid, border) ? symbol : collision;
  char& screenCell = m.ScreenPlotLine(static_cast<int>(js));
  screenCell = HoldsMark(screenCell, blank, line, grid, border) ? symbol : collision;
}

std::string PrinterCells(const Model& m) {
  return std::string(m.PrinterPlotLine.c.begin(), m.PrinterPlotLine.c.end());
}

std::string ScreenCells(const Model& m) {
  return std::string(m.ScreenPlotLine.c.begin(), m.ScreenPlotLine.c.end());
}

real AutoDistanceStep(const Model& m) {
  real smallest = kSentinel;
  int fewest = kGeoLimit;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int n = m.NumGeos(s);
    // Counted before the spacing test, so a one-geophone spread still lowers the count that picks
    // the divisor.
    if (n < fewest) fewest = n;
    // Interior spacing from geophone 3 to geophone n - 2; a spread too
    // short for that gives its mean spacing end to end.
    real spacing = 0;
    // Geophones 3 to n - 2 enclose n - 5 intervals: 12 geophones give 7, from 3 to 10.
    if (n >= 6) {
      spacing = std::fabs(m.GeoXLoc(n - 2, s) - m.GeoXLoc(3, s)) / static_cast<real>(n - 5);
    } else if (n >= 2) {
      spacing = std::fabs(m.GeoXLoc(n, s) - m.GeoXLoc(1, s)) / static_cast<real>(n - 1);
    } else {
      continue;
    }
    real rounded = static_cast<real>(TruncateWide(spacing + 0.5f));
    // Spacings below half a unit keep their own value rather than 0.
    if (rounded <= 0) rounded = spacing;
    if (rounded > 0 && rounded < smallest) smallest = rounded;
  }
  if (smallest >= kSentinel) return 0;
  if (fewest <= kFewGeophones) return smallest / 4;
  if (fewest <= kSomeGeophones) return smallest / 2;
  return smallest;
}

bool PlotRowsFit(const Model& m) {
  const double rows =
      (static_cast<double>(m.PlotXMax) - static_cast<double>(m.PlotXMin)) / static_cast<double>(m.HorizScale);
  // A zero HorizScale gives infinity or NaN, which isfinite rejects.
  return std::isfinite(rows) && rows <= kMaxPlotRows;
}

real ScaleLadder(long long range) {
  long long a = 10000, b = 5000, c = 2000;
  for (;;) {
    if (range >= a) return static_cast<real>(c) / 10;
    if (range >= b) return static_cast<real>(a) / 100;
    // Range 180 falls through to a = 100 and returns 20 / 10 = 2. The c == 2 test ends the ladder
    // at 0.05 for small, zero or negative ranges, before integer division takes b and c to 0.
    if (range >= c || c == 2) return static_cast<real>(b) / 100;
    a /= 10;
    b /= 10;
    c /= 10;
  }
}

std::string PrinterAxisLine() {
  std::string line = Blanks(kAxisLead) + "+";
  for (int k = 0; k < kPrinterGridGroups; ++k) line += "---------+";
  return line;
}

std::string ScreenAxisLine() {
  std::string line = Blanks(kScreenAxisLead) + "+";
  for (int k = 0; k < kScreenGridGroups; ++k) line += "---------+";
  return line;
}

std::string PrinterLabelLine(const AxisLabels& labels) {
  std::string line = " ";
  // One blank plus ten columns per label puts each last digit under a '+', at columns 11, 21 and
  // so on.
  for (long long label : labels) line += FormatInt(label, kLabelWidth);
  return line;
}

std::string ScreenLabelLine(const AxisLabels& labels) {
  std::string line = " " + FormatInt(labels[0], kScreenFirstLabelWidth);
  // Ten screen cells cover twenty printer cells, so every second label is used.
  for (int k = 2; k < kAxisLabels; k += 2) line += FormatInt(labels[k], kLabelWidth);
  return line;
}

std::string TitleLine(const Model& m) {
  std::string line = " ";
  for (char c : m.Title.c) line += c == '\0' ? ' ' : c;
  return line;
}

}  // namespace zel
