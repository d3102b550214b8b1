// SetupAndLoad: the start-up on the first call, then a data file picked,
// checked, read whole and taken into the data set. A file that cannot be
// read leaves the data set as it was.
#pragma once

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// status out: kDone (the data set holds the file, DataFileName names it
// with its drive and directory), kEscPicker (Esc in the picker), or what
// the start-up leaves (kGoodbye, kFatal).
void SetupAndLoad(EditorData& d, SetupStatus& status);

// Steps 3-5 of the load: the picked name cleaned of trailing marks and
// checked for opening; a name not found without a point is tried with
// "." + DataExt. Returns true when the file opens (name completed), else
// shows the message and returns false.
bool CheckDataFileName(EditorData& d, std::string& name);

// Steps 6-21: the file read whole, by zelmo's rules, into the data set.
// On a fault: the "Can't read Line" message with the reason below it, a
// key, and false; the data set is untouched.
bool ReadIntoDataSet(EditorData& d, const std::string& name);

}  // namespace zel::editor
