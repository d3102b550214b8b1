// The depth-model driver over planar layered earths: boundary 1 given
// exactly (as the refractor analysis leaves it), the deeper boundaries
// modelled by the ray-tracing passes from exact first-arrival times, and
// compared with the planes they came from; and the driver's hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/depth_model.h"
#include "interpretation/run/model.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

using testing::BoundaryElevation;
using testing::FirstArrival;
using testing::PlanarEarth;

constexpr int kGeos = 48;
constexpr double kSpacing = 10, kSurface = 100;
const double kSpX[] = {-10, 235, 480};

// Answers every console question with its default.
const char* const kDefaults = "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";

// One spread of 48 geophones 10 ft apart, SPs at both ends and in the
// middle (end SPs 1 and 3), exact first arrivals of `earth`, boundary 1
// below every geophone and SP as the refractor analysis leaves it.
void LayOutSurvey(Model& m, const PlanarEarth& earth, int exitNumber) {
  m.NumSpreads = 1;
  m.NumSps(1) = 3;
  m.NumGeos(1) = kGeos;
  m.SpreadSymbol(1) = 'A';
  m.NumLayers = static_cast<int16>(earth.layers);
  m.NumBoundaries = m.NumLayers - 1;
  m.ExitNumber = static_cast<int16>(exitNumber);
  m.BLim = 0.5f;
  m.TLim = 10;
  m.OffSP = 0;
  m.LeftEndSp(1) = 1;
  m.RightEndSp(1) = 3;
  m.StopAnalysis = 'n';
  m.PrinterOn = m.ScreenOn = m.ScreenOutput = m.ShowTables = m.ShowVelocityTables = ' ';
  for (int l = 1; l <= earth.layers; ++l)
    m.Vv(1, l) = m.Vh(1, l) = static_cast<real>(earth.velocity[l - 1]);
  for (int g = 1; g <= kGeos; ++g) {
    const double x = kSpacing * (g - 1);
    m.GeoXLoc(g, 1) = static_cast<real>(x);
    m.GeoElev(g, 1) = static_cast<real>(kSurface);
    m.GeoBoundaryElev(g, 1, 1) = static_cast<real>(BoundaryElevation(earth, 1, x));
    m.GeoLayerTime(g, 1, 1) = static_cast<real>((kSurface - BoundaryElevation(earth, 1, x)) / earth.velocity[0]);
  }
  for (int p = 1; p <= 3; ++p) {
    const double sx = kSpX[p - 1];
    m.SpSymbol(p, 1) = static_cast<char>('A' + p - 1);
    m.SpXLoc(p, 1) = static_cast<real>(sx);
    m.SpElev(p, 1) = m.ShotElev(p, 1) = static_cast<real>(kSurface);
    m.SpBoundaryElev(p, 1, 1) = static_cast<real>(BoundaryElevation(earth, 1, sx));
    m.SpLayerTime(p, 1, 1) = static_cast<real>((kSurface - BoundaryElevation(earth, 1, sx)) / earth.velocity[0]);
    int16 left = 0, right = 0;
    for (int g = 1; g <= kGeos; ++g) {
      const double x = kSpacing * (g - 1);
      if (x <= sx) left = static_cast<int16>(g);
      if (x > sx && right == 0) right = static_cast<int16>(g);
      const testing::Arrival a = FirstArrival(earth, sx, kSurface, x, kSurface);
      m.Offset(g, p, 1) = static_cast<real>(std::fabs(x - sx));
      m.LayerNo(g, p, 1) = static_cast<int16>(a.layer);
      m.UncorrectedTime(g, p, 1) = m.ArrivalTime(g, p, 1) = static_cast<real>(a.time);
    }
    m.GeoLeftOfSp(p, 1) = left;
    m.GeoRightOfSp(p, 1) = right;
  }
}

// The layered earth of these tests: velocities 2, 4, 7 and 12 ft/ms from
// the top, boundaries at 85, 65 and 40 ft below X 0 (the first
// `layers` - 1 of them), all dipping `dip` degrees.
PlanarEarth LayeredEarth(int layers, double dip = 0) {
  const double v[] = {2.0, 4.0, 7.0, 12.0};
  const double z[] = {0, 85, 65, 40};
  PlanarEarth earth;
  earth.layers = layers;
  for (int l = 0; l < layers; ++l) earth.velocity[l] = v[l];
  for (int b = 1; b < layers; ++b) earth.elevAtZero[b] = z[b];
  earth.dipDegrees = dip;
  return earth;
}

