// The end of a new data set: the completion page with the offer of the
// review, the name of the new data file, its writing and the question
// whether another data file is to be made.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// status out: kStepOn (0) make another data file, kSayGoodbye (1) no
// more, whether or not a file was written. StartDir changes only when a
// file was written into a typed directory.
void WriteDataFile(InputData& d, int& status);

}  // namespace zel::input
