// Least-squares time-distance line through the arrivals of one SP on a run
// of geophones of one spread.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// Which times the line fit reads.
inline constexpr int16 kFitUncorrectedTimes = 1;  // UncorrectedTime (phantoming)
inline constexpr int16 kFitArrivalTimes = 0;      // ArrivalTime (every other caller)

// Fits t = x / velocity + 2 * halfIntercept to the arrivals of SP `sp` on
// geophones firstGeo..lastGeo of `spread` whose LayerNo is `layer`; x is
// FitDistance(g), filled by the caller (length unit), t in ms. Returns the
// velocity (length unit per ms), half the intercept time (ms) and the
// number of points (as a real). A fitted velocity is positive. With no
// point all three are 0; with one point, or points that fix no slope, the
// velocity is Vh(spread, layer) whatever its sign (callers that divide by
// it test it) and the intercept is taken through the mean point when that
// velocity is > 0. mode 1 reads UncorrectedTime, any other ArrivalTime.
void FitTimeDistanceLine(Model& m, int16 firstGeo, int16 lastGeo, int16 sp, int16 spread,
                         int16 layer, real& velocity, real& halfIntercept, real& pointCount,
                         int16 mode);

}  // namespace zel
