// The geophone screen: whole cells patched, untyped fields kept, the X-Loc
// order against both neighbours, range messages, the window over 50
// geophones, the page golden.
#include "editor/screens/geophone_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "editor/screens/survey_rules.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

TEST(GeophoneScreen, TypedValuesPatchTheirWholeCell) {
  const struct {
    int field;           // on geophone 1 of spread A
    std::string typed;
    int first, last;     // the cell's columns in the display line
    std::string cell;
  } cases[] = {
      {1, "980", 3, 10, "   980.0"},      // over 1050.0: no digit of it stays
      {3, "-150", 19, 24, "-150.0"},
      {4, "7.5", 25, 30, "   7.5"},
      {5, "3", 32, 32, "3"},
      {6, "9", 33, 38, "  9.00"},         // SP 2's times show two decimals
      {4, "9999", 24, 30, "0  9999"},      // within its column, a blank after Y-Loc
      {6, "9999", 32, 38, "1  9999"},      // and after SP 1's layer digit
      {6, "117.7", 33, 38, " 117.7"},      // two decimals do not fit five columns
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->spreads.GeoElev(1, 1) = 1050;
    RebuildSpreadLines(*d, 1);
    for (int f = 1; f < c.field; ++f) TypeKeys({Right});
    TypeKeys({c.typed, Down});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    const std::string line = d->display.GeoLines(51);
    EXPECT_EQ(line.substr(c.first - 1, c.last - c.first + 1), c.cell) << c.typed;
    EXPECT_EQ(RowText(9).substr(c.first - 1, c.last - c.first + 1), c.cell) << c.typed;
  }
}

// A held time of 9999 on an SP with two decimals is offered within the
// time's five columns: nothing of Y-Loc or of SP 1's layer digit is covered.
TEST(GeophoneScreen, ALongTimeIsOfferedWithinItsColumn) {
  for (int field : {4, 6}) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->spreads.ArrivalTime(1, field / 2 - 1, 1) = 9999;
    RebuildSpreadLines(*d, 1);
    for (int f = 1; f < field; ++f) TypeKeys({Right});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    EXPECT_EQ(RowText(9).substr(0, 40), d->display.GeoLines(51).substr(0, 40)) << field;
  }
}

TEST(GeophoneScreen, FieldsPassedWithoutTypingKeepTheirValues) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->spreads.GeoXLoc(2, 1) = kNoValue;
  RebuildSpreadLines(*d, 1);
  TypeKeys({Down});
  // Six Enters lead from field 1 to field 7, passing the missing X-Loc and both times without
  // typing.
  for (int f = 1; f < 7; ++f) TypeKeys({Enter});
  TypeKeys({Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
  EXPECT_EQ(d->spreads.GeoXLoc(2, 1), kNoValue);
  // Two decimals are needed here: a time offered with one and stored back would no longer be
  // 42.25.
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(2, 2, 1), 42.25f);
  // Columns 12 to 18 are the X-Loc cell, which must still be blank.
  EXPECT_EQ(d->display.GeoLines(52).substr(11, 7), "       ");
}

TEST(GeophoneScreen, XLocOutOfOrderWithEitherNeighbourIsWarned) {
  // The typed values fall below the previous geophone, above the next one, and between the two.
  // The message names the later geophone first in both warnings.
  const struct { int geo; std::string typed; std::string warning; } cases[] = {
      {3, "5", " Warning: X-Loc's of Geo 3 and Geo 2 are out of sequence. "},
      {3, "35", " Warning: X-Loc's of Geo 4 and Geo 3 are out of sequence. "},
      {3, "25", ""},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    for (int g = 1; g < c.geo; ++g) TypeKeys({Down});
    TypeKeys({Right, c.typed, Enter});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    EXPECT_FLOAT_EQ(d->spreads.GeoXLoc(c.geo, 1), std::stof(c.typed));  // stored all the same
    // Position 10 is screen column 11, where the warning starts. Without a warning the hint is
    // still there from column 15, so nine characters are compared: four blanks, "Use " and the up
    // arrow.
    const std::string row22 = RowText(22).substr(10, c.warning.empty() ? 9 : c.warning.size());
    EXPECT_EQ(row22, c.warning.empty() ? "    Use \x18" : c.warning) << c.typed;
  }
}

