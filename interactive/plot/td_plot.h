// The on-screen T-D plot, where the user assigns every first arrival to a
// layer: the arrivals of each SP drawn as their layer digits along their
// curves, a blinking cursor moved with the arrow keys, and the digits 0-5
// typed over it.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

enum class TdPlotForm {
  EverySpread,   // the editor: every spread in turn on one time scale; Esc goes
                 // on to the next; NumLayers recounted at the end
  CurrentSpread  // data input: spread SpreadIndex alone, its layer numbers and
                 // display lines cleared first; Esc returns
};

// Draws the plot and runs its keys until the user leaves it. With no
// graphics mode (ScreenMode 0) it returns at once and changes nothing.
void ShowTdPlot(SurveyData& d, TdPlotForm form = TdPlotForm::EverySpread);

// Draws text at a point in plot units (distance x, time t in ms) in the
// colour given: the text's top left at the pixel PlotTransform gives.
// Returns the width in pixels the font reports.
int PlotText(SurveyData& d, real x, real t, int colour, const std::string& text);

}  // namespace zel::interactive