// Trace rows of the passes go to `printer`.
void TraceToPrinter(Model& m, std::string& printer) {
  m.io.printer = std::make_unique<CapturedPrinter>(printer);
  m.PrinterOn = 'x';
  m.Trace = 1;
}

struct AccuracyCase {
  const char* name;
  int layers;
  double dip;        // degrees, deepening towards +X
  int exitNumber;
  double tolerance;  // length units when flat; fraction of the depth when dipping
};

class DeepBoundaries : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(DeepBoundaries, LieOnTheirPlanes) {
  const AccuracyCase& c = GetParam();
  const PlanarEarth earth = LayeredEarth(c.layers, c.dip);

  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, earth, c.exitNumber);
  TraceDepthModel(m);
  EXPECT_EQ(m.StopAnalysis, 'y');
  EXPECT_EQ(m.IterateFlag, 'n');
  for (int b = 2; b < c.layers; ++b) {
    for (int g = 1; g <= kGeos; ++g) {
      const double x = kSpacing * (g - 1);
      const double truth = BoundaryElevation(earth, b, x);
      const double allowed = c.dip == 0 ? c.tolerance : c.tolerance * (kSurface - truth);
      EXPECT_NEAR(m.GeoBoundaryElev(g, 1, b), truth, allowed) << "boundary " << b << " geophone " << g;
    }
  }
  for (int g = 1; g <= kGeos; ++g)
    for (int p = 1; p <= 3; ++p) EXPECT_NE(m.ArrivalMark(g, p, 1), '?');
}

INSTANTIATE_TEST_SUITE_P(
    PlanarEarths, DeepBoundaries,
    ::testing::Values(AccuracyCase{"FlatThreeLayersExit3", 3, 0, 3, 0.05},
                      AccuracyCase{"FlatThreeLayersExit4", 3, 0, 4, 0.05},
                      AccuracyCase{"FlatThreeLayersExit6", 3, 0, 6, 0.05},
                      AccuracyCase{"FlatFourLayersExit5", 4, 0, 5, 0.05},
                      AccuracyCase{"FlatFourLayersExit6", 4, 0, 6, 0.05},
                      AccuracyCase{"DippingThreeLayersExit6", 3, 3, 6, 0.02},
                      AccuracyCase{"DippingFourLayersExit6", 4, 3, 6, 0.02}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the passes by their trace headings in the printer file.
std::string PassLayers(const std::string& printer) {
  const std::string heading = " Intermediate results of ray tracing for Layer";
  std::string layers;
  for (auto at = printer.find(heading); at != std::string::npos; at = printer.find(heading, at + 1))
    layers += printer.substr(at + heading.size() + 1, 1);
  return layers;
}

struct PassCase {
  int exitNumber;
  const char* layers;  // refractor of each pass, in order
};

class PassCounts : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassCounts, FollowTheExitNumber) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(4), GetParam().exitNumber);
  std::string printer;
  TraceToPrinter(m, printer);
  TraceDepthModel(m);
  EXPECT_EQ(PassLayers(printer), GetParam().layers);
  EXPECT_EQ(m.StopAnalysis, 'y');
}

INSTANTIATE_TEST_SUITE_P(ExitNumbers, PassCounts,
                         ::testing::Values(PassCase{3, "34"}, PassCase{4, "3434"},
                                           PassCase{5, "334434"}, PassCase{6, "33344434"}),
                         [](const auto& info) { return "Exit" + std::to_string(info.param.exitNumber); });

TEST(TraceDepthModel, TwoLayersGoStraightToTheResults) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(2), 6);
  std::string printer;
  TraceToPrinter(m, printer);
  TraceDepthModel(m);
  EXPECT_EQ(PassLayers(printer), "");
  EXPECT_EQ(m.StopAnalysis, 'y');
}

TEST(TraceDepthModel, ResumedPassOnBoundaryOneHandsBack) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(3), 5);
  m.ResumeRayTrace = 'y';
  m.CurLayer = 2;
  m.CurBoundary = 1;
  m.Layer1Pass = 1;
  m.RayPass = 2;
  const real before = m.GeoBoundaryElev(10, 1, 1);
  TraceDepthModel(m);
  EXPECT_EQ(m.ResumeRayTrace, 'n');
  EXPECT_EQ(m.IterateFlag, 'y');
  EXPECT_EQ(m.StopAnalysis, 'n');
  EXPECT_EQ(m.RayPass, 2);
  EXPECT_EQ(m.GeoBoundaryElev(10, 1, 1), before);  // nothing rebuilt
}

