// Straight boundary lines below the geophones of one spread, and the
// shotpoint phase of the boundary fill-in that uses them.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// A straight piece of a boundary between two boundary points (X and
// elevation, length unit).
struct BoundarySegment {
  real x1 = 0, e1 = 0, x2 = 0, e2 = 0;
};

// Boundary `boundary` across the gap after spread t: the line from its
// last geophone to the first geophone of spread t + 1.
BoundarySegment LineAcrossGap(const Model& m, int16 boundary, int16 t);

// Least thickness (length unit) kept between a boundary and what lies
// above it, and the layer term (ms) of a layer squeezed to it.
inline constexpr real kMinLayerGap = 1.0E-5f;

// Writes the line elevation = lineIntercept + lineSlope * X (length unit)
// into boundary `boundary` below geophones firstGeo..lastGeo of `spread`
// (nothing when lastGeo < firstGeo), with the layer term (ms) of the layer
// above it at layerVelocity (length unit per ms). A velocity that is not
// positive gives no layer term: the term is left 0, not yet known.
void SetBoundaryLine(Model& m, int16 boundary, int16 spread, int16 firstGeo, int16 lastGeo,
                     real lineIntercept, real lineSlope, real layerVelocity);

// Dip (elevation per length unit) of boundary `boundary` fitted by least
// squares over geophones firstGeo..lastGeo of `spread`, and the elevation
// at X = 0 of the line with that dip through refGeo's boundary point. The
// datum Slope is taken when LDip is set or the window has no extent in X.
void FitBoundaryLine(Model& m, int16 boundary, int16 spread, int16 firstGeo, int16 lastGeo,
                     int16 refGeo, real& lineIntercept, real& lineSlope);

// Last phase of the boundary fill-in: boundary `boundary` and its layer
// term below every SP, the least layer thickness at SPs and geophones, and
// the trace table to the printer file when Trace is set.
void FillShotpointBoundary(Model& m, int16 boundary);

}  // namespace zel
