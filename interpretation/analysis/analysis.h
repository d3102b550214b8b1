// Velocity analysis of the refractors below layer 1 and phantoming of the
// off-the-end shotpoints: the routines of the refractor analysis that other
// stages call.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// A velocity held in length unit per ms as the reports print it, per second.
inline real VelocityPerSecond(real velocity) { return velocity * 1000.0f; }

// Regression velocity of `layer` (2..5): a time-distance line on each side
// of every SP, point-weighted harmonic means per SP, spread and problem.
// Stores RegressionVelocity(layer) (length unit per ms) and
// RegressionPoints(layer); writes the regression table unless negativeExit
// is 1.
void RegressionVelocities(Model& m, int16 layer, int16 negativeExit);

// Hobson-Overton velocity of `layer` (2..5) from the time differences of
// every SP pair over their common geophones. Stores
// HobsonOvertonVelocity(layer) (length unit per ms) and
// HobsonOvertonPoints(layer); writes its table unless negativeExit is 1.
void HobsonOvertonVelocities(Model& m, int16 layer, int16 negativeExit);

// Off-end side of a phantomed SP.
inline constexpr int16 kOffLeftEnd = 1;   // offEndSp = endSp - 1
inline constexpr int16 kOffRightEnd = 2;  // offEndSp = endSp + 1

// Phantoming: shifts the layer-`layer` times (UncorrectedTime, ms) of the
// off-the-end SP offEndSp, range rangeFirst..rangeLast, by the delay
// against the end SP endSp, whose range of the layer is sought in
// windowFirst..windowLast; carries the first shift of an SP to the deeper
// layers and sets `done` to 1 then.
void PhantomShift(Model& m, int16 layer, int16 spread, int16 endSp, int16 offEndSp,
                  int16 rangeFirst, int16 rangeLast, int16 windowFirst, int16 windowLast,
                  int16 numGeos, int16 side, int16& done);

// The velocity-inversion stop: the refractor velocity lowerVelocity of
// layer lowerLayer is not above upperVelocity of layer upperLayer (both
// length unit per ms). Writes " Velocity inversion: ..." with both
// velocities per second to the screen always and to the printer file when
// it is on, and sets StopAnalysis to 'y'.
void VelocityInversionStop(Model& m, int16 upperLayer, real upperVelocity, int16 lowerLayer,
                           real lowerVelocity);

}  // namespace zel
