// The row under construction of the two printer plots (time-distance and
// depth), in its printer width (103 cells) and screen width (53 cells),
// with the scale rules and axis lines that both plots share.
//
// Printer cell 2 is the origin of the plot's across-the-page axis and cell
// 102 lies 100 steps from it; cells 1 and 103 are the overflow cells
// outside the frame. Screen cell (J - 2) / 2 + 2 shows printer cell J.
#pragma once

#include <array>
#include <string>

#include "interpretation/run/model.h"

namespace zel {

inline constexpr int kFirstPlotCell = 2;     // origin column of the frame
inline constexpr int kLastPrinterFrame = 102;
inline constexpr int kLastScreenFrame = 52;
inline constexpr int kGridSpacing = 10;      // cells between grid marks
inline constexpr int kAxisLabels = 11;       // labels at every tenth cell

// Positions of the symbols in PlotSymbols.
enum class PlotMark { kLine = 1, kGrid, kCollision, kBorder, kEntry, kShot, kGeophone };

inline char Mark(const Model& m, PlotMark mark) { return m.PlotSymbols(static_cast<int>(mark)); }

// INT of a plot coordinate: truncation toward zero, computed wide and
// held within +-1e9 so that no cell number can wrap; NaN gives -1e9.
long long TruncateWide(double value);

// Screen cell that shows printer cell jp: (jp - 2) / 2 + 2, truncating.
long long ScreenCellOf(long long jp);

// Blanks both row buffers.
void ClearPlotLines(Model& m);

// Puts `symbol` at the cell of `value` on an axis starting at `origin`
// (cell 2) with `step` units per printer cell; values beyond the frame go
// to the overflow cells, and a cell already holding a symbol shows '#'.
void PlacePlotSymbol(Model& m, real value, real origin, real step, char symbol);

// The row buffers as text.
std::string PrinterCells(const Model& m);
std::string ScreenCells(const Model& m);

// Automatic distance step of both plots, length unit per row, from the
// interior geophone spacing; 0 when no spread gives a spacing.
real AutoDistanceStep(const Model& m);

// Most rows a printer plot prints. A distance range that needs more at
// HorizScale length units per row (an X-Loc far off the line, or a tiny
// scale) cannot be printed, and the plot is left out.
inline constexpr int kMaxPlotRows = 32767;

// True when the rows from PlotXMin to PlotXMax, one per HorizScale length
// units, are at most kMaxPlotRows (false for a range that is not finite).
bool PlotRowsFit(const Model& m);

// Plot step (per printer column) for a range of `range` units: the ladder
// 200, 100, 50, 20, ..., 0.1, 0.05 so that 100 columns span the range.
real ScaleLadder(long long range);

// The top and bottom axis and the label line under (or over) it.
using AxisLabels = std::array<long long, kAxisLabels>;
std::string PrinterAxisLine();
std::string ScreenAxisLine();
std::string PrinterLabelLine(const AxisLabels& labels);
std::string ScreenLabelLine(const AxisLabels& labels);

// " " followed by the 79 characters of the title.
std::string TitleLine(const Model& m);

// Kind of a plot row, as its margins show it: a plain row, a row that
// holds an SP, or a row that holds a geophone.
enum class RowKind { kPlain = 0, kGeophone = 1, kShotpoint = -1 };

// What the margins of a row show: spread and SP symbols, geophone number
// and the row's distance (length unit).
struct RowLabel {
  RowKind kind = RowKind::kPlain;
  char spreadSymbol = ' ';
  char spSymbol = ' ';
  int geophone = 0;
  real distance = 0;
};

}  // namespace zel
