// Everything that belongs to one shotpoint (SP) of a spread, taken out of
// and put back into the data set together, so that re-sorting,
// inserting, deleting and merging SPs never leaves an item behind: the
// symbol, the six numbers, the end-SP mark, the time decimals and the
// time and layer digit at all 50 geophone places.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "interactive/data_set.h"

namespace zel::interactive {

struct SpSlot {
  std::string SpSymbol = " ";
  real SpElev = 0, SpXLoc = kNoValue, SpYLoc = 0, ShotDepth = 0, UpholeTime = 0, FudgeTime = 0;
  std::string EndSp = " ";
  int16 TimeDecimals = 1;
  std::array<real, kGeoLimit> ArrivalTime{};
  std::array<int16, kGeoLimit> LayerNo{};
};

// SP k of spread s, whole.
SpSlot TakeSp(const EditorData& d, int s, int k);
// Puts the SP into place k of spread s.
void PutSp(EditorData& d, int s, int k, const SpSlot& sp);

// The SPs 1..NumSps of spread s, in SP order.
std::vector<SpSlot> TakeSps(const EditorData& d, int s);
// Writes the SPs as SPs 1..n of spread s (n = their number, at most 7),
// clears the places after them and sets NumSps to n.
void PutSps(EditorData& d, int s, const std::vector<SpSlot>& sps);

// The SPs of spread s in ascending X-Loc order; equal X-Locs keep their
// order (an unset X-Loc, NoValue, comes first). Everything of an SP moves
// with it; the display lines are rebuilt.
void SortSpsByXLoc(EditorData& d, int s);

// Geophone place g of spread s empty, as a data file read leaves a place
// beyond its count: elevation and Y-Loc 0, no X-Loc (NoValue), no times and
// no layers at any SP place.
void EmptyGeophone(EditorData& d, int g, int s);

// The last geophone of spread s that has an X-Loc (at least 1 while the
// spread has geophones): those a raised count just added have none yet.
int LastPlacedGeo(const SpreadItems& p, int s);

// The SP and geophone places beyond each spread's counts emptied: what a
// lowered count dropped is kept only until the data set is written, so
// that a count raised afterwards brings empty places.
void DropPlacesBeyondCounts(EditorData& d);

// Rebuilds the display lines of the current spread (SpreadIndex) from the
// data set: one line per geophone 1..NumGeos, the layout the reader builds.
void BuildGeoLines(EditorData& d);

}  // namespace zel::interactive
