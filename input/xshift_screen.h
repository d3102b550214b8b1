// The X-shift of every spread of the new data set: a table of the spreads
// before and after the shift, their bars on a scale, and a note for each
// spread that begins too close to the one before.
#pragma once

#include "editor/screens/xshift_screen.h"
#include "input/input_data.h"

namespace zel::input {

// Runs until Esc; Esc while spreads overlap warns, saying that a second Esc
// leaves, and puts the cursor on the first of them; a second Esc right
// after leaves all the same. The diagram's bars, tick labels and the
// warning are the editor's own routines.
void EnterXShifts(InputData& d);

// The diagram's scale, as the editor's X-shift screen draws it.
using editor::ScaleOf;
using editor::XShiftScale;

}  // namespace zel::input
