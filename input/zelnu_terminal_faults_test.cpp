// The real zelnu when the terminal misbehaves (tmux, 80 x 25): made smaller
// than 80 x 25 at the spread-count screen and back, then stopped by SIGTERM
// in the middle of a data set, in the arrival-time table. The screen comes
// back whole, the terminal is put back, zelnu says what happened, and no
// data file is written nor ZEL.PRM touched.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "input/test_zelnu_terminal.h"
#include "input/test_input.h"
#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }



TEST(ZelnuTerminalFaults, ResizedAtAScreenThenStoppedInTheMiddleOfADataSet) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zelnu-faults-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "ZEL.PRM", std::ios::binary) << input::kQuietPrm;
  const std::string bin = std::string(ZEL_BINARY_DIR) + "/input";
  TmuxSession tmux("zelnu-faults",
                   "cd " + dir.string() + " && stty -a > before; PATH=" + bin +
                       ":\\$PATH ZEL_DISPLAY=vga " + bin +
                       "/zelnu 2> err; echo \\$? > status; stty -a > after.tmp; mv after.tmp after; "
                       "sleep 60");
  ASSERT_TRUE(Answer(tmux, "Please type the PROBLEM TITLE", "'Faults line' Enter")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Please enter number of spreads (1-5):")) << tmux.Screen();
  Pause(300);
  const std::string count = tmux.Screen();
  tmux.Resize(70, 20);
  ASSERT_TRUE(tmux.WaitFor("zelnu: the terminal is 70 x 20; it needs at least 80 columns"))
      << tmux.Screen();
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor("Please enter number of spreads (1-5):")) << tmux.Screen();
  Pause(300);
  EXPECT_EQ(tmux.Screen(), count);

  tmux.Keys("Enter");
  ASSERT_TRUE(TypePlainSpreadUpToTimes(tmux)) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Use arrow keys; enter arrival Times in table.", "1 Enter 2 Enter"))
      << tmux.Screen();
  Pause(300);
  const std::string pid = tmux.ChildPid();
  ASSERT_FALSE(pid.empty());
  kill(std::stoi(pid), SIGTERM);
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), std::to_string(128 + SIGTERM) + "\n");
  EXPECT_EQ(ReadFile(dir / "err"),
            "zelnu: stopped by SIGTERM; changes not written to a file are lost\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  // No data file, no temporary file; ZEL.PRM as it was.
  EXPECT_EQ(NamesIn(dir), (std::set<std::string>{"after", "before", "err", "status", "ZEL.PRM"}));
  EXPECT_EQ(ReadFile(dir / "ZEL.PRM"), input::kQuietPrm);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
