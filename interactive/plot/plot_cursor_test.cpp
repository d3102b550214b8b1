// Cursor moves along an SP's arrivals and across the curves.
#include "interactive/plot/plot_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "interactive/plot/td_plot_layout.h"
#include "interactive/plot/test_plot_survey.h"

namespace zel::interactive {
namespace {

// Four geophones 10 apart; SP 1 at -5 with times 5, 10, 15, 20 and SP 2 at
// -10 with the times given (0: no arrival).
SpreadTimes TwoCurves(std::vector<real> sp2) {
  SpreadTimes t;
  t.numGeos = 4;
  t.numSps = 2;
  t.spX[1] = -5;
  t.spX[2] = -10;
  for (int g = 1; g <= 4; ++g) {
    t.geoX[g] = static_cast<real>(10 * (g - 1));
    t.time[g][1] = static_cast<real>(5 * g);
    t.time[g][2] = sp2[g - 1];
  }
  return t;
}

struct MoveCase {
  const char* what;
  CursorPoint from;
  CursorMove move;
  CursorPoint to;
};

void CheckMoves(const SpreadTimes& t, const std::vector<MoveCase>& cases) {
  const CurveOrderTable order = BuildCurveOrder(t);
  for (const MoveCase& c : cases) {
    const CursorPoint got = MoveCursor(t, order, c.from, c.move);
    EXPECT_EQ(got, c.to) << c.what << ": got g " << got.g << " s " << got.s << " p " << got.p;
  }
}

// The test survey: at geophone 1 the curves come SP 1, 2, 3; at geophone 3
// SP 2 has a hole between SP 1 and SP 3; at geophone 4 SP 2 is the earliest.
TEST(PlotCursor, MovesAlongAndAcrossTheSurveyCurves) {
  const EditorData d = test::PlotSurvey();
  const SpreadTimes t = TimesOfSpread(d, 1);
  using M = CursorMove;
  CheckMoves(t, {
      {"Up: the next later curve", {1, 1, 1}, M::Up, {1, 2, 2}},
      {"PgUp: the latest curve", {1, 1, 1}, M::PgUp, {1, 3, 3}},
      {"Down on the earliest curve stays", {1, 1, 1}, M::Down, {1, 1, 1}},
      {"PgDn on the earliest curve stays", {1, 1, 1}, M::PgDn, {1, 1, 1}},
      {"Up on the latest curve stays", {1, 3, 3}, M::Up, {1, 3, 3}},
      {"PgUp on the latest curve stays", {1, 3, 3}, M::PgUp, {1, 3, 3}},
      {"PgDn: the earliest curve", {1, 3, 3}, M::PgDn, {1, 1, 1}},
      {"Down: the next earlier curve", {1, 3, 3}, M::Down, {1, 2, 2}},
      {"Right: the next geophone of the SP", {1, 2, 2}, M::Right, {2, 2, 2}},
      {"Right past a hole, place looked up again", {2, 2, 2}, M::Right, {4, 2, 1}},
      {"Left past a hole", {4, 2, 1}, M::Left, {2, 2, 2}},
      {"Left at geophone 1 stays", {1, 1, 1}, M::Left, {1, 1, 1}},
      {"End: the SP's last arrival", {1, 1, 1}, M::End, {12, 1, 3}},
      {"Right at the last geophone stays", {12, 1, 3}, M::Right, {12, 1, 3}},
      {"Home: the SP's first arrival", {12, 1, 3}, M::Home, {1, 1, 1}},
      {"Up into a hole: the nearest geophone to the right holding that place",
       {3, 1, 1}, M::Up, {4, 1, 2}},
  });
}

TEST(PlotCursor, CurveMovesIntoHolesSearchGeophoneOneThenUpThenDown) {
  using M = CursorMove;
  // SP 2 has a hole at geophone 2 that ranks after SP 1: place 2 is empty there.
  CheckMoves(TwoCurves({8, 0, 20, 25}), {
      {"from geophone 2 geophone 1 is tried first", {2, 1, 1}, M::Up, {1, 2, 2}},
  });
  // A hole at geophone 3 between geophones that hold place 2.
  CheckMoves(TwoCurves({8, 12, 0, 25}), {
      {"elsewhere the search goes upward first", {3, 1, 1}, M::Up, {4, 2, 2}},
  });
  // A hole at the last geophone: nothing above, so the search goes down.
  CheckMoves(TwoCurves({6, 12, 18, 0}), {
      {"at the last geophone the search goes down", {4, 1, 1}, M::Up, {3, 2, 2}},
  });
  // SP 2 without any arrival: place 2 is empty everywhere.
  CheckMoves(TwoCurves({0, 0, 0, 0}), {
      {"no target: the cursor stays", {2, 1, 1}, M::Up, {2, 1, 1}},
      {"no other arrival of the SP: it stays", {4, 1, 1}, M::Right, {4, 1, 1}},
  });
}

TEST(PlotCursor, StartsAtTheLeftPlotSpOrTheFirstSpWithArrivals) {
  SpreadTimes t = TwoCurves({0, 0, 7, 9});
  const CurveOrderTable order = BuildCurveOrder(t);
  EXPECT_EQ(StartPoint(t, order, 2), (CursorPoint{3, 2, 1}));
  t = TwoCurves({0, 0, 0, 0});
  for (int g = 1; g <= 4; ++g) t.time[g][1] = 0;
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2), (CursorPoint{}));
  t = TwoCurves({0, 0, 0, 0});
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2), (CursorPoint{1, 1, 1}));
}

