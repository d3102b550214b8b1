// How both interactive programs end a run: the good-bye page and the return
// to the shell.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// The good-bye box with its farewells, and the good-bye tune (sounded to its
// end) when SoundMode is 1.
void SayGoodbye(SharedItems& d, const std::string& programName);

// The start directory made current again, rows 14-25 blanked and the
// "RETURNED TO DOS" line; what the program then hands back to the shell:
// 0 for a normal end, kAbnormalStop after a fatal start-up failure in
// brief running (the status then becomes 0).
inline constexpr int kAbnormalStop = 2;
int ReturnToDos(SharedItems& d, SetupStatus& status);

}  // namespace zel::interactive
