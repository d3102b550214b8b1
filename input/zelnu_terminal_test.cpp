// The real zelnu in a real terminal (tmux, 80 x 25): title, one spread of
// 24 geophones laid out, two SPs placed on the ruler and given their exact
// distances, then Esc and Y to leave; ZEL.PRM written, the terminal as it
// was, exit status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "input/test_zelnu_terminal.h"
#include "input/test_input.h"
#include "interactive/testing/test_tmux_session.h"
#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace {

namespace fs = std::filesystem;

using zel::test::ReadFile;

using zel::test::Answer;
using zel::test::TmuxInstalled;
using zel::test::TmuxSession;

// A fresh folder for one test, named for it and this process, holding the
// installation parameters every zelnu run here starts from.
fs::path FolderWithPrm(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "ZEL.PRM", std::ios::binary) << zel::input::kQuietPrm;
  return dir;
}

// From the title (typed as tmux keys) through one spread of 24 geophones,
// elevation 100, to the ruler with two SPs: A at the left end, C at the
// right.
void LayOutOneSpread(const TmuxSession& tmux, const std::string& title) {
  ASSERT_TRUE(Answer(tmux, "Please type the PROBLEM TITLE", title)) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please enter number of spreads (1-5):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(zel::test::TypePlainSpreadUpToRuler(tmux)) << tmux.Screen();
}

