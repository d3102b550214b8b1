// Main-menu item 4: the spread control items, and the insertion and
// deletion of whole spreads.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// One table row per spread: symbol, number of SPs and geophones, X-shift
// and X-True. Ins inserts a spread at a chosen place, Del deletes one after
// a Y (both abandoned by Esc or "?"). A count changed here clears the SP or
// geophone places beyond it and rebuilds the spread's display lines. Only
// typed entries are tested; Esc always leaves.
void EditSpreadControl(EditorData& d);

}  // namespace zel::editor
