// Main-menu item 9: the review of the whole data set.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// Lays the data set out as one table in the order of the data file (title,
// problem control, overrides, then each spread's SPs and geophones) and
// lets the user scroll it until Esc. On entry it makes the writer's
// preparations (layer recount from the arrivals zelmo keeps, control texts
// at their widths, the override count by the writer's rule); the title is
// shown trimmed but kept as typed.
void ReviewData(EditorData& d);

}  // namespace zel::editor
