// The program's real outside world: the terminal on standard input and
// output, the system clock, and files of the POSIX file system.
#pragma once

#include "interpretation/run/run_io.h"

namespace zel {

// Screen text to standard output (flushed whenever a line is left open, so
// a prompt shows before its answer is read); answers from standard input,
// one line each, without the line end and without a CR before it. Answers
// that do not come from a terminal are echoed, as a terminal shows them.
class TerminalConsole : public Console {
 public:
  void Write(std::string_view text) override;
  bool ReadLine(std::string& line) override;

 private:
  bool echoChecked_ = false;
  bool echoAnswers_ = false;
};

// Local date and time, to the minute.
class SystemClock : public Clock {
 public:
  RunDateTime Now() override;
};

// Readies the process for a run: any of standard input, output and error
// that is closed is opened on /dev/null; a file-size limit makes a write
// fail instead of ending the run; Ctrl-C, kill, hang-up and a closed pipe
// write out the open printer file, close it, and then end the program as
// the signal does.
void PrepareProcess();

// Data files are read whole (up to kLargestDataFile bytes), and only
// regular files: a directory, FIFO or device is refused without blocking
// on it. Printer files are created new and never replace an existing
// file; the run flushes them before it reads each answer.
class PosixFileSystem : public FileSystem {
 public:
  OpenResult ReadWholeFile(const std::string& name, std::string& contents,
                           std::uintmax_t& size) override;
  OpenResult CreatePrinterFile(const std::string& name,
                               std::unique_ptr<PrinterSink>& sink) override;
};

}  // namespace zel
