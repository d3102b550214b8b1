// The real PC: the program runs in the terminal it was started in (ncursesw),
// with the emulated adapter ZEL_DISPLAY names, the system clock, the console
// tone generator or the terminal bell, and C: = /.
#pragma once

#include <functional>
#include <memory>

#include "platform/machine.h"

namespace zel::pc {

// Checks ZEL_DISPLAY, ZEL_GRAPHICS, that standard input and output are a
// terminal of at least 80 x 25; on failure prints one line to standard
// error and returns 1 with the terminal untouched. Otherwise asks the
// terminal whether it has sixel graphics (unless ZEL_GRAPHICS chose),
// installs the machine, runs `program` and returns its status. The terminal
// is restored on every way out: return, exception, exit(), the fatal
// signals; the last screen stays on the terminal after a normal end.
// SIGTERM, SIGHUP, SIGINT and a closed standard input end the program at
// its next key read: a line on standard error says why, and the status is
// 128 + the signal (1 for the input). A terminal made smaller than 80 x 25
// shows why until it is large enough again.
int RunInTerminal(const std::function<int()>& program);

// The presenter RunInTerminal uses: page 0 through ncurses onto the screen
// newterm made current (colours started), the cursor shape written to
// shapeFd. For timing the screen on a terminal of one's own.
std::unique_ptr<Presenter> MakeCursesPresenter(int shapeFd);

}  // namespace zel::pc
