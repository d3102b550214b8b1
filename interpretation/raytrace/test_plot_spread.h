// Test set-up shared by the printer-plot and result-table tests: one small
// spread filled directly into the model, as the depth stages leave it.
#pragma once

#include "interpretation/run/test_io.h"

namespace zel::testing {

// One spread 'A' of 12 geophones with SP 'a' (left end SP) and SP 'b'
// (right end SP), a blank title; the printer file `printerFile` opened
// when `printer` is set, the screen tables on or off.
void OneSpreadTwoSps(TestRun& run, const char* printerFile, bool printer, bool screen);

// The flat two-layer section of that spread: geophones 10 ft apart at
// X 0..110 and SPs at X 0 and 110 on ground at 230 ft, boundary 1 at 200 ft
// below all of them, shots at `shotElev` (ft).
void FlatTwoLayerSection(Model& m, real shotElev);

}  // namespace zel::testing
