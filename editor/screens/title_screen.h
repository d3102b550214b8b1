// Main-menu item 1: the one-line editor of the problem title.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// Edits the title on row 5 (insert and overwrite, cursor keys, deletion,
// PgUp back to the title as read, "?" help); Esc stores it in Title and
// returns. The title stays within the 79 columns the interpretation reads
// (78 in a metric survey, whose mark follows it) and the cursor within it.
void EditTitle(EditorData& d);

}  // namespace zel::editor
