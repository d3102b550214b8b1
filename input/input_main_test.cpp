// zelnu's main sequence: the step backs from the geometry to the import and
// from spread 1's symbol to the title page, and a new data set that starts
// without the last one's spreads.
#include "input/input_main.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

std::unique_ptr<InputData> RunMain(pc::MemoryMachine& pc, const std::string& script) {
  pc.WriteHostFile("ZEL.PRM", kQuietPrm);
  pc.WriteHostFile("EGA80.FON", "font");
  TypeScript(pc, script);
  auto d = std::make_unique<InputData>();
  EXPECT_FALSE(interactive::RunUntilKeysRunOut([&] { InputMain(*d); }));
  return d;
}

TEST(InputMain, StepBacksKeepTheTitle) {
  pc::MemoryMachineScope pc;
  // Title, 1 spread; symbol, no import; Up at the geophone count: the import
  // again; once more; then PgUp at the symbol: a full pass.
  const auto d = RunMain(*pc, "My line{Enter}{Enter}" "{Enter}n{Up}" "{Enter}n{Up}" "{PgUp}");
  EXPECT_EQ(Row(8).substr(6, 30), "Please type the PROBLEM TITLE ");
  EXPECT_EQ(Row(10).substr(0, 10), " My line  ");
  EXPECT_EQ(d->problem.Title, " My line ");
  EXPECT_EQ(d->shared.SessionStage, 1);
}

TEST(InputMain, StepBackFromTheGeometryRepeatsTheImportOfThatSpreadOnly) {
  pc::MemoryMachineScope pc;
  // Two spreads; spread 1 laid out; spread 2: N at the confirmation.
  const auto d = RunMain(*pc,
                         "{Enter}2" "{Enter}n{Enter}{Enter}{Enter}{Enter}4a{Esc}7{Esc}"
                         "5{Enter}6{Esc}{Esc}{Esc}"  // two times, the review, the plot
                         "{Enter}n{Enter}{Enter}{Enter}n");
  EXPECT_EQ(Row(4).substr(33, 6), "Spread");
  EXPECT_EQ(Row(4).substr(40, 1), "2");
  EXPECT_EQ(Row(6).substr(63, 3), " B ");  // spread 2's symbol asked again
  EXPECT_EQ(d->spreads.NumSps(1), 1);
  EXPECT_FLOAT_EQ(d->spreads.SpXLoc(1, 1), -7);
}

TEST(InputMain, ANewDataSetStartsWithoutTheLastOnesSpreads) {
  pc::MemoryMachineScope pc;
  // One spread with its times, its review and plot left with Esc.
  const std::string oneSpread = "{Enter}{Enter}" "{Enter}n{Enter}{Enter}{Enter}{Enter}4a{Esc}7{Esc}"
                                "5{Enter}6{Esc}{Esc}{Esc}";
  {
    const auto d = RunMain(*pc, oneSpread);
    EXPECT_EQ(Row(13).substr(12, 46), "X-Shift is not required for 1-spread problems.");
    EXPECT_EQ(d->inputSpreads.LeftEndSp(1), 1);
  }
  pc::MemoryMachineScope again;
  // No X-shift, defaults kept, no overrides, slope corrected; dropped
  // unwritten (Esc, Y), another data set.
  const auto d = RunMain(*again, oneSpread + "{Esc}NNY" "N{Esc}YY");
  EXPECT_EQ(Row(8).substr(6, 30), "Please type the PROBLEM TITLE ");
  EXPECT_EQ(d->spreads.NumSps(1), 0);
  EXPECT_EQ(d->spreads.SpreadSymbol(1), " ");
  EXPECT_EQ(d->inputSpreads.LeftEndSp(1), 0);
  EXPECT_FLOAT_EQ(d->spreads.GeoElev(1, 1), 0);
  EXPECT_EQ(d->OfferedSpreadSymbol, "A");
}

}  // namespace
}  // namespace zel::input
