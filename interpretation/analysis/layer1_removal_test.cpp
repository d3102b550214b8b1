// Rebuild of boundary 1 from its end points, the hand-over to the ray
// tracing, and the removal of layer 1 with its table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/analysis/test_velocity_survey.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr real kV1 = 1.0f, kV2 = 3.0f;

// One spread on a flat surface at 100, every arrival of layer 2 (but those
// at the SP), with no end point yet: each test places its own.
struct Line {
  TestRun run;
  Model& m = run.m();
  explicit Line(int geophones = 24, std::vector<double> spX = {-10, 115, 240}) {
    testing::FillTwoLayerLine(m, geophones, std::move(spX), kV1, kV2);
    m.Vv(1, 2) = m.Vh(1, 2) = kV2;
    m.BLim = 0.5f;
    m.CurBoundary = 1;
    m.CurLayer = 2;
    m.StopAnalysis = 'n';
    m.ResumeRayTrace = 'n';
    m.IterateFlag = 'n';
  }
  // Every layer-2 arrival's end point below its geophone at `elev`.
  void FlatEndPoints(real elev) {
    for (int16 p = 1; p <= m.NumSps(1); ++p)
      for (int16 g = 1; g <= m.NumGeos(1); ++g) {
        if (m.LayerNo(g, p, 1) == 2) {
          m.EndPointX(g, p, 1) = m.GeoXLoc(g, 1);
          m.EndPointElev(g, p, 1) = elev;
        }
      }
  }
  // Only these end points (X, elevation), on SP 1's arrivals.
  void OnlyEndPoints(const std::vector<std::pair<real, real>>& points) {
    for (int16 g = 1; g <= m.NumGeos(1); ++g)
      for (int16 p = 1; p <= m.NumSps(1); ++p) m.LayerNo(g, p, 1) = 1;
    int16 g = 1;
    for (const auto& pt : points) {
      m.LayerNo(g, 1, 1) = 2;
      m.EndPointX(g, 1, 1) = pt.first;
      m.EndPointElev(g, 1, 1) = pt.second;
      ++g;
    }
  }
};

TEST(RemoveLayer1, HandOverFollowsExitNumberAndPasses) {
  struct Case {
    int16 pass, exitNumber;
    char stop, resume;
    int16 passAfter, rayPass;
  };
  const Case cases[] = {
      {0, 2, 'y', 'n', 0, 0}, {0, 3, 'n', 'n', 0, 0}, {0, 4, 'n', 'y', 1, 2},
      {0, 5, 'n', 'y', 1, 2}, {0, 6, 'n', 'y', 1, 2}, {1, 4, 'n', 'n', 1, 0},
      {1, 5, 'n', 'y', 2, 3}, {1, 6, 'n', 'y', 2, 3}, {2, 5, 'n', 'n', 2, 0},
      {2, 6, 'n', 'n', 2, 0},
  };
  for (const Case& c : cases) {
    Line line;
    line.FlatEndPoints(80);
    line.m.Layer1Pass = c.pass;
    line.m.ExitNumber = c.exitNumber;
    line.m.RayPass = 0;
    line.m.CurLayer = 3;  // whatever the ray tracing left
    RemoveLayer1(line.m);
    const Model& m = line.m;
    SCOPED_TRACE(::testing::Message() << "pass " << c.pass << " exit " << c.exitNumber);
    EXPECT_EQ(m.StopAnalysis, c.stop);
    EXPECT_EQ(m.ResumeRayTrace, c.resume);
    EXPECT_EQ(m.IterateFlag, 'n');
    EXPECT_EQ(m.Layer1Pass, c.passAfter);
    EXPECT_EQ(m.RayPass, c.rayPass);
    EXPECT_EQ(m.CurBoundary, 1);
    EXPECT_EQ(m.CurLayer, 2);
    // The removal ran exactly when the boundary did not go back to the ray tracing.
    const bool removed = m.ArrivalTime(20, 1, 1) != m.UncorrectedTime(20, 1, 1);
    EXPECT_EQ(removed, c.resume == 'n');
  }
}

