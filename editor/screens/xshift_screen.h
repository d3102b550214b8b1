// Main-menu item 7: the X-shifts that place the spreads in one frame.
#pragma once

#include "editor/base/data_set.h"

namespace zel::editor {

// The table of spreads with their first and last geophone before and after
// the shift, the spreads drawn as bars on a scale, an overlap note for
// every spread that starts too close to the one before. Esc while spreads
// overlap warns and puts the cursor on the first of them; a second Esc
// right after leaves all the same.
void EditXShifts(EditorData& d);

// The diagram's scale for spreads from xMin to xMax: the axis start, the
// step between ticks and the distance of one screen column.
struct XShiftScale {
  real axisStart = 0, step = 0, unit = 0;
};
XShiftScale ScaleOf(real xMin, real xMax);

}  // namespace zel::editor
