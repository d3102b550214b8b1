// zelnu's data set seen as the editor's: the one-spread T-D plot and the
// records of the new data file are the editor's, fed from a view of the
// new survey (one override pair per layer given to every spread, the end
// SPs from their indices, the title as it will stand in the file).
#pragma once

#include <memory>
#include <string>

#include "datafile/records.h"
#include "interactive/data_set.h"
#include "input/input_data.h"

namespace zel::input {

// The title as written: the held title without the blanks zelnu puts after
// it, kept with its mark within 79 columns (the blank zelnu puts before it
// goes first, unless the title would then begin with "end").
std::string WrittenTitle(const std::string& held, bool metric);

// An editor data set holding the survey typed so far.
std::unique_ptr<editor::EditorData> EditorView(const InputData& d);

// The records of the new data file: the values the user entered, the
// overrides of layers 1..NumLayers that hold a velocity (none when
// NumVelOverrides is 0), each SP's time decimals (1 when none).
datafile::DataFileRecords RecordsOfInputData(const InputData& d);

// The T-D plot of spread SpreadIndex alone (its layer numbers cleared
// first); the layers assigned there come back into the data set.
void ShowSpreadPlot(InputData& d);

}  // namespace zel::input
