// The shotpoint placement ruler: imported SPs placed from their X-Locs, SPs
// added by hand at their relative positions, then numbered left to right.
#pragma once

#include "input/input_data.h"

namespace zel::input {

void PlaceShotpoints(InputData& d);

// The reference geophone and side of ruler position p on a spread of n
// geophones.
int ReferenceGeophone(int p, int n);
bool RightSide(int p, int n);

}  // namespace zel::input
