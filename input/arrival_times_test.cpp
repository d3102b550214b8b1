// The arrival-time table, the end-geophone offer and the spread review
// table, typed on the in-memory PC.
#include "input/arrival_times.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/spread_review.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// Spread 1 of n geophones 10 apart from X-Loc 0, with SPs at the X-Locs
// given; decimals 0 (placed by hand) or those of a pick file.
std::unique_ptr<InputData> SpreadOf(int n, std::vector<float> spX, int decimals = 0) {
  auto d = ReadyData();
  SpreadItems& s = d->spreads;
  s.NumGeos(1) = static_cast<int16>(n);
  s.NumSps(1) = static_cast<int16>(spX.size());
  d->inputSpreads.ManualEntry(1) = decimals == 0 ? 1 : 0;
  for (int g = 1; g <= n; ++g) s.GeoXLoc(g, 1) = 10.0f * (g - 1);
  for (int k = 1; k <= static_cast<int>(spX.size()); ++k) {
    s.SpSymbol(k, 1) = std::string(1, static_cast<char>('0' + k));
    s.SpXLoc(k, 1) = spX[static_cast<std::size_t>(k - 1)];
    s.TimeDecimals(k, 1) = static_cast<int16>(decimals);
  }
  return d;
}

bool Runs(pc::MemoryMachine& pc, const std::string& script, const std::function<void()>& step) {
  TypeScript(pc, script);
  return interactive::RunUntilKeysRunOut(step);
}

TEST(TimeTable, CellsEntriesAndTheTwoTimesCheck) {
  const struct {
    const char* script;
    bool ends;
    const char* row24;   // text expected on row 24 (or "")
    float t11, t21;      // times of geophones 1 and 2 for SP 1
  } cases[] = {
      // Nothing typed: 0 stored; a typed time stored; Esc with one time refused.
      {"{Enter}12.5{Enter}{Esc}", false, " You MUST enter at least TWO nonzero arrival times for each Shotpoint. ", 0,
       12.5f},
      // 10000 with one decimal is out of range: the message with -9999.
      {"10000{Enter}", false, " Time must be in the range 0-9999 Please try again. ", 0, 0},
      {"9999.9{Enter}5{Right}7{Up}8{Esc}", true, "", 9999.9f, 5},
      // A second decimal digit is refused silently; a late sign peeps.
      {"1.25{Enter}2{Right}1-{Enter}3{Enter}4{Esc}", true, "", 1.2f, 2},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, {-5, 55});
    const bool ended = Runs(*pc, c.script, [&] { EnterTimeTable(*d); });
    EXPECT_EQ(ended, c.ends) << c.script;  // false: keys ran out with the table open
    if (*c.row24) {
      EXPECT_EQ(Row(24).substr(0, 79).find(c.row24) != std::string::npos, true)
          << c.script << ": " << Row(24);
    }
    EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(1, 1, 1), c.t11) << c.script;
    EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(2, 1, 1), c.t21) << c.script;
  }
}

// The cell takes a sign or a point anywhere and a point after the last
// decimal; such an entry peeps when the cell ends and the same cell is
// typed again (the 7 lands there). "?" is no key of the cell.
TEST(TimeTable, MisplacedSignsAndPointsRefusedWhenTheCellEnds) {
  const struct {
    const char* script;
    float t11, t21;  // geophones 1 and 2 of SP 1
    int peeps;
  } cases[] = {
      {"5-{Enter}7{Enter}", 7, 0, 1},
      {"1.2.{Enter}7{Enter}", 7, 0, 1},
      {"1..5{Enter}7{Enter}", 7, 0, 1},
      {"?5{Down}7{Enter}", 5, 7, 1},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, {-5, 55});
    d->shared.install.SoundMode = 0;  // every refusal one peep
    EXPECT_FALSE(Runs(*pc, c.script, [&] { EnterTimeTable(*d); })) << c.script;
    EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(1, 1, 1), c.t11) << c.script;
    EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(2, 1, 1), c.t21) << c.script;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.script;
  }
}

