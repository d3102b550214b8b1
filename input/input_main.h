// zelnu's main sequence: for ever a start-up pass with title and spread
// count, then for each spread its symbol and PIK import and its geometry.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// Runs the program; gives the code for the shell.
int InputMain(InputData& d);

// The spread tables of a new data set: nothing of the last one's spreads
// (symbols, X-shifts, locations, times) is carried into it.
void ResetSpreadData(InputData& d);

}  // namespace zel::input
