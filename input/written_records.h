// The new survey as its data file holds it: the title as written and the
// records, made from the survey part both programs hold with zelnu's own
// items (one override pair per layer given to every spread, the end SPs
// from their indices) put in the file's form.
#pragma once

#include <string>

#include "datafile/records.h"
#include "input/input_data.h"

namespace zel::input {

// The title as written: the held title without the blanks zelnu puts after
// it, kept with its mark within 79 columns (the blank zelnu puts before it
// goes first, unless the title would then begin with "end").
std::string WrittenTitle(const std::string& held, bool metric);

// The records of the new data file: the values the user entered, the
// overrides of layers 1..NumLayers that hold a velocity (none when
// NumVelOverrides is 0), each SP's time decimals (1 when none).
datafile::DataFileRecords RecordsOfInputData(const InputData& d);

}  // namespace zel::input
