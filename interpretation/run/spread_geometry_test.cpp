/*
 * Checks PrepareGeometry against a table of small surveys whose shifted and slope-corrected
 * positions are known. Each table entry is turned into a Model by BuildSurvey, run through
 * PrepareGeometry once, and compared position by position with the expected values. A separate
 * test repeats the flat survey with exact comparison, where the table test allows a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

// X-Locs and elevations pair up by index. The counts come from the X vectors, so each elevation
// vector must be at least as long as its X vector.
struct SpreadLayout {
  std::vector<float> geoX, geoElev, spX, spElev;
  float xShift = 0;
};

// Expected positions include the X-shift and are indexed by spread, then by position within the
// spread, in the order of the layout.
struct GeometryCase {
  std::string name;
  int xTrue;
  std::vector<SpreadLayout> spreads;
  std::vector<std::vector<float>> wantGeoX;  // per spread
  std::vector<std::vector<float>> wantSpX;   // per spread
};

// The case's values go in after InitProblem, so nothing it sets can replace them.
std::unique_ptr<Model> BuildSurvey(const GeometryCase& c) {
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  m->XTrue = static_cast<int16>(c.xTrue);
  m->NumSpreads = static_cast<int16>(c.spreads.size());
  // Model tables count spreads, geophones and SPs from 1, the vectors from 0.
  for (int s = 1; s <= m->NumSpreads; ++s) {
    const SpreadLayout& l = c.spreads[s - 1];
    m->NumGeos(s) = static_cast<int16>(l.geoX.size());
    m->NumSps(s) = static_cast<int16>(l.spX.size());
    m->XShift(s) = l.xShift;
    for (int g = 1; g <= m->NumGeos(s); ++g) {
      m->GeoXLoc(g, s) = l.geoX[g - 1];
      m->GeoElev(g, s) = l.geoElev[g - 1];
    }
    for (int p = 1; p <= m->NumSps(s); ++p) {
      m->SpXLoc(p, s) = l.spX[p - 1];
      m->SpElev(p, s) = l.spElev[p - 1];
    }
  }
  return m;
}

// As a rise over 20 along the ground it gives a step of sqrt(400 - 39) = 19. The SP at 110 then
// lands at 118 - 10 * 19/20 = 108.5. Defined ahead of kCases, whose initialisation reads it.
const float kSqrt39 = std::sqrt(39.0f);

// Expected positions worked by hand from the horizontal steps; 3-4-5
// triangles keep them exact.
const std::vector<GeometryCase> kCases = {
    {"XTrueSetAppliesOnlyTheShift",
     1,
     {{{0, 10, 20}, {100, 105, 120}, {-10, 30}, {100, 120}, 5},
      {{0, 10, 20}, {120, 90, 100}, {}, {}, 100}},
     {{5, 15, 25}, {100, 110, 120}},
     {{-5, 35}, {}}},
    {"FlatLineKeepsShiftedXLocs",
     0,
     {{{0, 10, 20, 30}, {50, 50, 50, 50}, {-20, -5, 15, 40}, {50, 50, 50, 50}, 10},
      {{30, 40, 50}, {50, 50, 50}, {25, 70}, {50, 50}, 10}},
     {{10, 20, 30, 40}, {40, 50, 60}},
     {{-10, 5, 25, 50}, {35, 80}}},
    {"OneSpreadSumsHorizontalSteps",
     0,
     {{{0, 5, 10, 15}, {0, 3, 6, 6}, {}, {}, 0}},
     {{0, 4, 8, 13}},
     {{}}},
    {"SameXOrSteepRiseAddsNothing",
     0,
     {{{0, 10, 10, 12}, {0, 0, 5, 20}, {}, {}, 0}},
     {{0, 10, 10, 10}},
     {{}}},
    {"GapBetweenSpreadsIsCorrected",
     0,
     {{{0, 5, 10}, {0, 3, 6}, {}, {}, 0}, {{15, 20}, {9, 9}, {}, {}, 0}},
     {{0, 4, 8}, {12, 17}},
     {{}, {}}},
    {"OverlapStartsOnEarlierGeophone",
     0,
     {{{0, 5, 10, 15}, {0, 3, 6, 6}, {}, {}, 0}, {{10, 15, 20}, {6, 9, 9}, {}, {}, 0}},
     {{0, 4, 8, 13}, {8, 12, 17}},
     {{}, {}}},
    {"OverlapBeforeEarlierSpreadExtrapolates",
     0,
     {{{10, 15, 20}, {0, 3, 6}, {}, {}, 0}, {{5, 25}, {0, 12}, {}, {}, 0}},
     {{10, 14, 18}, {6, 22}},
     {{}, {}}},
    {"SpsBeforeLineStepOutwards",
     0,
     {{{0, 5, 10}, {0, 0, 0}, {-10, -5}, {6, 3}, 0}},
     {{0, 5, 10}},
     {{-8, -4}}},
    {"SpsAtAndBeyondLastGeophoneStepOutwards",
     0,
     {{{0, 5, 10}, {0, 3, 6}, {0, 10, 15, 20}, {0, 6, 9, 9}, 0}},
     {{0, 4, 8}},
     {{0, 8, 12, 17}}},
    {"SpBetweenGeophonesMappedLinearly",
     0,
     {{{75, 100, 120}, {0, 7, 7 + kSqrt39}, {110}, {10}, 0}},
     {{75, 99, 118}},
     {{108.5f}}},
};

class PrepareGeometryCases : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PrepareGeometryCases, PlacesGeophonesAndSps) {
  const GeometryCase& c = GetParam();
  auto m = BuildSurvey(c);
  PrepareGeometry(*m);
  for (int s = 1; s <= m->NumSpreads; ++s) {
    for (int g = 1; g <= m->NumGeos(s); ++g) {
      EXPECT_NEAR(m->GeoXLoc(g, s), c.wantGeoX[s - 1][g - 1], 1e-4) << "geophone " << g << " spread " << s;
      // The corrected positions are only working storage: they are zeroed once copied back, and
      // never filled when XTrue is set.
      EXPECT_EQ(m->CorrectedGeoXLoc(g, s), 0.0f);
    }
    for (int p = 1; p <= m->NumSps(s); ++p)
      EXPECT_NEAR(m->SpXLoc(p, s), c.wantSpX[s - 1][p - 1], 1e-4) << "SP " << p << " spread " << s;
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Survey, PrepareGeometryCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A flat line keeps every position bit for bit: each step equals its
// X-Loc difference.
TEST(PrepareGeometry, FlatLineIsExact) {
  // Picks the flat case by its place in kCases, so a case inserted before it would change the
  // survey tested here.
  auto m = BuildSurvey(kCases[1]);
  PrepareGeometry(*m);
  EXPECT_EQ(m->GeoXLoc(4, 1), 40.0f);
  // Spread 2 starts at 40, just where spread 1 ends; that is no overlap, so its steps of 0, 10 and
  // 10 run on from there.
  EXPECT_EQ(m->GeoXLoc(3, 2), 60.0f);
  // Shifted to 25, this SP lies between geophones at 20 and 30; the ratio is 1, giving 30 - 5.
  EXPECT_EQ(m->SpXLoc(3, 1), 25.0f);
  EXPECT_EQ(m->SpXLoc(2, 2), 80.0f);
}

}  // namespace
}  // namespace zel
