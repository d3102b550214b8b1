// The plot's cursor on the arrivals of one spread: where it starts and where
// each movement key takes it, along an SP's curve (to other geophones) and
// across the curves (to the next later or earlier SP at the geophone).
#pragma once

#include "interactive/plot/curve_order.h"

namespace zel::interactive {

// An arrival under the cursor: geophone g, SP s, and the place p of s at g
// in the curve order (0 when it has none). g = 0: no arrival to stand on.
struct CursorPoint {
  int g = 0, s = 0, p = 0;
  friend bool operator==(const CursorPoint&, const CursorPoint&) = default;
};

enum class CursorMove { Up, Down, PgUp, PgDn, Right, Left, End, Home };

// The first point: the lowest-numbered geophone of SP `leftPlotSp` with an
// arrival the frame shows (time + fudge 0 or more); when that SP has none,
// the first SP that has one. When no arrival is shown, the same rule over
// every arrival; g = 0 when the spread has no arrival at all.
CursorPoint StartPoint(const SpreadTimes& t, const CurveOrderTable& order, int leftPlotSp);

// Where the movement key takes the cursor; the point itself when it finds
// no target.
CursorPoint MoveCursor(const SpreadTimes& t, const CurveOrderTable& order, CursorPoint at,
                       CursorMove move);

}  // namespace zel::interactive
