/*
 * Runs SetupPlotScales on small synthetic models and checks the plot geometry it leaves in them.
 * BuildLine turns plain lists of X positions into a Model; a test may then overwrite single
 * elevations, layers or offsets, which has to happen before SetupPlotScales derives its results
 * from them. A parameterised table covers end SPs and the X range, and two separate tests cover
 * neighbouring geophones and distances. Coordinates are whole numbers, so results can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

// Element 0 of each vector becomes geophone or SP 1. A mark of 0 leaves that end to be searched
// for when OffSP is 0.
struct SpreadLine {
  std::vector<float> geoX, spX;
  int leftMark = 0, rightMark = 0;  // End SP marks of the data file
};

// Elevations are all 100 and geophone Y is 0, so a test that needs a height or sideways distance
// sets it afterwards.
std::unique_ptr<Model> BuildLine(const std::vector<SpreadLine>& spreads, int offSp,
                                 float horizScale) {
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  m->NumSpreads = static_cast<int16>(spreads.size());
  m->OffSP = static_cast<int16>(offSp);
  m->HorizScale = horizScale;
  // Starts non-zero so that the later check for 0 proves the reset.
  m->TdPlotType = 3;
  for (int s = 1; s <= m->NumSpreads; ++s) {
    const SpreadLine& l = spreads[s - 1];
    m->NumGeos(s) = static_cast<int16>(l.geoX.size());
    m->NumSps(s) = static_cast<int16>(l.spX.size());
    for (int g = 1; g <= m->NumGeos(s); ++g) {
      m->GeoXLoc(g, s) = l.geoX[g - 1];
      m->GeoElev(g, s) = 100;
      m->GeoYLoc(g, s) = 0;
    }
    for (int p = 1; p <= m->NumSps(s); ++p) {
      m->SpXLoc(p, s) = l.spX[p - 1];
      m->SpElev(p, s) = 100;
      m->ShotElev(p, s) = 100;
    }
    m->LeftEndSp(s) = static_cast<int16>(l.leftMark);
    m->RightEndSp(s) = static_cast<int16>(l.rightMark);
  }
  return m;
}

// Includes `last` only when the steps land on it exactly: 25 to 575 by 50 gives 12 geophones.
std::vector<float> Geophones(float first, float last, float step) {
  std::vector<float> x;
  for (float v = first; v <= last; v += step) x.push_back(v);
  return x;
}

struct EndSpCase {
  std::string name;
  int offSp;
  float horizScale;
  std::vector<SpreadLine> spreads;
  std::vector<int> wantLeft, wantRight;
  float wantXMin, wantXMax;
};

// Defined ahead of kEndSpCases, which copies them during initialisation in order of definition.
const std::vector<float> kLine1 = Geophones(25, 575, 50);
const std::vector<float> kLine2 = Geophones(600, 1150, 50);

// In the first case SP 2 at 100 is the first past geophone 1 at 25, so SP 1 is the left end and
// the range starts at 0 + 20 / 2 = 10. In MarkedEndSpsKept a search would find SPs 2 and 4, so
// keeping 1 and 5 shows that marks win.
const std::vector<EndSpCase> kEndSpCases = {
    {"NearestSpsOutsideTheSpread", 0, 20, {{kLine1, {0, 100, 575}}}, {1}, {3}, 10, 575},
    {"SecondSpreadStartsInside",
     0,
     20,
     {{kLine1, {0, 100, 575}}, {kLine2, {625, 1200}}},
     {1, 1},
     {3, 2},
     10,
     1200},
    {"MarkedEndSpsKept", 0, 20, {{kLine1, {-100, 0, 100, 575, 700}, 1, 5}}, {1}, {5}, -90, 700},
    {"EverySpAlikeIgnoresMarks",
     1,
     20,
     {{kLine1, {50, 100, 575}, 2, 2}, {kLine2, {625, 1100}}},
     {1, 1},
     {3, 2},
     50,
     1100},
    {"NoScaleNoHalfScale", 0, 0, {{kLine1, {0, 100, 575}}}, {1}, {3}, 0, 575},
    {"NoSpBeyondLastGeophone", 0, 0, {{kLine1, {0, 100, 300}}}, {1}, {3}, 0, 575},
    {"AllSpsInsideSpread", 0, 0, {{kLine1, {100, 300}}}, {1}, {2}, 25, 575},
};

class PlotRange : public ::testing::TestWithParam<EndSpCase> {};

TEST_P(PlotRange, EndSpsAndXRange) {
  const EndSpCase& c = GetParam();
  auto m = BuildLine(c.spreads, c.offSp, c.horizScale);
  SetupPlotScales(*m);
  for (int s = 1; s <= m->NumSpreads; ++s) {
    EXPECT_EQ(m->LeftEndSp(s), c.wantLeft[s - 1]) << "spread " << s;
    EXPECT_EQ(m->RightEndSp(s), c.wantRight[s - 1]) << "spread " << s;
  }
  EXPECT_EQ(m->HalfHorizScale, c.horizScale / 2);
  EXPECT_EQ(m->PlotXMin, c.wantXMin);
  EXPECT_EQ(m->PlotXMax, c.wantXMax);
  EXPECT_EQ(m->TdPlotType, 0);
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Spreads, PlotRange, ::testing::ValuesIn(kEndSpCases),
                         [](const auto& info) { return info.param.name; });

TEST(SetupPlotScales, GeophonesBesideEachSp) {
  struct Case {
    float spX;
    int left, right;
  };
  // An SP exactly on an inner geophone counts that one as left: 30 gives 3 and 4.
  const std::vector<Case> cases = {{5, 0, 1},  {10, 0, 1}, {30, 3, 4},
                                   {35, 3, 4}, {60, 6, 0}, {70, 6, 0}};
  std::vector<float> sps;
  for (const auto& c : cases) sps.push_back(c.spX);
  auto m = BuildLine({{{10, 20, 30, 40, 50, 60}, sps}}, 1, 0);
  SetupPlotScales(*m);
  for (int p = 1; p <= static_cast<int>(cases.size()); ++p) {
    EXPECT_EQ(m->GeoLeftOfSp(p, 1), cases[p - 1].left) << "SP at " << cases[p - 1].spX;
    EXPECT_EQ(m->GeoRightOfSp(p, 1), cases[p - 1].right) << "SP at " << cases[p - 1].spX;
  }
}

// Offsets run from the SP at the surface; a geophone at the SP's X is
// plotted on its right unless it is the spread's last geophone; a direct
// arrival keeps the distance from the shot measured before.
TEST(SetupPlotScales, OffsetsAndPlotDistances) {
  auto m = BuildLine({{{10, 20, 30, 40, 50, 60}, {30, 60}}}, 0, 0);
  // Measured from the shot, geophone 3 at 96 would be 1 away instead of the expected 4.
  m->ShotElev(1, 1) = 97;  // shot 3 ft down at SP 1
  m->GeoElev(3, 1) = 96;
  m->GeoYLoc(6, 1) = 4;
  m->LayerNo(1, 1, 1) = 1;
  m->Offset(1, 1, 1) = 99;
  m->LayerNo(2, 1, 1) = 2;
  SetupPlotScales(*m);
  EXPECT_EQ(m->Offset(3, 1, 1), 4.0f);
  EXPECT_EQ(m->PlotDistance(3, 1, 1), 34.0f);
  EXPECT_EQ(m->Offset(6, 2, 1), 4.0f);
  EXPECT_EQ(m->PlotDistance(6, 2, 1), 56.0f);
  EXPECT_EQ(m->Offset(1, 1, 1), 99.0f);
  // 30 - 99: the preset offset is used unchanged.
  EXPECT_EQ(m->PlotDistance(1, 1, 1), -69.0f);
  EXPECT_EQ(m->Offset(2, 1, 1), 10.0f);
  EXPECT_EQ(m->PlotDistance(2, 1, 1), 20.0f);
  EXPECT_EQ(m->Offset(5, 1, 1), 20.0f);
  EXPECT_EQ(m->PlotDistance(5, 1, 1), 50.0f);
}

}  // namespace
}  // namespace zel
