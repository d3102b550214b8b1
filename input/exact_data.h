// The exact shotpoint data: each SP's distance from its reference geophone,
// surface elevation, Y-offset, shot depth, uphole and fudge time; then the
// X-Locs of the spread, the order check and the end SPs.
#pragma once

#include "input/input_data.h"

namespace zel::input {

void EnterExactShotpointData(InputData& d);

// The default surface elevation of every SP from its geophones.
void DefaultSpElevations(InputData& d);

// X-Locs of the geophones from the spacings and of the SPs from their
// distances; gives the first SP k (from 2) left of SP k - 1, or 0.
int ComputeXLocs(InputData& d);

// LeftEndSp and RightEndSp of the spread.
void MarkEndShotpoints(InputData& d);

// The largest Dist SP k may have: its gap's spacing between two geophones,
// 99999 beyond the ends of the spread.
real DistLimit(const InputData& d, int k);

}  // namespace zel::input
