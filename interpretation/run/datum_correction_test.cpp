#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

const char kPrinterName[] = "DATUM.PRN";

struct Geo {
  float x, elev;
};

// Spreads of geophones (one vector per spread) with one surface SP each,
// V1 of 1 ft/ms and no arrivals.
void BuildSpreads(Model& m, const std::vector<std::vector<Geo>>& spreads) {
  m.NumSpreads = static_cast<int16>(spreads.size());
  for (int s = 1; s <= m.NumSpreads; ++s) {
    m.SpreadSymbol(s) = static_cast<char>('A' + s - 1);
    m.NumGeos(s) = static_cast<int16>(spreads[s - 1].size());
    m.NumSps(s) = 1;
    m.LeftEndSp(s) = 1;
    m.RightEndSp(s) = 1;
    m.Vv(s, 1) = 1.0f;
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      m.GeoXLoc(g, s) = spreads[s - 1][g - 1].x;
      m.GeoElev(g, s) = spreads[s - 1][g - 1].elev;
    }
  }
}

void SetArrival(Model& m, int g, int p, int s, float time, int layer) {
  m.ArrivalTime(g, p, s) = time;
  m.UncorrectedTime(g, p, s) = time;
  m.LayerNo(g, p, s) = static_cast<int16>(layer);
}

struct DatumCase {
  std::string name;
  float slope, intcpt;                  // control record equation
  Geo datum1, datum2;                   // control record datum points
  std::vector<std::vector<Geo>> geos;   // per spread
  float wantSlope, wantIntcpt;
};

const std::vector<std::vector<Geo>> kRising = {{{0, 100}, {10, 101}}, {{20, 105}}};

const std::vector<DatumCase> kDatumCases = {
    {"HorizontalEquation", 0, 100, {0, 50}, {500, 60}, kRising, 0, 100},
    {"SlopeAloneIsAnEquation", 0.02f, 0, {0, 50}, {500, 60}, kRising, 0.02f, 0},
    {"TwoDatumPoints", 0, 0, {0, 100}, {500, 110}, kRising, 0.02f, 100},
    {"TwoDatumPointsAtOneX", 0, 0, {200, 100}, {200, 130}, kRising, 0, 100},
    {"DatumPointsAtZeroFallToFit", 0, 0, {0, 100}, {0, 50}, kRising, 0.25f, 99.5f},
    {"FlatSurveyFitsItsElevation",
     0,
     0,
     {0, 0},
     {0, 0},
     {{{10, 250}, {20, 250}, {30, 250}, {40, 250}, {50, 250}, {60, 250}}},
     0,
     250},
    {"GeophonesAtOneXGiveMeanElevation",
     0,
     0,
     {0, 0},
     {0, 0},
     {{{40, 100}, {40, 102}}, {{40, 104}}},
     0,
     102},
};

class DatumLine : public ::testing::TestWithParam<DatumCase> {};

TEST_P(DatumLine, ChoosesAndFitsTheLine) {
  const DatumCase& c = GetParam();
  TestRun run;
  Model& m = run.m();
  BuildSpreads(m, c.geos);
  m.Slope = c.slope;
  m.Intcpt = c.intcpt;
  m.Datum1XLoc = c.datum1.x;
  m.Datum1Elev = c.datum1.elev;
  m.Datum2XLoc = c.datum2.x;
  m.Datum2Elev = c.datum2.elev;
  CorrectToDatum(m);
  EXPECT_EQ(m.Slope, c.wantSlope);
  EXPECT_EQ(m.Intcpt, c.wantIntcpt);
  EXPECT_EQ(m.GeoDatumElev(1, 1), c.geos[0][0].x * c.wantSlope + c.wantIntcpt);
}

INSTANTIATE_TEST_SUITE_P(Sources, DatumLine, ::testing::ValuesIn(kDatumCases),
                         [](const auto& info) { return info.param.name; });

