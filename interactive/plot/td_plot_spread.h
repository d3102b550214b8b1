// One spread on the plot: its times, frame, transform and curve order, and
// the two halves of its screen: the drawing and the cursor's key loop.
#pragma once

#include "interactive/data_set.h"
#include "interactive/plot/curve_order.h"
#include "interactive/plot/td_plot_layout.h"

namespace zel::interactive {

struct PlottedSpread {
  int s = 0;
  SpreadTimes times;
  SpreadFrame frame;
  SpreadTransform xf;
  CurveOrderTable order;
};

// Colour of PlotColors entry i.
inline int PlotColour(const SurveyData& d, int i) { return d.shared.screen.PlotColors(i); }

// Clears the screen, sets PlotTransform and draws the whole spread.
void DrawPlottedSpread(SurveyData& d, const PlotScales& scales, PlottedSpread& p);

// The layer digit of arrival (g, k) at its place by its curve, in `colour`.
void DrawArrivalDigit(SurveyData& d, const PlottedSpread& p, int g, int k, int colour);

// The cursor on the spread's arrivals until Esc.
void RunPlotCursor(SurveyData& d, PlottedSpread& p);

}  // namespace zel::interactive
