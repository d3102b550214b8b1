// The order of the arrival curves at each geophone of the spread on the plot.
#include "interactive/plot/curve_order.h"

#include <algorithm>

#include "interactive/shots/sp_slots.h"

namespace zel::interactive {

namespace {

// Below and above this a time takes no place (a used or unplaceable SP).
constexpr real kLowestTime = -99999.0f;
constexpr real kHighestTime = 99999.0f;

// The nearest geophones from `from` in steps of `step` (down to 1 or up to
// `last`) where SP k has an arrival: up to two, 0 where there is none.
void NearestArrivals(const SpreadTimes& t, int k, int from, int step, int last, int& first,
                     int& second) {
  first = second = 0;
  for (int g = from; step < 0 ? g >= 1 : g <= last; g += step) {
    if (!t.HasArrival(g, k)) continue;
    if (first == 0) {
      first = g;
    } else {
      second = g;
      return;
    }
  }
}

// The time of SP k at geophone g, where it has no arrival, on the line
// through two of its arrivals: the nearest below and above g, else the two
// nearest above, else the two nearest below. kHighestTime when it has too
// few arrivals or the two stand at one X-Loc.
real EstimatedTime(const SpreadTimes& t, int k, int g) {
  int below1, below2, above1, above2;
  NearestArrivals(t, k, g - 1, -1, 0, below1, below2);
  // Upward the search stops at the last geophone but one.
  NearestArrivals(t, k, g, +1, t.numGeos - 1, above1, above2);
  int a = 0, b = 0;
  if (below1 && above1) {
    a = below1;
    b = above1;
  } else if (above1 && above2) {
    a = above1;
    b = above2;
  } else if (below1 && below2) {
    a = below1;
    b = below2;
  }
  if (a == 0 || t.geoX[b] == t.geoX[a]) return kHighestTime;
  const real ta = t.time[a][k], tb = t.time[b][k];
  return t.fudge[k] + tb - (tb - ta) * (t.geoX[b] - t.geoX[g]) / (t.geoX[b] - t.geoX[a]);
}

}  // namespace

SpreadTimes TimesOfSpread(const SurveyData& d, int s) {
  const SpreadItems& sp = d.spreads;
  SpreadTimes t;
  // Geophones a raised count added have no X-Loc yet: not on the plot.
  t.numGeos = LastPlacedGeo(sp, s);
  t.numSps = std::clamp<int>(sp.NumSps(s), 0, kSpLimit);
  for (int g = 1; g <= t.numGeos; ++g) t.geoX[g] = sp.GeoXLoc(g, s);
  for (int k = 1; k <= t.numSps; ++k) {
    t.spX[k] = sp.SpXLoc(k, s);
    t.fudge[k] = sp.FudgeTime(k, s);
    for (int g = 1; g <= t.numGeos; ++g) t.time[g][k] = sp.ArrivalTime(g, k, s);
  }
  return t;
}

int CurveOrderTable::PlaceOf(int g, int k) const {
  for (int place = 1; place <= kSpLimit; ++place)
    if (sp[g][place] == k) return place;
  return 0;
}

CurveOrderTable BuildCurveOrder(const SpreadTimes& t) {
  CurveOrderTable order;
  for (int g = 1; g <= t.numGeos; ++g) {
    std::array<real, kSpLimit + 1> at{};
    for (int k = 1; k <= t.numSps; ++k) {
      if (t.HasArrival(g, k))
        at[k] = t.time[g][k] + t.fudge[k];
      else if (t.spX[k] != t.geoX[g])
        at[k] = EstimatedTime(t, k, g);
    }
    for (int place = 1; place <= t.numSps; ++place) {
      int earliest = 0;
      for (int k = 1; k <= t.numSps; ++k)
        if (at[k] > kLowestTime && at[k] < kHighestTime && (earliest == 0 || at[k] < at[earliest]))
          earliest = k;
      if (earliest == 0) break;
      at[earliest] = kLowestTime;
      order.sp[g][place] = t.HasArrival(g, earliest) ? earliest : 0;
    }
  }
  return order;
}

}  // namespace zel::interactive