TEST(TraceDepthModel, VelocityInversionStopsTheProblemOnTheScreen) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(3), 4);
  m.Vh(1, 3) = 3.5f;  // slower than layer 2 above it
  run.console.ClearTranscript();
  TraceDepthModel(m);
  EXPECT_EQ(m.StopAnalysis, 'y');
  EXPECT_NE(run.console.Transcript().find(
                "Velocity inversion: Layer 2 = 4000., Layer 3 = 3500.  Program terminated."),
            std::string::npos)
      << run.console.Transcript();
}

TEST(TraceDepthModel, NoEndPointAnywhereStopsInTheFillIn) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(3), 6);
  for (int p = 1; p <= 3; ++p)
    for (int g = 1; g <= kGeos; ++g)
      if (m.LayerNo(g, p, 1) == 3) m.LayerNo(g, p, 1) = 0;
  m.ScreenOn = 'x';
  TraceDepthModel(m);
  EXPECT_EQ(m.StopAnalysis, 'y');
  for (int g = 1; g <= kGeos; ++g) EXPECT_EQ(m.GeoBoundaryElev(g, 1, 2), 0);
  EXPECT_NE(run.console.Transcript().find("No depth points"), std::string::npos)
      << run.console.Transcript();
}

// The first trace row of a first pass, worked by hand: SP A at X -10 shoots
// through layer 1 (15 ft at 2 ft/ms) to boundary 1 above a 7 ft/ms
// refractor: sin i = 2/7, run 15 tan i = 4.47 ft, time 15/(2 cos i) = 7.83 ms.
TEST(TraceDepthModel, FirstPassTraceRowLayout) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(3), 3);
  std::string printer;
  TraceToPrinter(m, printer);
  TraceDepthModel(m);
  const std::string expected =
      "\r\n Intermediate results of ray tracing for Layer 3\r\n"
      "\r\n IREP SPR SP  G  I  L LL L0   x0/xl1       e0      xll      ell      tll       xl"
      "       el       tl   bll/bl   eps\r\n"
      "   1   A   A  0  2  3  2  1    -10.0    100.0     -5.5       .0      7.8" +
      std::string(27, ' ') + "    .0000\r\n" + std::string(22, ' ') + "Ray 1";
  EXPECT_NE(printer.find(expected), std::string::npos) << printer.substr(0, 600);
}

// The final pass (RayPass 4) runs once over every deeper layer, in order,
// after their own passes, with later-pass trace rows (the tll column
// blank). Its rays keep the boundary slope of the spread as the last pass
// left it: the dip that the first pass of the deepest layer found when no
// second pass followed (exit 4), else 0 (from exit 5 on, every layer's
// second pass takes its slope from the boundary points).
struct FinalPassCase {
  const char* name;
  int exitNumber;
  bool dipCarried;
};

class FinalPass : public ::testing::TestWithParam<FinalPassCase> {};

TEST_P(FinalPass, RunsOnceOverTheDeeperLayersWithTheCarriedDip) {
  TestRun run(kDefaults);
  Model& m = run.m();
  LayOutSurvey(m, LayeredEarth(4, 3), GetParam().exitNumber);
  std::string printer;
  TraceToPrinter(m, printer);
  TraceDepthModel(m);
  ASSERT_EQ(m.StopAnalysis, 'y');

  const std::string dip = FormatReal(m.SpreadDip(1), 9, 4);
  EXPECT_EQ(dip == FormatReal(0.0f, 9, 4), !GetParam().dipCarried) << dip;
  std::string layers;  // refractor of each final-pass row, run-length
  bool rowNext = false, finalSeen = false;
  int finalRows = 0;
  for (const std::string& line : SplitLines(printer)) {
    if (line.find(" IREP SPR SP") == 0) {
      rowNext = true;
      continue;
    }
    if (!rowNext) continue;
    rowNext = false;
    ASSERT_GE(line.size(), 108u) << line;
    const int rayPass = std::stoi(line.substr(1, 3));
    if (rayPass != 4) {
      EXPECT_FALSE(finalSeen) << "a pass after the final pass: " << line;
      continue;
    }
    finalSeen = true;
    ++finalRows;
    const std::string L = line.substr(19, 2), LL = line.substr(22, 2);
    EXPECT_EQ(L, LL) << line;
    if (layers.empty() || layers.back() != L[1]) layers += L[1];
    EXPECT_EQ(line.substr(63, 9), std::string(9, ' ')) << line;
    EXPECT_EQ(line.substr(99, 9), dip) << line;
  }
  EXPECT_GT(finalRows, 0);
  EXPECT_EQ(layers, "34");
}

