// The frame, scales and transform of the T-D plot.
#include "interactive/plot/td_plot_layout.h"

#include <cmath>

namespace zel::interactive {

namespace {
constexpr real kPixelLimit = 1.0e9f;  // far off every screen, inside an int
}

int Fix(real v) {
  if (!(v > -kPixelLimit)) return -static_cast<int>(kPixelLimit);
  if (v > kPixelLimit) return static_cast<int>(kPixelLimit);
  return static_cast<int>(std::trunc(v));
}

SpreadFrame FrameOfSpread(const SpreadTimes& t) {
  SpreadFrame f;
  const int last = t.numGeos;
  for (int k = 1; k <= t.numSps; ++k) {
    for (int g = 1; g <= last; ++g) {
      if (!t.HasArrival(g, k)) continue;
      if (t.geoX[g] <= t.spX[k]) f.nearGeoLeft[k] = g;
      const real plotted = t.time[g][k] + t.fudge[k];
      if (plotted > f.largest) f.largest = plotted;
    }
    for (int g = last; g >= 1; --g)
      if (t.HasArrival(g, k) && t.geoX[g] >= t.spX[k]) f.nearGeoRight[k] = g;
  }
  // An SP without an X-Loc yet (a count just raised) has no place to widen
  // the frame to.
  auto placed = [&](int k) { return t.spX[k] != kNoValue; };
  f.leftPlotSp = 1;
  for (int k = 1; k <= t.numSps; ++k)
    if (placed(k) && t.spX[k] <= t.geoX[1]) f.leftPlotSp = k;
  f.rightPlotSp = t.numSps;
  for (int k = t.numSps; k >= 1; --k)
    if (placed(k) && t.spX[k] >= t.geoX[last]) f.rightPlotSp = k;
  int margin = Fix((t.geoX[last] - t.geoX[1]) / 24 + 0.5f);
  if (margin < 1) margin = 1;
  f.frameXMin = t.geoX[1] - static_cast<real>(margin);
  if (placed(f.leftPlotSp) && t.spX[f.leftPlotSp] < f.frameXMin) f.frameXMin = t.spX[f.leftPlotSp];
  f.frameXMax = t.geoX[last] + static_cast<real>(margin);
  if (placed(f.rightPlotSp) && t.spX[f.rightPlotSp] > f.frameXMax) f.frameXMax = t.spX[f.rightPlotSp];
  f.span = static_cast<real>(std::abs(Fix(f.frameXMax - f.frameXMin + 0.5f)));
  return f;
}

real TimeTopOf(real largest) {
  const int fives = Fix(largest + 5.0001f) / 5;
  return static_cast<real>(Fix(static_cast<real>(fives) * 5 + 0.0001f));
}

real ScaleStep(real range) {
  real two = 2, five = 5, ten = 10;
  while (range / ten > 10) {
    two *= 10;
    five *= 10;
    ten *= 10;
  }
  real step = ten;
  if (Fix(range / five) <= 10) {
    step = five;
    if (Fix(range / two) <= 10) step = two;
  }
  return static_cast<real>(Fix(step + 0.0001f));
}

PlotScales ScalesOf(real largest, real maxSpan) {
  PlotScales s;
  s.timeTop = TimeTopOf(largest);
  s.maxSpan = maxSpan;
  s.timeStep = ScaleStep(s.timeTop);
  s.timeMinor = s.timeStep / 10;
  s.distStep = ScaleStep(maxSpan);
  s.distMinor = s.distStep / 10;
  s.timeTick = s.timeTop / 80;
  s.distTick = maxSpan / 120;
  return s;
}

PlotScreen PlotScreenOf(const SurveyData& d) {
  const auto& g = d.shared.screen.PlotScreenGeometry;
  return {g(1), g(2), g(3), g(4), g(5)};
}

SpreadTransform TransformOf(const PlotScales& scales, const SpreadFrame& frame,
                            const PlotScreen& screen) {
  SpreadTransform x;
  const real pad =
      scales.maxSpan / 15 + (scales.maxSpan - (frame.frameXMax - frame.frameXMin)) / 2;
  x.xOrigin = frame.frameXMin - pad;
  x.rightEdge = frame.frameXMax + pad;
  x.centre = (x.rightEdge + x.xOrigin) / 2;
  x.tOrigin = -scales.timeTop / 8;
  x.xScale = (screen.lastColumn + 1) / (x.rightEdge - x.xOrigin);
  x.tScale = (screen.bottomRow + 1) / (9 * scales.timeTop / 8 - x.tOrigin);
  x.cw = screen.cellWidth / x.xScale;
  x.ch = screen.cellHeight / x.tScale;
  x.bottomRow = screen.bottomRow;
  return x;
}

}  // namespace zel::interactive
