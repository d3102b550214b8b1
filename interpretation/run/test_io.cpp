// Test stand-ins for the console, the clock and the file system.
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

// Shares the PrinterFile record with the file system, so a test can still read the bytes and the
// closed flag after the run has destroyed its sink.
class MemoryPrinterSink : public PrinterSink {
 public:
  explicit MemoryPrinterSink(std::shared_ptr<MemoryFileSystem::PrinterFile> file)
      : file_(std::move(file)) {}
  bool Append(std::string_view bytes) override {
    if (file_->failWrites || file_->closed) return false;
    file_->bytes += bytes;
    return true;
  }
  bool Close() override {
    // Marked closed even when writes fail, so a test can tell a close that reported failure from
    // one that never happened.
    file_->closed = true;
    return !file_->failWrites;
  }

 private:
  std::shared_ptr<MemoryFileSystem::PrinterFile> file_;
};

}  // namespace

bool ScriptedConsole::ReadLine(std::string& line) {
  line.clear();
  // False means the script is used up; a blank line in it is still an answer, returning true with
  // an empty string. With "a\nb", the first read moves pos_ to 2, the second takes "b" without a
  // line end and moves it to 3, and the third returns false.
  if (pos_ >= script_.size()) return false;
  const std::size_t end = script_.find('\n', pos_);
  const std::size_t stop = end == std::string::npos ? script_.size() : end;
  line = script_.substr(pos_, stop - pos_);
  pos_ = end == std::string::npos ? script_.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  transcript_ += line;
  transcript_ += '\n';
  ++answers_;
  return true;
}

FileSystem::OpenResult MemoryFileSystem::ReadWholeFile(const std::string& name,
                                                       std::string& contents,
                                                       std::uintmax_t& size) {
  if (directories_.count(name) != 0) return OpenResult::kNotRegularFile;
  const auto it = files_.find(name);
  if (it != files_.end()) {
    size = it->second.size();
    // Contents stay untouched on refusal while size is already set, as in the POSIX reader.
    if (size > kLargestDataFile) return OpenResult::kTooLarge;
    contents = it->second;
    return OpenResult::kOk;
  }
  const auto printer = printers_.find(name);
  if (printer != printers_.end()) {
    contents = printer->second->bytes;
    return OpenResult::kOk;
  }
  return OpenResult::kMissing;
}

FileSystem::OpenResult MemoryFileSystem::CreatePrinterFile(const std::string& name,
                                                           std::unique_ptr<PrinterSink>& sink) {
  if (name.empty()) return OpenResult::kFailed;
  // Plays the part of O_EXCL: a name stays taken once used, even after its printer file is closed.
  if (files_.count(name) != 0 || directories_.count(name) != 0 || printers_.count(name) != 0)
    return OpenResult::kExists;
  auto file = std::make_shared<PrinterFile>();
  // Copied at creation, so a later FailPrinterWrites call does not change files that already
  // exist.
  file->failWrites = failWrites_;
  printers_[name] = file;
  printerOrder_.push_back(name);
  sink = std::make_unique<MemoryPrinterSink>(file);
  return OpenResult::kOk;
}

std::string MemoryFileSystem::PrinterBytes(const std::string& name) const {
  const auto it = printers_.find(name);
  return it == printers_.end() ? std::string() : it->second->bytes;
}

bool MemoryFileSystem::PrinterClosed(const std::string& name) const {
  const auto it = printers_.find(name);
  return it != printers_.end() && it->second->closed;
}

std::string MemoryFileSystem::FileBytes(const std::string& name) const {
  const auto it = files_.find(name);
  return it == files_.end() ? std::string() : it->second;
}

TestRun::TestRun(std::string script)
    : console(std::move(script)), model(std::make_unique<Model>()) {
  // The model keeps pointers to members of this very object, which is why a TestRun cannot be
  // copied.
  model->io.console = &console;
  model->io.clock = &clock;
  model->io.files = &files;
  InitProblem(*model);
  SetArgs({"zelmo"});
}

void TestRun::SetArgs(std::vector<std::string> args) {
  args_ = std::move(args);
  argv_.clear();
  // The pointers refer to the strings held in args_, so they are rebuilt whenever args_ is
  // replaced. For {"zelmo", "OUT.PRN"}, argv_ holds two pointers and a closing null, argc is 2,
  // and nextArg 1 selects "OUT.PRN".
  for (auto& a : args_) argv_.push_back(a.data());
  argv_.push_back(nullptr);
  model->io.argc = static_cast<int>(args_.size());
  model->io.argv = argv_.data();
  model->io.nextArg = 1;
}

// The line end must not be empty, or the search would match at the same position forever.
std::vector<std::string> SplitLines(const std::string& text, std::string_view end) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (std::size_t next; (next = text.find(end, pos)) != std::string::npos; pos = next + end.size())
    lines.push_back(text.substr(pos, next - pos));
  // Keeps an unfinished last line: "a\r\nb" gives "a" and "b", while "a\r\n" leaves pos at the end
  // and adds no empty line.
  if (pos < text.size()) lines.push_back(text.substr(pos));
  return lines;
}

// Undoes SplitLines only for text that finishes with a line end: "a\r\nb" comes back as
// "a\r\nb\r\n".
std::string JoinLines(const std::vector<std::string>& lines, std::string_view end) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += end;
  }
  return text;
}

}  // namespace zel
