// The picture of one spread on the plot: frame, scales, texts, geophones and
// SPs, and the arrival lines with their layer digits.
#include <cmath>
#include <string>

#include "interactive/number_text.h"
#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/td_plot.h"
#include "interactive/plot/td_plot_spread.h"

namespace zel::interactive {

namespace {

// Entries of PlotColors by role.
constexpr int kColourTitle = 2, kColourLeft = 3, kColourGeophone = 4, kColourSp = 5,
              kColourFrame = 6, kColourRight = 7;

constexpr real kTolerance = 0.0001f;  // of the scale loops' end values
constexpr real kMajorTest = 0.001f;   // a multiple of the step within this is a major one
constexpr real kZeroDistance = 0.001f;  // stands for a distance of 0 in a slope

const char kHelpLeft[] = "Use arrow keys to select point, type in Layer Number;";
const char kHelpRight[] = "Press Esc when finished.";

graphics::Framebuffer& Frame() { return *TheGraphicsScreen().frame; }

// A line between two points in plot units, converted as PlotText converts.
void PlotLine(const SpreadTransform& xf, real x1, real t1, real x2, real t2, int colour) {
  graphics::DrawLine(Frame(), xf.PixelX(x1), xf.PixelY(t1), xf.PixelX(x2), xf.PixelY(t2), colour);
}

// Whether v is a multiple of the step (within the scales' tolerance).
bool IsMajor(real v, real step) {
  const real r = std::fabs(v / step) + kTolerance;
  return std::fabs(r - static_cast<real>(Fix(r))) < kMajorTest;
}

std::string WholeText(int v) { return NumberText(v); }

// Frame, ticks and their numbers, help line and title. The distance numbers
// start at the first labelled tick along the top edge.
void DrawFrameAndScales(SurveyData& d, const PlotScales& sc, const PlottedSpread& p) {
  const SpreadTransform& xf = p.xf;
  const SpreadFrame& f = p.frame;
  const int frame = PlotColour(d, kColourFrame);
  const real top = sc.timeTop;
  graphics::DrawBox(Frame(), xf.PixelX(f.frameXMin), xf.PixelY(0), xf.PixelX(f.frameXMax),
                    xf.PixelY(top), frame);

  // Distance ticks along the top edge.
  bool anyMajor = false;
  real firstMajor = 0;
  const real firstTick =
      std::ceil(f.frameXMin / sc.distMinor - kTolerance) * sc.distMinor;
  for (real x = firstTick; x <= f.frameXMax + kTolerance; x += sc.distMinor) {
    const bool major = IsMajor(x, sc.distStep);
    if (major && !anyMajor) {
      anyMajor = true;
      firstMajor = x;
    }
    PlotLine(xf, x, top, x, top - (major ? 2 : 1) * sc.timeTick, frame);
  }
  // Time ticks inward from both sides.
  for (real t = 0; t <= top + kTolerance; t += sc.timeMinor) {
    const real r = t / sc.timeStep + kTolerance;
    const bool major = std::fabs(r - static_cast<real>(Fix(r))) < kMajorTest;
    const real length = (major ? 2 : 1) * sc.distTick;
    PlotLine(xf, f.frameXMin, t, f.frameXMin + length, t, frame);
    PlotLine(xf, f.frameXMax, t, f.frameXMax - length, t, frame);
  }

  // Help line and title.
  const real helpT = 9 * top / 8 - top / 160;
  const real helpX = xf.centre - 39 * xf.cw;
  PlotText(d, helpX, helpT, PlotColour(d, kColourLeft), kHelpLeft);
  PlotText(d, helpX + 54 * xf.cw, helpT, PlotColour(d, kColourRight), kHelpRight);
  PlotText(d, xf.centre - 4 * xf.cw, top - 3 * sc.timeTick, PlotColour(d, kColourTitle),
           "SPREAD " + d.spreads.SpreadSymbol(p.s));

  // Distance numbers above the frame, the unit after the last.
  const real numbersT = top + xf.ch + sc.timeTick;
  if (anyMajor) {
    real lastX = 0;
    int lastN = 0;
    for (real x = firstMajor; x <= f.frameXMax + kTolerance; x += sc.distStep) {
      const int v = x < 0 ? Fix(x - kTolerance) : Fix(x + kTolerance);
      const std::string text = WholeText(v);
      const int n = static_cast<int>(text.size()) + (x < 0 ? 1 : 0);
      lastX = x - n * xf.cw / 2;
      lastN = n;
      PlotText(d, lastX, numbersT, frame, text);
    }
    PlotText(d, lastX + (lastN + 0.5f) * xf.cw, numbersT, frame, d.shared.UnitLabel);
  } else {
    // No labelled tick on this narrow frame: the unit alone at its right end.
    PlotText(d, f.frameXMax + 0.5f * xf.cw, numbersT, frame, d.shared.UnitLabel);
  }
  // Time numbers on both sides.
  for (real t = 0; t <= top + kTolerance; t += sc.timeStep) {
    const std::string text = WholeText(Fix(t + kTolerance));
    const int n = static_cast<int>(text.size());
    PlotText(d, f.frameXMin - n * xf.cw - 1.2f * sc.distTick, t + xf.ch / 3, frame, text);
    PlotText(d, f.frameXMax + 1.2f * sc.distTick, t + xf.ch / 3, frame, text);
  }
}

// Whether the geophone's number is written under the spread.
bool NumberShown(int g, int numGeos) {
  if (numGeos <= 15) return true;
  if (numGeos <= 30) return g % 2 == 0;
  return g == 1 || g % 4 == 0;
}

// Geophone markers and numbers, row labels, SP markers and symbols.
void DrawGeophonesAndSps(SurveyData& d, const PlotScales& sc, const PlottedSpread& p) {
  const SpreadTransform& xf = p.xf;
  const SpreadTimes& t = p.times;
  graphics::GraphicsToolbox& tb = TheGraphicsScreen().toolbox;
  graphics::SetGraphicTextDirection(tb, 2);
  for (int g = 1; g <= t.numGeos; ++g)
    PlotText(d, t.geoX[g] + xf.cw / 3, sc.timeTick - xf.ch / 2, PlotColour(d, kColourGeophone),
             "v");
  graphics::SetGraphicTextDirection(tb, 0);
  const real numbersT = -2 * sc.timeTick - xf.ch;
  for (int g = 1; g <= t.numGeos; ++g) {
    if (!NumberShown(g, t.numGeos)) continue;
    const std::string text = WholeText(g);
    PlotText(d, t.geoX[g] - static_cast<real>(text.size()) * xf.cw / 3, numbersT,
             PlotColour(d, kColourRight), text);
  }
}

void DrawSpMarkers(SurveyData& d, const PlotScales& sc, const PlottedSpread& p) {
  const SpreadTransform& xf = p.xf;
  const real labelX = p.frame.frameXMin - 3.5f * xf.cw;
  PlotText(d, labelX, -2 * sc.timeTick - xf.ch, PlotColour(d, kColourRight), "Geo");
  PlotText(d, labelX, -2 * sc.timeTick, PlotColour(d, kColourSp), "SP");
  for (int k = 1; k <= p.times.numSps; ++k) {
    const real x = p.times.spX[k];
    if (x < p.frame.frameXMin || x > p.frame.frameXMax) continue;
    PlotText(d, x - xf.cw / 2, 0, PlotColour(d, kColourSp), "*");
    PlotText(d, x - xf.cw / 2, -2 * sc.timeTick, PlotColour(d, kColourSp),
             d.spreads.SpSymbol(k, p.s));
  }
}

// The line of SP k's arrivals on one side (dir +1 right, -1 left), from the
// SP at time 0 to its nearest arrival on that side, then outward from
// arrival to arrival; every line stops a cell short of the digits.
void DrawArrivalLine(SurveyData& d, const PlottedSpread& p, int k, int dir, int colour) {
  const SpreadTimes& t = p.times;
  const SpreadTransform& xf = p.xf;
  const real cw = xf.cw, ch = xf.ch;
  auto gap = [dir](real dx) { return dx == 0 ? dir * kZeroDistance : dx; };
  const int first = dir > 0 ? p.frame.nearGeoRight[k] : p.frame.nearGeoLeft[k];
  const real spX = t.spX[k];
  real prevX = t.geoX[first];
  real prevT = t.time[first][k] + t.fudge[k];

  if (spX >= p.frame.frameXMin && spX <= p.frame.frameXMax) {
    const real slope = prevT / gap(prevX - spX);
    real endX = prevX - dir * cw;
    real endT = slope * (endX - spX);
    if (prevT - endT > ch) {
      endT = prevT - ch;
      endX = spX + endT / slope;
    }
    PlotLine(xf, spX, 0, endX, endT, colour);
  }
  DrawArrivalDigit(d, p, first, k, colour);

  for (int g = first + dir; g >= 1 && g <= t.numGeos; g += dir) {
    if (!t.HasArrival(g, k)) continue;
    const real x = t.geoX[g], at = t.time[g][k] + t.fudge[k];
    const real slope = (at - prevT) / gap(x - prevX);
    real startX = prevX + dir * cw;
    real startT = prevT + slope * (startX - prevX);
    if (startT - prevT > ch) {
      startT = prevT + ch;
      startX = prevX + ch / slope;
    }
    real endX = x - dir * cw;
    real endT = prevT + slope * (endX - prevX);
    if (at - endT > ch) {
      endT = at - ch;
      endX = prevX + (endT - prevT) / slope;
    }
    PlotLine(xf, startX, startT, endX, endT, colour);
    DrawArrivalDigit(d, p, g, k, colour);
    prevX = x;
    prevT = at;
  }
}

}  // namespace

void DrawArrivalDigit(SurveyData& d, const PlottedSpread& p, int g, int k, int colour) {
  const real at = p.times.time[g][k] + p.times.fudge[k];
  PlotText(d, p.times.geoX[g] - p.xf.cw / 3, at + p.xf.ch / 3, colour,
           WholeText(d.spreads.LayerNo(g, k, p.s)));
}

void DrawPlottedSpread(SurveyData& d, const PlotScales& scales, PlottedSpread& p) {
  graphics::ClearFramebuffer(Frame());
  auto& transform = d.shared.screen.PlotTransform;
  transform(1) = p.xf.xOrigin;
  transform(2) = p.xf.xScale;
  transform(3) = p.xf.tOrigin;
  transform(4) = p.xf.tScale;
  DrawFrameAndScales(d, scales, p);
  DrawGeophonesAndSps(d, scales, p);
  for (int k = 1; k <= p.times.numSps; ++k)
    if (p.frame.nearGeoRight[k] > 0) DrawArrivalLine(d, p, k, +1, PlotColour(d, kColourRight));
  for (int k = p.times.numSps; k >= 1; --k)
    if (p.frame.nearGeoLeft[k] > 0) DrawArrivalLine(d, p, k, -1, PlotColour(d, kColourLeft));
  DrawSpMarkers(d, scales, p);
}

int PlotText(SurveyData& d, real x, real t, int colour, const std::string& text) {
  GraphicsScreen& g = TheGraphicsScreen();
  if (!g.frame) return 0;
  const auto& transform = d.shared.screen.PlotTransform;
  const real bottom = d.shared.screen.PlotScreenGeometry(2);
  graphics::SetGraphicTextColor(g.toolbox, colour);
  const int px = Fix((x - transform(1)) * transform(2));
  const int py = Fix(bottom - (t - transform(3)) * transform(4));
  return graphics::DrawGraphicText(g.toolbox, *g.frame, px, py, text);
}

}  // namespace zel::interactive