TEST(TimeTable, LayoutAndDirectionHints) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(14, {-5, 45, 200});
  Runs(*pc, "", [&] { EnterTimeTable(*d); });
  // L = 39 - 4 x 3 = 27: the table from column 27.
  EXPECT_EQ(Row(6).substr(26, 32), "\xBA      \xBA  SP 1 \xBA  SP 2 \xBA  SP 3 \xBA");
  EXPECT_EQ(Row(10).substr(26, 32), "\xBA   1  \xBA   0.0 \xBA _____ \xBA _____ \xBA");  // the cursor's cell
  EXPECT_EQ(Row(22).substr(0, 28), std::string(26, ' ') + "\xC8\xCD");  // row min(14, 12) + 10
  EXPECT_EQ(Row(2).substr(0, 74),
            "  Times should INCREASE DOWNWARD because SP 1 is above Geo 1 in the table.");
  const struct { const char* keys; const char* hint; } hints[] = {
      {"{Right}", "    Times should INCREASE AWAY FROM SP 2 which is between Geo  5 and  6.    "},
      {"{Right}{Right}", " Times should INCREASE UPWARD because SP 3 is below Geo 14 in the table.   "},
  };
  for (const auto& h : hints) {
    pc::MemoryMachineScope pc2;
    auto e = SpreadOf(14, {-5, 45, 200});
    Runs(*pc2, h.keys, [&] { EnterTimeTable(*e); });
    EXPECT_EQ(Row(2).substr(2, std::string(h.hint).size()), h.hint) << h.keys;
  }
}

TEST(TimeTable, Page) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(14, {-5, 45, 200});
  Runs(*pc, "", [&] { EnterTimeTable(*d); });
  ExpectInputScreen("time_table.txt");  // made from the table's rows and columns
}

TEST(TimeTable, ImportedTimesKeptAndNotRangeTested) {
  pc::MemoryMachineScope pc;
  // Picks with three decimals: 150 ms lies beyond the typed range (< 100)
  // yet stays, and the cursor passes it.
  // A second SP placed by hand takes two decimals, not the picks' three, so
  // that its times up to 999.99 fit.
  auto d = SpreadOf(6, {-5, 55}, 3);
  d->inputSpreads.ManualEntry(1) = 1;
  d->spreads.TimeDecimals(2, 1) = 0;
  for (int g = 1; g <= 6; ++g) d->spreads.ArrivalTime(g, 1, 1) = 150.125f;
  EXPECT_TRUE(Runs(*pc, "{Enter}{Enter}{Right}250.25{Up}300{Esc}", [&] { EnterTimeTable(*d); }));
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(1, 1, 1), 150.125f);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(3, 1, 1), 150.125f);
  EXPECT_EQ(d->spreads.TimeDecimals(2, 1), 2);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(3, 2, 1), 250.25f);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(2, 2, 1), 300);
}

TEST(EndGeophones, OfferAndInsertion) {
  const struct {
    const char* script;
    int geos;
    float x2, xLastButOne;
  } cases[] = {
      {"N", 24, 10, 220},                      // no change
      {"YB{Enter}{Enter}", 26, 5, 225},        // both ends, half the spacing offered
      {"YL3{Enter}", 25, 3, 220},       // left only, 3 typed
      {"YB{Enter}11{Enter}{Enter}", 26, 5, 225},  // 11 beyond the spacing: asked again
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(24, {-5, 115, 235}, 1);
    d->inputSpreads.LeftEndSp(1) = 1;
    d->inputSpreads.RightEndSp(1) = 3;
    for (int g = 1; g <= 24; ++g)
      for (int k = 1; k <= 3; ++k) d->spreads.ArrivalTime(g, k, 1) = 100.0f * k + g;
    ASSERT_TRUE(Runs(*pc, c.script, [&] { OfferEndGeophones(*d); })) << c.script;
    const SpreadItems& s = d->spreads;
    EXPECT_EQ(s.NumGeos(1), c.geos) << c.script;
    EXPECT_FLOAT_EQ(s.GeoXLoc(2, 1), c.x2) << c.script;
    EXPECT_FLOAT_EQ(s.GeoXLoc(c.geos - 1, 1), c.xLastButOne) << c.script;
    EXPECT_FLOAT_EQ(s.GeoXLoc(c.geos, 1), 230) << c.script;  // the old geophone 24
    if (c.geos == 26) {
      // The left end SP's time at geophone 1 moved to the inserted geophone 2,
      // the right end SP's at the old geophone 24 to the inserted 25.
      EXPECT_FLOAT_EQ(s.ArrivalTime(1, 1, 1), 0);
      EXPECT_FLOAT_EQ(s.ArrivalTime(2, 1, 1), 101);
      EXPECT_FLOAT_EQ(s.ArrivalTime(2, 2, 1), 0);
      EXPECT_FLOAT_EQ(s.ArrivalTime(3, 2, 1), 202);
      EXPECT_FLOAT_EQ(s.ArrivalTime(25, 3, 1), 324);
      EXPECT_FLOAT_EQ(s.ArrivalTime(26, 3, 1), 0);
      EXPECT_FLOAT_EQ(s.ArrivalTime(26, 1, 1), 124);
    }
  }
}

TEST(EndGeophones, OfferPage) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(24, {-5, 235}, 1);
  d->inputSpreads.LeftEndSp(1) = 1;
  Runs(*pc, "", [&] { OfferEndGeophones(*d); });
  ExpectInputScreen("end_geophone_offer.txt");  // made from the page's table of rows and columns
}

