// Printer plots whose distance range needs more rows than a plot can hold
// are left out with a message; the run goes on to its normal end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "interpretation/fuzz/test_fuzz_input.h"
#include "interpretation/raytrace/plot_line.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

std::string Flat2() {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/examples/flat2.dat", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The flat survey with `columns` overwritten at 1-based column `first` of
// data-file line `line`.
std::string Flat2With(int line, int first, const std::string& columns) {
  std::string text = Flat2();
  std::size_t pos = 0;
  for (int k = 1; k < line; ++k) pos = text.find('\n', pos) + 1;
  text.replace(pos + static_cast<std::size_t>(first - 1), columns.size(), columns);
  return text;
}

TEST(PlotRows, RangeAtTheScaleMustFitThePlot) {
  struct Case {
    real xMin, xMax, step;
    bool fits;
  };
  const real inf = std::numeric_limits<real>::infinity();
  const real nan = std::numeric_limits<real>::quiet_NaN();
  const Case cases[] = {
      {-5, 115, 2.5f, true},              // the flat survey: 48 rows
      {0, 32767, 1, true},                // the most rows a plot holds
      {0, 32768, 1, false},
      {-5, 115, 0.001f, false},           // a scale far too fine for the line
      {-5, 1.0e30f, 2.5f, false},         // a geophone far off the line
      {-5, inf, 2.5f, false},
      {nan, 115, 2.5f, false},
  };
  auto m = std::make_unique<Model>();
  for (const Case& c : cases) {
    m->PlotXMin = c.xMin;
    m->PlotXMax = c.xMax;
    m->HorizScale = c.step;
    EXPECT_EQ(PlotRowsFit(*m), c.fits) << c.xMin << " " << c.xMax << " " << c.step;
  }
}

// Whole runs: the time-distance plot (raw) and the depth plot each give way
// to one line, and the run still ends normally.
TEST(PlotRows, PlotsTooLongAreLeftOutAndTheRunEnds) {
  const std::string tdOmitted = " Time-distance plot omitted: its distance range needs more than 32767 rows.\r\n";
  const std::string depthOmitted = " Depth plot omitted: its distance range needs more than 32767 rows.\r\n";
  struct Case {
    const char* what;
    std::string data;
    bool depthPlotReached;
  };
  const Case cases[] = {
      // HorizScale .001 ft per row over the 120 ft of the line.
      {"fine scale", Flat2With(2, 14, ".001"), true},
      // Geophone 12 at X 1.0E+06 (a million feet; the reader refuses what
      // the input table cannot print): the layer-1 velocity is lost and
      // the analysis stops at the velocity inversion.
      {"geophone far off the line", Flat2With(18, 12, "1.0E+06"), false},
  };
  for (const Case& c : cases) {
    FuzzRunSetup setup = DecodeFuzzSetup(0);
    setup.plotAnswer = "1";
    const FuzzRunResult result = RunDataFileOnce(setup, 'C', c.data);
    EXPECT_EQ(result.status, 0) << c.what;
    EXPECT_NE(result.printer.find(tdOmitted), std::string::npos) << c.what;
    EXPECT_EQ(result.printer.find("Time-Distance Plot"), std::string::npos) << c.what;
    if (c.depthPlotReached) {
      EXPECT_NE(result.printer.find(depthOmitted), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace zel
