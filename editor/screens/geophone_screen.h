// Main-menu item 6: the geophones of each spread with their arrivals.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// A window of up to 12 geophone display lines of one spread; the field
// cursor moves over elevation, X-Loc, Y-Loc and each SP's time and layer.
// A typed value in range is stored and its whole cell of the display line
// patched; a field passed without typing keeps its value. An X-Loc out of
// order with either neighbour is warned about. PgDn/PgUp change spread.
void EditGeophones(EditorData& d);

}  // namespace zel::editor
