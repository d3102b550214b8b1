// The pick-file picker: the drive and directory of the crew's ".PIK" files,
// their list in five sorted columns, and one name typed or chosen with the
// arrow keys.
#pragma once

#include <string>

#include "editor/base/data_set.h"

namespace zel::editor {

// status out: kPikChosen with `name` the entered name in capitals (the
// pick files' directory stays current, so the file opens by that name);
// kPikEsc (Esc in the list), kPikBackAtPrompt (PgUp at the drive or path
// prompt), kPikBackOtherDrive (PgUp on the page of an empty directory):
// StartDir is current again and `name` unchanged. mode in: 0 asks for the
// drive and directory, 1 lists PikDrive/PikPath at once; out: 1 once a
// directory was accepted, 0 after going back to the drive prompt.
void PickPikFile(EditorData& d, int& status, int& mode, std::string& name);

}  // namespace zel::editor
