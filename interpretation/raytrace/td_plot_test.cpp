#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpretation/raytrace/test_plot_spread.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

constexpr const char* kPrinterFile = "td.prn";

// One spread 'A' of 12 geophones at X 10..120 with SP 'a' at X 0 (left
// end) and SP 'b' at X 130 (right end), arrivals on the line itself (plot
// distance = geophone X), 2 ms per column and 10 ft per row; printer file
// open, screen off.
struct TdFixture {
  TdFixture() : run("") {
    Model& m = run.m();
    testing::OneSpreadTwoSps(run, kPrinterFile, /*printer=*/true, /*screen=*/false);
    m.SpXLoc(1, 1) = 0;
    m.SpXLoc(2, 1) = 130;
    m.GeoLeftOfSp(1, 1) = 0;
    m.GeoRightOfSp(1, 1) = 1;
    m.GeoLeftOfSp(2, 1) = 12;
    m.GeoRightOfSp(2, 1) = 0;
    for (int g = 1; g <= 12; ++g) {
      m.GeoXLoc(g, 1) = static_cast<real>(10 * g);
      for (int p = 1; p <= 2; ++p) {
        m.PlotDistance(g, p, 1) = m.GeoXLoc(g, 1);
        m.LayerNo(g, p, 1) = 1;
      }
    }
    m.TimeScale = 2;
    m.HorizScale = 10;
    m.HalfHorizScale = 5;
    m.PlotXMin = 5;
    m.PlotXMax = 130;
    m.TdPlotType = 1;
  }
  // Arrival times of SP p at geophones 1..12.
  void SetTimes(int p, real first, real step) {
    for (int g = 1; g <= 12; ++g) run.m().ArrivalTime(g, p, 1) = first + step * static_cast<real>(g - 1);
  }
  std::vector<std::string> Printer() { return SplitLines(run.files.PrinterBytes(kPrinterFile), "\r\n"); }
  // The printer row that labels geophone g of spread 'A'.
  std::string GeophoneRow(int g) {
    const std::string tag = "  A" + std::string(g < 10 ? "  " : " ") + std::to_string(g);
    for (const std::string& line : Printer())
      if (line.size() == 122 && line.compare(0, 6, tag) == 0) return line;
    return "";
  }
  TestRun run;
};

TEST(PlotTimeDistance, ArrivalLandsInColumnOfItsTime) {
  // Printer cell INT(t / 2 + 2.5) in column cell + 9; overflow shows '#'.
  const struct {
    real time;
    int column;
    char symbol;
  } cases[] = {
      {0, 11, '2'},      {10, 16, '2'},    {11, 17, '2'},     {199, 111, '2'},
      {200, 111, '2'},   {201, 112, '#'},  {-3, 10, '#'},     {-1, 11, '2'},
      {40000, 112, '#'}, {65540, 112, '#'}, {1.0e9f, 112, '#'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    TdFixture f;
    f.SetTimes(1, 150, 0);  // SP a far from the cases, in cell 77
    f.run.m().ArrivalTime(5, 2, 1) = c.time;
    f.run.m().LayerNo(5, 2, 1) = 2;
    PlotTimeDistance(f.run.m());
    const std::string row = f.GeophoneRow(5);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[static_cast<std::size_t>(c.column - 1)], c.symbol);
  }
}

TEST(PlotTimeDistance, AutomaticScalesAreStoredAndPrinted) {
  const struct {
    real largestTime;
    real givenScale;
    real timeScale;
    const char* labels;  // the last label, 10 wide
  } cases[] = {
      {180.4f, 0, 2, "       200"},     // m = 180: 2 ms per column
      {0, 0, 0.05f, "         0"},      // all times 0: every label 0
      {30, 2.5f, 2.5f, "       250"},   // a given scale: labels step by 25
      {40000, 0, 200, "     20000"},    // beyond 16-bit ms: no wrap
      {30, -4, 0.5f, "        50"},     // a negative scale: automatic
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largestTime);
    TdFixture f;
    Model& m = f.run.m();
    f.SetTimes(1, 0, c.largestTime / 11);
    m.ArrivalTime(12, 1, 1) = c.largestTime;
    m.TimeScale = c.givenScale;
    m.HorizScale = 0;  // 12 geophones 10 apart: 2.5 per row
    PlotTimeDistance(m);
    EXPECT_FLOAT_EQ(m.TimeScale, c.timeScale);
    EXPECT_FLOAT_EQ(m.HorizScale, 2.5f);
    const auto lines = f.Printer();
    // Label line: after the heading's 2 + 1 + 1 + 1 + 5 lines.
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[10].substr(101), c.labels);
    EXPECT_EQ(lines[11], "          +" + [] {
      std::string s;
      for (int k = 0; k < 10; ++k) s += "---------+";
      return s;
    }());
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 1], "           Dist:   2.50 ft/row");
  }
}

