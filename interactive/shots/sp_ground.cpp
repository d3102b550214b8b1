// The elevation offered for an SP from the geophones around it.
#include "interactive/shots/sp_ground.h"

namespace zel::interactive {

real GroundElevationAtSp(int n, SpReference at, const std::function<real(int)>& elevation) {
  const int g = at.geo;
  if (!at.right && g == 1) return elevation(1);
  if (at.right && g == n) return elevation(n);
  return (elevation(g) + elevation(at.right ? g + 1 : g - 1)) / 2;
}

SpReference ReferenceOfXLoc(int n, real x, const std::function<real(int)>& xLoc) {
  SpReference at;
  for (int g = 1; g <= n; ++g) {
    const real here = xLoc(g);
    if (here == kNoValue || here > x) continue;
    // At or before geophone 1 the SP stands left of it.
    at = g == 1 && here == x ? SpReference{1, false} : SpReference{g, true};
  }
  return at;
}

}  // namespace zel::interactive
