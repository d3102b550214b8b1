// Terminal, clock and POSIX files for the program.
#include "interpretation/run/terminal_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

namespace zel {
namespace {

// Printer-file bytes are collected up to this size before they are written.
constexpr std::size_t kPrinterBufferBytes = 1 << 16;
constexpr std::size_t kReadChunkBytes = 1 << 16;
constexpr mode_t kNewFileMode = 0666;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class FilePrinterSink : public PrinterSink {
 public:
  explicit FilePrinterSink(int fd) : fd_(fd) {}
  ~FilePrinterSink() override { Close(); }

  bool Append(std::string_view bytes) override {
    if (fd_ < 0 || failed_) return false;
    buffer_ += bytes;
    if (buffer_.size() >= kPrinterBufferBytes) Flush();
    return !failed_;
  }

  bool Close() override {
    if (fd_ < 0) return !failed_;
    Flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    return !failed_;
  }

 private:
  void Flush() {
    if (!WriteAll(fd_, buffer_)) failed_ = true;
    buffer_.clear();
  }

  int fd_;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace

void TerminalConsole::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (text.empty() || text.back() != '\n') std::fflush(stdout);
}

bool TerminalConsole::ReadLine(std::string& line) {
  std::fflush(stdout);
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Answers from a file or pipe are not echoed by a terminal: show them as
  // it would, so that the screen reads the same either way.
  if (!echoChecked_) {
    echoAnswers_ = ::isatty(STDIN_FILENO) == 0;
    echoChecked_ = true;
  }
  if (echoAnswers_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  return true;
}

RunDateTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

FileSystem::OpenResult PosixFileSystem::ReadWholeFile(const std::string& name,
                                                      std::string& contents) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return errno == ENOENT ? OpenResult::kMissing : OpenResult::kFailed;
  if (!S_ISREG(info.st_mode)) return OpenResult::kNotRegularFile;
  // Non-blocking, so that a name swapped for a FIFO meanwhile cannot hang.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? OpenResult::kMissing : OpenResult::kFailed;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return OpenResult::kNotRegularFile;
  }
  std::string text;
  char chunk[kReadChunkBytes];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return OpenResult::kFailed;
    }
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  contents = std::move(text);
  return OpenResult::kOk;
}

FileSystem::OpenResult PosixFileSystem::CreatePrinterFile(const std::string& name,
                                                          std::unique_ptr<PrinterSink>& sink) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return errno == EEXIST ? OpenResult::kExists : OpenResult::kFailed;
  sink = std::make_unique<FilePrinterSink>(fd);
  return OpenResult::kOk;
}

}  // namespace zel
