// Taking SPs out of a spread and putting them back whole.
#include "editor/base/sp_slots.h"

#include <algorithm>

#include "editor/base/data_set_from_file.h"

namespace zel::editor {

SpSlot TakeSp(const EditorData& d, int s, int k) {
  const SpreadItems& p = d.spreads;
  SpSlot sp;
  sp.SpSymbol = p.SpSymbol(k, s);
  sp.SpElev = p.SpElev(k, s);
  sp.SpXLoc = p.SpXLoc(k, s);
  sp.SpYLoc = p.SpYLoc(k, s);
  sp.ShotDepth = p.ShotDepth(k, s);
  sp.UpholeTime = p.UpholeTime(k, s);
  sp.FudgeTime = p.FudgeTime(k, s);
  sp.EndSp = p.EndSp(k, s);
  sp.TimeDecimals = p.TimeDecimals(k, s);
  for (int g = 1; g <= kGeoLimit; ++g) {
    sp.ArrivalTime[static_cast<std::size_t>(g - 1)] = p.ArrivalTime(g, k, s);
    sp.LayerNo[static_cast<std::size_t>(g - 1)] = p.LayerNo(g, k, s);
  }
  return sp;
}

void PutSp(EditorData& d, int s, int k, const SpSlot& sp) {
  SpreadItems& p = d.spreads;
  p.SpSymbol(k, s) = sp.SpSymbol;
  p.SpElev(k, s) = sp.SpElev;
  p.SpXLoc(k, s) = sp.SpXLoc;
  p.SpYLoc(k, s) = sp.SpYLoc;
  p.ShotDepth(k, s) = sp.ShotDepth;
  p.UpholeTime(k, s) = sp.UpholeTime;
  p.FudgeTime(k, s) = sp.FudgeTime;
  p.EndSp(k, s) = sp.EndSp;
  p.TimeDecimals(k, s) = sp.TimeDecimals;
  for (int g = 1; g <= kGeoLimit; ++g) {
    p.ArrivalTime(g, k, s) = sp.ArrivalTime[static_cast<std::size_t>(g - 1)];
    p.LayerNo(g, k, s) = sp.LayerNo[static_cast<std::size_t>(g - 1)];
  }
}

std::vector<SpSlot> TakeSps(const EditorData& d, int s) {
  std::vector<SpSlot> sps;
  for (int k = 1; k <= d.spreads.NumSps(s); ++k) sps.push_back(TakeSp(d, s, k));
  return sps;
}

void PutSps(EditorData& d, int s, const std::vector<SpSlot>& sps) {
  const int n = std::min<int>(static_cast<int>(sps.size()), kSpLimit);
  // Goes through all the places, so those after n get a default slot and no old SP stays behind.
  // SPs beyond kSpLimit are dropped.
  for (int k = 1; k <= kSpLimit; ++k)
    PutSp(d, s, k, k <= n ? sps[static_cast<std::size_t>(k - 1)] : SpSlot{});
  d.spreads.NumSps(s) = static_cast<int16>(n);
}

void SortSpsByXLoc(EditorData& d, int s) {
  std::vector<SpSlot> sps = TakeSps(d, s);
  // Sorts copies, so writing them back cannot overwrite an SP that is still to be moved.
  std::stable_sort(sps.begin(), sps.end(),
                   [](const SpSlot& a, const SpSlot& b) { return a.SpXLoc < b.SpXLoc; });
  PutSps(d, s, sps);
  // BuildGeoLines works on SpreadIndex, so spread s is made current for the call and the caller's
  // spread is restored afterwards.
  const int16 current = d.SpreadIndex;
  d.SpreadIndex = static_cast<int16>(s);
  BuildGeoLines(d);
  d.SpreadIndex = current;
}

void BuildGeoLines(EditorData& d) {
  const int s = d.SpreadIndex;
  for (int g = 1; g <= d.spreads.NumGeos(s); ++g)
    d.display.GeoLines(kGeoLimit * s + g) = GeoDisplayLine(d, g, s);
}

}  // namespace zel::editor