TEST(ZelnuInTerminal, OneSpreadThroughItsGeometry) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithPrm("zelnu-term");
  const std::string bin = std::string(ZEL_BINARY_DIR) + "/input";
  const std::string d = dir.string();
  TmuxSession tmux("zelnu-test", "cd " + d + " && stty -a > before; PATH=" + bin + ":\\$PATH ZEL_DISPLAY=vga " +
                   bin + "/zelnu; echo \\$? > status; stty -a > after; sleep 60");
  ASSERT_NO_FATAL_FAILURE(LayOutOneSpread(tmux, "'Flat line' Enter"));
  ASSERT_TRUE(tmux.WaitFor("Use the Del key to DELETE a shotpoint under the cursor."));
  const std::string ruler = tmux.Screen();
  EXPECT_NE(ruler.find("Spread A -------^-------^"), std::string::npos) << ruler;
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("Enter EXACT shotpoint location data.")) << tmux.Screen();
  const std::string exact = tmux.Screen();
  EXPECT_NE(exact.find("SHOTPOINT A"), std::string::npos) << exact;
  EXPECT_NE(exact.find("Dist LEFT of Geo 1:"), std::string::npos) << exact;
  EXPECT_NE(exact.find("Elev at surface:        100.0"), std::string::npos) << exact;
  tmux.Keys("5 End");
  ASSERT_TRUE(tmux.WaitFor("Dist RIGHT of Geo 24:")) << tmux.Screen();
  tmux.Keys("5 Escape");
  // Two times for each SP, no extra end geophones, the review and the plot
  // left with Esc, the defaults kept, the file written.
  ASSERT_TRUE(Answer(tmux, "Use arrow keys; enter arrival Times in table.", "1 Enter 2 Right 3 Up 4 Escape"))
      << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "insert additional geophone(s)? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please review and edit SP and Geophone data above.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitForPlot()) << tmux.Screen();
  tmux.Keys("Escape");  // the T-D plot of the spread
  ASSERT_TRUE(Answer(tmux, "X-Shift is not required for 1-spread problems.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to edit PROBLEM CONTROL PARAMETERS below? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to enter VELOCITY OVERRIDE values? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "for slope of surface? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "before it goes to disk? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file to write to disk:", "flat Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "FLAT.ZEL written to disk.", "Enter")) << tmux.Screen();
  EXPECT_NE(ReadFile(dir / "FLAT.ZEL").find(" Flat line\r\n1 6 2 0"), std::string::npos) << ReadFile(dir / "FLAT.ZEL");
  ASSERT_TRUE(Answer(tmux, "Please type the PROBLEM TITLE", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you really want to EXIT from ZELNU? (Y/N):", "Enter"));
  ASSERT_TRUE(tmux.WaitFor("RETURNED TO DOS * Note: Graphics screen mode was 12")) << tmux.Screen();
  for (int i = 0; i < 100 && !fs::exists(dir / "after"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(tmux.Screen().find("GOOD-BYE ZELNU!"), std::string::npos) << tmux.Screen();
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  EXPECT_NE(ReadFile(dir / "ZEL.PRM").find("ZEL\r\nCOM1\r\n"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace

// The real zelnu in tmux typing the exact times of a two-layer earth for one
// spread, the layers on the plot, the file written; the real zelmo then
// interprets it to exit 6 and puts the boundary where the earth has it.

TEST(ZelnuInTerminal, PlanarEarthTypedWrittenAndInterpreted) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithPrm("zelnu-planar");
  zel::testing::PlanarEarth earth;
  earth.layers = 2;
  earth.velocity[0] = 0.5;
  earth.velocity[1] = 2.0;
  earth.elevAtZero[1] = 70;
  const double spX[2] = {-5, 465};
  zel::testing::Arrival a[25][2];
  for (int g = 1; g <= 24; ++g)
    for (int k = 0; k < 2; ++k) a[g][k] = zel::testing::FirstArrival(earth, spX[k], 100, 20.0 * (g - 1), 100);
  auto tenth = [](double t) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", std::round(t * 10) / 10);
    return std::string(text);
  };
  const std::string bin = std::string(ZEL_BINARY_DIR) + "/input";
  TmuxSession tmux("zelnu-test", "cd " + dir.string() + " && PATH=" + bin + ":\\$PATH ZEL_DISPLAY=vga " + bin +
                   "/zelnu; sleep 60");
  ASSERT_NO_FATAL_FAILURE(LayOutOneSpread(tmux, "'Planar line' Enter"));
  ASSERT_TRUE(Answer(tmux, "Use the Del key to DELETE a shotpoint under the cursor.", "Escape"));
  ASSERT_TRUE(Answer(tmux, "Enter EXACT shotpoint location data.", "5 End")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Dist RIGHT of Geo 24:", "5 Escape")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Use arrow keys; enter arrival Times in table.")) << tmux.Screen();
  std::string times;
  for (int g = 1; g <= 24; ++g) times += " '" + tenth(a[g][0].time) + "' " + (g < 24 ? "Enter" : "Right");
  for (int g = 24; g >= 2; --g) times += " '" + tenth(a[g][1].time) + "' Up";
  tmux.Keys(times + " '" + tenth(a[1][1].time) + "' Escape");
  ASSERT_TRUE(Answer(tmux, "insert additional geophone(s)? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Please review and edit SP and Geophone data above.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitForPlot()) << tmux.Screen();
  std::string layers = "Home";
  for (int g = 1; g <= 24; ++g) layers += " " + std::to_string(a[g][0].layer) + " Right";
  layers += " PgDn End";
  for (int g = 24; g >= 1; --g) layers += " " + std::to_string(a[g][1].layer) + " Left";
  tmux.Keys(layers);
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  tmux.Keys("Escape");
  ASSERT_TRUE(Answer(tmux, "X-Shift is not required for 1-spread problems.", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to edit PROBLEM CONTROL PARAMETERS below? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to enter VELOCITY OVERRIDE values? (Y/N):", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "for slope of surface? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "before it goes to disk? (Y/N):", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file to write to disk:", "planar Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "PLANAR.ZEL written to disk.", "n")) << tmux.Screen();
  const std::string file = ReadFile(dir / "PLANAR.ZEL");
  ASSERT_FALSE(file.empty());
  const zel::testing::InterpretationRun run = zel::testing::RunZelmoProcess(file, 'C', 6, 1);
  ASSERT_EQ(run.status, 0) << run.transcript << file;
  ASSERT_EQ(run.depths.size(), 1u) << run.printer;
  ASSERT_EQ(run.depths[0].geophones.size(), 24u) << run.printer;
  for (const zel::testing::DepthRow& row : run.depths[0].geophones)
    EXPECT_NEAR(row.boundary[0], 70, 0.05) << "geophone " << row.label << "\n" << file;
  fs::remove_all(dir);
}
