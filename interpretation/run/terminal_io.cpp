// Terminal, clock and POSIX files for the program.
#include "interpretation/run/terminal_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace zel {
namespace {

// Printer-file bytes are collected up to this size before they are written:
// a quarter megabyte a write lets the file system take the report in large
// pieces, which costs it less per byte than 64 kB writes.
constexpr std::size_t kPrinterBufferBytes = 1 << 18;
constexpr std::size_t kReadChunkBytes = 1 << 16;
constexpr mode_t kNewFileMode = 0666;

// The signals that end a run from outside: Ctrl-C, kill, a closed terminal,
// a closed pipe behind the screen.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Holds the ending signals off while a printer file's buffer and
// descriptor change, so that a signal sees them whole.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kEndingSignals) sigaddset(&held, sig);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

class FilePrinterSink;
// The printer file open now, for the signal handler to save.
std::atomic<FilePrinterSink*> gOpenPrinter{nullptr};

// A printer file written through a fixed buffer. A line is counted in the
// buffer only once it is copied in whole, so a signal that ends the run
// writes out every line appended before it, and no part of a later one.
class FilePrinterSink : public PrinterSink {
 public:
  explicit FilePrinterSink(int fd) : fd_(fd) { gOpenPrinter.store(this); }
  ~FilePrinterSink() override { Close(); }

  bool Append(std::string_view bytes) override {
    if (fd_ < 0 || failed_) return false;
    if (bytes.size() > kPrinterBufferBytes - used_.load(std::memory_order_relaxed)) Flush();
    if (failed_) return false;
    if (bytes.size() > kPrinterBufferBytes) {
      EndingSignalsHeld held;
      Write(bytes.data(), bytes.size());
      return !failed_;
    }
    // Only this thread and its signal handler touch the count: a release
    // store (a plain store, no locked instruction) keeps the line's bytes
    // ahead of the count that takes them in.
    const std::size_t used = used_.load(std::memory_order_relaxed);
    std::memcpy(buffer_ + used, bytes.data(), bytes.size());
    used_.store(used + bytes.size(), std::memory_order_release);
    return true;
  }

  bool Flush() override {
    if (fd_ < 0 || failed_) return !failed_;
    EndingSignalsHeld held;
    Write(buffer_, used_.load());
    used_.store(0);
    return !failed_;
  }

  bool Close() override {
    if (fd_ < 0) return !failed_;
    Flush();
    EndingSignalsHeld held;
    gOpenPrinter.store(nullptr);
    if (::close(fd_) != 0 && !failed_) {
      failed_ = true;
      error_ = errno;
    }
    fd_ = -1;
    return !failed_;
  }

  std::string Failure() const override { return error_ != 0 ? std::strerror(error_) : ""; }

  // From the signal handler: the buffered lines into the file, and the file
  // closed. Only calls that are safe in a handler.
  void SaveOnSignal() {
    if (fd_ < 0) return;
    if (!failed_) WriteAll(fd_, buffer_, used_.load(std::memory_order_acquire));
    ::close(fd_);
    fd_ = -1;
  }

 private:
  void Write(const char* bytes, std::size_t size) {
    if (!WriteAll(fd_, bytes, size)) {
      failed_ = true;
      error_ = errno;
    }
  }

  int fd_;
  bool failed_ = false;
  int error_ = 0;
  std::atomic<std::size_t> used_{0};
  char buffer_[kPrinterBufferBytes];
};

static_assert(std::atomic<std::size_t>::is_always_lock_free);
static_assert(std::atomic<FilePrinterSink*>::is_always_lock_free);

// Saves the open printer file, then ends the program as the signal would
// have ended it.
extern "C" void EndOnSignal(int sig) {
  const int savedErrno = errno;
  if (FilePrinterSink* open = gOpenPrinter.exchange(nullptr)) open->SaveOnSignal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  sigset_t pending;
  sigemptyset(&pending);
  sigaddset(&pending, sig);
  pthread_sigmask(SIG_UNBLOCK, &pending, nullptr);
  errno = savedErrno;  // not reached: the signal's default action ends the run
}

}  // namespace

void PrepareProcess() {
  // A standard descriptor closed by the caller would otherwise be taken by
  // the printer file, and screen text would be written into the report.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
  // Beyond a file-size limit a write then fails and is reported, instead of
  // the run ending without a word.
  ::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kEndingSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kEndingSignals) {
    struct sigaction previous {};
    // A signal the caller has us ignore (nohup, a background job) stays ignored.
    if (::sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
}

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
                                                      std::string& contents,
                                                      std::uintmax_t& size) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return errno == ENOENT ? OpenResult::kMissing : OpenResult::kFailed;
  if (!S_ISREG(info.st_mode)) return OpenResult::kNotRegularFile;
  size = static_cast<std::uintmax_t>(info.st_size);
  if (size > kLargestDataFile) return OpenResult::kTooLarge;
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
    if (text.size() > kLargestDataFile) {  // the file grew after it was looked at
      ::close(fd);
      size = text.size();
      return OpenResult::kTooLarge;
    }
  }
  ::close(fd);
  size = text.size();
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
