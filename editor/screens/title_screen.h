// Main-menu item 1: the one-line editor of the problem title.
#pragma once

#include "editor/base/data_set.h"

namespace zel::editor {

// Edits the title on row 5 (insert and overwrite, cursor keys, deletion,
// PgUp back to the title as read, "?" help); Esc stores it in Title and
// returns. The title stays within 78 characters and the cursor within it,
// so title and metric mark end by column 79.
void EditTitle(EditorData& d);

}  // namespace zel::editor
