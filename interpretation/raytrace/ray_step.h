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

// Finds by shooting the ray from boundary LL-1 (LL = L-1: from boundary
// L-2; LL = L: from the modelled boundary L-1) that reaches the source
// (x0, e0) in layer L0, leaving its start boundary at the critical angle of
// the refractor L (or, with tll >= Sentinel on input, in the direction of
// SP sp's shot). Outputs: (xll, ell) where the ray crosses boundary L-2 and
// tll the time above it (ms); (xl, el) the ray's start and tl its time to
// the source (ms). xll is the trial start when LL = L-1, xl when LL = L;
// the inputs are the fallback result. I = 2 reverses the ray's horizontal
// sense. bl is the boundary slope to use (0: from the boundary points).
// With Trace set the "Ray" lines and the outcome line go to the printer file.
RayOutcome TraceRayStep(Model& m, int16 L, int16 LL, int16 L0, int16 sp, int16 spread, int16 I,
                        real x0, real e0, real& xll, real& ell, real& tll, real& xl, real& el,
                        real& tl, real bl);

// Moves the point (x, z) along the straight segment from (x0, z0) so that
// its travel time changes by dt (ms): va is the segment's velocity, vb the
// refractor's (length unit per ms). A positive dt moves the point away from
// (x0, z0), a negative one towards it.
void AdjustRayEndPoint(real x0, real& x, real z0, real& z, real va, real vb, real dt);

}  // namespace zel
