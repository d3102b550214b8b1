// Distances and refractor times of the phantomed arrivals that an
// off-the-end SP contributes on its end SP's behalf.
//
// Beyond an end SP that lies inside its spread, the refractor analysis
// negates the end SP's Offsets of the geophones on its outer side. An
// off-the-end SP records those geophones too, shooting the same way as the
// end SP does towards the spread: its phantomed times there continue the
// end SP's branch behind the shot, at negative offsets. Taken by magnitude
// they would fold back onto the branch and spoil its line.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// True when SP sp's arrival at geophone g stands in for the end SP endSp
// behind that end SP's shot (sp is not the end SP, and the end SP's Offset
// of g was negated).
bool BehindEndSp(const Model& m, int16 g, int16 endSp, int16 sp, int16 spread);

// Distance (length unit) from the end SP endSp to geophone g for SP sp's
// arrival there, in the end SP's shooting direction: |Offset| for the end
// SP's own arrival, the signed Offset for an off-the-end SP's phantomed one.
real PhantomDistance(const Model& m, int16 g, int16 endSp, int16 sp, int16 spread);

// The time along the refractor (ms) of SP sp's arrival at geophone g,
// computed from the end SP endSp's Offset, given the sign of sp's own
// travel: negative for an off-the-end SP's phantomed arrival behind the end
// SP's shot, positive for the end SP's own arrival there (shot outwards).
// The time for the base of layer 1 (layer 2) ignores the sign of the
// Offset and deeper refractors take it; each gets the sign it lacks.
void SignRefractorTime(const Model& m, int16 layer, int16 g, int16 endSp, int16 sp,
                       int16 spread, real& time);

}  // namespace zel
