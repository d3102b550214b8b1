// The pick-file import: one to seven shots picked from ".PIK" files,
// ordered by shot location, compared, shown in a table, accepted or
// rejected as a set, given symbols, reversed where the user says, and
// merged with the SPs of the current spread in X-Loc order.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// Works on the spread SpreadIndex; the caller sets status to kDone. Out:
// kBackedOut when the user backed out at a drive or directory prompt
// (nothing added); kDone otherwise (the accepted shots merged, or none
// accepted). Nothing of a rejected or abandoned set stays in the data set:
// units, geophone counts and the spread change only by the merge, and the
// merge never changes the data set's units. The directory current before
// the import is current again afterwards, and StartDir is what it was.
void ImportPikFiles(EditorData& d, ImportStatus& status);

}  // namespace zel::editor