TEST(EndGeophones, OfferedDistanceAndWhenOffered) {
  const struct { float spacing; const char* offered; } halves[] = {{5.1f, " 2.5 "}, {5.3f, " 2.6 "}};
  for (const auto& h : halves) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, {-5, 60}, 1);
    d->inputSpreads.LeftEndSp(1) = 1;
    d->spreads.GeoXLoc(2, 1) = h.spacing;
    Runs(*pc, "YL", [&] { OfferEndGeophones(*d); });
    EXPECT_EQ(Row(20).substr(66, 5), h.offered) << h.spacing;
  }
  // One SP, or no end SP: no offer, nothing asked.
  for (auto spX : {std::vector<float>{-5}, std::vector<float>{-5, 60}}) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, spX, 1);
    d->inputSpreads.LeftEndSp(1) = spX.size() == 1 ? 1 : 0;
    EXPECT_TRUE(Runs(*pc, "", [&] { OfferEndGeophones(*d); }));
    EXPECT_EQ(d->spreads.NumGeos(1), 6);
  }
}

TEST(SpreadReview, Page) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(6, {-5, 55}, 1);
  d->inputSpreads.LeftEndSp(1) = 1;
  d->inputSpreads.RightEndSp(1) = 2;
  Runs(*pc, "", [&] { ReviewSpread(*d); });
  ExpectInputScreen("spread_review.txt");  // made from the table's rows and columns
}

TEST(SpreadReview, XLocTypedOnAnSpRowResortsTheSps) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(6, {-5, 25}, 1);
  SpreadItems& s = d->spreads;
  d->inputSpreads.LeftEndSp(1) = 1;
  s.ArrivalTime(3, 2, 1) = 7.5f;
  // SP 2 stands on row 5, after geophone 3; its X-Loc -10 puts it first.
  EXPECT_FALSE(Runs(*pc, "{Down}{Down}{Down}{Down}{Right}-10{Enter}", [&] { ReviewSpread(*d); }));
  EXPECT_EQ(s.SpSymbol(1, 1), "2");
  EXPECT_FLOAT_EQ(s.SpXLoc(1, 1), -10);
  EXPECT_FLOAT_EQ(s.ArrivalTime(3, 1, 1), 7.5f);  // its times with it
  EXPECT_EQ(d->inputSpreads.LeftEndSp(1), 2);                    // the left end SP is still the one at -5
  EXPECT_EQ(d->GeoLineKind(1), -1);
  EXPECT_EQ(d->GeoLineKind(2), -2);
  EXPECT_EQ(Row(6).substr(9, 1), "2");
  // The row the SP left shows what now stands there, geophone 3.
  EXPECT_EQ(Row(10).substr(9, 1), " ") << Row(10);
  EXPECT_EQ(Row(10).substr(14, 2), " 3") << Row(10);
}

TEST(SpreadReview, ResortMovesEverythingOfTheSp) {
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(6, {-5, 25, 60}, 1);
  SpreadItems& s = d->spreads;
  d->inputSpreads.LeftEndSp(1) = 1;
  d->inputSpreads.RightEndSp(1) = 3;
  for (int k = 1; k <= 3; ++k) {
    s.FudgeTime(k, 1) = 1.0f * k;
    s.UpholeTime(k, 1) = 10.0f * k;
    s.TimeDecimals(k, 1) = static_cast<int16>(k);
    s.ArrivalTime(4, k, 1) = 100.0f * k;
    s.LayerNo(4, k, 1) = static_cast<int16>(k);
  }
  // SP 1 moved beyond SP 3 by its X-Loc: it takes place 3.
  s.SpXLoc(1, 1) = 70;
  const struct { int k, expected; } places[] = {{1, 3}, {2, 2}};
  EXPECT_EQ(ResortedPlace(*d, 1, places[0].k), places[0].expected);
  MoveSp(*d, 1, 1, 3);
  EXPECT_EQ(s.SpSymbol(3, 1), "1");
  EXPECT_EQ(s.SpSymbol(1, 1), "2");
  EXPECT_FLOAT_EQ(s.FudgeTime(3, 1), 1);
  EXPECT_FLOAT_EQ(s.UpholeTime(3, 1), 10);
  EXPECT_EQ(s.TimeDecimals(3, 1), 1);
  EXPECT_FLOAT_EQ(s.ArrivalTime(4, 3, 1), 100);
  EXPECT_EQ(s.LayerNo(4, 3, 1), 1);
  EXPECT_FLOAT_EQ(s.ArrivalTime(4, 2, 1), 300);
  EXPECT_EQ(d->inputSpreads.LeftEndSp(1), 3);   // the marks stay with their SPs
  EXPECT_EQ(d->inputSpreads.RightEndSp(1), 2);
  EXPECT_EQ(ResortedPlace(*d, 1, places[1].k), places[1].expected);
  // Only existing neighbours are compared: the first and last SP.
  s.SpXLoc(1, 1) = -100;
  EXPECT_EQ(ResortedPlace(*d, 1, 1), 1);
  s.SpXLoc(3, 1) = 1000;
  EXPECT_EQ(ResortedPlace(*d, 1, 3), 3);
}

