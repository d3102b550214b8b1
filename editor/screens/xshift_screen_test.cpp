// The X-shift screen: its scale, the overlap check and its two Esc, the
// screen's own field editor, the page golden.
#include "editor/screens/xshift_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

// Two spreads of 230 units (geophones 0..230), the second shifted by shift.
std::unique_ptr<EditorData> TwoSpreads(real shift) {
  auto d = SmallSurvey();
  for (int s = 1; s <= 2; ++s)
    for (int g = 1; g <= 6; ++g) d->spreads.GeoXLoc(g, s) = static_cast<real>(46 * (g - 1));
  d->spreads.XShift(2) = shift;
  return d;
}

TEST(XShiftScreen, OverlapWarnsOnceAndASecondEscLeaves) {
  pc::MemoryMachineScope pc;
  auto d = TwoSpreads(0);
  TypeKeys({Esc});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
  EXPECT_EQ(RowText(10).substr(58, 19), "\x1B Overlaps Spread 1");
  EXPECT_EQ(RowText(24).substr(10, 64), " Change X-Shift to reduce overlap, or press Esc again to leave. ");
  TypeKeys({Esc, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
  // A shift of a tenth of the spread clears the overlap: Esc leaves at once.
  TypeKeys({std::string("23"), Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
  EXPECT_FLOAT_EQ(d->spreads.XShift(2), 23);
  EXPECT_EQ(RowText(10).substr(58, 19), std::string(19, ' '));
}

TEST(XShiftScreen, FieldEditor) {
  const struct { std::initializer_list<Typed> keys; real want; } cases[] = {
      {{std::string("-"), Enter}, 500},
      {{std::string("."), Enter}, 500},
      {{Enter}, 500},
      {{Backspace, Backspace, Backspace, Backspace, Backspace, Backspace, Backspace, std::string("7"), Enter}, 7},
      {{std::string("12.34"), Enter}, 12.3f},
      {{std::string("-90000"), Enter}, -90000},
      {{std::string("90001"), Enter}, 500},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = TwoSpreads(500);
    TypeKeys(c.keys);
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
    EXPECT_FLOAT_EQ(d->spreads.XShift(2), c.want);
  }
  // Keys of no number are ignored without a sound, "?" among them; a
  // second point too.
  const struct { std::initializer_list<Typed> keys; real want; } silent[] = {
      {{std::string("3a?25"), Enter}, 325},
      {{std::string("30..5"), Enter}, 30.5f},
  };
  for (const auto& c : silent) {
    pc::MemoryMachineScope pc;
    auto d = TwoSpreads(500);
    TypeKeys(c.keys);
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
    EXPECT_FLOAT_EQ(d->spreads.XShift(2), c.want);
    EXPECT_TRUE(pc->Tones().empty());
  }
  pc::MemoryMachineScope pc;
  auto d = TwoSpreads(500);
  TypeKeys({std::string("90001"), Enter});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
  EXPECT_EQ(RowText(24).substr(8, 63), " X-Shift MUST be between -90,000 and 90,000. Please try again. ");
}

TEST(XShiftScreen, ScaleSteps) {
  const struct { real last; std::string ticks; } cases[] = {
      // Data spanning 0 to 700: step 200, unit 20; 0 to 460: step 100, unit 10.
      {700, "    0        200       400       600       800      1000      1200      140"},
      {460, "    0        100       200       300       400       500       600       7"},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->problem.NumSpreads = 1;
    // Spaces six geophones evenly from 0, so the sixth stands exactly at c.last and sets the end
    // of the scale.
    for (int g = 1; g <= 6; ++g) d->spreads.GeoXLoc(g, 1) = c.last * static_cast<real>(g - 1) / 5;
    TypeKeys({Esc});
    // With one spread there is nothing to overlap, so a single Esc returns.
    EXPECT_TRUE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
    // Index 1 is column 2, where the labels start. Just the length of the expected text is
    // compared, so blanks after the last label don't matter.
    EXPECT_EQ(RowText(21).substr(1, c.ticks.size()), c.ticks);
    EXPECT_EQ(RowText(13).substr(12, 46), "X-Shift is not required for 1-spread problems.");
  }
}

TEST(XShiftScreen, TitleAndTableRowsFollowTheNumberOfSpreads) {
  // The table's top row is 6 less the number of spreads. A titleRow of 0 matches neither row
  // checked below, which means that no title may show.
  const struct { int spreads; int titleRow; int tableTop; } cases[] = {{4, 1, 2}, {5, 0, 1}, {3, 2, 3}};
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    // Adds the spreads from the third on, each 50 units long and starting 60 after the one before:
    // the third runs from 120 to 170, so none overlap.
    for (int s = 3; s <= c.spreads; ++s) {
      d->spreads.SpreadSymbol(s) = std::string(1, static_cast<char>('A' + s - 1));
      d->spreads.NumGeos(s) = 6;
      for (int g = 1; g <= 6; ++g) d->spreads.GeoXLoc(g, s) = static_cast<real>(60 * (s - 1) + 10 * (g - 1));
    }
    d->problem.NumSpreads = static_cast<int16>(c.spreads);
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
    EXPECT_EQ(RowText(c.tableTop)[0], '\xDA') << c.spreads;  // the table's top corner
    EXPECT_EQ(RowText(11)[0], '\xC0') << c.spreads;
    for (int row = 1; row <= 2; ++row)
      EXPECT_EQ(RowText(row).find("LINE 7") != std::string::npos, row == c.titleRow) << c.spreads;
  }
}

// Geophones a raised count just added have no X-Loc yet: the spread is
// shown as its placed geophones make it, never with NoValue as a number.
TEST(XShiftScreen, GeophonesWithoutAnXLocLeaveTheSpreadAsItWas) {
  std::vector<std::string> rows[2];
  for (int raised = 0; raised <= 1; ++raised) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    if (raised) {
      d->spreads.NumGeos(1) = 8;
      d->spreads.GeoXLoc(7, 1) = d->spreads.GeoXLoc(8, 1) = kNoValue;
    }
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
    for (int row = 1; row <= 25; ++row) rows[raised].push_back(RowText(row));
  }
  for (std::size_t r = 0; r < 25; ++r) {
    EXPECT_EQ(rows[1][r].find("99999"), std::string::npos) << rows[1][r];
    // The table heading names the most geophones (8 now); the rest is alike.
    if (rows[0][r].find("Geo 1") == std::string::npos) {
      EXPECT_EQ(rows[1][r], rows[0][r]) << r + 1;
    }
  }
}

TEST(XShiftScreen, PageGolden) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();  // spread A 0..50, spread B 60..110, no shifts
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditXShifts(*d); }));
  // Spreads from 0 to 110 give a target of 16, so the page shows a step of 20 with 2 units to a
  // column.
  ExpectScreenGolden("xshifts.txt");
}

}  // namespace
}  // namespace zel::editor
