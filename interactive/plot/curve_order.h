// The arrival curves of one spread as the plot's cursor walks them: at every
// geophone the SPs ordered by their time there, earliest first, so that "the
// next later curve" means the same SP from one geophone to the next.
#pragma once

#include <array>

#include "interactive/data_set.h"

namespace zel::interactive {

// The times of one spread that the plot and its cursor read (indices from 1;
// a time above 0 is an arrival).
struct SpreadTimes {
  int numGeos = 0, numSps = 0;
  std::array<real, kGeoLimit + 1> geoX{};
  std::array<real, kSpLimit + 1> spX{}, fudge{};
  std::array<std::array<real, kSpLimit + 1>, kGeoLimit + 1> time{};  // [g][k]
  bool HasArrival(int g, int k) const { return time[g][k] > 0; }
};

// The times of spread s of the data set.
SpreadTimes TimesOfSpread(const SurveyData& d, int s);

// CurveOrder(g, place): the SP whose curve comes at that place at geophone g,
// counted from the earliest, or 0 where that curve has no arrival (a hole).
struct CurveOrderTable {
  std::array<std::array<int, kSpLimit + 1>, kGeoLimit + 1> sp{};  // [g][place]
  int operator()(int g, int place) const { return sp[g][place]; }
  // The place of SP k at geophone g, 0 when it has none there.
  int PlaceOf(int g, int k) const;
};

// Builds the order at every geophone. An SP without an arrival at a
// geophone is ranked by a time estimated on the line through two of its own
// arrivals; one that has too few arrivals for that (or two at one X-Loc)
// is ranked after every other and so leaves a hole there.
CurveOrderTable BuildCurveOrder(const SpreadTimes& t);

}  // namespace zel::interactive
