#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpretation/run/model.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

const char kPrinterName[] = "L1.PRN";

// One spread of geophones along X at a flat surface elevation 100 ft and
// `sps` SPs at the surface; no arrivals until a test adds them.
void AddSpread(Model& m, int s, const std::vector<float>& geoX, const std::vector<float>& spX,
               char symbol = 'A') {
  m.NumSpreads = static_cast<int16>(std::max<int>(m.NumSpreads, s));
  m.NumLayers = 3;
  m.SpreadSymbol(s) = symbol;
  m.NumGeos(s) = static_cast<int16>(geoX.size());
  m.NumSps(s) = static_cast<int16>(spX.size());
  for (int g = 1; g <= m.NumGeos(s); ++g) {
    m.GeoXLoc(g, s) = geoX[g - 1];
    m.GeoElev(g, s) = 100;
  }
  for (int p = 1; p <= m.NumSps(s); ++p) {
    m.SpSymbol(p, s) = static_cast<char>('a' + p - 1);
    m.SpXLoc(p, s) = spX[p - 1];
    m.SpElev(p, s) = 100;
    m.ShotElev(p, s) = 100;
  }
}

void SetArrival(Model& m, int g, int p, int s, float time, int layer) {
  m.ArrivalTime(g, p, s) = time;
  m.UncorrectedTime(g, p, s) = time;
  m.LayerNo(g, p, s) = static_cast<int16>(layer);
}

void OpenPrinter(TestRun& run) {
  run.m().PrinterOn = 'x';
  ASSERT_EQ(run.files.CreatePrinterFile(kPrinterName, run.m().io.printer),
            FileSystem::OpenResult::kOk);
}

// Printer-only run (no question is asked); the model is still empty.
struct PrinterRun : TestRun {
  PrinterRun() {
    m().ScreenOn = ' ';
    m().PauseOn = ' ';
    OpenPrinter(*this);
  }
  std::string Printed() const { return files.PrinterBytes(kPrinterName); }
};

TEST(Layer1Velocity, ExactDirectArrivalsGiveExactVelocity) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0});
  for (int g = 1; g <= 6; ++g) SetArrival(m, g, 1, 1, m.GeoXLoc(g, 1) / 2, 1);  // 2 ft/ms
  Layer1Velocity(m);
  EXPECT_EQ(m.RegressionVelocity(1), 2.0f);
  EXPECT_EQ(m.Vv(1, 1), 2.0f);
  EXPECT_EQ(m.OverrideAssigned, 0);
  EXPECT_EQ(m.DirectVelocity(6, 1, 1), 2.0f);
  EXPECT_EQ(m.Offset(6, 1, 1), 60.0f);
  EXPECT_NE(run.Printed().find(" Wtd Avg Velocity computed for Layer 1 =  2000."),
            std::string::npos);
}

// Each arrival counts once: 3 arrivals at 1 ft/ms and one at 2 ft/ms give
// 1.25, not the 1.5 of the two SP means.
TEST(Layer1Velocity, MeanWeighsArrivalsNotSps) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0, 70});
  for (int g = 1; g <= 3; ++g) SetArrival(m, g, 1, 1, m.GeoXLoc(g, 1), 1);
  SetArrival(m, 6, 2, 1, 5, 1);
  Layer1Velocity(m);
  EXPECT_EQ(m.SpDirectVelocity(1), 1.0f);
  EXPECT_EQ(m.SpDirectVelocity(2), 2.0f);
  EXPECT_EQ(m.RegressionVelocity(1), 1.25f);
}

// The distance runs from the shot at depth: 3 ft down and 4 ft along.
TEST(Layer1Velocity, DistanceFromBuriedShot) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {4, 20, 30, 40, 50, 60}, {0});
  m.ShotElev(1, 1) = 97;
  SetArrival(m, 1, 1, 1, 2.5f, 1);
  Layer1Velocity(m);
  EXPECT_EQ(m.Offset(1, 1, 1), 5.0f);
  EXPECT_EQ(m.Vv(1, 1), 2.0f);
}

