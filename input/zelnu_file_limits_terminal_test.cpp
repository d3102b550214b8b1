// The real zelnu (tmux, 80 x 25) under the shell's file-size limit of 0:
// PgDn on the parameter screen tells that ZEL.PRM could not be written and
// goes on; at the name prompt the data file is not written, which is told,
// and the name is asked again with the typed data set still held. Stopped
// there, it leaves no file at all and the terminal as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "input/test_zelnu_terminal.h"
#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;



TEST(ZelnuFileLimits, NothingCanBeWrittenAndNothingIsLost) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zelnu-limits-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string bin = std::string(ZEL_BINARY_DIR) + "/input";
  TmuxSession tmux("zelnu-limits", "cd " + dir.string() + " && stty -a > before; (ulimit -f 0; PATH=" + bin +
                                       ":\\$PATH ZEL_DISPLAY=vga ZEL_GRAPHICS=cells exec " + bin +
                                       "/zelnu 2> err); echo \\$? > status; stty -a > after.tmp; "
                                       "mv after.tmp after; sleep 60");
  ASSERT_TRUE(Answer(tmux, "Press PgDn to accept parameters", "PgDn")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor(": over the file-size limit.")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "The parameters hold for this run only.", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please type the PROBLEM TITLE", "'Limited line' Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please enter number of spreads (1-5):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(TypePlainSpreadUpToTimes(tmux)) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Use arrow keys; enter arrival Times in table.", "1 Enter 2 Right 3 Up 4 Escape"));
  ASSERT_TRUE(Answer(tmux, "insert additional geophone(s)? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please review and edit SP and Geophone data above.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitForPlot()) << tmux.Screen();
  tmux.Keys("Escape");
  ASSERT_TRUE(Answer(tmux, "X-Shift is not required for 1-spread problems.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to edit PROBLEM CONTROL PARAMETERS below? (Y/N):", "n"));
  ASSERT_TRUE(Answer(tmux, "Do you want to enter VELOCITY OVERRIDE values? (Y/N):", "Enter"));
  ASSERT_TRUE(Answer(tmux, "for slope of surface? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "before it goes to disk? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file to write to disk:", "flat Enter")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("FLAT.ZEL was not written: it is over this session's file-size limit"))
      << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Nothing was changed on disk. Enter another name, or Esc."), std::string::npos);
  // Still asking for a name, the data set held; stopped here, nothing is left.
  const std::string pid = tmux.ChildPid();
  ASSERT_FALSE(pid.empty());
  kill(std::stoi(pid), SIGTERM);
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), std::to_string(128 + SIGTERM) + "\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  EXPECT_EQ(NamesIn(dir), (std::set<std::string>{"after", "before", "err", "status"}));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
