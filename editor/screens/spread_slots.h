// The spread slots of the data set: emptying an SP or a whole spread,
// copying one slot onto another, the counts of a spread, and the insertion
// and deletion of a spread that shift the slots up or down. Every move
// takes all 7 SP, 50 geophone and 5 layer places of a slot, so nothing of a
// removed spread stays behind where a raised count could show it again.
#pragma once

#include <string>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// SP k of spread s without data: symbol and end mark blank, no X-Loc
// (NoValue), elevation, Y-Loc, depth and times 0, no arrivals (its time
// decimals stay).
void ClearShotpoint(EditorData& d, int k, int s);

// Spread slot s empty: every SP cleared, every geophone place empty
// (EmptyGeophone), display lines
// blank, counts and X-shift 0, symbol blank, X-True "0"; the override
// velocities of spreads other than 1 become NoValue (spread 1 keeps its
// own, which mark the overridden layers).
void ClearSpread(EditorData& d, int s);

// Slot from copied whole onto slot to: counts, symbol, X-shift, X-True,
// every SP, geophone, arrival, display line and override velocity.
void CopySpread(EditorData& d, int to, int from);

// Gives spread s new SP and geophone counts and rebuilds its display lines
// to them. The places a lowered count drops keep what they hold (until the
// data set is written or another is read), so raising the count again
// brings them back; a place that never held data comes empty, without an
// X-Loc or a symbol until the user gives them.
void SetSpreadCounts(EditorData& d, int s, int sps, int geos);

// Makes room for a new spread at slot p (spreads p.. move up one slot) and
// gives the empty slot the symbol and one time decimal for each SP;
// NumSpreads grows by 1.
void InsertSpreadSlot(EditorData& d, int p, const std::string& symbol);

// Removes spread s (the spreads after it move down one slot); NumSpreads
// drops by 1 and SpreadIndex goes to 1. When spread 1 goes, the spread
// that takes its place holds, where it had no velocity of its own, the
// velocities zelmo took for it from the removed spread 1.
void DeleteSpreadSlot(EditorData& d, int s);

}  // namespace zel::editor