TEST(RemoveLayer1, NoEndPointAnywhereEndsTheProblem) {
  Line line;
  line.m.ExitNumber = 6;
  RemoveLayer1(line.m);
  EXPECT_EQ(line.m.StopAnalysis, 'y');
  EXPECT_EQ(line.m.ResumeRayTrace, 'n');
  EXPECT_NE(line.run.console.Transcript().find("No depth points defined for Layer 2"),
            std::string::npos);
}

TEST(RemoveLayer1, BoundaryBelowGeophonesFromWindowMeans) {
  struct Case {
    const char* name;
    std::vector<std::pair<real, real>> points;
    real slope;
    int16 g;
    double elev;
  };
  const Case cases[] = {
      // Geophone 5 (X 40) has the mean (43, 80); no other window mean above
      // it, so it follows the datum dip back to X 40.
      {"alone: along the datum dip", {{43, 80}}, 0.1f, 5, 80 - 3 * 0.1},
      // Geophone 5 lies above its mean (37) and looks up to geophone 6's
      // mean (52, 81).
      {"towards the next mean up", {{37, 80}, {52, 81}}, 0, 5, 80 + 3.0 / 15},
      // Geophone 6 (X 50) lies below its mean (52) and looks down to 5.
      {"towards the next mean down", {{43, 80}, {52, 81}}, 0, 6, 80 + 7.0 / 9},
      // Geophone 1 of spread 1 reaches a full spacing before it (X -10).
      {"first geophone's window reaches a spacing out", {{-9, 82}}, 0, 1, 82},
      {"last geophone's window reaches a spacing out", {{239, 78}}, 0, 24, 78},
  };
  for (const Case& c : cases) {
    Line line;
    line.m.Slope = c.slope;
    line.m.ExitNumber = 3;
    line.OnlyEndPoints(c.points);
    RemoveLayer1(line.m);
    EXPECT_NEAR(line.m.GeoBoundaryElev(c.g, 1, 1), c.elev, 1e-4) << c.name;
    EXPECT_NEAR(line.m.GeoLayerTime(c.g, 1, 1), (100 - c.elev) / kV1, 1e-3) << c.name;
  }
}

TEST(RemoveLayer1, OffEndSpsTakeTheEndSpsLayerTerm) {
  for (int16 offSp : {int16{0}, int16{1}}) {
    Line line(24, {-60, -10, 115, 240, 290});
    Model& m = line.m;
    m.OffSP = offSp;
    if (offSp != 0) {
      m.LeftEndSp(1) = 1;
      m.RightEndSp(1) = 5;
    }
    m.ExitNumber = 3;
    line.FlatEndPoints(80);
    // The first SP's shot lies deeper than the end SP's.
    m.ShotElev(1, 1) = 90;
    m.LayerNo(5, 3, 1) = 0;  // a pick assigned to no layer
    RemoveLayer1(m);
    SCOPED_TRACE(::testing::Message() << "OffSP " << offSp);
    const real endTerm = m.SpLayerTime(2, 1, 1);
    EXPECT_NEAR(endTerm, 20, 1e-3);
    if (offSp == 0) {
      EXPECT_EQ(m.SpLayerTime(1, 1, 1), endTerm);
    } else {
      EXPECT_NEAR(m.SpLayerTime(1, 1, 1), 10, 1e-3);
    }
    const int16 g = 20;
    ASSERT_EQ(m.LayerNo(g, 1, 1), 2);
    EXPECT_FLOAT_EQ(m.ArrivalTime(g, 1, 1),
                    m.UncorrectedTime(g, 1, 1) - m.GeoLayerTime(g, 1, 1) - m.SpLayerTime(1, 1, 1));
    // Direct and unassigned arrivals are cleared.
    ASSERT_EQ(m.LayerNo(12, 3, 1), 1);
    EXPECT_EQ(m.ArrivalTime(12, 3, 1), 0);
    EXPECT_EQ(m.ArrivalTime(5, 3, 1), 0);
  }
}

