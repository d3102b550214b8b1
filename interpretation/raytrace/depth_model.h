// The depth-model driver's boundary rebuild, shared with its tests.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// Boundary CurLayer - 1 below every geophone of every spread from the ray
// end points of refractor CurLayer (elevations in length unit, layer terms
// in ms); the boundary's SP values are cleared for the fill-in.
void RebuildBoundary(Model& m);

}  // namespace zel
