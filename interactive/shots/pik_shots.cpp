// Ordering, comparing, reversing and merging the shots of a pick-file import.
#include "interactive/shots/pik_shots.h"

#include <algorithm>
#include <cmath>

#include "datafile/field_writer.h"
#include "datafile/record_layout.h"
#include "interactive/fitted_text.h"
#include "interactive/shots/sp_ground.h"
#include "interactive/shots/sp_slots.h"

namespace zel::interactive {
namespace {

constexpr const char* kSymbolLetters = "ABCDEFG";
constexpr int kShownNameWidth = 12;  // a name's column in the import's lists

// The winner of one comparison: the first shot with the most shots of its
// value; every shot of another value is marked.
template <class Value, class Mark>
bool MarkMinority(std::vector<PikShot>& shots, Value value, Mark mark, std::size_t& winner) {
  std::size_t best = 0, bestCount = 0;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const std::size_t count = static_cast<std::size_t>(std::count_if(
        shots.begin(), shots.end(), [&](const PikShot& o) { return value(o) == value(shots[i]); }));
    if (count > bestCount) {
      best = i;
      bestCount = count;
    }
  }
  winner = best;
  if (bestCount == shots.size()) return false;
  for (PikShot& shot : shots)
    if (!(value(shot) == value(shots[best]))) mark(shot) = true;
  return true;
}

}  // namespace

std::string ShownShotName(const std::string& name) {
  const std::string shown = ShortenedPath(name, kShownNameWidth);
  return std::string(kShownNameWidth - shown.size(), ' ') + shown;
}

bool UnitsInFeet(const std::string& units) { return units == " ft"; }

void OrderShots(std::vector<PikShot>& shots) {
  std::stable_sort(shots.begin(), shots.end(), [](const PikShot& a, const PikShot& b) {
    return a.File.SpLoc < b.File.SpLoc;
  });
}

void GiveSymbols(std::vector<PikShot>& shots, const EditorData& d, int s) {
  std::vector<std::string> used;
  for (int k = 1; k <= d.spreads.NumSps(s); ++k) used.push_back(d.spreads.SpSymbol(k, s));
  for (PikShot& shot : shots) {
    shot.Symbol.assign(1, ' ');
    for (const char* c = kSymbolLetters; *c; ++c) {
      const std::string letter(1, *c);
      if (std::find(used.begin(), used.end(), letter) == used.end()) {
        shot.Symbol = letter;
        used.push_back(letter);
        break;
      }
    }
  }
}

ShotComparison CompareShots(std::vector<PikShot>& shots, const std::string& unitLabel) {
  ShotComparison result;
  for (PikShot& shot : shots)
    shot.MarkLineNo = shot.MarkNumGeos = shot.MarkSpacing = shot.MarkUnits = false;
  if (shots.empty()) return result;
  std::size_t winner = 0;
  if (shots.size() > 1) {
    result.warning |= MarkMinority(
        shots, [](const PikShot& p) { return p.File.NumGeos; },
        [](PikShot& p) -> bool& { return p.MarkNumGeos; }, winner);
    result.numGeos = shots[winner].File.NumGeos;
    result.warning |= MarkMinority(
        shots, [](const PikShot& p) { return p.File.Spacing; },
        [](PikShot& p) -> bool& { return p.MarkSpacing; }, winner);
    result.warning |= MarkMinority(
        shots, [](const PikShot& p) { return p.File.LineNo; },
        [](PikShot& p) -> bool& { return p.MarkLineNo; }, winner);
  } else {
    result.numGeos = shots[0].File.NumGeos;
  }
  for (PikShot& shot : shots) {
    if (UnitsInFeet(shot.File.PikUnits) != UnitsInFeet(unitLabel)) {
      shot.MarkUnits = true;
      result.warning = true;
    }
  }
  return result;
}

void ReverseShot(PikShot& shot) {
  std::vector<PikGeophone>& g = shot.File.Geophones;
  if (g.empty()) return;
  const std::size_t n = g.size();
  for (std::size_t j = 0; j < n / 2; ++j) std::swap(g[j].PickTime, g[n - 1 - j].PickTime);
  shot.File.SpLoc = g.front().GeoLoc - shot.File.SpLoc + g.back().GeoLoc;
  shot.Reversed = !shot.Reversed;
}

real PickAsFileHoldsIt(real time, int decimals) {
  const datafile::FieldLayout& field = datafile::Layout(datafile::GeoField::T, 1);
  for (int d = std::max(decimals, 1); d >= 0; --d) {
    const double scale = std::pow(10.0, d);
    const real rounded = d == std::max(decimals, 1) ? time : static_cast<real>(std::round(time * scale) / scale);
    if (datafile::RealFieldText(rounded, field, d, field.width)) return rounded;
  }
  return time;
}

bool MergeShots(EditorData& d, int s, const std::vector<PikShot>& shots) {
  std::vector<SpSlot> sps = TakeSps(d, s);
  if (sps.size() + shots.size() > static_cast<std::size_t>(kSpLimit)) return false;
  const int numGeos = d.spreads.NumGeos(s);
  const auto xLoc = [&](int g) { return d.spreads.GeoXLoc(g, s); };
  const auto elevation = [&](int g) { return d.spreads.GeoElev(g, s); };
  for (const PikShot& shot : shots) {
    SpSlot sp;
    sp.SpSymbol = shot.Symbol;
    sp.SpXLoc = shot.File.SpLoc;
    // The ground there, as zelnu offers it for an SP.
    sp.SpElev = GroundElevationAtSp(numGeos, ReferenceOfXLoc(numGeos, sp.SpXLoc, xLoc), elevation);
    sp.TimeDecimals = std::max<int16>(1, shot.File.TimeDecimals);
    for (int g = 1; g <= numGeos && g <= static_cast<int>(shot.File.Geophones.size()); ++g)
      sp.ArrivalTime[static_cast<std::size_t>(g - 1)] =
          PickAsFileHoldsIt(shot.File.Geophones[static_cast<std::size_t>(g - 1)].PickTime, sp.TimeDecimals);
    sps.push_back(sp);
  }
  PutSps(d, s, sps);
  SortSpsByXLoc(d, s);
  return true;
}

}  // namespace zel::interactive
