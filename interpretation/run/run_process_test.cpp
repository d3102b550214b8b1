// The built program as a terminal session treats it: a screen reader that
// stops early, Ctrl-C at a pause, a file-size limit, standard output
// closed, a printer-file name too long. After each, the printer file holds
// every report line written before the event, and nothing else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/run/test_io.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The report without its run date and time, which follow the clock.
std::string WithoutRunDate(std::string report) {
  const std::string label = "RUN DATE AND TIME:";
  const auto at = report.find(label);
  if (at != std::string::npos) {
    const auto end = report.find("\r\n", at);
    report.erase(at + label.size(), end - at - label.size());
  }
  return report;
}

// How the program's standard streams are set up.
struct Session {
  std::string answers;          // written to its standard input
  bool keepInputOpen = false;   // the keyboard stays open after the answers
  bool closeOutput = false;     // standard output (and error) closed at start
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

// One run of the program in a directory of its own, the screen read
// through a pipe.
class Program {
 public:
  Program(const fs::path& dir, const Session& session) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    // A small pipe, so that a reader that stops early is noticed at once.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
      if (session.closeOutput) {
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
      }
      signal(SIGPIPE, SIG_DFL);
      signal(SIGINT, SIG_DFL);
      const rlimit limit{session.fileSizeLimit, session.fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      alarm(60);  // a program that hangs is ended
      execl(ZEL_ZELMO_BINARY, ZEL_ZELMO_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    screen_ = out[0];
    keyboard_ = in[1];
    const std::string& a = session.answers;
    if (write(keyboard_, a.data(), a.size()) != static_cast<ssize_t>(a.size()))
      throw std::runtime_error("answers not written");
    if (!session.keepInputOpen) CloseKeyboard();
  }
  ~Program() {
    CloseKeyboard();
    CloseScreen();
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }

  // Reads the screen until it holds `text` (true) or the screen ends.
  bool ReadUntil(const std::string& text) {
    while (shown_.find(text) == std::string::npos)
      if (!ReadSome()) return false;
    return true;
  }
  // Reads the screen to its end.
  void ReadAll() {
    while (ReadSome()) {
    }
  }
  // Reads until the screen holds `lines` line ends, then stops reading.
  void ReadLinesAndStop(std::size_t lines) {
    while (LinesShown() < lines && ReadSome()) {
    }
    CloseScreen();
  }
  std::size_t LinesShown() const {
    std::size_t n = 0;
    for (char c : shown_) n += c == '\n';
    return n;
  }
  const std::string& Shown() const { return shown_; }
  void Signal(int sig) { kill(pid_, sig); }

  // The wait status of the ended program.
  int Wait() {
    if (pid_ <= 0) return status_;
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status_;
  }

 private:
  bool ReadSome() {
    if (screen_ < 0) return false;
    pollfd p{screen_, POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0) return false;  // 20 s without a word: give up
    char chunk[4096];
    const ssize_t n = read(screen_, chunk, sizeof chunk);
    if (n <= 0) return false;
    shown_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  void CloseKeyboard() {
    if (keyboard_ >= 0) close(keyboard_);
    keyboard_ = -1;
  }
  void CloseScreen() {
    if (screen_ >= 0) close(screen_);
    screen_ = -1;
  }

  pid_t pid_ = -1;
  int status_ = 0;
  int screen_ = -1, keyboard_ = -1;
  std::string shown_;
};

// A fresh directory holding one example survey for each run.
class ProgramSession : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zelmo-session-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path NewDirectory(const std::string& example) {
    const fs::path dir = root_ / std::to_string(++dirs_);
    fs::create_directory(dir);
    fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / example, dir / example);
    return dir;
  }

  // The printer file of the same dialogue, run to its end undisturbed.
  std::string Reference(const std::string& example, const std::string& answers,
                        const std::string& printerName) {
    const fs::path dir = NewDirectory(example);
    Program program(dir, Session{answers});
    program.ReadAll();
    EXPECT_EQ(program.Wait(), 0) << program.Shown();
    return WithoutRunDate(Slurp(dir / printerName));
  }

  // The printer file of an interrupted run: a prefix of the full report
  // that ends at a line end, and that holds the printer copy of every
  // report line the screen showed before the interruption.
  static void ExpectEveryLineBefore(const std::string& printer, const std::string& reference,
                                    const std::string& screen) {
    const std::string kept = WithoutRunDate(printer);
    ASSERT_FALSE(kept.empty());
    ASSERT_LE(kept.size(), reference.size());
    EXPECT_EQ(reference.compare(0, kept.size(), kept), 0) << "not a prefix of the full report";
    EXPECT_EQ(kept.substr(kept.size() - 2), "\r\n") << "ends inside a line";
    std::size_t from = 0, needed = 0;
    for (const std::string& line : SplitLines(screen, "\n")) {
      if (line.size() < 20) continue;  // short lines recur everywhere
      const auto at = reference.find("\r\n " + line + "\r\n", from);
      if (at == std::string::npos) continue;  // a prompt, or a screen-only line
      from = at + 1;
      needed = at + line.size() + 5;
    }
    EXPECT_GT(needed, 0u);
    EXPECT_GE(kept.size(), needed) << "a line shown on the screen is missing from the printer file";
  }

