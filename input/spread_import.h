// The first step of every spread: the spread box, the spread symbol and the
// shots brought in from PIK files, ordered, compared, shown, accepted,
// renamed and reversed before they are stored in the new spread.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// status in kBackToImport: the geometry step sent the user back (no tune).
// Out: kBackToTitle after PgUp at spread 1's symbol, else kOn.
void ImportPikFiles(InputData& d, StepStatus& status);

// The spread box: frame at rows top..top + 2, columns 32..48, the header
// and the spread number on its middle row.
void DrawSpreadBox(InputData& d, int top);

}  // namespace zel::input
