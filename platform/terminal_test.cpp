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

#include "platform/cp437.h"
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

// Standard input closes under the program (the terminal's other end goes
// away): the program ends, says so, and its status tells of a failure.
TEST(Terminal, ClosedInputEndsTheProgramWithAMessage) {
  const std::string errors = "/tmp/zel-closed-input-" + std::to_string(getpid()) + ".err";
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ioctl(master, TIOCSWINSZ, &size);
  const std::string self = Self();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(master);  // the terminal's other end is the test's alone
    int tty = open(slave.c_str(), O_RDWR | O_NOCTTY);
    int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (tty < 0 || err < 0) _exit(99);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(err, 2);
    setenv("ZEL_TERMINAL_PROBE", "1", 1);
    setenv("ZEL_GRAPHICS", "cells", 1);
    setenv("TERM", "xterm", 1);
    execl(self.c_str(), self.c_str(), "--gtest_filter=TerminalProbe.Run", static_cast<char*>(nullptr));
    _exit(98);
  }
  // The probe's box on the terminal, then its other end closed.
  std::string shown;
  for (int i = 0; i < 100 && shown.find("GOOD") == std::string::npos &&
                  shown.find("\xe2\x95\x94") == std::string::npos;
       ++i) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) shown.append(buffer, static_cast<std::size_t>(n));
    }
  }
  EXPECT_NE(shown.find("\xe2\x95\x94"), std::string::npos) << "the box never came";
  close(master);
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 100 && (done = waitpid(child, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the program went on after its input closed";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(errors);
  std::stringstream said;
  said << in.rdbuf();
  std::remove(errors.c_str());
  EXPECT_NE(said.str().find(": standard input was closed; changes not written to a file are lost\n"),
            std::string::npos)
      << said.str();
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