TEST(PlotTimeDistance, HeadingAndFooterLayout) {
  TdFixture f;
  f.run.m().Title(1) = 'L';
  f.run.m().Title(79) = 'Z';
  PlotTimeDistance(f.run.m());
  const auto lines = f.Printer();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " L" + std::string(77, ' ') + "Z");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "  S" + std::string(27, ' ') + "Time-Distance Plot  --  Raw data with no corrections applied");
  EXPECT_EQ(lines[5], "  p  G" + std::string(113, ' ') + "D");
  EXPECT_EQ(lines[7], "  e  o  P" + std::string(32, ' ') + "T i m e    ( m i l l i s e c o n d s )" +
                          std::string(40, ' ') + "s");
  EXPECT_EQ(lines[7].size(), 120u);
  EXPECT_EQ(lines[9], "  d");
  const std::size_t n = lines.size();
  EXPECT_EQ(lines[n - 6], "");
  EXPECT_EQ(lines[n - 5], "");
  EXPECT_EQ(lines[n - 4], "           PRINTER PLOT SCALES");
  EXPECT_EQ(lines[n - 3], "          ---------------------");
  EXPECT_EQ(lines[n - 2], "           Time:   2.00 ms/col");
  EXPECT_EQ(lines[n - 1], "           Dist:  10.00 ft/row");
}

TEST(PlotTimeDistance, RowsRunFromPlotXMinToFirstBeyondPlotXMax) {
  TdFixture f;
  Model& m = f.run.m();
  f.SetTimes(1, 10, 10);
  PlotTimeDistance(m);
  const auto lines = f.Printer();
  // Rows at 5, 15, ..., 135: 14 rows between the two axis lines.
  ASSERT_EQ(lines[11], lines[11 + 15]);
  // First row labels SP 'a' (X 0), the next geophone 1 at distance 10.
  EXPECT_EQ(lines[12].substr(0, 9), "  A     a");
  EXPECT_EQ(lines[12].substr(112), "        0.");
  EXPECT_EQ(lines[13].substr(0, 9), "  A  1   ");
  EXPECT_EQ(lines[13].substr(112), "       10.");
  // Geophone 1 at 10 ms: printer cell 7; the line from the SP at (0, 0)
  // to it passes the first row's evaluation point 0 at 0 ms.
  EXPECT_EQ(lines[13][15], '1');
  // Last row (position 135) labels geophone... none: SP 'b' at 130.
  EXPECT_EQ(lines[25].substr(0, 9), "  A     b");
}

TEST(PlotTimeDistance, SameCellOfTwoSpsCollides) {
  TdFixture f;
  Model& m = f.run.m();
  f.SetTimes(1, 10, 10);  // SP a: 10, 20, ..., 120 ms
  f.SetTimes(2, 0, 0);    // SP b: missing picks, drawn at 0 ms
  m.ArrivalTime(4, 2, 1) = 40;
  m.ArrivalTime(6, 1, 1) = 0;
  m.LayerNo(6, 1, 1) = 0;
  PlotTimeDistance(m);
  EXPECT_EQ(f.GeophoneRow(4)[9 + 22 - 1], '#');  // both SPs at 40 ms: cell 22
  EXPECT_EQ(f.GeophoneRow(4)[9 + 2 - 1], '+');   // nothing at 0 ms there
  EXPECT_EQ(f.GeophoneRow(6)[9 + 2 - 1], '#');   // '0' of SP a, '1' of SP b
  EXPECT_EQ(f.GeophoneRow(7)[9 + 2 - 1], '1');
  EXPECT_EQ(f.GeophoneRow(7)[9 + 37 - 1], '1');  // 70 ms
}

