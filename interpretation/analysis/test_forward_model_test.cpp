// The forward model's head-wave times against Fermat's principle: the
// head wave is the fastest path constrained to run along the refractor.
#include "interpretation/analysis/test_forward_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zel::testing {
namespace {

double MinimiseConvex(const std::function<double(double)>& f, double lo, double hi) {
  for (int i = 0; i < 300; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    (f(a) < f(b) ? hi : lo) = (f(a) < f(b) ? b : a);
  }
  return f((lo + hi) / 2);
}

// Two-layer head-wave time by direct minimisation over the points where the
// ray enters and leaves the refractor (receiver down-line of the source).
double BruteForceHeadWave(const PlanarEarth& e, double xs, double zs, double xr, double zr) {
  const double d = e.dipDegrees * 3.14159265358979323846 / 180.0;
  const double cx = std::cos(d), cz = -std::sin(d);  // unit vector along the boundary
  const double x0 = 0, z0 = e.elevAtZero[1];
  auto point = [&](double a, double& x, double& z) { x = x0 + a * cx; z = z0 + a * cz; };
  const double v1 = e.velocity[0], v2 = e.velocity[1];
  auto down = [&](double a) {
    double x, z;
    point(a, x, z);
    return std::hypot(x - xs, z - zs) / v1 - a / v2;
  };
  auto up = [&](double b) {
    double x, z;
    point(b, x, z);
    return std::hypot(x - xr, z - zr) / v1 + b / v2;
  };
  return MinimiseConvex(down, -2000, 2000) + MinimiseConvex(up, -2000, 2000);
}

TEST(ForwardModel, FlatTwoLayerMatchesInterceptFormula) {
  PlanarEarth e;
  e.layers = 2;
  e.velocity[0] = 1.0;
  e.velocity[1] = 3.0;
  e.elevAtZero[1] = 80;
  const double ic = std::asin(1.0 / 3.0);
  const Arrival far = FirstArrival(e, 0, 100, 110, 100);
  EXPECT_EQ(far.layer, 2);
  EXPECT_NEAR(far.time, 110 / 3.0 + 2 * 20 * std::cos(ic) / 1.0, 1e-12);
  const Arrival near = FirstArrival(e, 0, 100, 10, 100);
  EXPECT_EQ(near.layer, 1);
  EXPECT_NEAR(near.time, 10.0, 1e-12);
}

TEST(ForwardModel, DippingHeadWaveIsTheFastestRefractorPath) {
  struct Case { double dip, xs, zs, xr, zr; };
  const Case cases[] = {{4, 0, 100, 200, 100}, {-3, 10, 102, 240, 97}, {5, -20, 100, 180, 104}};
  for (const Case& c : cases) {
    PlanarEarth e;
    e.layers = 2;
    e.velocity[0] = 1.2;
    e.velocity[1] = 4.0;
    e.elevAtZero[1] = 70;
    e.dipDegrees = c.dip;
    const Arrival a = FirstArrival(e, c.xs, c.zs, c.xr, c.zr);
    ASSERT_EQ(a.layer, 2) << c.dip;
    EXPECT_NEAR(a.time, BruteForceHeadWave(e, c.xs, c.zs, c.xr, c.zr), 1e-7) << c.dip;
  }
}

TEST(ForwardModel, ThreeLayerFlatMatchesLayeredInterceptFormula) {
  PlanarEarth e;
  e.layers = 3;
  e.velocity[0] = 1.0;
  e.velocity[1] = 2.5;
  e.velocity[2] = 6.0;
  e.elevAtZero[1] = 90;
  e.elevAtZero[2] = 60;
  const double i13 = std::asin(1.0 / 6.0), i23 = std::asin(2.5 / 6.0);
  const Arrival a = FirstArrival(e, 0, 100, 400, 100);
  EXPECT_EQ(a.layer, 3);
  EXPECT_NEAR(a.time, 400 / 6.0 + 2 * 10 * std::cos(i13) / 1.0 + 2 * 30 * std::cos(i23) / 2.5,
              1e-12);
}

}  // namespace
}  // namespace zel::testing
