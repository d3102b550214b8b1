// The X-shift of every spread of the new data set: a table of the spreads
// before and after the shift, their bars on a scale, and a note for each
// spread that begins too close to the one before.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// Runs until Esc; Esc while spreads overlap warns, saying that a second Esc
// leaves, and puts the cursor on the first of them; a second Esc right
// after leaves all the same. The diagram's bars, tick labels and the
// warning are the shared X-shift diagram's routines.
void EnterXShifts(InputData& d);

}  // namespace zel::input
