// The last step of each spread: the table of arrival times for SPs placed
// by hand, the offer of an extra geophone for each moved end geophone, the
// spread review table, and the T-D plot of the spread.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// The four stages for spread SpreadIndex.
void EnterArrivalTimes(InputData& d);

// The table of times, typed SP by SP; ends on Esc once every SP has two
// times above 0. SPs without decimals take the spread's largest, at most 2
// (so a typed time of up to 999.99 ms fits its cell).
void EnterTimeTable(InputData& d);

// The offer of an extra geophone for the left, right or both end geophones.
void OfferEndGeophones(InputData& d);

}  // namespace zel::input
