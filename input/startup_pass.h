// The start of every data set and the end of the program: problem-control
// defaults, the start-up shared with the editor (messages naming ZELNU),
// the welcome page with the problem title, the number of spreads, the exit
// question and the good-bye with ZEL.PRM written.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// status in kOn: a full pass, returning false with status kOn once a number
// of spreads is taken; in kSayGoodbye: the good-bye. Returns true when the
// program ends, with the code for the shell in exitCode. keepTitle: the pass
// comes from a step back, so the title typed stays offered.
bool SetupAndTitle(InputData& d, StepStatus& status, int& exitCode, bool keepTitle = false);

// The problem-control defaults of a new data set.
void ResetControlDefaults(InputData& d);

// The label texts of the ruler and the geophone columns.
void BuildInputLabels(InputData& d);

}  // namespace zel::input
