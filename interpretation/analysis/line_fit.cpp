// Least-squares time-distance line of one SP's arrivals on one layer.
#include "interpretation/analysis/line_fit.h"

#include <cmath>

namespace zel {
namespace {

// Time of arrival (g, sp, spread) in ms from the array the fit mode names.
real FitTime(const Model& m, int16 g, int16 sp, int16 spread, int16 mode) {
  return mode == kFitUncorrectedTimes ? m.UncorrectedTime(g, sp, spread)
                                      : m.ArrivalTime(g, sp, spread);
}

}  // namespace

// Velocity (length unit per ms) and half intercept time (ms) of the line
// t = x / V + 2h through the selected arrivals, x = FitDistance(g).
void FitTimeDistanceLine(Model& m, int16 firstGeo, int16 lastGeo, int16 sp, int16 spread,
                         int16 layer, real& velocity, real& halfIntercept, real& pointCount,
                         int16 mode) {
  velocity = 0;
  halfIntercept = 0;
  pointCount = 0;

  real sumX = 0;
  real sumT = 0;
  for (int16 g = firstGeo; g <= lastGeo; ++g) {
    if (m.LayerNo(g, sp, spread) != layer) continue;
    sumX += m.FitDistance(g);
    sumT += FitTime(m, g, sp, spread, mode);
    pointCount += 1.0f;
  }
  if (pointCount == 0) return;

  const real meanX = sumX / pointCount;
  const real meanT = sumT / pointCount;
  if (pointCount > 1.0f) {
    real sxt = 0;
    real sxx = 0;
    for (int16 g = firstGeo; g <= lastGeo; ++g) {
      if (m.LayerNo(g, sp, spread) != layer) continue;
      const real dx = m.FitDistance(g) - meanX;
      sxt += FitTime(m, g, sp, spread, mode) * dx;
      sxx += dx * dx;
    }
    if (sxt != 0 && sxx != 0) {
      const real inverseSlope = sxx / sxt;
      const real intercept = meanT - meanX * sxt / sxx;
      // A quotient that overflows or underflows fixes no usable slope.
      if (std::isfinite(inverseSlope) && inverseSlope != 0 && std::isfinite(intercept)) {
        velocity = std::fabs(inverseSlope);
        halfIntercept = intercept / 2;
        return;
      }
    }
  }

  // One point, or points that fix no slope: the layer's velocity, with the
  // intercept through the mean point.
  velocity = m.Vh(spread, layer);
  if (velocity > 0) halfIntercept = (meanT - meanX / velocity) / 2;
}

}  // namespace zel
