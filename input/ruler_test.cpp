// The shotpoint ruler: imported SPs placed from their X-Locs, the
// positions' reference geophones and sides, the ruler screen's keys and
// refusals, deletion with the SP's data, and the numbering left to right.
#include "input/ruler.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/geometry.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// Spread A of 24 geophones at spacing 20 from X-Loc 0, filled at elevation 100.
std::unique_ptr<InputData> SpreadOf24() {
  auto d = ReadyData();
  d->spreads.NumGeos(1) = 24;
  d->spreads.GeoXLoc(1, 1) = 0;
  FillSpread(*d, 20, 100);
  return d;
}

TEST(Ruler, PositionsReferenceGeophonesAndSides) {
  const struct { int p; int geo; bool right; } cases[] = {
      {1, 1, false},   {8, 1, false},   {12, 1, true},  {13, 2, false}, {16, 2, false},
      {17, 2, true},   {188, 23, true}, {189, 24, false}, {192, 24, true}, {199, 24, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReferenceGeophone(c.p, 24), c.geo) << c.p;
    EXPECT_EQ(RightSide(c.p, 24), c.right) << c.p;
  }
}

TEST(Ruler, ImportedShotpointsPlacedFromTheirXLocs) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf24();
  const struct { float x; int pos, geo; const char* side; float dist; } sps[] = {
      {-10, 1, 1, "LEFT", 10},      // left of geophone 1: position k
      {0, 8, 1, "LEFT", 0},         // on geophone 1
      {30, 19, 2, "RIGHT", 10},     // between 2 and 3, SP 3 of the first four
      {40, 24, 3, "RIGHT", 0},      // on geophone 3
      {45, 29, 4, "LEFT", 15},      // between 3 and 4, SP 5: the right geophone
      {460, 192, 24, "RIGHT", 0},   // on the last geophone
      {500, 199, 24, "RIGHT", 40},  // beyond it: 8n + k
  };
  d->spreads.NumSps(1) = 7;
  for (int k = 1; k <= 7; ++k) {
    d->spreads.SpXLoc(k, 1) = sps[k - 1].x;
    d->spreads.SpSymbol(k, 1) = std::string(1, static_cast<char>('A' + k - 1));
  }
  // Seven imported SPs: no question, no ruler screen.
  ASSERT_TRUE(interactive::RunUntilKeysRunOut([&] { PlaceShotpoints(*d); }));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(d->work.SpRulerPos(k), sps[k - 1].pos) << k;
    EXPECT_EQ(d->work.SpRefGeo(k), sps[k - 1].geo) << k;
    EXPECT_EQ(d->work.SpSide(k), sps[k - 1].side) << k;
    EXPECT_FLOAT_EQ(d->work.SpDist(k), sps[k - 1].dist) << k;
    EXPECT_EQ(d->work.SpRuler[sps[k - 1].pos - 1], 'A' + k - 1) << k;
  }
  EXPECT_EQ(d->inputSpreads.ManualEntry(1), 0);
}

TEST(Ruler, ScreenLayout) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf24();
  TypeScript(*pc, "a{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
                  "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}");
  ASSERT_FALSE(interactive::RunUntilKeysRunOut([&] { PlaceShotpoints(*d); }));
  ExpectInputScreen("ruler.txt");
  // Position 21 belongs to geophone 3 (left of it): its number and the
  // dashes from the cursor to its caret in ColorPrompt, the cursor below.
  EXPECT_EQ(interactive::SpanAttribute(13, 32, 2), 0x0F);
  EXPECT_EQ(interactive::SpanAttribute(15, 30, 4), 0x0F);
  EXPECT_EQ(interactive::SpanAttribute(15, 34, 7), 0x07);
  EXPECT_EQ(interactive::SpanAttribute(13, 16, 2), 0x07);
  EXPECT_EQ(pc->video.cursor.row, 16);
  EXPECT_EQ(pc->video.cursor.column, 30);
}