TEST(RemoveLayer1, OneGeophoneSpreadHasNoSpacing) {
  // No mean spacing: the geophone's window is empty and, alone on the
  // line, it leaves no depth point; the problem ends with the fill-in's
  // message and no NaN anywhere.
  Line line(1, {-10});
  line.m.ExitNumber = 3;
  line.m.LayerNo(1, 1, 1) = 2;
  line.m.EndPointX(1, 1, 1) = 0;
  line.m.EndPointElev(1, 1, 1) = 80;
  RemoveLayer1(line.m);
  EXPECT_EQ(line.m.HalfSpacing, 0);
  EXPECT_EQ(line.m.GeoBoundaryElev(1, 1, 1), 0);
  EXPECT_EQ(line.m.GeoLayerTime(1, 1, 1), 0);
  EXPECT_EQ(line.m.StopAnalysis, 'y');
  EXPECT_NE(line.run.console.Transcript().find("No depth points defined for Layer 2"),
            std::string::npos);
}

// The printed table of a small spread, laid out by hand from the field
// widths: 6 geophones 10 apart, SPs A at -5 and B at 55, boundary 1 flat at
// 80 (layer-1 terms 20 ms at V1 = 1000), picks 51..56 and 61..66 ms.
TEST(RemoveLayer1, TableOfCorrectedTimes) {
  Line line(6, {-5, 55});
  Model& m = line.m;
  testing::OpenTestPrinter(line.run);
  m.ExitNumber = 2;
  m.NegativeExit = 0;
  for (int16 p = 1; p <= 2; ++p)
    for (int16 g = 1; g <= 6; ++g) {
      m.LayerNo(g, p, 1) = 2;
      m.UncorrectedTime(g, p, 1) = static_cast<real>(40 + 10 * p + g);
      m.PlotDistance(g, p, 1) = m.GeoXLoc(g, 1);
    }
  line.FlatEndPoints(80);
  RemoveLayer1(m);
  const std::vector<std::string> expected = {
      "",
      "",
      " Arrival times T corrected to base of Layer 1, and Elev of base of Layer 1",
      "",
      "",
      " Spread A                  SP A          SP B",
      "",
      "       Elev . . . . .      80.0          80.0    ",
      "         .",
      "         .   Corr T        20.0          20.0  ",
      " Geo     .           ---T-----X--- ---T-----X---",
      "  1    80.0    20.0    11.0     .0   21.0     .0",
      "  2    80.0    20.0    12.0   10.0   22.0   10.0",
      "  3    80.0    20.0    13.0   20.0   23.0   20.0",
      "  4    80.0    20.0    14.0   30.0   24.0   30.0",
      "  5    80.0    20.0    15.0   40.0   25.0   40.0",
      "  6    80.0    20.0    16.0   50.0   26.0   50.0",
  };
  const std::vector<std::string> lines = SplitLines(testing::PrinterText(line.run));
  ASSERT_GE(lines.size(), expected.size());
  const std::size_t start = lines.size() - expected.size();
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[start + i], expected[i]) << "line " << i;
  EXPECT_EQ(m.StopAnalysis, 'y');
}

TEST(RemoveLayer1, NegativeExitRemovesWithoutATable) {
  Line line(6, {-5, 55});
  testing::OpenTestPrinter(line.run);
  line.m.ExitNumber = 3;
  line.m.NegativeExit = 1;
  for (int16 g = 1; g <= 6; ++g) line.m.LayerNo(g, 1, 1) = 2;
  line.FlatEndPoints(80);
  RemoveLayer1(line.m);
  EXPECT_EQ(testing::PrinterText(line.run).find("Arrival times T corrected"), std::string::npos);
  EXPECT_NEAR(line.m.ArrivalTime(6, 1, 1), line.m.UncorrectedTime(6, 1, 1) - 40, 1e-3);
}

}  // namespace
}  // namespace zel
