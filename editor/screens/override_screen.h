// Main-menu item 3: the velocity overrides.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// One table row per overridden layer, a Vv/Vh pair of columns per spread;
// Ins adds an override layer, Del removes one (both abandoned by Esc or
// "?"). The rows are the layers the writer writes, found anew from the
// data each time the table is built, and NumVelOverrides is their number.
// Esc is refused while a listed layer has no Vv above 0 in spread 1.
void EditVelOverrides(EditorData& d);

}  // namespace zel::editor
