// The real zelfix when the terminal misbehaves (tmux, 80 x 25): made smaller
// than 80 x 25 and back, at the menu and on the plot; stopped by SIGTERM,
// SIGHUP or SIGINT at the menu, in the writer's name entry and on the plot.
// The terminal is put back, no file is left half-written, and the program
// says what happened.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool ShowsBraille(const std::string& screen) {
  for (const char* lead : {"\xe2\xa0", "\xe2\xa1", "\xe2\xa2", "\xe2\xa3"})
    if (screen.find(lead) != std::string::npos) return true;
  return false;
}

// The names in the folder.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

TEST(ZelfixTerminalFaults, ASmallTerminalShowsWhyAndTheScreenComesBackWhole) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithFlat2("zelfix-resize");
  TmuxSession tmux("zelfix-resize", ZelfixCommand(dir, "ZEL_GRAPHICS=cells"));
  ASSERT_TRUE(OpenFlat2AtMenu(tmux)) << tmux.Screen();
  Pause(300);
  const std::string menu = tmux.Screen();
  tmux.Resize(70, 20);
  ASSERT_TRUE(tmux.WaitFor("zelfix: the terminal is 70 x 20; it needs at least 80 columns"))
      << tmux.Screen();
  tmux.Keys("x");  // typed blind: dropped
  Pause(300);
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor("MAIN MENU")) << tmux.Screen();
  Pause(300);
  EXPECT_EQ(tmux.Screen(), menu);

  tmux.Keys("8");
  bool plotted = false;
  for (int i = 0; i < 100 && !(plotted = ShowsBraille(tmux.Screen())); ++i) Pause(100);
  ASSERT_TRUE(plotted) << tmux.Screen();
  tmux.Resize(79, 25);
  ASSERT_TRUE(tmux.WaitFor("the terminal is 79 x 25")) << tmux.Screen();
  EXPECT_FALSE(ShowsBraille(tmux.Screen())) << tmux.Screen();
  tmux.Resize(80, 25);
  plotted = false;
  for (int i = 0; i < 100 && !(plotted = ShowsBraille(tmux.Screen())); ++i) Pause(100);
  EXPECT_TRUE(plotted) << tmux.Screen();
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("MAIN MENU")) << tmux.Screen();
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("Do you want to edit another `ZEL' file? (Y/N)")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitFor("Do you really want to EXIT from ZELFIX?")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  fs::remove_all(dir);
}

TEST(ZelfixTerminalFaults, AStopSignalAtAnyScreenPutsTheTerminalBackAndSaysSo) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* where;
    int signal;
    const char* said;
  };
  const Case cases[] = {
      {"menu", SIGTERM, "zelfix: stopped by SIGTERM; changes not written to a file are lost\n"},
      {"name entry", SIGHUP,
       "zelfix: stopped by SIGHUP (the terminal hung up); changes not written to a file are lost\n"},
      {"plot", SIGINT, "zelfix: stopped by SIGINT; changes not written to a file are lost\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path dir = FolderWithFlat2("zelfix-stop");
    const std::string original = ReadFile(dir / "flat2.zel");
    TmuxSession tmux("zelfix-stop", ZelfixCommand(dir, "ZEL_GRAPHICS=cells"));
    ASSERT_TRUE(OpenFlat2AtMenu(tmux)) << tmux.Screen();
    if (std::string(c.where) == "name entry") {
      tmux.Keys("x");
      ASSERT_TRUE(tmux.WaitFor("Enter the name of the file to write to disk:")) << tmux.Screen();
      tmux.Keys("C-End n e w");
    } else if (std::string(c.where) == "plot") {
      tmux.Keys("8");
      bool plotted = false;
      for (int i = 0; i < 100 && !(plotted = ShowsBraille(tmux.Screen())); ++i) Pause(100);
      ASSERT_TRUE(plotted) << tmux.Screen();
      tmux.Keys("3");  // a layer changed in the data set, never written
    }
    Pause(300);
    const std::string pid = tmux.ChildPid();
    ASSERT_FALSE(pid.empty());
    kill(std::stoi(pid), c.signal);
    ASSERT_TRUE(WaitForFile(dir / "after"));
    EXPECT_EQ(ReadFile(dir / "status"), std::to_string(128 + c.signal) + "\n");
    EXPECT_EQ(ReadFile(dir / "err"), c.said);
    EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
    // Nothing written, no temporary file left; the data file as it was.
    EXPECT_EQ(Names(dir),
              (std::set<std::string>{"after", "before", "err", "flat2.zel", "status", "ZEL.PRM"}));
    EXPECT_EQ(ReadFile(dir / "flat2.zel"), original);
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace zel::test
