// Cursor moves along and across the arrival curves of the plotted spread.
#include "interactive/plot/plot_cursor.h"

namespace zel::interactive {

namespace {

// The first geophone from `from` in steps of `step` within 1..numGeos
// where SP s has an arrival; 0 when none.
int ArrivalFrom(const SpreadTimes& t, int s, int from, int step) {
  for (int g = from; g >= 1 && g <= t.numGeos; g += step)
    if (t.HasArrival(g, s)) return g;
  return 0;
}

// Whether SP s's arrival at g is drawn within the frame: its time with the
// SP's fudge is 0 or more (the frame's top lies above every arrival).
bool Shown(const SpreadTimes& t, int g, int s) { return t.HasArrival(g, s) && t.time[g][s] + t.fudge[s] >= 0; }

// The lowest-numbered geophone where SP s has an arrival, one that is
// shown when `shownOnly`; 0 when none.
int FirstArrival(const SpreadTimes& t, int s, bool shownOnly) {
  for (int g = 1; g <= t.numGeos; ++g)
    if (shownOnly ? Shown(t, g, s) : t.HasArrival(g, s)) return g;
  return 0;
}

CursorPoint AtGeophone(const CurveOrderTable& order, CursorPoint at, int g) {
  if (g == 0) return at;
  return {g, at.s, order.PlaceOf(g, at.s)};
}

// Across the curves to place `to`: at the cursor's geophone when that place
// holds an arrival there, else at the first geophone found (geophone 1 first
// when at 2, then upward, then downward) where it does.
CursorPoint ToPlace(const SpreadTimes& t, const CurveOrderTable& order, CursorPoint at, int to) {
  auto there = [&](int g) { return order(g, to) != 0; };
  int g = 0;
  if (there(at.g)) g = at.g;
  if (g == 0 && at.g == 2 && there(1)) g = 1;
  for (int h = at.g; g == 0 && at.g < t.numGeos && h <= t.numGeos; ++h)
    if (there(h)) g = h;
  for (int h = at.g; g == 0 && at.g > 1 && h >= 1; --h)
    if (there(h)) g = h;
  if (g == 0) return at;
  return {g, order(g, to), to};
}

}  // namespace

CursorPoint StartPoint(const SpreadTimes& t, const CurveOrderTable& order, int leftPlotSp) {
  // A point the frame shows first; only when there is none, any arrival.
  for (const bool shownOnly : {true, false}) {
    int s = leftPlotSp;
    for (int k = 1; FirstArrival(t, s, shownOnly) == 0 && k <= t.numSps; ++k) s = k;
    if (const int g = FirstArrival(t, s, shownOnly)) return {g, s, order.PlaceOf(g, s)};
  }
  return {};
}

CursorPoint MoveCursor(const SpreadTimes& t, const CurveOrderTable& order, CursorPoint at,
                       CursorMove move) {
  if (at.g == 0) return at;
  const int n = t.numSps;
  switch (move) {
    case CursorMove::Up:
      return at.p < n ? ToPlace(t, order, at, at.p + 1) : at;
    case CursorMove::Down:
      return at.p > 1 ? ToPlace(t, order, at, at.p - 1) : at;
    case CursorMove::PgUp:
      return at.p < n ? ToPlace(t, order, at, n) : at;
    case CursorMove::PgDn:
      return at.p > 1 ? ToPlace(t, order, at, 1) : at;
    case CursorMove::Right:
      return at.g < t.numGeos ? AtGeophone(order, at, ArrivalFrom(t, at.s, at.g + 1, +1)) : at;
    case CursorMove::Left:
      return at.g > 1 ? AtGeophone(order, at, ArrivalFrom(t, at.s, at.g - 1, -1)) : at;
    case CursorMove::End:
      return at.g < t.numGeos ? AtGeophone(order, at, ArrivalFrom(t, at.s, t.numGeos, -1)) : at;
    case CursorMove::Home:
      return at.g > 1 ? AtGeophone(order, at, ArrivalFrom(t, at.s, 1, +1)) : at;
  }
  return at;
}

}  // namespace zel::interactive