TEST(Ruler, KeysOfTheRulerScreen) {
  const struct {
    const char* script;
    bool ended;
    const char* symbols;  // SPs left to right
    int row21;            // 0: not looked at
    const char* message;
  } cases[] = {
      {"{End}c{Home}a{Esc}", true, "AC", 0, ""},
      {"{Esc}", false, "", 21, " Sorry, but you MUST enter at least one shotpoint! "},
      {"a{Right}a", false, "", 21,
       " Sorry, but you've already used this symbol. Please enter a different one. "},
      {"a{Right}a{Esc}{Esc}", false, "", 0, ""},              // Esc only sounds then
      {"a{Right}a{Esc}{Right}{Esc}", true, "A", 0, ""},      // until another key
      {"a{CtrlLeft}{Esc}", true, "A", 0, ""},                // Ctrl-Left is not Del
      {"a{Del}{Esc}", false, "", 21, " Sorry, but you MUST enter at least one shotpoint! "},
      {"ab", false, "", 21,
       " You MUST delete SP A before you enter a different symbol at this location. "},
      {"a{Right}b{Right}c{Right}d{Right}e{Right}f{Right}g{Right}h", false, "", 21,
       " Sorry, but you've already entered 7 shotpoints (the limit). "},
      {"{PgDn}b{PgUp}a{PgDn}{PgDn}{PgDn}c{Esc}", true, "ABC", 0, ""},
      {"z{Right}{Right}{Enter}y{Left}{Enter}x{Esc}", true, "ZXY", 0, ""},  // Enter follows the last move
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf24();
    TypeScript(*pc, c.script);
    const bool ended = interactive::RunUntilKeysRunOut([&] { PlaceShotpoints(*d); });
    EXPECT_EQ(ended, c.ended) << c.script;
    if (c.row21 != 0) {
      EXPECT_NE(Row(21).find(c.message), std::string::npos) << c.script << Row(21);
    }
    if (!ended) continue;
    std::string symbols;
    for (int k = 1; k <= d->spreads.NumSps(1); ++k) symbols += d->spreads.SpSymbol(k, 1);
    EXPECT_EQ(symbols, c.symbols) << c.script;
    EXPECT_EQ(d->inputSpreads.ManualEntry(1), 1);
  }
}

TEST(Ruler, PositionsAfterPaging) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf24();
  TypeScript(*pc, "{PgDn}b{End}e{Esc}");
  ASSERT_TRUE(interactive::RunUntilKeysRunOut([&] { PlaceShotpoints(*d); }));
  // PgDn from position 1 moves 8 geophones: position 65, left of geophone 9.
  EXPECT_EQ(d->work.SpRulerPos(1), 65);
  EXPECT_EQ(d->work.SpRefGeo(1), 9);
  EXPECT_EQ(d->work.SpSide(1), "LEFT");
  EXPECT_EQ(d->work.SpRulerPos(2), 199);
  EXPECT_EQ(d->work.SpSide(2), "RIGHT");
  EXPECT_EQ(d->work.SpDist(1), kNoValue);
}

TEST(Ruler, DeletingAnImportedShotpointTakesItsDataAlong) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf24();
  d->spreads.NumSps(1) = 2;
  for (int k = 1; k <= 2; ++k) {
    d->spreads.SpSymbol(k, 1) = k == 1 ? "A" : "B";
    d->spreads.SpXLoc(k, 1) = k == 1 ? 0 : 230;
    d->work.PikTimeDecimals(k) = static_cast<int16>(k);
    for (int g = 1; g <= 24; ++g) d->spreads.ArrivalTime(g, k, 1) = 10.0f * k + g;
  }
  // Y to more SPs; A stands at position 8 (geophone 1): Del there; a new C.
  TypeScript(*pc, "y{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Del}{Home}c{Esc}");
  ASSERT_TRUE(interactive::RunUntilKeysRunOut([&] { PlaceShotpoints(*d); }));
  ASSERT_EQ(d->spreads.NumSps(1), 2);
  EXPECT_EQ(d->spreads.SpSymbol(1, 1), "C");
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(5, 1, 1), 0);
  EXPECT_EQ(d->spreads.TimeDecimals(1, 1), 0);
  EXPECT_EQ(d->spreads.SpSymbol(2, 1), "B");
  EXPECT_FLOAT_EQ(d->spreads.SpXLoc(2, 1), 230);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(5, 2, 1), 25);
  EXPECT_EQ(d->spreads.TimeDecimals(2, 1), 2);
  EXPECT_FLOAT_EQ(d->work.SpDist(2), 10);  // 230 is 10 right of geophone 12 at 220
}

}  // namespace
}  // namespace zel::input
