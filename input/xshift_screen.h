// The X-shift of every spread of the new data set: a table of the spreads
// before and after the shift, their bars on a scale, and a note for each
// spread that begins too close to the one before.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// Runs until Esc; Esc while spreads overlap warns and puts the cursor on
// the first of them, a second Esc right after leaves all the same.
void EnterXShifts(InputData& d);

// The diagram's scale for spreads from xMin to xMax: the axis start, the
// step between ticks and the distance of one screen column.
struct XShiftScale {
  real axisStart = 0, step = 0, unit = 0;
};
XShiftScale ScaleOf(real xMin, real xMax);

}  // namespace zel::input
