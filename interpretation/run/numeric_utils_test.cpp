#include "interpretation/run/numeric_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zel {
namespace {

struct RangeCase {
  int16 layer, g1, g2;
  int16 first, last;
};

// Layer codes 1 1 2 2 1 2 3 on geophones 1..7 of SP 2, spread 3.
TEST(FindLayerRange, Table) {
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  const int16 codes[] = {1, 1, 2, 2, 1, 2, 3};
  for (int g = 1; g <= 7; ++g) m->LayerNo(g, 2, 3) = codes[g - 1];
  const RangeCase cases[] = {
      {2, 1, 7, 3, 6},  // geophone 5 (layer 1) lies inside the range
      {1, 1, 7, 1, 5}, {3, 1, 7, 7, 7}, {4, 1, 7, 0, 0}, {2, 4, 4, 4, 4},
      {2, 5, 5, 0, 0}, {2, 0, 7, 0, 0}, {2, 1, 0, 0, 0}, {2, 6, 3, 0, 0},
      {0, 1, 50, 8, 50},  // geophones without an arrival carry layer 0
  };
  for (const auto& c : cases) {
    int16 first = -1, last = -1;
    FindLayerRange(*m, c.layer, 3, 2, c.g1, c.g2, first, last);
    EXPECT_EQ(first, c.first) << "layer " << c.layer << " over " << c.g1 << ".." << c.g2;
    EXPECT_EQ(last, c.last) << "layer " << c.layer << " over " << c.g1 << ".." << c.g2;
  }
}

// One arrival: SP 1 of spread 1 at X 0, shot elevation 0; geophone 1.
struct RefractorTimeTermTest : ::testing::Test {
  void SetUp() override {
    m = std::make_unique<Model>();
    InitProblem(*m);
    m->BLim = 0.5f;
  }
  void Place(real geoX, real geoElev, real offset) {
    m->GeoXLoc(1, 1) = geoX;
    m->GeoElev(1, 1) = geoElev;
    m->Offset(1, 1, 1) = offset;
  }
  real Time(real xs, real es, real xg, real eg, real v, int16 layer) {
    real t = -1;
    RefractorTimeTerm(*m, 1, 1, 1, xs, es, xg, eg, v, t, layer);
    return t;
  }
  std::unique_ptr<Model> m;
};

TEST_F(RefractorTimeTermTest, Paths) {
  // Both points at one X, |xs - SP X| = 10, |xg - geophone X| = 15, dz = 0:
  // the offset less the two horizontal distances, 75.
  Place(25, 0, 100);
  EXPECT_FLOAT_EQ(Time(10, 0, 10, 0, 2, 2), 75.0f / 2);
  // Geophone at the SP's X: the same path, dz unlimited and signed by d.
  Place(0, 0, 100);
  EXPECT_FLOAT_EQ(Time(10, 0, 15, 20, 2, 2), std::sqrt(75.0f * 75 + 400) / 2);
  Place(0, 0, 10);
  EXPECT_FLOAT_EQ(Time(10, 0, 15, 0, 1, 2), -15.0f);
  // Steep stretch limited to BLim: dx 10, dz 8 becomes dz 5.
  Place(100, 0, 100);
  EXPECT_FLOAT_EQ(Time(0, 0, 10, 8, 1, 2), std::sqrt(125.0f));
  // Not steeper than BLim: dz kept.
  EXPECT_FLOAT_EQ(Time(0, 0, 10, 4, 1, 2), std::sqrt(116.0f));
  // Scaled by offset over the shot-geophone distance (slant 125 here).
  Place(100, 75, 100);
  EXPECT_FLOAT_EQ(Time(0, 0, 10, 0, 1, 2), 10.0f * 100 / 125);
}

TEST_F(RefractorTimeTermTest, NegatedOffset) {
  Place(100, 0, 100);
  const real plain2 = Time(0, 0, 10, 2, 1, 2);
  const real plain3 = Time(0, 0, 10, 2, 1, 3);
  Place(100, 0, -100);
  EXPECT_FLOAT_EQ(Time(0, 0, 10, 2, 1, 2), plain2);  // base of layer 1: |Offset|
  EXPECT_FLOAT_EQ(Time(0, 0, 10, 2, 1, 3), -plain3);  // deeper: sign reverses
  EXPECT_GT(plain3, 0);
}

TEST_F(RefractorTimeTermTest, ZeroVelocityGivesNoTime) {
  Place(100, 0, 100);
  EXPECT_EQ(Time(0, 0, 10, 0, 0, 2), 0.0f);
}

struct InterpolateCase {
  real x1, y1, x2, y2, x, expected;
};

TEST(InterpolateLinear, Table) {
  const InterpolateCase cases[] = {
      {10, 1, 10.05f, 3, 500, 2},  // closer than 0.1: the mean
      {0, 0, 10, 5, 20, 10},       // extrapolation
      {1, 4, 3, 8, 1, 4},          // exactly y1 at x1
      {0, 0, 10, 5, 5, 2.5f},
      {10, 5, 0, 0, -10, -5},
      {0, 2, 0.2f, 4, 0.1f, 3},    // 0.2 apart: a real line
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(InterpolateLinear(c.x1, c.y1, c.x2, c.y2, c.x), c.expected)
        << c.x1 << "," << c.x2 << " at " << c.x;
  EXPECT_EQ(InterpolateLinear(1, 4, 3, 8, 1), 4.0f);
}

}  // namespace
}  // namespace zel
