// WriteDataFile: the data set written as a Conventional data file, under a
// name taken with an optional drive and directory, through a temporary
// file renamed over the target only when every line is on disk.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"
#include "interactive/files/write_name.h"

namespace zel::editor {

// status out: kNothing (Esc, nothing written), kEditAnother or kLeave
// (written; the answer to the closing question). StartDir and
// DataFileName change only when a file was written.
void WriteDataFile(EditorData& d, WriteStatus& status);

}  // namespace zel::editor
