// The plot in a real terminal (tmux, 80 x 25): the frame shows as braille
// cells, a digit typed there reaches the data set, Esc leaves, and the
// snapshots land in ZEL_SNAPSHOT_DIR.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "interactive/plot/td_plot.h"
#include "interactive/plot/test_plot_survey.h"
#include "interactive/testing/test_tmux_session.h"
#include "platform/terminal.h"

namespace zel::interactive {
namespace {

namespace fs = std::filesystem;

// Run inside the terminal by the test below: the test survey's plot, then
// the layer of geophone 1, SP 1 and its display-line digit into ZEL_TDPLOT_OUT.
TEST(TdPlotTerminal, PlotOfTheTestSurvey) {
  const char* out = std::getenv("ZEL_TDPLOT_OUT");
  if (!out) GTEST_SKIP() << "runs only inside the tmux test below";
  EditorData d = test::PlotSurvey();
  const int status = pc::RunInTerminal([&d] {
    ShowTdPlot(d);
    return 0;
  });
  std::ofstream(out) << status << " " << d.spreads.LayerNo(1, 1, 1) << " "
                     << d.display.GeoLines(kGeoLimit + 1)[8 * 1 + 23] << "\n";
}

TEST(TdPlotTerminal, ADigitAndEscInARealTerminal) {
  if (!zel::test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zel-tdplot-term-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  {
    const zel::test::TmuxSession tmux(
        "zel-tdplot", "cd " + dir.string() + " && ZEL_GRAPHICS=cells ZEL_SNAPSHOT_DIR=" + (dir / "frames").string() +
                          " ZEL_TDPLOT_OUT=" + (dir / "out").string() + " " + self +
                          " --gtest_filter=TdPlotTerminal.PlotOfTheTestSurvey; sleep 60");
    // Braille cells (U+2800..U+28FF: E2 A0..A3 in UTF-8) on the terminal.
    auto braille = [&] {
      const std::string screen = tmux.Screen();
      return screen.find("\xe2\xa0") != std::string::npos || screen.find("\xe2\xa3") != std::string::npos;
    };
    bool shown = false;
    for (int i = 0; i < 100 && !(shown = braille()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(shown) << tmux.Screen();
    tmux.Keys("3");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tmux.Keys("Escape");
    zel::test::WaitForFile(dir / "out");
    EXPECT_EQ(zel::test::ReadFile(dir / "out"), "0 3 3\n");
    EXPECT_TRUE(fs::exists(dir / "frames" / "frame-000001.png"));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::interactive
