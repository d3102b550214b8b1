#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpretation/raytrace/test_plot_spread.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

constexpr const char* kPrinterFile = "depth.prn";
constexpr std::size_t kFirstRow = 11;  // printer lines before the first row

// One spread 'A' of 12 geophones at X 0..110, ground at 230 ft, one
// boundary flat at 200; SP 'a' at X 0 (left end) and SP 'b' at X 110
// (right end), shots at the surface. 10 ft per row, 1 ft per column, so
// the labels run 140..240 and elevation e lies in printer cell e - 138.
// Printer file open, screen off, no ray points.
struct DepthFixture {
  DepthFixture() {
    Model& m = run.m();
    testing::OneSpreadTwoSps(run, kPrinterFile, /*printer=*/true, /*screen=*/false);
    testing::FlatTwoLayerSection(m, 230);
    m.HorizScale = 10;
    m.HalfHorizScale = 5;
    m.ElevScale = 1;
    m.PlotXMin = 5;
    m.PlotXMax = 110;
    m.Slope = 0;
    m.LDip = 0;
    m.OffSP = 0;
  }
  // Ray end point of the arrival at geophone g from SP p.
  void EndPoint(int g, int p, real x, real elev, char mark = ' ') {
    run.m().EndPointX(g, p, 1) = x;
    run.m().EndPointElev(g, p, 1) = elev;
    run.m().ArrivalMark(g, p, 1) = mark;
  }
  std::vector<std::string> Printer() { return SplitLines(run.files.PrinterBytes(kPrinterFile), "\r\n"); }
  // Printer cell c of row r (1 = first row).
  char Cell(int row, int cell) {
    return Printer()[kFirstRow + static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(8 + cell)];
  }
  TestRun run;
};

TEST(PlotDepthSection, AutomaticElevationScaleAndLabels) {
  // Highest ground 234.5, lowest plotted point 180: m = INT(59.95 + 0.5)
  // = 60, one foot per column; label step 10, top 240.
  DepthFixture f;
  Model& m = f.run.m();
  m.ElevScale = 0;
  m.SpElev(1, 1) = 234.5f;
  m.ShotElev(1, 1) = 234.5f;
  f.EndPoint(5, 1, 40, 180);
  PlotDepthSection(m);
  EXPECT_FLOAT_EQ(m.ElevScale, 1);
  const auto lines = f.Printer();
  EXPECT_EQ(lines[9], " " + std::string(7, ' ') + "140       150       160       170       180       190"
                          "       200       210       220       230       240");
  EXPECT_EQ(f.Cell(1, 97), '*');  // the shot at 234.5 ft
  EXPECT_EQ(lines[kFirstRow].substr(112), " a  1  A");
  const std::size_t n = lines.size();
  EXPECT_EQ(lines[n - 7], "           Elev:   1.00 ft/col              >  Geophone  Location");
  EXPECT_EQ(lines[n - 6], "           Dist:  10.00 ft/row              *  Shotpoint Location");
}

TEST(PlotDepthSection, MetricCaptionAndUnits) {
  DepthFixture f;
  Model& m = f.run.m();
  m.UnitLabel(2) = ' ';
  m.UnitLabel(3) = 'm';
  PlotDepthSection(m);
  const auto lines = f.Printer();
  EXPECT_EQ(lines[6], "      s" + std::string(35, ' ') + "E l e v a t i o n    ( m e t e r s )" +
                          std::string(35, ' ') + "P  o  e");
  const std::size_t n = lines.size();
  EXPECT_EQ(lines[n - 7].substr(0, 30), "           Elev:   1.00  m/col");
  EXPECT_EQ(lines[n - 6].substr(0, 30), "           Dist:  10.00  m/row");
  // The caption is repeated under the bottom axis on the printer file.
  EXPECT_EQ(lines[n - 13], lines[6]);
}

TEST(PlotDepthSection, FeetCaptionLayout) {
  DepthFixture f;
  PlotDepthSection(f.run.m());
  const auto lines = f.Printer();
  EXPECT_EQ(lines[3], std::string(119, ' ') + "S");
  EXPECT_EQ(lines[4], "      D" + std::string(109, ' ') + "G  p");
  EXPECT_EQ(lines[6], "      s" + std::string(35, ' ') + "  E l e v a t i o n    ( f e e t )  " +
                          std::string(35, ' ') + "P  o  e");
  EXPECT_EQ(lines[8], std::string(119, ' ') + "d");
}

TEST(PlotDepthSection, RangeWidenedToRayEndPoints) {
  // Spread 1 is 110 ft long: at most 330 ft of widening on each side.
  const struct {
    const char* what;
    std::vector<std::pair<real, char>> endPoints;  // X and mark, elevation 195
    real plotXMin, plotXMax;
  } cases[] = {
      {"no end point: no widening", {}, 5, 110},
      {"left of the spread", {{-50, ' '}}, -45, 110},
      {"a questionable point is passed over", {{-50, '?'}, {-20, ' '}}, -15, 110},
      {"at most three spread lengths", {{-1000, ' '}}, -320, 110},
      {"right of the spread", {{200, ' '}}, 5, 200},
      {"at most three spread lengths right", {{1000, ' '}}, 5, 440},
      {"only questionable points", {{-50, '?'}, {300, '?'}}, 5, 110},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DepthFixture f;
    int g = 1;
    for (const auto& [x, mark] : c.endPoints) f.EndPoint(g++, 1, x, 195, mark);
    PlotDepthSection(f.run.m());
    EXPECT_FLOAT_EQ(f.run.m().PlotXMin, c.plotXMin);
    EXPECT_FLOAT_EQ(f.run.m().PlotXMax, c.plotXMax);
  }
}

