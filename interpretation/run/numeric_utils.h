// Numeric helpers shared by the analysis and the plots.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// First and last geophone in g1..g2 whose arrival from SP sp of spread
// `spread` belongs to `layer`; both 0 when there is none or g1, g2 is 0.
void FindLayerRange(Model& m, int16 layer, int16 spread, int16 sp, int16 g1, int16 g2,
                    int16& first, int16& last);

// Signed travel time (ms) along the refractor between the SP-side point
// (xs, es) and the geophone-side point (xg, eg) for arrival (geo, sp,
// spread), at `velocity` (length unit per ms); layer is CurLayer.
void RefractorTimeTerm(Model& m, int16 geo, int16 sp, int16 spread, real xs, real es, real xg,
                       real eg, real velocity, real& time, int16 layer);

// Ordinate at x of the line through (x1, y1), (x2, y2); the mean of y1 and
// y2 when x1 and x2 are closer than 0.1.
real InterpolateLinear(real x1, real y1, real x2, real y2, real x);

}  // namespace zel
