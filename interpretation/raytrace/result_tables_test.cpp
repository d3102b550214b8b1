/*
 * Runs the result-table stage on a small hand-filled model and compares the text it leaves on the
 * printer file and the screen. Each test builds a TablesFixture from the output switches and a
 * script of answers, calls PrintResultTables on its model, then reads the output back as lines.
 * The answers are used up in question order: end points, depths, depth plot; pause waits draw on
 * the same script. One test covers the output choices, the others the exact column layouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpretation/raytrace/test_plot_spread.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

constexpr const char* kPrinterFile = "tables.prn";

// Matches whole lines only, so leading and trailing blanks in an expected string count.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A finished two-layer model: spread 'A' of 12 geophones at X 0..110,
// ground 230 ft, boundary 1 at 200 ft except below geophone 3 (0: not
// known); SPs 'a' at X 0 and 'b' at X 110; velocities 1.5 and 3.0 ft/ms.
// Ray end points for the arrivals of SP a at geophones 2 and 12 (the last
// one questionable) and one entry point. 5 ft per row: 23 plot rows.
struct TablesFixture {
  explicit TablesFixture(bool printer, bool screen, bool pause, const std::string& answers)
      : run(answers) {
    Model& m = run.m();
    testing::OneSpreadTwoSps(run, kPrinterFile, printer, screen);
    m.PauseOn = pause ? 't' : ' ';
    m.ShowVelocityTables = ' ';
    testing::FlatTwoLayerSection(m, 228);
    m.GeoBoundaryElev(3, 1, 1) = 0;
    for (int g = 1; g <= 12; ++g) {
      // From SP a the first geophone gets layer 1 and the rest layer 2, while SP b has layer 1
      // throughout; the tables print this digit right after each X.
      m.LayerNo(g, 1, 1) = g >= 2 ? 2 : 1;
      m.LayerNo(g, 2, 1) = 1;
    }
    // A tie at one decimal: the printer table must show 5.3, while the screen table, without
    // decimals, shows 5.
    m.EndPointX(2, 1, 1) = 5.25f;
    m.EndPointElev(2, 1, 1) = 201.5f;
    m.EndPointX(12, 1, 1) = 105;
    m.EndPointElev(12, 1, 1) = 199;
    m.ArrivalMark(12, 1, 1) = '?';
    m.SpEndPointX(1, 1, 1, 1) = 4;
    m.SpEndPointElev(1, 1, 1, 1) = 200;
    m.SpPointMark(1, 1, 1, 1) = '*';
    m.Vv(1, 1) = 1.5f;
    m.Vh(1, 2) = 3.0f;
    // The scales and limits from here on serve the depth plot; the tables do not read them.
    // HalfHorizScale has to stay half of HorizScale, here 5 / 2 = 2.5.
    m.HorizScale = 5;
    m.HalfHorizScale = 2.5f;
    m.ElevScale = 1;
    m.PlotXMin = 2.5f;
    m.PlotXMax = 110;
    // Starts at 'n' so that a 'y' afterwards can only come from the call under test.
    m.StopAnalysis = 'n';
  }
  // Printer lines end in CR LF and screen lines in LF alone; splitting both at LF would leave a CR
  // on each printer line and break the exact matches.
  std::vector<std::string> Printer() { return SplitLines(run.files.PrinterBytes(kPrinterFile), "\r\n"); }
  std::vector<std::string> Screen() { return SplitLines(run.console.Transcript(), "\n"); }
  TestRun run;
};

// Stands for the whole plot: finding this line in an output means the plot was written there.
const std::string kLegendHeading =
    "           PRINTER PLOT SCALES                    L E G E N D";
const std::string kDepthQuestion = "Depth Plot? (Press Enter to Display, S to Suppress): ";

TEST(PrintResultTables, OutputChoicesAndTheDepthPlotQuestion) {
  // The third case leaves two spare empty answers, so an unwanted wait would use one and push the
  // count past 3. In the last case the first of five empty answers accepts the plot and the other
  // four feed the waits.
  const struct {
    const char* what;
    bool printer, screen, pause;
    const char* answers;
    bool printerPlot, screenPlot;
    int answersRead;  // -1: more than the three questions (silent waits)
  } cases[] = {
      {"printer only: no question, plot on the printer file", true, false, false, "", true, false, 0},
      {"screen only, S: no plot at all", false, true, true, "S\nS\nS\n", false, false, 3},
      {"both, S: the plot on the printer file only, no silent wait", true, true, true, "S\nS\nS\n\n\n",
       true, false, 3},
      {"both, Enter: the plot on both", true, true, false, "S\nS\n\n", true, true, 3},
      {"both, Enter, pausing: silent waits in the screen plot", true, true, true, "S\nS\n\n\n\n\n\n", true,
       true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture for each case, because the call changes the model, ScreenOn and ShowTables
    // among others.
    TablesFixture f(c.printer, c.screen, c.pause, c.answers);
    PrintResultTables(f.run.m());
    EXPECT_EQ(f.run.m().StopAnalysis, 'y');
    const auto printer = f.Printer();
    EXPECT_EQ(Contains(printer, " Spread A        Ray end points below geophones"), c.printer);
    EXPECT_EQ(Contains(printer, kLegendHeading), c.printerPlot);
    const auto screen = f.Screen();
    // The screen shows a composed line without its first column.
    EXPECT_EQ(Contains(screen, kLegendHeading.substr(1)), c.screenPlot);
    const bool asked = f.run.console.Transcript().find(kDepthQuestion) != std::string::npos;
    EXPECT_EQ(asked, c.screen);
    if (c.answersRead >= 0)
      EXPECT_EQ(f.run.console.AnswersRead(), c.answersRead);
    else
      EXPECT_GT(f.run.console.AnswersRead(), 3);
  }
}

TEST(PrintResultTables, PrinterTablesOfATwoLayerModel) {
  TablesFixture f(true, false, false, "");
  PrintResultTables(f.run.m());
  const auto lines = f.Printer();
  const std::vector<std::string> endPoints = {
      "",
      "",
      "",
      " " + std::string(79, ' '),
      "",
      " Spread A        Ray end points below geophones",
      "",
      "  Geo                      SP a        SP b",
      "  ---                     ------L     ------L ",
      "   1             X-Loc       .0 1        .0 1 ",
      "                  Elev       .0          .0   ",
      " ",
      "   2             X-Loc      5.3 2        .0 1 ",
      "                  Elev    201.5          .0   ",
  };
  ASSERT_GT(lines.size(), endPoints.size());
  // Compared by position from the first line of the file, so an extra or missing line ahead of the
  // table fails too.
  for (std::size_t i = 0; i < endPoints.size(); ++i) EXPECT_EQ(lines[i], endPoints[i]) << i;
  EXPECT_TRUE(Contains(lines, "                  Elev    199.0 ?        .0   "));
  // One block of SP end points for the one boundary.
  EXPECT_TRUE(Contains(lines, " L=2    Right    X-Loc      4.0          .0"));
  EXPECT_TRUE(Contains(lines, "                  Elev    200.0 *        .0   "));
  EXPECT_TRUE(Contains(lines, " L=2    Left       Pos       .0          .0"));
  // Two layers have one boundary, and it gets one X row for each shooting side: 1 x 2 = 2.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" L=", 0) == 0; }),
            2);
  // Depths: one column pair; no boundary below geophone 3 gives .0.
  EXPECT_TRUE(Contains(lines, "               Surface            Layer 2"));
  EXPECT_TRUE(Contains(lines, "  SP      X-Loc       Elev      Depth   Elev"));
  EXPECT_TRUE(Contains(lines, "  ---     -----       ----      -----  -----"));
  // Depth is surface minus boundary: 230 - 200 = 30.
  EXPECT_TRUE(Contains(lines, "   a         .0      230.0      30.0   200.0"));
  // An elevation of 0 means not known, so the depth is .0 and not 230 - 0 = 230.
  EXPECT_TRUE(Contains(lines, "   3       20.0      230.0        .0      .0"));
  // Velocities per second: the layer-1 velocity only in "Vertical".
  EXPECT_TRUE(Contains(lines, "                  Layer 1           Layer 2"));
  EXPECT_TRUE(Contains(lines, "                  -------           ------- "));
  // Velocities are held per ms and printed per second: 1.5 x 1000 = 1500.
  EXPECT_TRUE(Contains(lines, "        Vertical    1500."));
  EXPECT_TRUE(Contains(lines, "      Horizontal                      3000."));
}

// With pausing off, the three answers go to the three questions alone. Expected lines lack the
// first column, which is carriage control.
TEST(PrintResultTables, ScreenTables) {
  // Enter to both tables, velocity tables wanted, S to the plot.
  TablesFixture f(false, true, false, "\n\nS\n");
  f.run.m().ShowVelocityTables = 't';
  PrintResultTables(f.run.m());
  const auto screen = f.Screen();
  EXPECT_TRUE(Contains(screen, "Spread A  Ray end pts below geophones"));
  EXPECT_TRUE(Contains(screen, " G        SP a     SP b"));
  EXPECT_TRUE(Contains(screen, " -       ------L  ------L"));
  // X has no decimals here, so zero prints as "0." where the one-decimal elevations print ".0".
  EXPECT_TRUE(Contains(screen, " 2    X     5. 2     0. 1"));
  EXPECT_TRUE(Contains(screen, "     El   201.5       .0  "));
  EXPECT_TRUE(Contains(screen, "L2 Rt X     4.       0.  "));
  EXPECT_TRUE(Contains(screen, "     El   200.0 *     .0  "));
  EXPECT_TRUE(Contains(screen, "SP    X    Elev   Depth  Elev"));
  EXPECT_TRUE(Contains(screen, " a    0.  230.0   30.0  200.0"));
  EXPECT_TRUE(Contains(screen, " 3   20.  230.0     .0     .0"));
  EXPECT_TRUE(Contains(screen, "Vertical  1500."));
  EXPECT_TRUE(Contains(screen, "Horizontal              3000."));
}

}  // namespace
}  // namespace zel