TEST(GeophoneScreen, RangeMessages) {
  // Each value lies just above its field's upper limit, and the column is where the message has to
  // begin.
  const struct { int field; std::string typed; int column; std::string message; } cases[] = {
      {1, "15000.1", 20, " Elev must be between -1,000 and 15,000. "},
      {2, "100001", 19, " X-Loc must be between -10,000 and 100,000. "},
      {3, "1001", 20, " Y-Loc must be between -1,000 and 1,000. "},
      {4, "10000", 19, " Arrival Times must be between 0 and 9999. "},
      {5, "6", 21, " Layer Numbers must be between 0 and 5. "},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    for (int f = 1; f < c.field; ++f) TypeKeys({Right});
    TypeKeys({c.typed, Enter});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    EXPECT_EQ(RowText(22).substr(c.column - 1, c.message.size()), c.message) << c.typed;
    EXPECT_EQ(d->display.GeoLines(51), d->display.GeoLines(51));
    // A refused entry must leave the held elevation and layer as they were.
    EXPECT_FLOAT_EQ(d->spreads.GeoElev(1, 1), 101);
    EXPECT_EQ(d->spreads.LayerNo(1, 1, 1), 1);
  }
}

TEST(GeophoneScreen, WindowOverFiftyGeophones) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->spreads.NumGeos(1) = 50;
  for (int g = 1; g <= 50; ++g) d->spreads.GeoXLoc(g, 1) = static_cast<real>(10 * g);
  RebuildSpreadLines(*d, 1);
  // Every entry counts End presses from a fresh start on window 1-12. The fourth press stops at
  // 39-50 because the window stays full, and the fifth moves just the cursor, to geophone 50 on
  // row 50 - 39 + 9 = 20.
  const struct { int ends; int firstShown; int cursorGeo; } steps[] = {
      {1, 13, 13}, {2, 25, 25}, {3, 37, 37}, {4, 39, 39}, {5, 39, 50}};
  for (const auto& st : steps) {
    for (int i = 0; i < st.ends; ++i) TypeKeys({End});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    EXPECT_EQ(RowText(9).substr(0, 2), d->shared.GeoNumberText(st.firstShown)) << st.ends;
    EXPECT_EQ(pc->video.cursor.row, st.cursorGeo - st.firstShown + 9) << st.ends;
  }
  // Home from the window 25-36: 13-24 with the cursor on 24, then 1-12 on
  // 12, then geophone 1 within the first window.
  const struct { int homes; int firstShown; int cursorGeo; } back[] = {{1, 13, 24}, {2, 1, 12}, {3, 1, 1}};
  for (const auto& st : back) {
    // Two Ends bring each run to window 25-36, since the editor starts again at geophone 1 on
    // every call.
    TypeKeys({End, End});
    for (int i = 0; i < st.homes; ++i) TypeKeys({Home});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
    EXPECT_EQ(RowText(9).substr(0, 2), d->shared.GeoNumberText(st.firstShown)) << st.homes;
    EXPECT_EQ(pc->video.cursor.row, st.cursorGeo - st.firstShown + 9) << st.homes;
  }
  // Eleven presses reach geophone 13's predecessor on the bottom row; the twelfth scrolls by one,
  // leaving 2-13 in view with more below.
  for (int i = 0; i < 12; ++i) TypeKeys({Down});  // from 12 on, one row at a time
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
  EXPECT_EQ(RowText(9).substr(0, 2), " 2");
  EXPECT_EQ(RowText(20).substr(0, 2), "13");
  EXPECT_EQ(RowText(21).substr(1, 6), "(more)");
}

TEST(GeophoneScreen, PgDnWrapsOverTheSpreadsAndPeepsWithOne) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  TypeKeys({PgDn, PgDn, PgUp, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
  EXPECT_EQ(d->SpreadIndex, 2);
  // The second run starts from spread 1 again, and with a single spread PgDn must sound a tone and
  // change nothing.
  d->problem.NumSpreads = 1;
  TypeKeys({PgDn, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
  EXPECT_EQ(d->SpreadIndex, 1);
  EXPECT_FALSE(pc->Tones().empty());
}

TEST(GeophoneScreen, PageGolden) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  // No keys are queued, so the comparison sees the page exactly as first drawn.
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditGeophones(*d); }));
  ExpectScreenGolden("geophones.txt");
}

}  // namespace
}  // namespace zel::editor
