// Phantoming of off-the-end SPs: measured delays, the two-line comparison,
// the carrying of the shift to deeper layers, and exact planar surveys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "interpretation/run/test_case_name.h"
#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"

namespace zel {
namespace {

// The test surveys of test_velocity_survey.h.
using namespace zel::testing;

// Geophones 1..20 at X 10..200; SP 1 (off the left end) at -100, SP 2 (the
// left end SP) at 0. The end SP's layer-2 branch t = d / 2 + 10 on 3..14,
// d its offset.
class PhantomLeftEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    SwitchesOff(m);
    Geometry(m, Geophones(10, 10, 20), {-100, 0});
    m.NumLayers = 2;
    m.Vh(1, 2) = 2.0f;
    Branch(m, kEnd, 3, 14, 2.0f, 10, 2);
  }
  // The off-end SP's time on geophone g: the end SP's line plus `delay`.
  real OnEndLine(int16 g, real delay) const { return m.GeoXLoc(g, 1) / 2.0f + 10 + delay; }
  void OffEndBranch(int16 g1, int16 g2, int16 layer, real delay) {
    for (int16 g = g1; g <= g2; ++g) {
      m.UncorrectedTime(g, kOff, 1) = OnEndLine(g, delay);
      m.LayerNo(g, kOff, 1) = layer;
    }
  }
  void Shift(int16 layer, int16 first, int16 last) {
    PhantomShift(m, layer, 1, kEnd, kOff, first, last, 1, 20, 20, kOffLeftEnd, done);
  }

  static constexpr int16 kOff = 1, kEnd = 2;
  TestRun run;
  Model& m = run.m();
  int16 done = 0;
};

TEST_F(PhantomLeftEnd, CommonGeophonesGiveTheMeanDelay) {
  OffEndBranch(1, 20, 1, 50);  // direct arrivals stay as they are
  OffEndBranch(10, 20, 2, 6.0f);
  Shift(2, 10, 20);
  for (int16 g = 10; g <= 20; ++g) EXPECT_NEAR(m.UncorrectedTime(g, kOff, 1), OnEndLine(g, 0), 1e-4);
  EXPECT_FLOAT_EQ(m.UncorrectedTime(5, kOff, 1), OnEndLine(5, 50));
  EXPECT_EQ(done, 0);  // two layers: nothing deeper to carry to
}

TEST_F(PhantomLeftEnd, NoOverlapComparesTheTwoLines) {
  // Off-end branch on 15..20 with another slope: t = d / 2.5 + 20 (d from
  // the end SP). The lines are compared midway between geophone 20 (its
  // last) and geophone 3 (the end SP's first): xm = (200 + 30) / 2 = 115.
  for (int16 g = 15; g <= 20; ++g) {
    m.UncorrectedTime(g, kOff, 1) = m.GeoXLoc(g, 1) / 2.5f + 20;
    m.LayerNo(g, kOff, 1) = 2;
  }
  Branch(m, kEnd, 3, 14, 2.0f, 10, 2);
  const real delta = (115 / 2.5f + 20) - (115 / 2.0f + 10);
  Shift(2, 15, 20);
  for (int16 g = 15; g <= 20; ++g)
    EXPECT_NEAR(m.UncorrectedTime(g, kOff, 1), m.GeoXLoc(g, 1) / 2.5f + 20 - delta, 1e-4);
}

TEST_F(PhantomLeftEnd, OverlapWithoutTheLayerIsHandledAsNoOverlap) {
  // The off-end range 1..20 spans the end SP's, but inside 3..14 its
  // arrivals carry layer 1; both lines have slope 1/2, so the comparison
  // gives the plain delay 7.
  OffEndBranch(1, 20, 1, 30);
  OffEndBranch(1, 2, 2, 7.0f);
  OffEndBranch(15, 20, 2, 7.0f);
  Shift(2, 1, 20);
  for (int16 g : {1, 2, 15, 20}) EXPECT_NEAR(m.UncorrectedTime(g, kOff, 1), OnEndLine(g, 0), 1e-3);
  EXPECT_FLOAT_EQ(m.UncorrectedTime(8, kOff, 1), OnEndLine(8, 30));
}

