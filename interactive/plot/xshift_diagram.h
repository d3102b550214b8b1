// The X-shift diagram of both programs' X-shift screens: the spreads drawn
// as bars on one scale, its tick labels and the overlap warning.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// The diagram's scale for spreads from xMin to xMax: the axis start, the
// step between ticks and the distance of one screen column.
struct XShiftScale {
  real axisStart = 0, step = 0, unit = 0;
};
XShiftScale ScaleOf(real xMin, real xMax);

// The diagram's line of one spread (printed from column 3): its number
// label, then its bar from the shifted first geophone x1 over the spread's
// length, in columns of the scale. Where the bar leaves the diagram it is
// cut, with "Off scale to the right" or "to the left" beside it; a bar
// drawn whole has no note. The editor and the data-input program share it.
std::string XShiftBarLine(const std::string& label, real x1, real length, const XShiftScale& sc);

// The tick values of the diagram's ruler, each centred under its tick
// (printed from row 21, column 2).
std::string XShiftTickLabels(const XShiftScale& sc);

// Esc while spreads overlap: row 24 says so, and that a second Esc leaves.
void WarnOfOverlap(const SharedItems& d);

}  // namespace zel::interactive
