// One ray-tracing pass over one spread: the rays of every SP and of every
// geophone with an arrival from the refractor in hand, and their end points
// on the boundary being modelled.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// Places the ray end points of refractor CurLayer on boundary CurBoundary
// for spread CurSpread, SPs FirstSp..LastSp, both shooting directions: on
// RayPass 1 by delay times at the level of boundary CurLayer - 2, on later
// passes by the time residuals of re-traced rays (limited to +-TLim ms).
// Expects LowerVelocity (V2), UpperVelocity (V1), TanCriticalAngle and
// HalfInterceptK set for the spread, V2 > V1 (length unit per ms).
void RayTracingPass(Model& m);

}  // namespace zel