// Arrivals that cannot give a velocity are passed over: a geophone at the
// shot, and a direct arrival without a positive time.
TEST(Layer1Velocity, ArrivalsWithoutVelocityAreNotCounted) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {0, 10, 20, 30, 40, 50}, {0});
  SetArrival(m, 1, 1, 1, 3, 1);  // at the shot
  SetArrival(m, 2, 1, 1, 0, 1);  // no time
  SetArrival(m, 3, 1, 1, 20, 1);
  Layer1Velocity(m);
  EXPECT_EQ(m.Offset(1, 1, 1), 0.0f);
  EXPECT_EQ(m.DirectVelocity(1, 1, 1), 0.0f);
  EXPECT_EQ(m.DirectVelocity(2, 1, 1), 0.0f);
  EXPECT_EQ(m.RegressionVelocity(1), 1.0f);
  EXPECT_EQ(m.Vv(1, 1), 1.0f);
  EXPECT_EQ(run.Printed().find("nan"), std::string::npos);
}

struct AssignCase {
  const char* name;
  bool metres;
  bool directArrivals;            // one at 2 ft/ms on spread 1
  std::vector<float> layer1Vv;    // overrides per spread, 0 = none
  std::vector<float> wantVv;      // layer-1 velocity per spread
  float wantRegression;
  int wantAssigned;
};

const std::vector<AssignCase> kAssignCases = {
    {"NoArrivalsFeetDefault", false, false, {0, 0}, {1.0f, 1.0f}, 1.0f, 1},
    {"NoArrivalsMetresDefault", true, false, {0, 0}, {0.3f, 0.3f}, 0.3f, 1},
    {"SpreadOneOverrideFillsOthers", false, true, {1.5f, 1.8f, 0}, {1.5f, 1.8f, 1.5f}, 2.0f, 1},
    {"LaterOverrideReplacedByMean", false, true, {0, 1.8f}, {2.0f, 2.0f}, 2.0f, 0},
};

class Layer1Assignment : public ::testing::TestWithParam<AssignCase> {};

TEST_P(Layer1Assignment, GivesEverySpreadItsVelocity) {
  const AssignCase& c = GetParam();
  PrinterRun run;
  Model& m = run.m();
  if (c.metres) {
    m.UnitLabel(2) = ' ';
    m.UnitLabel(3) = 'm';
  }
  for (int s = 1; s <= static_cast<int>(c.layer1Vv.size()); ++s) {
    AddSpread(m, s, {10, 20, 30, 40, 50, 60}, {0}, static_cast<char>('A' + s - 1));
    m.Vv(s, 1) = c.layer1Vv[s - 1];
    for (int g = 1; g <= 6; ++g) SetArrival(m, g, 1, s, 30, 2);
  }
  if (c.directArrivals) SetArrival(m, 1, 1, 1, 5, 1);
  Layer1Velocity(m);
  for (int s = 1; s <= m.NumSpreads; ++s) EXPECT_EQ(m.Vv(s, 1), c.wantVv[s - 1]) << "spread " << s;
  EXPECT_EQ(m.RegressionVelocity(1), c.wantRegression);
  EXPECT_EQ(m.OverrideAssigned, c.wantAssigned);
  const bool tableWritten =
      run.Printed().find(" Override Velocity assigned to Layer 1") != std::string::npos;
  EXPECT_EQ(tableWritten, c.wantAssigned == 1);
}

