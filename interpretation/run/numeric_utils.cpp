// Placeholder until this stage is built.
#include "interpretation/run/numeric_utils.h"
namespace zel {
void FindLayerRange(Model&, int16, int16, int16, int16, int16, int16& first, int16& last) { first = last = 0; }
void RefractorTimeTerm(Model&, int16, int16, int16, real, real, real, real, real, real& time, int16) { time = 0; }
real InterpolateLinear(real, real y1, real, real y2, real) { return (y1 + y2) / 2; }
}  // namespace zel