TEST_F(PhantomLeftEnd, EndSpWithoutTheLayerChangesNothing) {
  for (int16 g = 3; g <= 14; ++g) m.LayerNo(g, kEnd, 1) = 1;
  OffEndBranch(10, 20, 2, 6.0f);
  Shift(2, 10, 20);
  EXPECT_FLOAT_EQ(m.UncorrectedTime(12, kOff, 1), OnEndLine(12, 6.0f));
  EXPECT_EQ(done, 0);
}

TEST_F(PhantomLeftEnd, FirstShiftIsCarriedToDeeperLayersScaled) {
  m.NumLayers = 3;
  m.Vh(1, 2) = 1.5f;
  m.Vh(1, 3) = 3.0f;
  OffEndBranch(10, 14, 2, 4.0f);
  OffEndBranch(15, 20, 3, 9.0f);
  Shift(2, 10, 14);
  EXPECT_EQ(done, 1);
  for (int16 g = 15; g <= 20; ++g)
    EXPECT_NEAR(m.UncorrectedTime(g, kOff, 1), OnEndLine(g, 9.0f - 2.0f), 1e-4);  // 4 * 1.5 / 3

  // The layer-3 call: a residual 0.5 on common geophones 15..16 drops the
  // range and every non-zero time farther out, whatever its layer.
  Branch(m, kEnd, 15, 16, 2.0f, 10, 3);
  for (int16 g = 15; g <= 16; ++g) m.UncorrectedTime(g, kOff, 1) = OnEndLine(g, 0.5f);
  m.UncorrectedTime(18, kOff, 1) = 0;  // no time: stays 0
  m.LayerNo(19, kOff, 1) = 1;
  const real before19 = m.UncorrectedTime(19, kOff, 1);
  m.LayerNo(17, kOff, 1) = m.LayerNo(18, kOff, 1) = m.LayerNo(19, kOff, 1) = m.LayerNo(20, kOff, 1) = 1;
  PhantomShift(m, 3, 1, kEnd, kOff, 15, 16, 1, 20, 20, kOffLeftEnd, done);
  for (int16 g = 15; g <= 16; ++g) EXPECT_NEAR(m.UncorrectedTime(g, kOff, 1), OnEndLine(g, 0), 1e-4);
  EXPECT_EQ(m.UncorrectedTime(18, kOff, 1), 0);
  EXPECT_NEAR(m.UncorrectedTime(19, kOff, 1), before19 - 0.5f, 1e-4);
}

// A velocity that is zero or negative gives no shift and no NaN.
struct BadVelocityCase {
  const char* name;
  real vh2, vh3;
  bool twoLines;  // single-point branches, so the fits fall back to Vh
};

class PhantomBadVelocity : public PhantomLeftEnd,
                           public ::testing::WithParamInterface<BadVelocityCase> {};

