// The real zelfix's T-D plot in a real terminal (tmux, 80 x 25, braille
// cells): flat2.zel picked, main-menu item 8, a layer digit typed over the
// first arrival, Esc through the spreads, the file written; the written
// file's layer column and layer count hold the change, and nothing else.
// Ctrl-C, a key on this machine as on the PC, is typed at the menu, on the
// plot and in the writer's name entry and changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "interactive/testing/test_tmux_session.h"
#include "platform/graphics/graphics.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Braille characters (U+2800..U+28FF, E2 A0..A3 in UTF-8) on the screen.
bool ShowsBraille(const std::string& screen) {
  for (const char* lead : {"\xe2\xa0", "\xe2\xa1", "\xe2\xa2", "\xe2\xa3"})
    if (screen.find(lead) != std::string::npos) return true;
  return false;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(ZelfixPlotInTerminal, ADigitOnThePlotReachesTheWrittenFile) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithFlat2("zelfix-plot");
  TmuxSession tmux("zelfix-plot",
                   ZelfixCommand(dir, "ZEL_GRAPHICS=cells ZEL_SNAPSHOT_DIR=" + (dir / "frames").string()));
  ASSERT_TRUE(OpenFlat2AtMenu(tmux)) << tmux.Screen();
  tmux.Keys("C-c");
  Pause(300);
  ASSERT_TRUE(tmux.WaitFor("8 = Display T-D Plot (Assign Layers)")) << tmux.Screen();
  tmux.Keys("8");
  bool plotted = false;
  for (int i = 0; i < 100 && !(plotted = ShowsBraille(tmux.Screen())); ++i) Pause(100);
  ASSERT_TRUE(plotted) << tmux.Screen();
  // The cursor starts on geophone 1's arrival from the leftmost SP, A.
  tmux.Keys("C-c");
  Pause(300);
  tmux.Keys("3");
  Pause(500);
  tmux.Keys("Escape");  // the survey's one spread: back to the menu
  ASSERT_TRUE(tmux.WaitFor("MAIN MENU")) << tmux.Screen();
  Pause(300);
  // The text screen is repainted whole: no cell of the frame is left.
  EXPECT_FALSE(ShowsBraille(tmux.Screen())) << tmux.Screen();
  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitFor("Enter the name of the file to write to disk:")) << tmux.Screen();
  tmux.Keys("C-End n e w C-c Enter");
  ASSERT_TRUE(tmux.WaitFor("NEW.ZEL written to disk.")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitFor("Do you really want to EXIT from ZELFIX?")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));

  // Columns of the data file: NumLayers in column 5 of the control line
  // (line 2); a geophone line's layer of SP k in column 32 + 7 (k - 1).
  const std::vector<std::string> before = Lines(ReadFile(dir / "flat2.zel"));
  const std::vector<std::string> after = Lines(ReadFile(dir / "NEW.ZEL"));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(before[1][4], '2');
  EXPECT_EQ(after[1][4], '3');  // recounted: layer 3 is now in use
  const int firstGeophoneLine = 7, geophones = 12;  // after title, control, spread, three SPs
  for (std::size_t i = firstGeophoneLine - 1; i < firstGeophoneLine - 1 + geophones; ++i) {
    for (int k = 1; k <= 3; ++k) {
      const std::size_t column = 32 + 7 * (k - 1);
      ASSERT_GT(after[i].size(), column - 1) << after[i];
      const char expected = i == firstGeophoneLine - 1 && k == 1 ? '3' : before[i][column - 1];
      EXPECT_EQ(after[i][column - 1], expected) << "line " << i + 1 << ", SP " << k;
    }
  }
  EXPECT_EQ(before[firstGeophoneLine - 1].substr(0, 4), "F  1");
  // The frames as shown, mode 12's 640 x 480.
  std::string error;
  const std::optional<graphics::RgbImage> first = graphics::ReadPng((dir / "frames" / "frame-000001.png").string(), error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->width, 640);
  EXPECT_EQ(first->height, 480);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
