// The X-shift screen of the new data set: the overlap note and the Esc it
// holds back once, and the range of an X-shift.
#include "input/xshift_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// Two spreads of 230 from X-Loc 0.
std::unique_ptr<InputData> TwoSpreads() {
  auto d = ReadyData();
  d->problem.NumSpreads = 2;
  for (int s = 1; s <= 2; ++s) {
    d->spreads.SpreadSymbol(s) = s == 1 ? "A" : "B";
    d->spreads.NumGeos(s) = 24;
    for (int g = 1; g <= 24; ++g) d->spreads.GeoXLoc(g, s) = 10.0f * (g - 1);
  }
  return d;
}

TEST(XShifts, OverlapAndRange) {
  const struct {
    const char* script;
    bool returns;
    real shift2;
    const char* row24;
  } cases[] = {
      {"{Esc}", false, 0, " Change X-Shift to reduce overlap, or press Esc again to leave. "},
      {"{Esc}{Esc}", true, 0, ""},        // a second Esc leaves all the same
      {"23{Esc}", true, 23, ""},           // a tenth of 230 beyond spread 1: no overlap
      {"22.9{Esc}", false, 22.9f, " Change X-Shift to reduce overlap"},
      // Spread 2 drawn whole from column 36 of the diagram: no off-scale note.
      {"300{Enter}", false, 300, ""},
      {"90000{Esc}", true, 90000, ""},
      {"90001{Enter}", false, 0, " X-Shift MUST be between -90,000 and 90,000. Please try again. "},
      {"300{Enter}-{Enter}.{Esc}", true, 300, ""},  // a lone "-" or "." keeps the shift
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = TwoSpreads();
    TypeScript(*pc, c.script);
    EXPECT_EQ(interactive::RunUntilKeysRunOut([&] { EnterXShifts(*d); }), c.returns) << c.script;
    EXPECT_FLOAT_EQ(d->spreads.XShift(2), c.shift2) << c.script;
    if (*c.row24) {
      EXPECT_EQ(Row(24).substr(0, 79).find(c.row24) != std::string::npos, true) << c.script << Row(24);
    }
    EXPECT_EQ(Row(19).find("Off scale"), std::string::npos) << c.script << Row(19);
  }
  // The overlap note on spread 2's row (row 10) from column 59.
  pc::MemoryMachineScope pc;
  auto d = TwoSpreads();
  interactive::RunUntilKeysRunOut([&] { EnterXShifts(*d); });
  EXPECT_EQ(Row(10).substr(58, 19), "\x1B Overlaps Spread 1");
  EXPECT_EQ(Row(20).substr(5, 5), "+----");
}

// A spread's row lines up with the heading: its X-shift in columns 10-19
// and its bars in the heading's columns 21, 39 and 57.
TEST(XShifts, SpreadRowUnderTheHeading) {
  pc::MemoryMachineScope pc;
  auto d = TwoSpreads();
  d->spreads.XShift(1) = -1234.5f;
  interactive::RunUntilKeysRunOut([&] { EnterXShifts(*d); });
  EXPECT_EQ(Row(9).substr(9, 10), "   -1234.5") << Row(9);
  for (int column : {1, 21, 39, 57}) {
    EXPECT_EQ(Row(7)[column - 1], '\xB3') << column;
    EXPECT_EQ(Row(9)[column - 1], '\xB3') << column << Row(9);
  }
}

}  // namespace
}  // namespace zel::input
