// The surface elevation both programs offer for a shotpoint (SP) that has
// none of its own yet: the ground of the geophones around it. An SP is
// placed by its reference geophone and the side of it that it stands on
// (as zelnu's ruler places it); from an X-Loc alone (a shot imported from
// a pick file into zelfix) the reference is found as zelnu finds it for an
// imported shot.
#pragma once

#include <functional>

#include "interactive/data_set.h"

namespace zel::interactive {

// Where an SP stands along a spread of geophones 1..n.
struct SpReference {
  int geo = 1;         // the reference geophone
  bool right = false;  // the SP stands right of it (else left)
};

// The elevation offered for an SP of a spread of n geophones (elevation(g)
// the elevation of geophone g): left of geophone 1 or right of geophone n
// that geophone's elevation; otherwise the mean of the reference geophone
// and its neighbour on the SP's side.
real GroundElevationAtSp(int n, SpReference at, const std::function<real(int)>& elevation);

// The reference of an SP at x along geophones 1..n at xLoc(g): geophone 1,
// left, at or before it; else the last geophone at or before x, right of
// it. Geophones without an X-Loc (NoValue) are passed over.
SpReference ReferenceOfXLoc(int n, real x, const std::function<real(int)>& xLoc);

}  // namespace zel::interactive
