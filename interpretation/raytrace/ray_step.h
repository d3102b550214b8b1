// The single-ray step of the depth model: the head-wave ray that leaves a
// boundary of the layered model and climbs, refracted at every boundary
// above, to a shot or a geophone; and the move of a ray end point along its
// last segment that absorbs a time residual.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// How the ray search of one call ended, as the trace lines name it.
enum class RayOutcome {
  kCloseEnough,   // a trace met the source within the miss tolerance
  kInterpExtrp,   // zero miss interpolated between the last two traces
  kFirstApprox,   // no usable convergence: the best later ray, else the inputs
};

// One ray search: the refractor L, the boundary LL-1 the ray starts on
// (LL = L-1: boundary L-2; LL = L: the modelled boundary L-1), the source
// (x0, e0) in layer L0, SP sp of the spread, the direction I (2 reverses
// the ray's horizontal sense) and the boundary slope bl to use (0: from the
// boundary points). The starting values are also the fallback result: xll
// the trial start when LL = L-1, xl when LL = L; tll >= Sentinel asks for a
// start in the direction of SP sp's shot.
struct RayStepRequest {
  int16 L = 0, LL = 0, L0 = 0, sp = 0, spread = 0, I = 0;
  real x0 = 0, e0 = 0;
  real xll = 0, tll = 0, xl = 0, tl = 0;
  real bl = 0;
};

// What the search found: (xll, ell) where the ray crosses boundary L-2 and
// tll the time above it (ms; 0 after a start in the shot's direction);
// (xl, el) the ray's start and tl its time to the source (ms).
struct RayStepResult {
  RayOutcome outcome = RayOutcome::kFirstApprox;
  real xll = 0, ell = 0, tll = 0, xl = 0, el = 0, tl = 0;
};

// Finds by shooting the ray from boundary LL-1 that reaches the source,
// leaving its start boundary at the critical angle of the refractor L (or
// in the direction of the shot). With Trace set the "Ray" lines and the
// outcome line go to the printer file.
RayStepResult TraceRayStep(Model& m, const RayStepRequest& request);

// Moves the point (x, z) along the straight segment from (x0, z0) so that
// its travel time changes by dt (ms): va is the segment's velocity, vb the
// refractor's (length unit per ms). A positive dt moves the point away from
// (x0, z0), a negative one towards it.
void AdjustRayEndPoint(real x0, real& x, real z0, real& z, real va, real vb, real dt);

}  // namespace zel
