// The data review: its first page, paging, the writer's preparations and
// override rule, the title kept as typed.
#include "editor/screens/review_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

TEST(ReviewScreen, FirstPageGoldenAndPreparations) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->spreads.LayerNo(2, 1, 2) = 3;                              // a kept arrival on layer 3
  d->spreads.LayerNo(1, 2, 1) = 5;                              // layer 5 whose time is deleted
  d->spreads.ArrivalTime(1, 2, 1) = 0;
  d->problem.Title = "  LINE 7  ";
  EXPECT_FALSE(RunUntilKeysRunOut([&] { ReviewData(*d); }));
  ExpectScreenGolden("review.txt");
  EXPECT_EQ(d->problem.NumLayers, 3);
  EXPECT_EQ(d->problem.Title, "  LINE 7  ");  // only the shown copy is trimmed
  EXPECT_EQ(d->problem.ElevScale, " 1.0");
  // The counts' digits and the flags stand under their dashes.
  const std::string values = RowText(13), dashes = RowText(12);
  for (int column : {4, 7, 10, 76, 78, 80}) EXPECT_EQ(dashes[column - 1], '-') << column;
  EXPECT_EQ(values.substr(3, 1) + values.substr(6, 1) + values.substr(9, 1), "331");
  EXPECT_EQ(values.substr(75, 1) + values.substr(77, 1) + values.substr(79, 1), "000");
}

TEST(ReviewScreen, Paging) {
  // 59 lines: 14 of problem control, 6 of overrides, 20 for spread A, 19 for B.
  const struct { std::initializer_list<Typed> keys; std::string row1, row22; } cases[] = {
      {{Down}, std::string(29, '\xC4'), std::string(27, '\xC4')},
      {{PgDn}, " ", "SHOTPOINT AND GEOPHONE DATA"},            // lines 21-42
      {{PgDn, PgDn}, " 4", " 6"},                              // near the end: the last 22
      {{End, PgUp}, " L      VV", " 5"},                       // lines 18-39
      {{End, PgUp, PgUp}, "TITLE FOR ZELx INPUT DATA SET", "SHOTPOINT"},  // near the top: 1-22
      {{Up, Home}, "TITLE FOR ZELx INPUT DATA SET", "SHOTPOINT"},  // neither is taken
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    TypeKeys(c.keys);
    EXPECT_FALSE(RunUntilKeysRunOut([&] { ReviewData(*d); }));
    EXPECT_EQ(RowText(1).substr(0, c.row1.size()), c.row1);
    EXPECT_EQ(RowText(22).substr(0, c.row22.size()), c.row22);
  }
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  TypeKeys({End, Up});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { ReviewData(*d); }));
  EXPECT_EQ(RowText(22).substr(0, 2), " 5");  // line 58: geophone 5 of spread B
  EXPECT_EQ(RowText(1).substr(0, 2), " 3");   // line 37: geophone 3 of spread A
}

TEST(ReviewScreen, OverrideRowsByTheWriterRuleAndTheListEmptied) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.Vv(2, 4) = 1499.6f;  // layer 4: spread 2 only
  d->problem.Vh(1, 2) = 0;
  d->shared.UnitLabel = " m ";
  d->spreads.SpXLoc(2, 1) = kNoValue;
  TypeKeys({Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { ReviewData(*d); }));
  EXPECT_EQ(d->problem.NumVelOverrides, 2);
  EXPECT_EQ(RowText(11).substr(12, 12), " m/col  m/ro");
  EXPECT_EQ(d->display.FileList(1), "");
  // An X-Loc not given is blank, not -99999 (line 30, the SP 2 row of
  // spread A, on row 10 after PgDn).
  TypeKeys({PgDn});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { ReviewData(*d); }));
  EXPECT_EQ(RowText(10).substr(0, 20), " 2     0.0" + std::string(10, ' '));
  pc->Type(Esc);
  ReviewData(*d);
  EXPECT_EQ(RowText(20), " 2     900      0    1000" + std::string(55, ' '));
  EXPECT_EQ(RowText(21), " 4                   1500" + std::string(55, ' '));
}

}  // namespace
}  // namespace zel::editor
