/*
 * Checks the fitting and writing of boundary lines on small one-spread models against
 * hand-computed numbers. Each test builds a fresh model through the helper, so nothing carries
 * over between cases, then calls the fit, the writer, or the fit followed by the writer with the
 * intercept and dip it returned. Results come back through reference arguments for the fit and
 * through the model's geophone arrays for the writer.
 */
#include "interpretation/analysis/boundary_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zel {
namespace {

// One spread with geophones at the given X, surface at `surface`, boundary
// 1 at the given elevations.
std::unique_ptr<Model> SpreadWithBoundary(const std::vector<real>& x, const std::vector<real>& e,
                                          real surface = 1000.0f) {
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  m->NumSpreads = 1;
  m->NumGeos(1) = static_cast<int16>(x.size());
  // Vector index 0 becomes geophone 1. The loop is bounded by x alone, so e must hold at least as
  // many values.
  for (std::size_t i = 0; i < x.size(); ++i) {
    const int16 g = static_cast<int16>(i + 1);
    m->GeoXLoc(g, 1) = x[i];
    m->GeoElev(g, 1) = surface;
    m->GeoBoundaryElev(g, 1, 1) = e[i];
  }
  // With LDip at 0 the fit uses the points; tests of the datum dip override both fields.
  m->LDip = 0;
  m->Slope = 0;
  return m;
}

TEST(FitBoundaryLine, LeastSquaresDipThroughTheReferencePoint) {
  auto m = SpreadWithBoundary({0, 10, 20, 30}, {100, 104, 102, 106});
  // Mean X is 15, so the sums are 80 / 500 = 0.16. Through geophone 4 the intercept is 106 - 30 *
  // 0.16 = 101.2.
  struct Case {
    int16 ref;
    real intercept;
  } cases[] = {{1, 100.0f}, {4, 101.2f}};  // not the 100.6 of the mean point
  for (const Case& c : cases) {
    real intercept = -1, dip = -1;
    FitBoundaryLine(*m, 1, 1, 1, 4, c.ref, intercept, dip);
    EXPECT_FLOAT_EQ(dip, 0.16f) << "ref " << c.ref;
    EXPECT_FLOAT_EQ(intercept, c.intercept) << "ref " << c.ref;
  }
}

TEST(FitBoundaryLine, PointsOnALineGiveThatLinesDip) {
  // Boundary 700 - 0.03 X; the window's mean point is far from geophone 6.
  std::vector<real> x, e;
  for (int i = 0; i < 6; ++i) {
    x.push_back(250.0f + 12.5f * i);
    e.push_back(700.0f - 0.03f * x.back());
  }
  auto m = SpreadWithBoundary(x, e);
  real intercept = 0, dip = 0;
  FitBoundaryLine(*m, 1, 1, 1, 6, 6, intercept, dip);
  // The dip comes from rounded 32-bit sums, hence the tolerance. The next check holds for whatever
  // dip was found, since the intercept is taken from geophone 6's own point.
  EXPECT_NEAR(dip, -0.03f, 1e-5f);
  EXPECT_FLOAT_EQ(intercept + dip * x[5], e[5]);
}

// Windows without extent in X, and the LDip flag, take the datum dip.
TEST(FitBoundaryLine, DatumDipWhereNoDipCanBeFitted) {
  struct Case {
    const char* name;
    std::vector<real> x;
    int16 first, last, ldip;
  } cases[] = {
      {"one geophone", {0, 10, 20}, 2, 2, 0},
      {"geophones at one X", {40, 40, 40}, 1, 3, 0},
      {"reversed window", {0, 10, 20}, 3, 1, 0},
      {"LDip set", {0, 10, 20}, 1, 3, 1},
  };
  for (const Case& c : cases) {
    auto m = SpreadWithBoundary(c.x, {800, 810, 790});
    // Differs from the -0.5 that a fit over all three points would give, so a fit made by mistake
    // shows up.
    m->Slope = 0.02f;
    m->LDip = c.ldip;
    real intercept = 0, dip = 0;
    FitBoundaryLine(*m, 1, 1, c.first, c.last, c.first, intercept, dip);
    EXPECT_EQ(dip, 0.02f) << c.name;
    EXPECT_FLOAT_EQ(intercept + dip * c.x[c.first - 1], m->GeoBoundaryElev(c.first, 1, 1))
        << c.name;
    EXPECT_TRUE(std::isfinite(intercept)) << c.name;
  }
}

TEST(BoundaryLines, DatumDipLineWrittenBelowGeophones) {
  // Geophone 2's elevation of 0 is a placeholder: with LDip set only geophone 1's point counts,
  // giving 900 - 500 * 0.02 = 890, and the writer then replaces the 0 with 890 + 600 * 0.02 = 902.
  auto m = SpreadWithBoundary({500, 600}, {900, 0}, 950.0f);
  m->LDip = 1;
  m->Slope = 0.02f;
  real intercept = 0, dip = 0;
  FitBoundaryLine(*m, 1, 1, 1, 2, 1, intercept, dip);
  EXPECT_EQ(dip, 0.02f);
  EXPECT_FLOAT_EQ(intercept, 890.0f);
  SetBoundaryLine(*m, 1, 1, 1, 2, intercept, dip, 0.5f);
  EXPECT_FLOAT_EQ(m->GeoBoundaryElev(1, 1, 1), 900.0f);
  EXPECT_FLOAT_EQ(m->GeoBoundaryElev(2, 1, 1), 902.0f);
  EXPECT_FLOAT_EQ(m->GeoLayerTime(1, 1, 1), 100.0f);  // (950 - 900) / 0.5
  EXPECT_FLOAT_EQ(m->GeoLayerTime(2, 1, 1), 96.0f);
}

// The layer term is measured from the surface for boundary 1 and from the
// boundary above for deeper ones, negative where the line runs above it.
TEST(SetBoundaryLine, LayerTermFromTheTopOfTheLayer) {
  struct Case {
    const char* name;
    int16 boundary;
    real intercept, velocity;
    real term;
  } cases[] = {
      {"boundary 1 below the surface", 1, 940.0f, 0.5f, 120.0f},   // (1000 - 940) / .5
      {"boundary 2 below boundary 1", 2, 800.0f, 2.0f, 50.0f},     // (900 - 800) / 2
      {"boundary 2 above boundary 1", 2, 910.0f, 2.0f, -5.0f},     // written as computed
      {"no velocity known", 2, 800.0f, 0.0f, 0.0f},                // no division by zero
  };
  for (const Case& c : cases) {
    auto m = SpreadWithBoundary({0, 10, 20}, {900, 900, 900});
    // The run starts at geophone 2, leaving geophone 1 to show that nothing is written before it.
    SetBoundaryLine(*m, c.boundary, 1, 2, 3, c.intercept, 0.0f, c.velocity);
    EXPECT_FLOAT_EQ(m->GeoBoundaryElev(2, 1, c.boundary), c.intercept) << c.name;
    EXPECT_FLOAT_EQ(m->GeoLayerTime(3, 1, c.boundary), c.term) << c.name;
    EXPECT_EQ(m->GeoLayerTime(1, 1, c.boundary), 0.0f) << c.name << ": outside the run";
  }
}

TEST(SetBoundaryLine, EmptyRunWritesNothing) {
  auto m = SpreadWithBoundary({0, 10, 20}, {900, 901, 902});
  // First 3, last 2: a write would have left 510 or 520 here, not the starting elevations.
  SetBoundaryLine(*m, 1, 1, 3, 2, 500.0f, 1.0f, 0.5f);
  EXPECT_EQ(m->GeoBoundaryElev(2, 1, 1), 901.0f);
  EXPECT_EQ(m->GeoBoundaryElev(3, 1, 1), 902.0f);
  EXPECT_EQ(m->GeoLayerTime(3, 1, 1), 0.0f);
}

}  // namespace
}  // namespace zel
