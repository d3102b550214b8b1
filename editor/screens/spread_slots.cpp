// Emptying, copying, inserting and deleting spread slots.
#include "editor/screens/spread_slots.h"

#include <algorithm>

#include "interactive/shots/sp_slots.h"
#include "editor/screens/survey_rules.h"

namespace zel::editor {

namespace {

// A velocity the interpretation treats as not given: none, or 0.
bool Blank(real v) { return v == kNoValue || v == 0.0f; }

}  // namespace

void ClearShotpoint(EditorData& d, int k, int s) {
  SpSlot empty;
  empty.TimeDecimals = d.spreads.TimeDecimals(k, s);
  PutSp(d, s, k, empty);
}

void ClearSpread(EditorData& d, int s) {
  SpreadItems& p = d.spreads;
  for (int k = 1; k <= kSpLimit; ++k) ClearShotpoint(d, k, s);
  for (int g = 1; g <= kGeoLimit; ++g) {
    EmptyGeophone(d, g, s);
    d.display.GeoLines(kGeoLimit * s + g) = d.shared.GeoNumberText(g) + std::string(78, ' ');
  }
  if (s != 1)
    for (int l = 1; l <= kLayerLimit; ++l) d.problem.Vv(s, l) = d.problem.Vh(s, l) = kNoValue;
  p.NumSps(s) = p.NumGeos(s) = 0;
  p.XShift(s) = 0;
  p.SpreadSymbol(s) = " ";
  p.XTrue(s) = "0";
}

void CopySpread(EditorData& d, int to, int from) {
  SpreadItems& p = d.spreads;
  p.NumSps(to) = p.NumSps(from);
  p.NumGeos(to) = p.NumGeos(from);
  p.XShift(to) = p.XShift(from);
  p.SpreadSymbol(to) = p.SpreadSymbol(from);
  p.XTrue(to) = p.XTrue(from);
  for (int k = 1; k <= kSpLimit; ++k) PutSp(d, to, k, TakeSp(d, from, k));
  for (int g = 1; g <= kGeoLimit; ++g) {
    p.GeoElev(g, to) = p.GeoElev(g, from);
    p.GeoXLoc(g, to) = p.GeoXLoc(g, from);
    p.GeoYLoc(g, to) = p.GeoYLoc(g, from);
    d.display.GeoLines(kGeoLimit * to + g) = d.display.GeoLines(kGeoLimit * from + g);
  }
  for (int l = 1; l <= kLayerLimit; ++l) {
    d.problem.Vv(to, l) = d.problem.Vv(from, l);
    d.problem.Vh(to, l) = d.problem.Vh(from, l);
  }
}

void SetSpreadCounts(EditorData& d, int s, int sps, int geos) {
  SpreadItems& p = d.spreads;
  p.NumSps(s) = static_cast<int16>(sps);
  p.NumGeos(s) = static_cast<int16>(geos);
  RebuildSpreadLines(d, s);
  RecountMostGeos(d);
}

void InsertSpreadSlot(EditorData& d, int p, const std::string& symbol) {
  for (int i = d.problem.NumSpreads; i >= p; --i) CopySpread(d, i + 1, i);
  ClearSpread(d, p);
  // The new spread's empty times show with one decimal, not with those of
  // the spread that held the slot before.
  for (int k = 1; k <= kSpLimit; ++k) d.spreads.TimeDecimals(k, p) = 1;
  d.spreads.SpreadSymbol(p) = symbol;
  ++d.problem.NumSpreads;
}

void DeleteSpreadSlot(EditorData& d, int s) {
  ProblemItems& pr = d.problem;
  real oldVv[kLayerLimit + 1], oldVh[kLayerLimit + 1];
  // Saved first, since the shift below overwrites slot 1.
  for (int l = 1; l <= kLayerLimit; ++l) {
    oldVv[l] = pr.Vv(1, l);
    oldVh[l] = pr.Vh(1, l);
  }
  for (int i = s; i < pr.NumSpreads; ++i) CopySpread(d, i, i + 1);
  // After the shift the last slot is a duplicate; if s was the last spread, no shift took place
  // and this empties s itself.
  ClearSpread(d, pr.NumSpreads);
  --pr.NumSpreads;
  if (s == 1) {
    // zelmo gave a spread without velocities of its own those of the spread
    // before it; the new spread 1 has none before it, so it keeps them here.
    for (int l = 1; l <= kLayerLimit; ++l) {
      if (!Blank(pr.Vv(1, l))) continue;
      // With 900 and 950 saved from the old spread 1, a spread holding Vv 0 and Vh 990 ends with
      // 900 and 990, and one holding neither gets 900 and 950. If the old Vh is blank too, Vh
      // takes the old Vv.
      if (Blank(pr.Vh(1, l))) pr.Vh(1, l) = Blank(oldVh[l]) ? oldVv[l] : oldVh[l];
      pr.Vv(1, l) = oldVv[l];
    }
  }
  d.SpreadIndex = 1;
  RecountMostGeos(d);
}

}  // namespace zel::editor