  fs::path root_;
  int dirs_ = 0;
};

// Enter for every question after the dialogue, and the blank name that ends.
std::string Defaults(int n) { return std::string(static_cast<std::size_t>(n), '\n'); }

// `zelmo < answers | head -200`: the screen's reader stops after 200
// lines; the run ends by the broken pipe, its report so far kept.
TEST_F(ProgramSession, ScreenReaderThatStopsEarly) {
  const std::string answers = "largest.dat\nc\nb\nlargest.prt\nn\n" + Defaults(40);
  const std::string reference = Reference("largest.dat", answers, "largest.prt");
  const fs::path dir = NewDirectory("largest.dat");
  Program program(dir, Session{answers});
  program.ReadLinesAndStop(200);
  const int status = program.Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGPIPE);
  const std::string printer = Slurp(dir / "largest.prt");
  EXPECT_LT(printer.size(), reference.size());
  ExpectEveryLineBefore(printer, reference, program.Shown());
}

// Ctrl-C while the screen waits at a pause: the run ends by the signal,
// and the printer file holds the report up to the pause.
TEST_F(ProgramSession, CtrlCAtAPause) {
  const std::string dialogue = "flat2.dat\nc\nb\nflat2.prt\ny\n\n\n";
  const std::string reference =
      Reference("flat2.dat", "flat2.dat\nc\nb\nflat2.prt\nn\n" + Defaults(20), "flat2.prt");
  const fs::path dir = NewDirectory("flat2.dat");
  Session session{dialogue};
  session.keepInputOpen = true;
  Program program(dir, session);
  ASSERT_TRUE(program.ReadUntil("Press Enter to continue.")) << program.Shown();
  program.Signal(SIGINT);
  program.ReadAll();
  const int status = program.Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  const std::string printer = Slurp(dir / "flat2.prt");
  ExpectEveryLineBefore(printer, reference, program.Shown());
  // The screen paused after geophone 9's row: the report ends there.
  const std::string lastRow = "   9   100.0     80.0       .0     66.0 2   25.0 1   35.0 1\r\n";
  ASSERT_GE(printer.size(), lastRow.size());
  EXPECT_EQ(printer.substr(printer.size() - lastRow.size()), lastRow);
}

// A file-size limit below the report's size: the write fails and is said,
// the run goes on to its end, and ends with status 1; the file holds the
// report up to the limit.
TEST_F(ProgramSession, FileSizeLimit) {
  const std::string answers = "flat2.dat\nc\np\nflat2.prt\n" + Defaults(20);
  const std::string reference = Reference("flat2.dat", answers, "flat2.prt");
  constexpr rlim_t kLimit = 10000;
  ASSERT_GT(reference.size(), kLimit);
  const fs::path dir = NewDirectory("flat2.dat");
  Session session{answers};
  session.fileSizeLimit = kLimit;
  Program program(dir, session);
  program.ReadAll();
  const int status = program.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(program.Shown().find("Error writing the printer file flat2.prt (File too large) - its "
                                 "report is incomplete."),
            std::string::npos)
      << program.Shown();
  EXPECT_NE(program.Shown().find("Stop - Program terminated."), std::string::npos);
  const std::string printer = Slurp(dir / "flat2.prt");
  EXPECT_EQ(printer.size(), kLimit);
  const std::string kept = WithoutRunDate(printer);
  EXPECT_EQ(reference.compare(0, kept.size(), kept), 0);
}

// Standard output and error closed by the caller: the screen text goes
// nowhere, and the printer file is the report, whole and alone.
TEST_F(ProgramSession, ClosedStandardOutput) {
  const std::string answers = "flat2.dat\nc\np\nflat2.prt\n" + Defaults(20);
  const std::string reference = Reference("flat2.dat", answers, "flat2.prt");
  const fs::path dir = NewDirectory("flat2.dat");
  Session session{answers};
  session.closeOutput = true;
  Program program(dir, session);
  program.ReadAll();
  const int status = program.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(WithoutRunDate(Slurp(dir / "flat2.prt")), reference);
}

// A printer-file name of 43 characters is refused whole and asked again:
// no file under its first 32 characters appears, and the next name gets
// the whole report.
TEST_F(ProgramSession, LongPrinterFileNameRefused) {
  const std::string longName = "survey-report-of-the-flat-line-of-march.prt";
  ASSERT_EQ(longName.size(), 43u);
  const std::string answers = "flat2.dat\nc\np\n" + longName + "\nflat2.prt\n" + Defaults(20);
  const std::string reference =
      Reference("flat2.dat", "flat2.dat\nc\np\nflat2.prt\n" + Defaults(20), "flat2.prt");
  const fs::path dir = NewDirectory("flat2.dat");
  Program program(dir, Session{answers});
  program.ReadAll();
  const int status = program.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(program.Shown().find("The name typed has 43 characters; a file name may have 32 at most."
                                 " Please try again."),
            std::string::npos)
      << program.Shown();
  EXPECT_FALSE(fs::exists(dir / longName.substr(0, 32)));
  EXPECT_FALSE(fs::exists(dir / longName));
  EXPECT_EQ(WithoutRunDate(Slurp(dir / "flat2.prt")), reference);
}

}  // namespace
}  // namespace zel
