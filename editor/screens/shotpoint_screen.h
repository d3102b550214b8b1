// The shotpoint screen (main-menu item 5): the SPs of one spread at a time
// as a table of eight fields per SP, edited in place, kept in X-Loc order;
// Ins imports pick files, Ctrl-Ins inserts an SP typed by hand, Del
// deletes one.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// Runs the screen until Esc with every spread's end-SP marks in sequence.
// MenuChoice becomes 6 (the geophone screen) after SPs were added.
void EditShotpoints(EditorData& d);

}  // namespace zel::editor