TEST(PlotDepthSection, BoundaryExtrapolatedToThePlotEnds) {
  // Rows from X -95 to 205: the boundary runs from the end SPs out to the
  // plot's ends with the datum Slope 0.1 when LDip is set, else with the
  // fitted dip of the flat boundary (0).
  const struct {
    int16 lDip;
    int leftCell;   // first row, evaluation point -100
    int rightCell;  // row of evaluation point 120, beyond the right end SP
  } cases[] = {
      {1, 52, 63},  // 190 ft and 201 ft
      {0, 62, 62},  // 200 ft
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lDip);
    DepthFixture f;
    Model& m = f.run.m();
    m.LDip = c.lDip;
    m.Slope = 0.1f;
    m.PlotXMin = -95;
    m.PlotXMax = 205;
    PlotDepthSection(m);
    EXPECT_EQ(f.Cell(1, c.leftCell), ':');
    EXPECT_EQ(f.Cell(23, c.rightCell), ':');
    // The ground follows the datum slope in both cases: 220 and 231 ft.
    EXPECT_EQ(f.Cell(1, 82), ':');
    EXPECT_EQ(f.Cell(23, 93), ':');
  }
}

TEST(PlotDepthSection, SymbolsCollisionsAndGrid) {
  DepthFixture f;
  Model& m = f.run.m();
  f.EndPoint(4, 1, 33, 190);        // unmarked: the symbol of its SP
  f.EndPoint(5, 1, 43, 190, '?');   // questionable
  f.EndPoint(6, 1, 53, 190);        // two in one cell
  f.EndPoint(6, 2, 53, 190);
  f.EndPoint(7, 1, 63, 1.0e7f);     // far above the frame: no wrapped cell
  m.SpEndPointX(1, 1, 1, 1) = 9;    // entry point below SP a, unmarked
  m.SpEndPointElev(1, 1, 1, 1) = 199;
  m.SpEndPointX(2, 1, 1, 2) = 101;  // and one marked '*'
  m.SpEndPointElev(2, 1, 1, 2) = 199;
  m.SpPointMark(2, 1, 1, 2) = '*';
  PlotDepthSection(m);
  EXPECT_EQ(f.Cell(4, 52), 'a');
  EXPECT_EQ(f.Cell(5, 52), '?');
  EXPECT_EQ(f.Cell(6, 52), '#');
  EXPECT_EQ(f.Cell(7, 103), 'a');
  EXPECT_EQ(f.Cell(2, 61), 's');
  EXPECT_EQ(f.Cell(11, 61), '*');
  // A geophone row: the geophone one column above the ground (cell 93),
  // boundary on the grid mark of cell 62, no grid right of the highest
  // symbol but the frame.
  EXPECT_EQ(f.Cell(3, 93), '>');
  EXPECT_EQ(f.Cell(3, 62), ':');
  EXPECT_EQ(f.Cell(3, 52), '+');
  EXPECT_EQ(f.Printer()[kFirstRow + 2].substr(8 + 94, 9), std::string(8, ' ') + "+");
  // Every plotted point is used up.
  for (int g = 4; g <= 7; ++g) EXPECT_EQ(m.EndPointElev(g, 1, 1), 0) << g;
  EXPECT_EQ(m.EndPointElev(6, 2, 1), 0);
  EXPECT_EQ(m.SpEndPointElev(1, 1, 1, 1), 0);
  EXPECT_EQ(m.SpEndPointElev(2, 1, 1, 2), 0);
}

TEST(PlotDepthSection, DegenerateScalesEndOrStayBounded) {
  {
    // A scale finer than 0.05 ft per column: label step raised to 1.
    DepthFixture f;
    f.run.m().ElevScale = 0.01f;
    PlotDepthSection(f.run.m());
    EXPECT_EQ(f.Printer()[9].substr(0, 21), "        221       222");
  }
  {
    // No ray points at all and an automatic scale: the boundaries set the
    // range (200 to 230 ft: m = 33, half a foot per column).
    DepthFixture f;
    f.run.m().ElevScale = 0;
    PlotDepthSection(f.run.m());
    EXPECT_FLOAT_EQ(f.run.m().ElevScale, 0.5f);
  }
  {
    // Geophones all at one X and no distance scale: no rows at all.
    DepthFixture f;
    Model& m = f.run.m();
    for (int g = 1; g <= 12; ++g) m.GeoXLoc(g, 1) = 0;
    m.HorizScale = 0;
    PlotDepthSection(m);
    const auto lines = f.Printer();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], " Depth plot omitted: no distance scale can be set.");
  }
}

}  // namespace
}  // namespace zel
