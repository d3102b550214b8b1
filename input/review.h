// The review of the new data set before it is written: title, problem
// control, overrides and every spread's SPs, geophones and arrivals as one
// scrollable table, the values as the writer will write them.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// Builds the table into GeoLines (colours in GeoLineKind) and scrolls it
// until Esc. The title is shown trimmed and kept as typed.
void ReviewData(InputData& d);

// The table's lines and their colours, as ReviewData builds them; returns
// the number of lines.
int BuildReviewLines(InputData& d);

}  // namespace zel::input
