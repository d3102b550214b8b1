#include "interpretation/raytrace/plot_line.h"

#include <gtest/gtest.h>

#include <memory>

namespace zel {
namespace {

struct PlaceCase {
  real value;
  char before;        // what both target cells hold beforehand
  int printerCell;    // expected cell and content
  int screenCell;
  char expected;
};

// Axis origin 100, one unit per printer cell.
TEST(PlacePlotSymbol, CellsClippingAndCollisions) {
  const PlaceCase cases[] = {
      {100.0f, ' ', 2, 2, '>'},    // the origin
      {99.0f, ' ', 2, 2, '>'},     // INT(-0.5) truncates to 0
      {98.0f, ' ', 1, 2, '>'},     // JP 1 shares screen cell 2
      {97.0f, ' ', 1, 1, '>'},     // JP 0: both overflow cells
      {195.0f, ' ', 97, 49, '>'},
      {200.0f, ' ', 102, 52, '>'},
      {201.0f, ' ', 103, 52, '>'},  // JP 103 shares screen cell 52
      {202.0f, ' ', 103, 53, '>'},
      {1.0e12f, ' ', 103, 53, '>'},   // far beyond: no wrapped cell
      {-1.0e12f, ' ', 1, 1, '>'},
      {150.0f, ':', 52, 27, '>'},   // a line point gives way
      {150.0f, '+', 52, 27, '>'},   // so does a grid mark
      {150.0f, '-', 52, 27, '>'},
      {150.0f, '*', 52, 27, '#'},   // a second symbol collides
      {150.0f, '#', 52, 27, '#'},
  };
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.value);
    ClearPlotLines(*m);
    m->PrinterPlotLine(c.printerCell) = c.before;
    m->ScreenPlotLine(c.screenCell) = c.before;
    PlacePlotSymbol(*m, c.value, 100.0f, 1.0f, '>');
    EXPECT_EQ(m->PrinterPlotLine(c.printerCell), c.expected);
    EXPECT_EQ(m->ScreenPlotLine(c.screenCell), c.expected);
    // Nothing else was touched.
    int marked = 0;
    for (char cell : m->PrinterPlotLine.c) marked += cell != ' ';
    EXPECT_EQ(marked, 1);
  }
}

TEST(ScaleLadder, StepsPerColumnForEachRange) {
  const struct {
    long long range;
    real step;
  } cases[] = {
      {40000, 200}, {10000, 200}, {9999, 100}, {5000, 100}, {4999, 50}, {2000, 50},
      {1999, 20},   {1000, 20},   {999, 10},   {500, 10},   {499, 5},   {200, 5},
      {199, 2},     {180, 2},     {100, 2},    {99, 1},     {50, 1},    {49, 0.5f},
      {20, 0.5f},   {19, 0.2f},   {10, 0.2f},  {9, 0.1f},   {5, 0.1f},  {4, 0.05f},
      {0, 0.05f},   {-7, 0.05f},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleLadder(c.range), c.step) << c.range;
}

// Spreads of n geophones, `spacing` apart, starting at X 0.
void MakeSpreads(Model& m, std::initializer_list<std::pair<int, real>> spreads) {
  m.NumSpreads = 0;
  for (const auto& [n, spacing] : spreads) {
    const int s = ++m.NumSpreads;
    m.NumGeos(s) = static_cast<int16>(n);
    for (int g = 1; g <= n; ++g) m.GeoXLoc(g, s) = spacing * static_cast<real>(g - 1);
  }
}

TEST(AutoDistanceStep, FromInteriorSpacingAndGeophoneCount) {
  const struct {
    std::initializer_list<std::pair<int, real>> spreads;
    real step;
  } cases[] = {
      {{{12, 10}}, 2.5f},           // 14 or fewer geophones: a quarter spacing
      {{{24, 10}}, 5},              // 15 to 26: half
      {{{48, 10}}, 10},             // 27 or more: the spacing
      {{{48, 10}, {12, 20}}, 2.5f}, // smallest spacing, fewest geophones
      {{{30, 10.4f}}, 10},          // spacing rounded to whole units
      {{{30, 0.3f}}, 0.3f},         // below half a unit: kept, not 0
      {{{30, 0}}, 0},               // no spacing at all: none
      {{{30, 0}, {30, 5}}, 5},      // a spread without spacing is passed over
      {{{4, 10}}, 2.5f},            // a short spread: its end-to-end spacing
      {{{1, 10}}, 0},
  };
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  for (const auto& c : cases) {
    MakeSpreads(*m, c.spreads);
    EXPECT_FLOAT_EQ(AutoDistanceStep(*m), c.step);
  }
}

TEST(AxisLines, LabelsEndUnderTheGridMarks) {
  AxisLabels labels{};
  for (int k = 1; k < kAxisLabels; ++k) labels[k] = labels[k - 1] + 20;
  const std::string printer = PrinterLabelLine(labels);
  const std::string axis = PrinterAxisLine();
  ASSERT_EQ(printer.size(), 111u);
  ASSERT_EQ(axis.size(), 111u);
  for (int k = 1; k <= kAxisLabels; ++k) {
    const std::size_t column = static_cast<std::size_t>(10 * k + 1);  // counted from 1
    EXPECT_EQ(axis[column - 1], '+');
    EXPECT_EQ(printer[column - 1], '0') << k;  // every label ends in 0
  }
  EXPECT_EQ(printer.substr(101, 10), "       200");
  const std::string screen = ScreenLabelLine(labels);
  EXPECT_EQ(screen, " " + std::string(8, ' ') + "0" + "        40        80       120       160       200");
  EXPECT_EQ(ScreenAxisLine(), "         +---------+---------+---------+---------+---------+");
}

}  // namespace
}  // namespace zel
