// Main-menu item 2: the problem control parameters.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// The sixteen control items as a one-column form on rows 7..22. NumLayers
// is recounted on entry from the arrivals zelmo keeps. The three counts
// are shown but not changed here: a different count typed names the menu
// item that changes it (4, 8 or 3) and leaves it in MenuChoice. Only typed
// entries are tested and stored; a field passed without typing keeps its
// value, and Esc without a refused entry always leaves.
void EditControlData(EditorData& d);

}  // namespace zel::editor
