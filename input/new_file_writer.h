// The end of a new data set: the completion page with the offer of the
// review, the name of the new data file, its writing and the question
// whether another data file is to be made.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// status out: kOn make another data file, kSayGoodbye no more, whether
// or not a file was written. StartDir changes only when a
// file was written into a typed directory.
void WriteDataFile(InputData& d, StepStatus& status);

}  // namespace zel::input
