// The real zelfix in a real terminal (tmux, 80 x 25): the parameter screen
// comes up in a folder without ZEL.PRM, Esc says good-bye and returns to the
// shell with nothing written and the terminal as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// User plus system CPU time of a process so far, in clock ticks.
long CpuTicks(const std::string& pid) {
  std::string stat = ReadFile("/proc/" + pid + "/stat");
  std::stringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::stol(field);
  return ticks;
}

TEST(ZelfixInTerminal, ParameterScreenThenEscSaysGoodbye) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zelfix-term-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string zelfix = std::string(ZEL_BINARY_DIR) + "/editor/zelfix";
  const std::string d = dir.string();
  TmuxSession tmux("zelfix-test", "cd " + d + " && stty -a > before; ZEL_DISPLAY=vga " + zelfix +
                   "; echo \\$? > status; stty -a > after.tmp; mv after.tmp after; sleep 60");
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
  tmux.Keys("Escape");
  WaitForFile(dir / "after");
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
}  // namespace zel::test
