// Time-distance line fit against hand-worked point sets.
#include "interpretation/run/test_case_name.h"
#include "interpretation/analysis/line_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zel {
namespace {

// One arrival at geophone `geo`: x goes to FitDistance, t (ms) to the time arrays, and `layer`
// decides whether the fit selects it.
struct Point {
  int16 geo;
  real x;
  real t;
  int16 layer;
};

// The fit runs over geophones first..last, and velocity, halfIntercept and count are the results
// expected from it.
struct FitCase {
  const char* name;
  std::vector<Point> points;
  int16 first, last, layer;
  real vh;  // Vh(1, layer): the fallback velocity
  real velocity, halfIntercept, count;
};

class LineFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(LineFitTable, FitsTheSelectedArrivals) {
  const FitCase& c = GetParam();
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  // Cases that fix a slope set this to 9 while expecting 2, so a fit that wrongly fell back to Vh
  // would show.
  m->Vh(1, c.layer) = c.vh;
  for (const Point& p : c.points) {
    m->FitDistance(p.geo) = p.x;
    m->ArrivalTime(p.geo, 1, 1) = p.t;
    m->UncorrectedTime(p.geo, 1, 1) = p.t + 1000;  // must not be read in mode 0
    m->LayerNo(p.geo, 1, 1) = p.layer;
  }
  // Starting at -1 proves that the zeros expected without a selected point are written by the fit.
  real v = -1, h = -1, n = -1;
  FitTimeDistanceLine(*m, c.first, c.last, 1, 1, c.layer, v, h, n, kFitArrivalTimes);
  EXPECT_NEAR(v, c.velocity, 1e-5) << c.name;
  // The extra 1000 ms leaves a fitted slope unchanged but raises the half intercept by 500, so
  // this check exposes a read of the wrong array.
  EXPECT_NEAR(h, c.halfIntercept, 1e-4) << c.name;
  EXPECT_EQ(n, c.count) << c.name;
}

// In the exact line the means are 20 and 17, Sxt 100 and Sxx 200: velocity 200 / 100 = 2,
// intercept 17 - 20 * 100 / 200 = 7, half 3.5. Negated distances turn only the sign of Sxt, which
// fabs removes. At equal distances Vh 4 gives (32 - 40 / 4) / 2 = 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineFitTable,
    ::testing::Values(
        FitCase{"exact line", {{3, 10, 12, 2}, {4, 20, 17, 2}, {5, 30, 22, 2}}, 1, 10, 2, 9, 2.0f,
                3.5f, 3},
        FitCase{"distances negated",
                {{3, -10, 12, 2}, {4, -20, 17, 2}, {5, -30, 22, 2}}, 1, 10, 2, 9, 2.0f, 3.5f, 3},
        FitCase{"other layers ignored",
                {{3, 10, 12, 2}, {4, 15, 99, 1}, {5, 20, 17, 2}, {6, 30, 22, 2}, {7, 5, 1, 3}},
                1, 10, 2, 9, 2.0f, 3.5f, 3},
        FitCase{"run outside the points", {{3, 10, 12, 2}, {4, 20, 17, 2}}, 5, 10, 2, 9, 0, 0, 0},
        FitCase{"last before first", {{3, 10, 12, 2}, {4, 20, 17, 2}}, 4, 3, 2, 9, 0, 0, 0},
        FitCase{"no arrival of the layer", {{3, 10, 12, 1}}, 1, 10, 2, 9, 0, 0, 0},
        FitCase{"one point, positive Vh", {{3, 40, 30, 2}}, 1, 10, 2, 2.0f, 2.0f, 5.0f, 1},
        FitCase{"one point, zero Vh", {{3, 40, 30, 2}}, 1, 10, 2, 0, 0, 0, 1},
        FitCase{"one point, negative Vh", {{3, 40, 30, 2}}, 1, 10, 2, -2.0f, -2.0f, 0, 1},
        FitCase{"same distance (Sxx 0)", {{3, 40, 30, 2}, {4, 40, 34, 2}}, 1, 10, 2, 4.0f, 4.0f,
                11.0f, 2},
        FitCase{"same time (Sxt 0)", {{3, 20, 30, 2}, {4, 60, 30, 2}}, 1, 10, 2, 4.0f, 4.0f,
                10.0f, 2}),
    testing::NamedCase());

TEST(LineFit, ModeOneReadsTheUncorrectedTimes) {
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  const real x[] = {10, 20, 30}, t[] = {12, 17, 22};
  for (int16 g = 1; g <= 3; ++g) {
    m->FitDistance(g) = x[g - 1];
    // SP 2, spread 3 and layer 4 all differ, so swapped indices would miss these arrivals.
    m->UncorrectedTime(g, 2, 3) = t[g - 1];
    // Equal times give Sxt 0, so reading this array would fix no slope.
    m->ArrivalTime(g, 2, 3) = 500;
    m->LayerNo(g, 2, 3) = 4;
  }
  real v = 0, h = 0, n = 0;
  FitTimeDistanceLine(*m, 1, 3, 2, 3, 4, v, h, n, kFitUncorrectedTimes);
  EXPECT_FLOAT_EQ(v, 2.0f);
  EXPECT_NEAR(h, 3.5f, 1e-4);
  EXPECT_EQ(n, 3.0f);
}

}  // namespace
}  // namespace zel
