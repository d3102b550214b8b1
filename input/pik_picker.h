// zelnu's pick-file picker: the drive, directory and list pages with the
// survey title and the spread box above them.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// Statuses as zelnu's import takes them: 0 chosen, -1 Esc in the list, 1
// PgUp at the drive prompt or on the empty-directory page. PgUp at the
// directory prompt asks for the drive again.
void PickInputPikFile(InputData& d, int& status, int& mode, std::string& name);

}  // namespace zel::input
