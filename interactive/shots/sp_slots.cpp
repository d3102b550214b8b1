// Taking SPs out of a spread and putting them back whole.
#include "interactive/shots/sp_slots.h"

#include <algorithm>

#include "interactive/files/data_set_from_file.h"

namespace zel::interactive {

namespace {

// Pairs every item of SP k of spread s with its place in the slot, so that
// taking and putting go through one list of the SP's items.
template <class Items, class Slot, class Pair>
void PairSpItems(Items& p, int s, int k, Slot& sp, Pair pair) {
  pair(p.SpSymbol(k, s), sp.SpSymbol);
  pair(p.SpElev(k, s), sp.SpElev);
  pair(p.SpXLoc(k, s), sp.SpXLoc);
  pair(p.SpYLoc(k, s), sp.SpYLoc);
  pair(p.ShotDepth(k, s), sp.ShotDepth);
  pair(p.UpholeTime(k, s), sp.UpholeTime);
  pair(p.FudgeTime(k, s), sp.FudgeTime);
  pair(p.EndSp(k, s), sp.EndSp);
  pair(p.TimeDecimals(k, s), sp.TimeDecimals);
  for (int g = 1; g <= kGeoLimit; ++g) {
    pair(p.ArrivalTime(g, k, s), sp.ArrivalTime[static_cast<std::size_t>(g - 1)]);
    pair(p.LayerNo(g, k, s), sp.LayerNo[static_cast<std::size_t>(g - 1)]);
  }
}

}  // namespace

SpSlot TakeSp(const EditorData& d, int s, int k) {
  SpSlot sp;
  PairSpItems(d.spreads, s, k, sp, [](const auto& item, auto& slot) { slot = item; });
  return sp;
}

void PutSp(EditorData& d, int s, int k, const SpSlot& sp) {
  PairSpItems(d.spreads, s, k, sp, [](auto& item, const auto& slot) { item = slot; });
}

std::vector<SpSlot> TakeSps(const EditorData& d, int s) {
  std::vector<SpSlot> sps;
  for (int k = 1; k <= d.spreads.NumSps(s); ++k) sps.push_back(TakeSp(d, s, k));
  return sps;
}

void PutSps(EditorData& d, int s, const std::vector<SpSlot>& sps) {
  const int n = std::min<int>(static_cast<int>(sps.size()), kSpLimit);
  for (int k = 1; k <= kSpLimit; ++k)
    PutSp(d, s, k, k <= n ? sps[static_cast<std::size_t>(k - 1)] : SpSlot{});
  d.spreads.NumSps(s) = static_cast<int16>(n);
}

void SortSpsByXLoc(EditorData& d, int s) {
  std::vector<SpSlot> sps = TakeSps(d, s);
  std::stable_sort(sps.begin(), sps.end(),
                   [](const SpSlot& a, const SpSlot& b) { return a.SpXLoc < b.SpXLoc; });
  // Only the places in use change: what a lowered count dropped stays.
  for (int k = 1; k <= static_cast<int>(sps.size()); ++k) PutSp(d, s, k, sps[static_cast<std::size_t>(k - 1)]);
  const int16 current = d.SpreadIndex;
  d.SpreadIndex = static_cast<int16>(s);
  BuildGeoLines(d);
  d.SpreadIndex = current;
}

void EmptyGeophone(EditorData& d, int g, int s) {
  SpreadItems& p = d.spreads;
  p.GeoElev(g, s) = p.GeoYLoc(g, s) = 0;
  p.GeoXLoc(g, s) = kNoValue;
  for (int k = 1; k <= kSpLimit; ++k) {
    p.ArrivalTime(g, k, s) = 0;
    p.LayerNo(g, k, s) = 0;
  }
}

int LastPlacedGeo(const SpreadItems& p, int s) {
  int g = std::clamp<int>(p.NumGeos(s), 0, kGeoLimit);
  while (g > 1 && p.GeoXLoc(g, s) == kNoValue) --g;
  return g;
}

void DropPlacesBeyondCounts(EditorData& d) {
  const SpreadItems& p = d.spreads;
  for (int s = 1; s <= kSpreadLimit; ++s) {
    const int sps = std::clamp<int>(p.NumSps(s), 0, kSpLimit), geos = std::clamp<int>(p.NumGeos(s), 0, kGeoLimit);
    for (int k = sps + 1; k <= kSpLimit; ++k) PutSp(d, s, k, SpSlot{});
    for (int g = geos + 1; g <= kGeoLimit; ++g) EmptyGeophone(d, g, s);
  }
}

void BuildGeoLines(EditorData& d) {
  const int s = d.SpreadIndex;
  for (int g = 1; g <= d.spreads.NumGeos(s); ++g)
    d.display.GeoLines(kGeoLimit * s + g) = GeoDisplayLine(d, g, s);
}

}  // namespace zel::interactive
