// The timing surveys must take the interpretation through every stage to
// the result tables, or their timings measure an early stop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interpretation/bench/test_bench_surveys.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace zel::testing {
namespace {

// Exact times of a planar earth: the modelled boundaries lie within this
// of the true ones (ft).
constexpr double kToleranceFt = 1.0;

struct BenchCase {
  BenchSurvey (*make)();
  int spreads;
  int geophones;
  int tableSps;  // the end SPs and those between them
};

class BenchSurveys : public ::testing::TestWithParam<BenchCase> {};

TEST_P(BenchSurveys, ReachResultTablesForEverySpread) {
  const BenchCase c = GetParam();
  const BenchSurvey bench = c.make();
  const int boundaries = bench.earth.layers - 1;
  const InterpretationRun run = InterpretSurvey(bench.DataFile(), 6, boundaries);
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.printer.find("Error reading data file"), std::string::npos);
  ASSERT_EQ(run.depths.size(), static_cast<std::size_t>(c.spreads)) << run.printer;
  for (const SpreadDepths& spread : run.depths) {
    EXPECT_EQ(spread.sps.size(), static_cast<std::size_t>(c.tableSps)) << spread.symbol;
    ASSERT_EQ(spread.geophones.size(), static_cast<std::size_t>(c.geophones)) << spread.symbol;
    // Every boundary is modelled below every geophone, near the true one.
    for (const DepthRow& row : spread.geophones)
      for (int b = 0; b < boundaries; ++b) {
        EXPECT_GT(row.depth[b], 0.0) << spread.symbol << " geophone " << row.label;
        EXPECT_NEAR(row.boundary[b], BoundaryElevation(bench.earth, b + 1, row.x), kToleranceFt)
            << spread.symbol << " geophone " << row.label << " boundary " << b + 1;
      }
  }
}

// The cases' names, in the order they are listed below.
constexpr const char* kBenchNames[] = {"Largest", "Smallest", "Valley"};

INSTANTIATE_TEST_SUITE_P(Timing, BenchSurveys,
                         ::testing::Values(BenchCase{LargestSurvey, 5, 50, 5},
                                           BenchCase{SmallestSurvey, 1, 6, 2},
                                           BenchCase{ValleySurvey, 3, 24, 3}),
                         [](const auto& info) { return std::string(kBenchNames[info.index]); });

}  // namespace
}  // namespace zel::testing