// Horizontal datum at 100 ft, V1 1 ft/ms on spread A and 2 ft/ms on B.
// Geophone 2 of A is 5 ft above the datum: its term is -5 ms.
class TimeTerms : public ::testing::Test {
 protected:
  void SetUp() override {
    Model& m = run.m();
    BuildSpreads(m, {{{0, 100}, {10, 105}, {20, 100}, {30, 100}, {40, 100}, {50, 100}},
                     {{60, 105}, {70, 100}}});
    m.Intcpt = 100;
    m.Vv(2, 1) = 2.0f;
    // Spread A: SP 1 at the surface, SPs 2 and 3 buried 4 ft (uphole time
    // 2 ms and none), SP 4 buried but off the end.
    m.NumSps(1) = 4;
    m.RightEndSp(1) = 3;
    const float spX[] = {0, 25, 25, 60};
    for (int p = 1; p <= 4; ++p) {
      m.SpXLoc(p, 1) = spX[p - 1];
      m.SpElev(p, 1) = 102;
      m.ShotDepth(p, 1) = p == 1 ? 0 : 4;
      m.ShotElev(p, 1) = m.SpElev(p, 1) - m.ShotDepth(p, 1);
      for (int g = 1; g <= 6; ++g) SetArrival(m, g, p, 1, 50, 2);
    }
    m.UpholeTime(2, 1) = 2;
    SetArrival(m, 1, 2, 1, 7, 1);   // direct arrival
    SetArrival(m, 3, 1, 1, 0, 0);   // no time
    SetArrival(m, 2, 3, 1, 50, 0);  // a time on no layer
    SetArrival(m, 1, 1, 2, 50, 2);
  }
  TestRun run;
};

TEST_F(TimeTerms, GeophoneAndSpTerms) {
  Model& m = run.m();
  CorrectToDatum(m);
  EXPECT_EQ(m.SpDatumElev(2, 1), 100.0f);
  // Spread B was handled last: its geophone 1 is 5 ft above the datum at 2 ft/ms.
  EXPECT_EQ(m.GeoDatumCorr(1), -2.5f);
  EXPECT_EQ(m.ArrivalTime(1, 1, 2), 47.5f);

  struct Case {
    int g, p;
    float want;
  };
  const std::vector<Case> cases = {
      {2, 1, 45},  // geophone term only: SP at the surface
      {2, 2, 46},  // uphole velocity: 2 ms * 2 ft / 4 ft = 1 ms
      {5, 3, 52},  // no uphole time: 2 ft at V1
      {5, 4, 50},  // off-end SP: no SP term
      {1, 2, 7},   // direct arrival keeps its time
      {3, 1, 0},   // no time stays none
      {2, 3, 47},  // layer 0 with a time is corrected too
      {6, 2, 51},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m.ArrivalTime(c.g, c.p, 1), c.want) << "geophone " << c.g << " SP " << c.p;
}

// Without a layer-1 velocity no term can be formed: the times stay as read.
TEST_F(TimeTerms, NoVelocityLeavesTimes) {
  Model& m = run.m();
  m.Vv(1, 1) = 0;
  CorrectToDatum(m);
  EXPECT_EQ(m.GeoDatumCorr(1), -2.5f);  // spread B's terms
  EXPECT_EQ(m.ArrivalTime(2, 2, 1), 50.0f);
  EXPECT_FALSE(std::isnan(m.ArrivalTime(2, 2, 1)));
}

struct PrinterCase {
  const char* name;
  char printerOn;
  int negativeExit;
};

class DatumQuietCases : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(DatumQuietCases, CorrectsWithoutWriting) {
  TestRun run;
  Model& m = run.m();
  ASSERT_EQ(run.files.CreatePrinterFile(kPrinterName, m.io.printer), FileSystem::OpenResult::kOk);
  m.PrinterOn = GetParam().printerOn;
  m.NegativeExit = static_cast<int16>(GetParam().negativeExit);
  BuildSpreads(m, {{{0, 100}, {10, 105}}});
  m.Intcpt = 100;
  SetArrival(m, 2, 1, 1, 20, 2);
  CorrectToDatum(m);
  EXPECT_EQ(m.ArrivalTime(2, 1, 1), 15.0f);
  EXPECT_EQ(run.files.PrinterBytes(kPrinterName), "");
}

