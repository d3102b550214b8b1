// The interpretation program: the run on the terminal, the system clock and
// the files of the working directory.
#include <cstdio>
#include <memory>

#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/terminal_io.h"

int main(int argc, char** argv) {
  zel::PrepareProcess();
  zel::TerminalConsole console;
  zel::SystemClock clock;
  zel::PosixFileSystem files;
  auto m = std::make_unique<zel::Model>();
  m->io.console = &console;
  m->io.clock = &clock;
  m->io.files = &files;
  m->io.argc = argc;
  m->io.argv = argv;
  m->io.nextArg = 1;
  int status = 0;
  try {
    status = zel::MainProgram(*m);
  } catch (const zel::RunAbort& abort) {
    // MainProgram ends its own aborts; this catches one raised while it
    // was already ending the run.
    zel::WriteScreenLineWhole(*m, abort.what());
    zel::ClosePrinterFile(*m);
    status = abort.status;
  }
  std::fflush(stdout);
  return status;
}
