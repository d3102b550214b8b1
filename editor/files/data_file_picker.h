// The data-file picker: the welcome page, the drive and directory of the
// data files, their list in five sorted columns, and the name typed or
// chosen with the arrow keys.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"
#include "interactive/files/file_picker.h"

namespace zel::editor {

// status out: kChosen with DataFileName set (the chosen drive and
// directory stay current), kParams for PgUp at the drive question, kEsc
// for Esc there, kEmptyDir when the directory holds no data file; on the last three the start drive and directory are current again.
// reEntry in: 1 lists DataDrive/DataPath at once; out: 1 once a directory
// was accepted, 0 after going back to the drive question.
void PickDataFile(EditorData& d, PickStatus& status, int& reEntry);

}  // namespace zel::editor
