// zelnu's pick-file picker: the drive, directory and list pages with the
// survey title and the spread box above them.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// The shared picker's statuses; PgUp at the directory prompt asks for the
// drive again.
void PickInputPikFile(InputData& d, interactive::PikPickStatus& status, int& mode, std::string& name);

}  // namespace zel::input