TEST_P(PhantomBadVelocity, SkipsTheShift) {
  const BadVelocityCase& c = GetParam();
  m.NumLayers = 3;
  m.Vh(1, 2) = c.vh2;
  m.Vh(1, 3) = c.vh3;
  int16 first = 10, last = 14;
  if (c.twoLines) {
    for (int16 g = 3; g <= 14; ++g) m.LayerNo(g, kEnd, 1) = g == 3 ? 2 : 1;
    first = last = 18;
  }
  OffEndBranch(first, last, 2, 6.0f);
  OffEndBranch(15, 20, 3, 9.0f);
  if (c.twoLines) OffEndBranch(18, 18, 2, 6.0f);
  Shift(2, first, last);
  for (int16 g = 1; g <= 20; ++g) EXPECT_FALSE(std::isnan(m.UncorrectedTime(g, kOff, 1))) << c.name;
  if (c.twoLines) {
    EXPECT_FLOAT_EQ(m.UncorrectedTime(18, kOff, 1), OnEndLine(18, 6.0f)) << c.name;
  } else {
    EXPECT_NEAR(m.UncorrectedTime(12, kOff, 1), OnEndLine(12, 0), 1e-4) << c.name;
    EXPECT_FLOAT_EQ(m.UncorrectedTime(17, kOff, 1), OnEndLine(17, 9.0f)) << c.name;  // not carried
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhantomBadVelocity,
    ::testing::Values(BadVelocityCase{"zero deeper velocity", 2.0f, 0, false},
                      BadVelocityCase{"negative deeper velocity", 2.0f, -3.0f, false},
                      BadVelocityCase{"zero fallback velocity", 0, 3.0f, true},
                      BadVelocityCase{"negative fallback velocity", -2.0f, 3.0f, true}),
    testing::NamedCase());

// Exact planar surveys: after phantoming, each off-end SP's times lie on
// the end SP's branch, and on its continuation, to the printed digit.
struct PlanarCase {
  const char* name;
  PlanarEarth earth;
  std::vector<double> spX;  // off-end SPs outside the geophones 0..570
};

class PhantomPlanar : public ::testing::TestWithParam<PlanarCase> {};

TEST_P(PhantomPlanar, ShiftedBranchesLieOnTheEndSpBranch) {
  const PlanarCase& c = GetParam();
  TestRun run;
  Model& m = run.m();
  SwitchesOff(m);
  FillSpread(m, 1, {Geophones(0, 15, 39), c.spX}, c.earth);
  for (int16 l = 2; l <= m.NumLayers; ++l) m.Vh(1, l) = static_cast<real>(c.earth.velocity[l - 1]);
  const int16 n = m.NumGeos(1);
  const int16 leftEnd = m.LeftEndSp(1), rightEnd = m.RightEndSp(1);
  // As the driver calls it: outwards from each end SP.
  for (int16 a = leftEnd, b = leftEnd - 1; b >= 1; a = b, --b) {
    m.PhantomDone = 0;
    for (int16 l = 2; l <= m.NumLayers; ++l) {
      int16 first = 0, last = 0;
      FindLayerRange(m, l, 1, b, m.GeoRightOfSp(b, 1), n, first, last);
      if (first != 0)
        PhantomShift(m, l, 1, a, b, first, last, m.GeoRightOfSp(a, 1), n, n, kOffLeftEnd,
                     m.PhantomDone);
    }
  }
  for (int16 a = rightEnd, b = rightEnd + 1; b <= m.NumSps(1); a = b, ++b) {
    m.PhantomDone = 0;
    for (int16 l = 2; l <= m.NumLayers; ++l) {
      int16 first = 0, last = 0;
      FindLayerRange(m, l, 1, b, 1, m.GeoLeftOfSp(b, 1), first, last);
      if (first != 0)
        PhantomShift(m, l, 1, a, b, first, last, 1, m.GeoLeftOfSp(a, 1), n, kOffRightEnd,
                     m.PhantomDone);
    }
  }
  // Where the end SP's arrival has the same layer, the phantom time equals it.
  int compared = 0;
  for (int16 p = 1; p <= m.NumSps(1); ++p) {
    if (p >= leftEnd && p <= rightEnd) continue;
    const int16 end = p < leftEnd ? leftEnd : rightEnd;
    for (int16 g = 1; g <= n; ++g) {
      if (m.LayerNo(g, p, 1) < 2 || m.LayerNo(g, p, 1) != m.LayerNo(g, end, 1)) continue;
      EXPECT_EQ(FormatReal(m.UncorrectedTime(g, p, 1), 7, 1),
                FormatReal(m.UncorrectedTime(g, end, 1), 7, 1))
          << c.name << " SP " << p << " geophone " << g;
      ++compared;
    }
  }
  EXPECT_GT(compared, 10) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhantomPlanar,
    ::testing::Values(PlanarCase{"flat, two layers", {2, {0.5, 2.0}, {0, 60}, 0}, {-300, 0, 570, 870}},
                      PlanarCase{"dipping, two layers", {2, {0.5, 2.0}, {0, 60}, 4}, {-300, 0, 570, 870}},
                      PlanarCase{"flat, three layers, two off-end SPs",
                                 {3, {0.5, 1.6, 3.5}, {0, 70, -60}, 0},
                                 {-600, -250, 0, 570, 820}}),
    testing::NamedCase());

}  // namespace
}  // namespace zel