// A full spread, 50 geophones (48 typed, 2 inserted) and 7 SPs, has 57
// rows: the last one is reached, and an SP re-sorted to the end stays in view.
TEST(SpreadReview, EveryRowOfAFullSpreadIsReachable) {
  const struct {
    const char* script;
    const char* symbolOnRow21;  // the SP on the window's last row
    int cursorRow;
  } cases[] = {
      {"{End}", "7", 21},                          // SP 7 at 500, beyond geophone 50 at 490
      {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", "7", 6},  // paging ends on rows 42 to 57
      {"{Right}600{Enter}", "1", 21},              // SP 1 moved beyond SP 7: the cursor follows it
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(50, {-5, 100, 200, 300, 400, 495, 500}, 1);
    EXPECT_FALSE(Runs(*pc, c.script, [&] { ReviewSpread(*d); })) << c.script;
    EXPECT_EQ(d->GeoLineKind(57), -7) << c.script;
    EXPECT_EQ(Row(21).substr(9, 1), c.symbolOnRow21) << c.script << ": " << Row(21);
    EXPECT_EQ(Row(23).substr(32, 7), "       ") << c.script;  // no "(More)" below
    EXPECT_EQ(pc->video.cursor.row, c.cursorRow) << c.script;
  }
}

// Geophone 1's Elev (row 2): keys of no number, "?" among them, and a
// second point are ignored without a sound.
TEST(SpreadReview, CellIgnoresOtherKeysSilently) {
  const struct { const char* script; float elev; } cases[] = {
      {"{Down}1a?2{Enter}", 12},
      {"{Down}1..5{Enter}", 1.5f},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, {-5, 60}, 1);
    d->shared.install.SoundMode = 0;
    EXPECT_FALSE(Runs(*pc, c.script, [&] { ReviewSpread(*d); })) << c.script;
    EXPECT_FLOAT_EQ(d->spreads.GeoElev(1, 1), c.elev) << c.script;
    EXPECT_TRUE(pc->Tones().empty()) << c.script;
  }
}

TEST(SpreadReview, RowsEntriesAndTheEndSpCheck) {
  const struct {
    const char* script;
    bool returns;  // false: the table is still open when the keys run out
    const char* row25;
  } cases[] = {
      {"{Esc}", true, ""},  // ends, then the plot (no keys: it returns with none left)
      // Geophone 3 (row 4) moved beyond geophone 4: refused.
      {"{Down}{Down}{Down}{Right}35{Enter}", false, " X-Loc of Geo 3 must lie between Geo 2 and Geo 4."},
      {"{Down}{Right}99999999{Enter}", false, " Distance MUST"},  // 7 characters at most: 9999999 out of range
      {"{Right}-20000{Enter}", false, " Distance MUST be in the range -10,000 and 100,000."},
      // The left end SP 1 marked R while it stands left: Esc is refused.
      {"{Right}{Right}{Right}{Right}R{Esc}", false, "  You can't Esc until you move this End SP"},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadOf(6, {-5, 60}, 1);
    d->inputSpreads.LeftEndSp(1) = 1;
    d->inputSpreads.RightEndSp(1) = 2;
    const bool ran = Runs(*pc, c.script, [&] { ReviewSpread(*d); });
    EXPECT_EQ(ran, c.returns) << c.script;
    if (*c.row25) {
      EXPECT_NE(Row(25).find(c.row25), std::string::npos) << c.script << ": " << Row(25);
    }
  }
  // The table: SP 1 above geophone 1, SP 2 below geophone 6.
  pc::MemoryMachineScope pc;
  auto d = SpreadOf(6, {0, 50}, 1);
  Runs(*pc, "", [&] { ReviewSpread(*d); });
  EXPECT_EQ(d->GeoLineKind(1), -1);
  EXPECT_EQ(d->GeoLineKind(2), 1);
  EXPECT_EQ(d->GeoLineKind(7), 6);
  EXPECT_EQ(d->GeoLineKind(8), -2);
  EXPECT_EQ(Row(6).substr(6, 66), "\xBA  1  \xB3     \xBA      0.0 \xB3      0.0 \xB3      0.0 \xB3      0.0 "
                                   "\xB3        \xBA");
}

}  // namespace
}  // namespace zel::input