INSTANTIATE_TEST_SUITE_P(ExitNumbers, FinalPass,
                         ::testing::Values(FinalPassCase{"Exit4", 4, true},
                                           FinalPassCase{"Exit5", 5, false},
                                           FinalPassCase{"Exit6", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The boundary rebuild from the mean end point of each window between
// neighbouring geophones. Ten geophones 10 ft apart; each window that holds
// points holds three (so none is widened) on the line 60 + 0.1 X.
struct RebuildCase {
  const char* name;
  int lastWindowWithPoints;  // windows 1..this, of the ten
  bool pointBeyondTheLine;   // points in the window past geophone 10
  // Expected: geophones 1..firstZero-1 on the line, firstZero..9 zero,
  // geophone 10 on the line or zero.
  int firstZero;
  bool lastGeophoneSet;
};

class Rebuild : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(Rebuild, InterpolatesBetweenWindowMeans) {
  const RebuildCase& c = GetParam();
  auto m = std::make_unique<Model>();
  InitProblem(*m);
  constexpr int n = 10;
  m->NumSpreads = 1;
  m->NumGeos(1) = n;
  m->NumSps(1) = 6;
  m->CurLayer = 3;
  m->Vv(1, 2) = 4;
  auto line = [](double x) { return 60 + 0.1 * x; };
  for (int g = 1; g <= n; ++g) {
    m->GeoXLoc(g, 1) = static_cast<real>(10 * (g - 1));
    m->GeoElev(g, 1) = 100;
    m->GeoBoundaryElev(g, 1, 1) = 85;
    m->GeoBoundaryElev(g, 1, 2) = 1;  // from the pass before
  }
  for (int p = 1; p <= 6; ++p) {
    m->SpBoundaryElev(p, 1, 2) = 1;
    m->SpLayerTime(p, 1, 2) = 1;
  }
  // Window g runs from geophone g - 1 (or one spacing before geophone 1)
  // to geophone g; its points sit 3, 5 and 7 ft short of geophone g.
  auto place = [&](int slotGeo, int slotSp, double x) {
    m->LayerNo(slotGeo, slotSp, 1) = 3;
    m->EndPointX(slotGeo, slotSp, 1) = static_cast<real>(x);
    m->EndPointElev(slotGeo, slotSp, 1) = static_cast<real>(line(x));
  };
  for (int g = 1; g <= c.lastWindowWithPoints; ++g)
    for (int p = 1; p <= 3; ++p) place(g, p, 10 * (g - 1) - 1 - 2 * p);
  if (c.pointBeyondTheLine)
    for (int p = 4; p <= 6; ++p) place(1, p, 90 + 2 * p - 5);

  RebuildBoundary(*m);

  for (int g = 1; g <= n; ++g) {
    const bool set = g == n ? c.lastGeophoneSet : g < c.firstZero;
    const double want = set ? line(10 * (g - 1)) : 0;
    EXPECT_NEAR(m->GeoBoundaryElev(g, 1, 2), want, 1e-3) << "geophone " << g;
    EXPECT_NEAR(m->GeoLayerTime(g, 1, 2), set ? (85 - want) / 4 : 0, 1e-4) << "geophone " << g;
  }
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(m->SpBoundaryElev(p, 1, 2), 0);
    EXPECT_EQ(m->SpLayerTime(p, 1, 2), 0);
  }
}

// The geophone at the right end of the last window with points waits for
// the next window with points; the window past the line fills only the
// last geophone, and the geophones between stay 0 for the fill-in.
INSTANTIATE_TEST_SUITE_P(
    Windows, Rebuild,
    ::testing::Values(RebuildCase{"EveryWindow", 10, true, 11, true},
                      RebuildCase{"NoPointPastTheLine", 10, false, 10, false},
                      RebuildCase{"GapBeforeTheLineEnd", 6, true, 6, true},
                      RebuildCase{"GapAndNoPointPastTheLine", 6, false, 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
