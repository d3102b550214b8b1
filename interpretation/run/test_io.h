// Test stand-ins for the run's outside world: a console that answers from
// a script and keeps a transcript of the screen, a clock that always shows
// one time, and files held in memory. TestRun wires them to a fresh model.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interpretation/run/model.h"

namespace zel {

// Answers come from a script, one per line ("a\nb\n" gives "a", "b"; a CR
// before a line end is dropped); when the script is used up, input ends.
// The transcript holds every screen write, and each answer echoed with a
// newline as a terminal shows it.
class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::string script = "") : script_(std::move(script)) {}
  void Write(std::string_view text) override { transcript_ += text; }
  bool ReadLine(std::string& line) override;

  void AddAnswers(std::string_view more) { script_ += more; }
  const std::string& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  bool Exhausted() const { return pos_ >= script_.size(); }
  int AnswersRead() const { return answers_; }

 private:
  std::string script_;
  std::size_t pos_ = 0;
  std::string transcript_;
  int answers_ = 0;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(RunDateTime now = {1991, 3, 7, 9, 5}) : now_(now) {}
  RunDateTime Now() override { return now_; }
  void Set(RunDateTime now) { now_ = now; }

 private:
  RunDateTime now_;
};

// Named files in memory. Data files are added by the test; printer files
// are captured as byte strings. A name that exists (file, directory or
// printer file) is never created again.
class MemoryFileSystem : public FileSystem {
 public:
  void AddFile(const std::string& name, std::string contents) { files_[name] = std::move(contents); }
  void AddDirectory(const std::string& name) { directories_[name] = true; }
  // When set, every write to a printer file created later fails.
  void FailPrinterWrites(bool fail) { failWrites_ = fail; }

  OpenResult ReadWholeFile(const std::string& name, std::string& contents,
                           std::uintmax_t& size) override;
  OpenResult CreatePrinterFile(const std::string& name,
                               std::unique_ptr<PrinterSink>& sink) override;

  bool HasPrinterFile(const std::string& name) const { return printers_.count(name) != 0; }
  // Bytes written to the printer file so far ("" when there is none).
  std::string PrinterBytes(const std::string& name) const;
  bool PrinterClosed(const std::string& name) const;
  // The printer-file names in the order they were created.
  const std::vector<std::string>& PrinterNames() const { return printerOrder_; }
  // A data file's current contents ("" when there is none).
  std::string FileBytes(const std::string& name) const;

  struct PrinterFile {
    std::string bytes;
    bool closed = false;
    bool failWrites = false;
  };

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, bool> directories_;
  std::map<std::string, std::shared_ptr<PrinterFile>> printers_;
  std::vector<std::string> printerOrder_;
  bool failWrites_ = false;
};

// A printer file kept in a string owned by the test, for stages driven
// directly with m.io.printer set to it.
class CapturedPrinter : public PrinterSink {
 public:
  explicit CapturedPrinter(std::string& out) : out_(out) {}
  bool Append(std::string_view bytes) override {
    out_ += bytes;
    return true;
  }
  bool Close() override { return true; }

 private:
  std::string& out_;
};

// The lines of a text, each without its line end `end` (CR LF for printer
// and data files, LF for the screen transcript); a last line without an
// end is kept, an empty text has no lines.
std::vector<std::string> SplitLines(const std::string& text, std::string_view end = "\r\n");

// The lines joined, each followed by `end`.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n");

// A model wired to the stand-ins above, cleared by InitProblem. Command-line
// arguments (for a blank printer-file name) are set with SetArgs.
struct TestRun {
  explicit TestRun(std::string script = "");
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  Model& m() { return *model; }
  void SetArgs(std::vector<std::string> args);  // args[0] is the program name

  ScriptedConsole console;
  FixedClock clock;
  MemoryFileSystem files;
  std::unique_ptr<Model> model;

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

}  // namespace zel