// Rows every 5 ft, geophones every 10 ft: every other row lies between two
// geophones and carries the dotted lines. The row of evaluation point e
// is printer line 12 + e / 5.
struct LineFixture : TdFixture {
  LineFixture() {
    Model& m = run.m();
    m.HorizScale = 5;
    m.HalfHorizScale = 2.5f;
    m.PlotXMin = 2.5f;
    SetTimes(1, 10, 10);  // SP a: 10 ms per geophone
    SetTimes(2, 0, 0);
    // SP b's arrivals lie half a spacing further on: they fall into SP a's
    // line rows.
    for (int g = 1; g <= 12; ++g) m.PlotDistance(g, 2, 1) = m.GeoXLoc(g, 1) + 5;
  }
  char Cell(int evaluationPoint, int cell) {
    return Printer()[static_cast<std::size_t>(12 + evaluationPoint / 5)][static_cast<std::size_t>(8 + cell)];
  }
};

TEST(PlotTimeDistance, DottedLinesBetweenArrivals) {
  const struct {
    const char* what;
    int missingPickOfA;  // geophone of SP a without a pick, 0 = none
    real timeOfB5;       // SP b at geophone 5, plotted in the row of 55 ft
    int evaluationPoint;
    int cell;
    char expected;
  } cases[] = {
      {"line from the SP at 0 ms to geophone 1", 0, 0, 5, 5, ':'},
      {"line between geophones 3 and 4 at 35 ms", 0, 0, 35, 20, ':'},
      {"a missing pick is bridged: 60 to 80 ms", 7, 0, 65, 35, ':'},
      {"and on its far side", 7, 0, 75, 40, ':'},
      {"next to the SP the line stops", 1, 0, 5, 5, ' '},
      {"and beyond that geophone too", 1, 0, 15, 10, ' '},
      {"an arrival on a line point collides", 0, 55, 55, 30, '#'},
      {"a line point never replaces a digit", 0, 57, 55, 31, '2'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LineFixture f;
    Model& m = f.run.m();
    if (c.missingPickOfA != 0) m.ArrivalTime(c.missingPickOfA, 1, 1) = 0;
    m.ArrivalTime(5, 2, 1) = c.timeOfB5;
    m.LayerNo(5, 2, 1) = 2;
    PlotTimeDistance(m);
    EXPECT_EQ(f.Cell(c.evaluationPoint, c.cell), c.expected);
  }
}

TEST(PlotTimeDistance, ZeroDistanceScaleEndsThePlot) {
  TdFixture f;
  Model& m = f.run.m();
  for (int g = 1; g <= 12; ++g) m.GeoXLoc(g, 1) = 50;  // no spacing anywhere
  m.HorizScale = 0;
  PlotTimeDistance(m);  // must return
  const auto lines = f.Printer();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " Time-distance plot omitted: no distance scale can be set.");
}

TEST(PlotTimeDistance, ScreenCopyWithSilentWaits) {
  TdFixture f;
  Model& m = f.run.m();
  f.SetTimes(1, 10, 10);
  m.ScreenOn = 'x';
  m.ScreenOutput = 't';
  m.PauseOn = 't';
  f.run.console.AddAnswers("\n\n");
  PlotTimeDistance(m);
  // 9 heading lines and 14 rows: one silent wait after row 14 (no prompt),
  // none at the bottom axis (count 0 is not above 17).
  EXPECT_EQ(f.run.console.AnswersRead(), 1);
  const auto screen = SplitLines(f.run.console.Transcript(), "\n");
  // Shown one column left of the composed line.
  EXPECT_EQ(screen[4], "S" + std::string(13, ' ') + "T-D Plot -- Raw data, no corrections");
  EXPECT_EQ(screen[7], "e  o  P" + std::string(7, ' ') + "T i m e    ( m i l l i s e c o n d s )" +
                           std::string(16, ' ') + "s");
  // Geophone 1 at 10 ms: printer cell 7, screen cell 4, composed column 12.
  EXPECT_EQ(screen[13].substr(0, 4), "A  1");
  EXPECT_EQ(screen[13][10], '1');
  EXPECT_EQ(screen[13].size(), 70u);
}

}  // namespace
}  // namespace zel
