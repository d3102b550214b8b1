// Distances and refractor times of an off-the-end SP's phantomed arrivals,
// signed in the end SP's shooting direction.
#include "interpretation/analysis/phantom_offsets.h"

#include <cmath>

namespace zel {

constexpr int16 kBaseOfLayer1Refractor = 2;

bool BehindEndSp(const Model& m, int16 g, int16 endSp, int16 sp, int16 spread) {
  return sp != endSp && m.Offset(g, endSp, spread) < 0;
}

real PhantomDistance(const Model& m, int16 g, int16 endSp, int16 sp, int16 spread) {
  const real offset = m.Offset(g, endSp, spread);
  return sp == endSp ? std::fabs(offset) : offset;
}

void SignRefractorTime(const Model& m, int16 layer, int16 g, int16 endSp, int16 sp,
                       int16 spread, real& time) {
  if (!(m.Offset(g, endSp, spread) < 0)) return;
  const bool phantomed = sp != endSp;
  const bool signedByOffset = layer != kBaseOfLayer1Refractor;
  if (phantomed != signedByOffset) time = -time;
}

}  // namespace zel