INSTANTIATE_TEST_SUITE_P(Switches, DatumQuietCases,
                         ::testing::Values(PrinterCase{"NegativeExit", 'x', 1},
                                           PrinterCase{"PrinterOff", ' ', 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Printer table worked by hand: datum through (10, 100) and (30, 104), so
// Slope .2 and Intcpt 98; V1 1 ft/ms; SP b buried 4 ft with 2 ms uphole
// time: (103 - 98) ft * 2 ms / 4 ft = 2.5 ms.
TEST(CorrectToDatum, PrinterTableOfCorrectedTimes) {
  TestRun run;
  Model& m = run.m();
  ASSERT_EQ(run.files.CreatePrinterFile(kPrinterName, m.io.printer), FileSystem::OpenResult::kOk);
  m.PrinterOn = 'x';
  BuildSpreads(m, {{{10, 100}, {20, 105}, {30, 100}}});
  m.Datum1XLoc = 10;
  m.Datum1Elev = 100;
  m.Datum2XLoc = 30;
  m.Datum2Elev = 104;
  m.NumSps(1) = 2;
  m.RightEndSp(1) = 2;
  m.SpSymbol(1, 1) = 'a';
  m.SpSymbol(2, 1) = 'b';
  m.SpXLoc(1, 1) = 0;
  m.SpElev(1, 1) = 98;
  m.ShotElev(1, 1) = 98;
  m.SpXLoc(2, 1) = 25;
  m.SpElev(2, 1) = 102;
  m.ShotDepth(2, 1) = 4;
  m.ShotElev(2, 1) = 98;
  m.UpholeTime(2, 1) = 2;
  for (int g = 1; g <= 3; ++g)
    for (int p = 1; p <= 2; ++p) m.PlotDistance(g, p, 1) = m.GeoXLoc(g, 1);
  SetArrival(m, 1, 1, 1, 10, 1);
  SetArrival(m, 2, 1, 1, 20, 2);
  SetArrival(m, 3, 1, 1, 30, 2);
  SetArrival(m, 1, 2, 1, 15, 2);
  SetArrival(m, 2, 2, 1, 5, 0);
  CorrectToDatum(m);
  const std::vector<std::string> want = {
      "",
      "",
      " Arrival times T and distances X corrected to datum. (Datum Elev =    98.0 +    .2000X)",
      "",
      " Spread A                  SP a          SP b",
      "",
      "       Elev . . . . .      98.0         103.0    ",
      "         .",
      "         .   Corr T          .0           2.5  ",
      " Geo     .           ---T-----X--- ---T-----X---",
      "  1   100.0      .0    10.0   10.0   17.5   10.0",
      "  2   102.0    -3.0    17.0   20.0    4.5   20.0",
      "  3   104.0     4.0    34.0   30.0     .0   30.0",
  };
  std::string text;
  for (const auto& l : want) text += l + "\r\n";
  EXPECT_EQ(run.files.PrinterBytes(kPrinterName), text);
}

// The datum-corrected T-D plot follows the tables when it was chosen, and
// only then: the raw plot is not drawn here.
TEST(CorrectToDatum, DrawsOnlyTheDatumPlot) {
  auto printed = [](int plotType) {
    TestRun run;
    Model& m = run.m();
    m.ScreenOn = ' ';
    m.PrinterOn = 'x';
    EXPECT_EQ(run.files.CreatePrinterFile(kPrinterName, m.io.printer), FileSystem::OpenResult::kOk);
    m.XTrue = 1;
    m.NumLayers = 2;
    m.HorizScale = 10;
    m.TimeScale = 1;
    BuildSpreads(m, {{{10, 100}, {20, 100}, {30, 100}, {40, 100}, {50, 100}, {60, 100}}});
    m.Vv(1, 1) = 0;
    m.NumSps(1) = 2;
    m.SpXLoc(2, 1) = 70;
    for (int p = 1; p <= 2; ++p) {
      m.SpSymbol(p, 1) = static_cast<char>('a' + p - 1);
      m.SpElev(p, 1) = m.ShotElev(p, 1) = 100;
      for (int g = 1; g <= 6; ++g) {
        const float d = std::fabs(m.GeoXLoc(g, 1) - m.SpXLoc(p, 1));
        SetArrival(m, g, p, 1, d <= 20 ? d : 10 + d / 2, d <= 20 ? 1 : 2);
      }
    }
    PrepareGeometry(m);
    Layer1Velocity(m);
    SetupPlotScales(m);
    const std::size_t before = run.files.PrinterBytes(kPrinterName).size();
    m.TdPlotType = static_cast<int16>(plotType);
    CorrectToDatum(m);
    return run.files.PrinterBytes(kPrinterName).substr(before);
  };
  const std::string none = printed(0);
  EXPECT_EQ(printed(1), none);
  const std::string datum = printed(2);
  EXPECT_EQ(datum.compare(0, none.size(), none), 0);
  EXPECT_NE(datum.find("Time-Distance Plot  --  Times corrected to datum elevation", none.size()),
            std::string::npos);
}

}  // namespace
}  // namespace zel
