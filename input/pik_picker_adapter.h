// zelnu's pick-file picker: the editor's, run on the shared items of
// zelnu's data set.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// Statuses as zelnu's import takes them: 0 chosen, -1 Esc in the list, 1
// PgUp at the drive or directory prompt or on the empty-directory page.
void PickInputPikFile(InputData& d, int& status, int& mode, std::string& name);

}  // namespace zel::input