INSTANTIATE_TEST_SUITE_P(Survey, Layer1Assignment, ::testing::ValuesIn(kAssignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A deeper override holds for the following spreads without one, and a
// missing horizontal velocity takes the vertical one.
TEST(Layer1Velocity, DeeperOverridesCarryAcrossSpreads) {
  PrinterRun run;
  Model& m = run.m();
  for (int s = 1; s <= 3; ++s) AddSpread(m, s, {10, 20, 30, 40, 50, 60}, {0});
  m.Vv(1, 3) = 3.0f;
  m.Vv(2, 2) = 2.0f;
  m.Vh(2, 2) = 2.2f;
  Layer1Velocity(m);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(m.Vv(s, 3), 3.0f);
    EXPECT_EQ(m.Vh(s, 3), 3.0f);
  }
  EXPECT_EQ(m.Vv(1, 2), 0.0f);
  EXPECT_EQ(m.Vv(3, 2), 2.0f);
  EXPECT_EQ(m.Vh(3, 2), 2.2f);
}

// Printer report worked by hand: SP a with arrivals at 1000 ft/s on
// geophones 1 and 2, SP b with one at 2000 ft/s on geophone 6; the
// weighted mean is 4/3 ft/ms, printed 1333.
TEST(Layer1Velocity, PrinterTableOfDirectArrivals) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0, 70});
  for (int g = 1; g <= 6; ++g) {
    SetArrival(m, g, 1, 1, 40, 2);
    SetArrival(m, g, 2, 1, 40, 2);
  }
  SetArrival(m, 1, 1, 1, 10, 1);
  SetArrival(m, 2, 1, 1, 20, 1);
  SetArrival(m, 6, 2, 1, 5, 1);
  Layer1Velocity(m);
  EXPECT_EQ(run.Printed(),
            JoinLines({"",
                   "",
                   " Layer 1 Velocity V for direct rays and direct distances DD",
                   "",
                   "   Spread A     SP  Geo     DD      V     Avg V",
                   "                --  ---  ------  ------  ------",
                   "                 a    1    10.0   1000.",
                   "                 a    2    20.0   1000.",
                   "                                          1000.",
                   "                 b    6    10.0   2000.",
                   "                                          2000.",
                   "",
                   " ----------------------------------------------",
                   " Wtd Avg Velocity computed for Layer 1 =  1333.",
                   " ----------------------------------------------"}));
}

// No direct arrival anywhere: "No points" per spread, the closing rule
// without a mean, and the default 1000 ft/s in the override table.
TEST(Layer1Velocity, PrinterTablesWithoutDirectArrivals) {
  PrinterRun run;
  Model& m = run.m();
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0}, 'A');
  AddSpread(m, 2, {70, 80, 90, 100, 110, 120}, {130}, 'B');
  Layer1Velocity(m);
  EXPECT_EQ(run.Printed(),
            JoinLines({"",
                   "",
                   " Layer 1 Velocity V for direct rays and direct distances DD",
                   "",
                   "   Spread A     SP  Geo     DD      V     Avg V",
                   "                --  ---  ------  ------  ------",
                   "   No points",
                   "",
                   "   Spread B     SP  Geo     DD      V     Avg V",
                   "                --  ---  ------  ------  ------",
                   "   No points",
                   " ----------------------------------------------",
                   " Override Velocity assigned to Layer 1",
                   "      Spread       A       B",
                   "                 -----   ----- ",
                   "                 1000.   1000.",
                   " ------------------------------------------------------------------------"}));
}

TEST(Layer1Velocity, NegativeExitComputesSilently) {
  TestRun run;  // no answers: a question would end the run
  Model& m = run.m();
  m.ScreenOn = 'x';
  OpenPrinter(run);
  m.NegativeExit = 1;
  m.LineCount = 9;
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0});
  SetArrival(m, 3, 1, 1, 10, 1);
  Layer1Velocity(m);
  EXPECT_EQ(m.Vv(1, 1), 3.0f);
  EXPECT_EQ(m.LineCount, 1);
  EXPECT_EQ(run.console.AnswersRead(), 0);
  EXPECT_EQ(run.console.Transcript(), "");
  EXPECT_EQ(run.files.PrinterBytes(kPrinterName), "");
}

struct QuestionCase {
  const char* answer;
  char wantSwitch;
  bool tablesOnScreen;
};

class VelocityQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(VelocityQuestion, EnterShowsTablesOtherAnswersSuppress) {
  const QuestionCase& c = GetParam();
  TestRun run(c.answer);
  Model& m = run.m();
  m.ScreenOn = 'x';
  m.PrinterOn = ' ';
  m.ShowTables = 'x';
  AddSpread(m, 1, {10, 20, 30, 40, 50, 60}, {0});
  Layer1Velocity(m);
  EXPECT_EQ(m.ShowVelocityTables, c.wantSwitch);
  EXPECT_EQ(m.ShowTables, c.wantSwitch);
  const std::string& screen = run.console.Transcript();
  EXPECT_EQ(screen.rfind("\n\nVelocity Analysis Tables? (Press Enter to Display, S to Suppress): ", 0),
            0u);
  EXPECT_EQ(screen.find("\n  No points\n") != std::string::npos, c.tablesOnScreen);
}

INSTANTIATE_TEST_SUITE_P(Answers, VelocityQuestion,
                         ::testing::Values(QuestionCase{"\n", 't', true},
                                           QuestionCase{"S\n", ' ', false},
                                           QuestionCase{"n\n", ' ', false}),
                         [](const auto& info) {
                           const std::string answer = info.param.answer;
                           return answer == "\n" ? std::string("Enter") : "Answer" + answer.substr(0, 1);
                         });

// 50 rows on one SP: with the count set to 1 by the heading and 3 for the
// spread header, the screen pauses after rows 19 and 42 (count above 22).
TEST(Layer1Velocity, ScreenPausesAfterAFullScreen) {
  TestRun run("\n\n\n");  // the question, then two pauses
  Model& m = run.m();
  m.ScreenOn = 'x';
  m.PrinterOn = ' ';
  m.PauseOn = 't';
  std::vector<float> geoX;
  for (int g = 1; g <= 50; ++g) geoX.push_back(static_cast<float>(10 * g));
  AddSpread(m, 1, geoX, {0});
  for (int g = 1; g <= 50; ++g) SetArrival(m, g, 1, 1, m.GeoXLoc(g, 1), 1);
  Layer1Velocity(m);
  EXPECT_EQ(run.console.AnswersRead(), 3);
  const std::string& screen = run.console.Transcript();
  const auto firstPause = screen.find("Press Enter to continue.");
  ASSERT_NE(firstPause, std::string::npos);
  EXPECT_NE(screen.find("   19   190.0   1000.\n\n"), std::string::npos);
  EXPECT_EQ(m.LineCount, 13);  // 8 rows, the SP mean and the mean block
}

// 16 rows on one SP bring the count to 21 after the SP mean line; the mean
// block adds 4 (its closing rule included), and the pause follows the mean
// line, before the closing rule is written.
TEST(Layer1Velocity, PauseAfterTheMeanBlockComesBeforeTheClosingRule) {
  TestRun run("\n\n");  // the question, then the pause
  Model& m = run.m();
  m.ScreenOn = 'x';
  m.PrinterOn = ' ';
  m.PauseOn = 't';
  std::vector<float> geoX;
  for (int g = 1; g <= 16; ++g) geoX.push_back(static_cast<float>(10 * g));
  AddSpread(m, 1, geoX, {0});
  for (int g = 1; g <= 16; ++g) SetArrival(m, g, 1, 1, m.GeoXLoc(g, 1), 1);
  Layer1Velocity(m);
  EXPECT_EQ(run.console.AnswersRead(), 2);
  const std::string rule = "----" + std::string(42, '-');
  const std::string tail = "Wtd Avg Velocity computed for Layer 1 =  1000.\n\n" +
                           std::string(28, ' ') + "Press Enter to continue.\n" + rule + "\n";
  const std::string& screen = run.console.Transcript();
  ASSERT_GE(screen.size(), tail.size());
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);
  EXPECT_EQ(m.LineCount, 0);
}

}  // namespace
}  // namespace zel