TEST(PlotCursor, StartsOnAPointTheFrameShows) {
  // A fudge of -1000 ms puts every point of that SP far below the frame:
  // the cursor starts on the first SP whose points are drawn. A point at
  // time + fudge 0 stands on the frame's bottom edge and counts as shown;
  // with nothing shown at all the cursor starts where it did.
  SpreadTimes t = TwoCurves({6, 8, 7, 9});
  t.fudge[2] = -1000;
  const CurveOrderTable order = BuildCurveOrder(t);
  EXPECT_EQ(StartPoint(t, order, 2), (CursorPoint{1, 1, order.PlaceOf(1, 1)}));
  // At geophone 1 SP 2's time 6 - 1000 comes before SP 1's 5: SP 1's curve
  // is the second there.
  EXPECT_EQ(StartPoint(t, order, 2), (CursorPoint{1, 1, 2}));
  t.fudge[2] = -6;
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2).g, 1);
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2).s, 2);
  t.fudge[2] = -7;  // geophone 1 below the frame, geophone 2 within it
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2).g, 2);
  t.fudge[1] = t.fudge[2] = -1000;
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2).g, 1);
  EXPECT_EQ(StartPoint(t, BuildCurveOrder(t), 2).s, 2);
}

}  // namespace
}  // namespace zel::interactive

namespace zel::interactive {
namespace {

// A count just raised: the new SP has no X-Loc and the new geophones none
// either. The frame stands on the placed SPs and geophones alone, as it did
// before the count was raised.
TEST(PlotFrame, PlacesWithoutAnXLocDoNotStretchTheFrame) {
  EditorData d = test::PlotSurvey();
  const SpreadFrame before = FrameOfSpread(TimesOfSpread(d, 1));
  const int geos = d.spreads.NumGeos(1), sps = d.spreads.NumSps(1);
  d.spreads.NumGeos(1) = static_cast<int16>(geos + 2);
  d.spreads.GeoXLoc(geos + 1, 1) = d.spreads.GeoXLoc(geos + 2, 1) = kNoValue;
  d.spreads.NumSps(1) = static_cast<int16>(sps + 1);
  d.spreads.SpXLoc(sps + 1, 1) = kNoValue;
  const SpreadTimes t = TimesOfSpread(d, 1);
  EXPECT_EQ(t.numGeos, geos);
  const SpreadFrame after = FrameOfSpread(t);
  EXPECT_FLOAT_EQ(after.frameXMin, before.frameXMin);
  EXPECT_FLOAT_EQ(after.frameXMax, before.frameXMax);
  // Also when the SP without an X-Loc stands first.
  SpreadTimes first = t;
  first.spX[sps + 1] = first.spX[1];
  first.spX[1] = kNoValue;
  EXPECT_FLOAT_EQ(FrameOfSpread(first).frameXMin, before.frameXMin);
}

}  // namespace
}  // namespace zel::interactive
