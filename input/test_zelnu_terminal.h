// The real zelnu in a tmux terminal: the answers that lead it through one
// plain spread, shared by the terminal tests that need a data set typed.
#pragma once

#include "interactive/testing/test_tmux_session.h"

namespace zel::test {

// From the spread-symbol question to the ruler, its SPs typed: spread A of
// 24 geophones 20 ft apart (the defaults) at elevation 100, SP A at its
// left end and SP C at its right; whether every question showed. The
// ruler is left for the test to end with Esc.
bool TypePlainSpreadUpToRuler(const TmuxSession& tmux);

// From the spread-symbol question to the arrival-time table: spread A of
// 24 geophones 20 ft apart (the defaults) at elevation 100, SP A at its
// left end and SP C 5 ft right of geophone 24; whether every question
// showed. The time table is left for the test to fill.
bool TypePlainSpreadUpToTimes(const TmuxSession& tmux);

}  // namespace zel::test
