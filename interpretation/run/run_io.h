// The run's outside world: the console (screen text out, answer lines in),
// the clock (date and time of each problem) and the printer file.
// Real terminals and files sit behind these interfaces in the program;
// tests put a scripted console, a fixed clock and an in-memory file there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datafile/data_file.h"
#include "interpretation/run/report_format.h"

namespace zel {

class Console {
 public:
  virtual ~Console() = default;
  // Writes text to the screen as it stands (line ends included).
  virtual void Write(std::string_view text) = 0;
  // Reads one answer line without its line end (a CR before it is dropped).
  // Returns false at end of input.
  virtual bool ReadLine(std::string& line) = 0;
};

struct RunDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual RunDateTime Now() = 0;
};

// Destination of the printer file's bytes.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // Appends bytes; returns false when the write failed.
  virtual bool Append(std::string_view bytes) = 0;
  // Puts every byte appended so far into the file; false when that failed.
  virtual bool Flush() { return true; }
  // Flushes and closes; returns false when that failed.
  virtual bool Close() = 0;
  // Why the last write failed, in words ("" when unknown).
  virtual std::string Failure() const { return ""; }
};

// Opens files for the run: data files to read, printer files to create.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  enum class OpenResult { kOk, kMissing, kNotRegularFile, kExists, kFailed, kTooLarge };
  // Reads a whole data file; a directory, FIFO or device is kNotRegularFile,
  // a file of more than kLargestDataFile bytes kTooLarge (its size, as far
  // as it was read, in `size`).
  virtual OpenResult ReadWholeFile(const std::string& name, std::string& contents,
                                   std::uintmax_t& size) = 0;
  // Creates a new printer file; never replaces an existing one (kExists).
  virtual OpenResult CreatePrinterFile(const std::string& name,
                                       std::unique_ptr<PrinterSink>& sink) = 0;
};

// The largest data file read: the suite's limit. A larger file is no data
// file, and reading it into memory would only exhaust the machine.
inline constexpr std::uintmax_t kLargestDataFile = datafile::kLargestDataFile;

// Ends the run: an input error (status 1) or end of console input.
// Thrown by the dialogue and the data-file reader, caught by the main program.
struct RunAbort : std::runtime_error {
  RunAbort(int status_, const std::string& message)
      : std::runtime_error(message), status(status_) {}
  int status;
};

struct RunIo {
  Console* console = nullptr;
  Clock* clock = nullptr;
  FileSystem* files = nullptr;
  std::unique_ptr<PrinterSink> printer;  // open while PrinterOn is set
  int argc = 0;                          // command line, for a blank printer-file name
  char** argv = nullptr;
  int nextArg = 1;
  bool printerWriteFailed = false;  // the open printer file lost a write
  bool anyPrinterIncomplete = false;  // some printer file of the run lost one: the run ends 1
  std::string lineScratch;  // the report writers' line with its line end, storage reused
  ReportLine composedLine;  // a report line composed field by field, storage reused
};

}  // namespace zel
