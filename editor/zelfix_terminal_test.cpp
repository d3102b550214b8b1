// The real zelfix in a real terminal (tmux, 80 x 25): the parameter screen
// comes up in a folder without ZEL.PRM, Esc says good-bye and returns to the
// shell with nothing written and the terminal as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// User plus system CPU time of a process so far, in clock ticks.
long CpuTicks(const std::string& pid) {
  std::string stat = ReadFileText("/proc/" + pid + "/stat");
  std::stringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::stol(field);
  return ticks;
}

std::string ReadFile(const fs::path& path) { return ReadFileText(path.string()); }

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& command)
      : socket_("zelfix-test-" + std::to_string(::getpid())) {
    Shell(Tmux() + " new-session -d -x 80 -y 25 \"" + command + "\"");
  }
  ~TmuxSession() { Shell(Tmux() + " kill-server 2>/dev/null"); }
  std::string Screen() const { return Shell(Tmux() + " capture-pane -p"); }
  // The process started in the pane's shell.
  std::string ChildPid() const {
    const std::string shell = Shell(Tmux() + " display -p '#{pane_pid}'");
    std::string pid = Shell("pgrep -P " + shell.substr(0, shell.find('\n')));
    return pid.substr(0, pid.find('\n'));
  }
  void SendKeys(const std::string& keys) const { Shell(Tmux() + " send-keys " + keys); }
  // Waits up to 10 s for the screen to show the text.
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  std::string Tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  std::string socket_;
};

TEST(ZelfixInTerminal, ParameterScreenThenEscSaysGoodbye) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zelfix-term-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string zelfix = std::string(ZEL_BINARY_DIR) + "/editor/zelfix";
  const std::string d = dir.string();
  TmuxSession tmux("cd " + d + " && stty -a > before; ZEL_DISPLAY=vga " + zelfix +
                   "; echo \\$? > status; stty -a > after; sleep 60");
  ASSERT_TRUE(tmux.WaitFor("Press PgDn to accept parameters, Esc to exit from ZELFIX."))
      << tmux.Screen();
  const std::string screen = tmux.Screen();
  EXPECT_NE(screen.find("                 I N S T A L L A T I O N      P A R A M E T E R S"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("4. Extension for data files read by ZELMO & ZELORA : ZEL"),
            std::string::npos);
  // Waiting for a key costs no processor time: the program sleeps.
  const std::string pid = tmux.ChildPid();
  ASSERT_FALSE(pid.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the start-up tune ends
  const long before = CpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(CpuTicks(pid) - before, sysconf(_SC_CLK_TCK) / 10) << "busy while waiting for a key";
  tmux.SendKeys("Escape");
  for (int i = 0; i < 100 && !fs::exists(dir / "after"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(tmux.WaitFor("RETURNED TO DOS * Note: Graphics screen mode was 12"))
      << tmux.Screen();
  const std::string last = tmux.Screen();
  EXPECT_NE(last.find("GOOD-BYE ZELFIX!"), std::string::npos) << last;
  EXPECT_NE(last.find("Au revoir!"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_FALSE(fs::exists(dir / "ZEL.PRM")) << "Esc writes nothing";
  // The terminal's modes are back as they were before zelfix started.
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  fs::remove_all(dir);
}

}  // namespace
