// The terminal backend in a real terminal (tmux): the screen shown, keys
// decoded, the terminal put back and the last screen kept; refusals on a
// small terminal and without one.
#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "platform/machine.h"

namespace zel::pc {
namespace {

// Run by the tests below inside tmux (ZEL_TERMINAL_PROBE set): a box, then
// every key read is shown as its three codes until Esc.
TEST(TerminalProbe, Run) {
  if (!std::getenv("ZEL_TERMINAL_PROBE")) GTEST_SKIP() << "runs only inside the tmux tests";
  int status = RunInTerminal([] {
    // The test that sends a signal learns the process from this file.
    if (const char* pidFile = std::getenv("ZEL_TERMINAL_PROBE_PID")) {
      std::ofstream(pidFile) << getpid() << "\n";
    }
    Machine& pc = Current();
    pc.video.ClearPage(0, 0x1F);
    pc.video.PutText(0, 2, 3, Cp437FromUtf8("╔═══╗ ±≥≤ ►◄↑↓→← ☺"), 0x1E);
    int row = 4;
    for (;;) {
      Key k = pc.ReadKey();
      char line[40];
      std::snprintf(line, sizeof line, "key %3d %02X %d", k.ch, k.scan, k.shift);
      pc.video.PutText(0, row++, 3, line, 0x1F);
      if (k == keys::Esc) break;
      if (k.ch == 'g') {  // a graphics frame shown until the next key
        pc.SetGraphicsMode(12);
        graphics::Framebuffer fb = *graphics::MakeFramebuffer(12);
        graphics::DrawLine(fb, 0, 0, 639, 479, 14);
        pc.PresentGraphics(fb);
        pc.ReadKey();
        pc.SetTextMode();
      }
    }
    pc.video.PutText(0, 24, 3, "GOOD-BYE", 0x1F);
    return 7;
  });
  std::exit(status);
}

std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), p)) out.append(buffer.data(), n);
  pclose(p);
  return out;
}

std::string Self() {
  std::array<char, 4096> path{};
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return n > 0 ? std::string(path.data(), static_cast<std::size_t>(n)) : std::string();
}

class TmuxTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    socket_ = "zel-term-test-" + std::to_string(getpid());
  }
  void TearDown() override { Tmux("kill-server 2>/dev/null"); }

  std::string Tmux(const std::string& args) { return Shell("tmux -L " + socket_ + " " + args); }

  void Start(int width, int height, const std::string& command) {
    Tmux("new-session -d -x " + std::to_string(width) + " -y " + std::to_string(height) +
         " \"bash --norc --noprofile\"");
    Tmux("send-keys -t 0 'stty sane; clear' Enter");
    Settle();
    // The marker is typed quoted apart, so only its output matches.
    Tmux("send-keys -t 0 '" + command + "; echo =DO\"\"NE=' Enter");
    Settle();
  }

  void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

  std::string Screen() { return Tmux("capture-pane -p -J -t 0"); }

  // The screen once it shows `text`, or after five seconds without it.
  std::string ScreenWith(const std::string& text) {
    std::string screen;
    for (int i = 0; i < 50; ++i) {
      screen = Screen();
      if (screen.find(text) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return screen;
  }

  std::string socket_;
};

TEST_F(TmuxTerminal, ShowsThePcCharactersDecodesKeysAndPutsTheTerminalBack) {
  Start(80, 25, "ZEL_TERMINAL_PROBE=1 " + Self() +
                    " --gtest_filter=TerminalProbe.Run; echo STATUS=$?; stty -a | "
                    "grep -o -- \"-\\?icanon\\|-\\?echo \"");
  std::string screen = ScreenWith("╔═══╗");
  EXPECT_NE(screen.find("╔═══╗ ±≥≤ ►◄↑↓→← ☺"), std::string::npos) << screen;
  // Left arrow, F1 (SS3), Ctrl-C as a key, a letter, Del (VT220), Esc.
  Tmux("send-keys -t 0 Left F1 C-c x DC");
  screen = ScreenWith("key   0 53 0");
  EXPECT_NE(screen.find("key   0 4B 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("key   0 3B 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("key   3 2E 4"), std::string::npos) << screen;
  EXPECT_NE(screen.find("key 120 2D 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("key   0 53 0"), std::string::npos) << screen;
  Tmux("send-keys -t 0 Escape");
  screen = ScreenWith("=DONE=");
  EXPECT_NE(screen.find("key  27 01 0"), std::string::npos) << screen;
  // The last screen stays in view, the status comes back, the modes too.
  EXPECT_NE(screen.find("GOOD-BYE"), std::string::npos) << screen;
  EXPECT_NE(screen.find("STATUS=7"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\nicanon\necho \n"), std::string::npos) << screen;
}

TEST_F(TmuxTerminal, SigtermRestoresTheTerminal) {
  std::string pidFile = "/tmp/" + socket_ + ".pid";
  std::remove(pidFile.c_str());
  Start(80, 25, "ZEL_TERMINAL_PROBE=1 ZEL_TERMINAL_PROBE_PID=" + pidFile + " " + Self() +
                    " --gtest_filter=TerminalProbe.Run; echo WAITED; stty -a | grep -o -- "
                    "\"-\\?icanon\"");
  ScreenWith("╔═══╗");  // in raw mode, drawn
  int pid = 0;
  std::ifstream(pidFile) >> pid;
  std::remove(pidFile.c_str());
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  std::string screen = ScreenWith("=DONE=");
  EXPECT_NE(screen.find("\nWAITED\nicanon\n"), std::string::npos) << screen;
}

TEST_F(TmuxTerminal, RefusesATerminalSmallerThan80By25) {
  std::string errors = "/tmp/" + socket_ + ".err";
  Start(70, 20, "ZEL_TERMINAL_PROBE=1 " + Self() + " --gtest_filter=TerminalProbe.Run 2>" +
                    errors + "; echo STATUS=$?; cat " + errors + "; rm " + errors);
  std::string screen = ScreenWith("=DONE=");
  EXPECT_NE(screen.find("the terminal is 70 x 20; it needs at least 80 columns and 25 rows"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("STATUS=1"), std::string::npos) << screen;
}

// The probe on a pseudo-terminal of 80 x 25 that the test holds the other
// end of: what the probe writes is read here, what the terminal would
// answer or the user type is written here. Standard error goes to a file.
using Environment = std::vector<std::pair<std::string, std::string>>;

class PtyProbe {
 public:
  explicit PtyProbe(const Environment& environment)
      : errors_("/tmp/zel-pty-probe-" + std::to_string(getpid()) + ".err") {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const std::string slave = ptsname(master_);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ioctl(master_, TIOCSWINSZ, &size);
    const std::string self = Self();
    child_ = fork();
    if (child_ != 0) return;
    close(master_);  // the terminal's other end is the test's alone
    int tty = open(slave.c_str(), O_RDWR | O_NOCTTY);
    int err = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (tty < 0 || err < 0) _exit(99);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(err, 2);
    setenv("ZEL_TERMINAL_PROBE", "1", 1);
    setenv("TERM", "xterm", 1);
    unsetenv("ZEL_GRAPHICS");
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execl(self.c_str(), self.c_str(), "--gtest_filter=TerminalProbe.Run", static_cast<char*>(nullptr));
    _exit(98);
  }
  PtyProbe(const PtyProbe&) = delete;
  PtyProbe& operator=(const PtyProbe&) = delete;
  ~PtyProbe() {
    CloseTerminal();
    if (child_ > 0 && Wait() < 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    std::remove(errors_.c_str());
  }
  bool Started() const { return master_ >= 0 && child_ > 0; }

  // All the probe has written, once it holds `text` or after five seconds.
  const std::string& ShownWith(const std::string& text) {
    for (int i = 0; i < 50 && shown_.find(text) == std::string::npos; ++i) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) shown_.append(buffer, static_cast<std::size_t>(n));
    }
    return shown_;
  }
  void Send(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  void CloseTerminal() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  // The probe's exit status once it ends (-1 when it is still running
  // after ten seconds).
  int Wait() {
    int status = 0;
    for (int i = 0; i < 100; ++i) {
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }
  std::string Errors() const {
    std::ifstream in(errors_);
    std::stringstream said;
    said << in.rdbuf();
    return said.str();
  }

 private:
  std::string errors_;
  int master_ = -1;
  pid_t child_ = -1;
  std::string shown_;
};

constexpr const char* kBox = "\xe2\x95\x94";  // the probe's ╔

// Standard input closes under the program (the terminal's other end goes
// away): the program ends, says so, and its status tells of a failure.
TEST(Terminal, ClosedInputEndsTheProgramWithAMessage) {
  PtyProbe probe(Environment{{"ZEL_GRAPHICS", "cells"}});
  ASSERT_TRUE(probe.Started());
  EXPECT_NE(probe.ShownWith(kBox).find(kBox), std::string::npos) << "the box never came";
  probe.CloseTerminal();
  EXPECT_EQ(probe.Wait(), 1) << "the program went on after its input closed";
  EXPECT_NE(probe.Errors().find(": standard input was closed; changes not written to a file are lost\n"),
            std::string::npos)
      << probe.Errors();
}

// The terminal is asked once at the start whether it has sixel graphics
// (unless ZEL_GRAPHICS chose): its answer picks sixel images or braille
// cells, and a key typed before the answer is still taken.
TEST(Terminal, TheTerminalsAnswerPicksSixelOrCells) {
  struct Case {
    const char* zelGraphics;  // nullptr: not set
    const char* answer;       // the primary device attributes the terminal sends
    bool asked, sixel;
  };
  const Case cases[] = {
      {nullptr, "\x1b[?62;4;22c", true, true},
      {nullptr, "\x1b[?1;2c", true, false},
      {"cells", "", false, false},
      {"sixel", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zelGraphics ? c.zelGraphics : "(unset)") + " " + c.answer);
    Environment env;
    if (c.zelGraphics) env.push_back({"ZEL_GRAPHICS", c.zelGraphics});
    PtyProbe probe(env);
    ASSERT_TRUE(probe.Started());
    const std::string query(graphics::kDeviceAttributesQuery);
    if (c.asked) {
      ASSERT_NE(probe.ShownWith(query).find(query), std::string::npos);
      probe.Send(std::string("x") + c.answer);
    } else {
      probe.ShownWith(kBox);
      probe.Send("x");
    }
    const std::string& shown = probe.ShownWith("key 120 2D 0");
    EXPECT_NE(shown.find("key 120 2D 0"), std::string::npos);
    EXPECT_EQ(shown.find(query) != std::string::npos, c.asked);
    probe.Send("g");
    // A sixel image starts with DCS; the line's braille cells lie in
    // U+2800..U+28FF (E2 A0..A3 in UTF-8).
    const std::string sixelStart = "\x1bP", braille = "\xe2\xa2";
    const std::string& frame = probe.ShownWith(c.sixel ? sixelStart : braille);
    EXPECT_EQ(frame.find(sixelStart) != std::string::npos, c.sixel);
    EXPECT_EQ(frame.find(braille) != std::string::npos, !c.sixel);
    // Only the typed x became a key; the answer was no key.
    EXPECT_EQ(frame.find("key  27"), std::string::npos);
    probe.Send("q\x1b");
    EXPECT_EQ(probe.Wait(), 7);
  }
}

TEST(Terminal, RefusesToStartWithoutATerminalAndOnAnUnknownDisplay) {
  std::string self = Self();
  std::string out = Shell("ZEL_TERMINAL_PROBE=1 " + self +
                        " --gtest_filter=TerminalProbe.Run </dev/null 2>&1 >/dev/null; echo "
                        "STATUS=$?");
  EXPECT_NE(out.find("needs a terminal (standard input and output are not one)\nSTATUS=1"),
            std::string::npos)
      << out;
  out = Shell("ZEL_DISPLAY=vga2 ZEL_TERMINAL_PROBE=1 " + self +
            " --gtest_filter=TerminalProbe.Run </dev/null 2>&1 >/dev/null; echo STATUS=$?");
  EXPECT_NE(out.find("ZEL_DISPLAY=vga2 is not a display this program knows"), std::string::npos)
      << out;
  EXPECT_NE(out.find("STATUS=1"), std::string::npos) << out;
  out = Shell("ZEL_GRAPHICS=pixels ZEL_TERMINAL_PROBE=1 " + self +
              " --gtest_filter=TerminalProbe.Run </dev/null 2>&1 >/dev/null; echo STATUS=$?");
  EXPECT_NE(out.find("ZEL_GRAPHICS=pixels is not known: use sixel or cells\nSTATUS=1"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace zel::pc
