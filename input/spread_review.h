// The spread review table: every SP and geophone of the spread in X-Loc
// order, their elevations, X-Locs, Y-Locs, shot depths and end-SP marks
// open to correction; it ends once no end SP stands at the wrong end.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// Runs the table for spread SpreadIndex until Esc passes the end-SP check.
void ReviewSpread(InputData& d);

// SP `from` of spread s takes place `to`, the SPs between moving one
// place the other way: everything that belongs to an SP moves with it
// (symbol, locations, depth, uphole and fudge times with their texts, time
// decimals, arrival times, layers), and the end-SP indices follow.
void MoveSp(InputData& d, int s, int from, int to);

// The place SP k takes after its X-Loc was typed: before every SP at or
// beyond its new X-Loc when it now lies below SP k - 1, after every SP at
// or below it when it now lies beyond SP k + 1.
int ResortedPlace(const InputData& d, int s, int k);

}  // namespace zel::input
