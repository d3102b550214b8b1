// Where the T-D plot puts things: the frame of each spread, the time and
// distance scales shared by the plotted spreads, and the transform from plot
// units (distance, ms) to screen pixels. Pure arithmetic in the data set's
// 32-bit reals; nothing is drawn here.
#pragma once

#include <array>

#include "interactive/data_set.h"
#include "interactive/plot/curve_order.h"

namespace zel::interactive {

// FIX: truncation toward zero, held within the pixel range drawing can take.
int Fix(real v);

// The frame and the nearest arrivals of one spread.
struct SpreadFrame {
  std::array<int, kSpLimit + 1> nearGeoLeft{}, nearGeoRight{};  // 0: none
  int leftPlotSp = 1, rightPlotSp = 1;
  real frameXMin = 0, frameXMax = 0;
  real span = 0;     // |FIX(frame width + .5)|
  real largest = 0;  // largest time + fudge of the spread's arrivals (0 when none)
};
SpreadFrame FrameOfSpread(const SpreadTimes& t);

// The scales of one plot.
struct PlotScales {
  real timeTop = 0, maxSpan = 0;
  real timeStep = 0, timeMinor = 0, distStep = 0, distMinor = 0;
  real timeTick = 0, distTick = 0;
};
// The next multiple of 5 ms above the largest time (5 when there is none).
real TimeTopOf(real largest);
// The labelled step of a scale of that range: 2, 5 or 10 times a power of ten.
real ScaleStep(real range);
PlotScales ScalesOf(real largest, real maxSpan);

// The screen the plot draws on (PlotScreenGeometry).
struct PlotScreen {
  real lastColumn = 0, bottomRow = 0, cellWidth = 0, cellHeight = 0, digitHeight = 0;
};
PlotScreen PlotScreenOf(const SurveyData& d);

// The transform of one spread: plot units to pixels, and the cell size in
// plot units.
struct SpreadTransform {
  real xOrigin = 0, xScale = 0, tOrigin = 0, tScale = 0;
  real rightEdge = 0, centre = 0;
  real cw = 0, ch = 0;  // a character cell in distance units and in ms
  real bottomRow = 0;
  int PixelX(real x) const { return Fix((x - xOrigin) * xScale); }
  int PixelY(real t) const { return Fix(bottomRow - (t - tOrigin) * tScale); }
};
SpreadTransform TransformOf(const PlotScales& scales, const SpreadFrame& frame,
                            const PlotScreen& screen);

}  // namespace zel::interactive
