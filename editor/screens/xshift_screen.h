// Main-menu item 7: the X-shifts that place the spreads in one frame.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// The table of spreads with their first and last geophone before and after
// the shift, the spreads drawn as bars on a scale, an overlap note for
// every spread that starts too close to the one before. Esc while spreads
// overlap warns, saying that a second Esc leaves, and puts the cursor on
// the first of them; a second Esc right after leaves all the same.
void EditXShifts(EditorData& d);

}  // namespace zel::editor
