// The shotpoint placement ruler: imported SPs placed from their X-Locs, SPs
// added by hand at their relative positions, then numbered left to right.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

void PlaceShotpoints(InputData& d);

// The reference geophone and side of ruler position p on a spread of n
// geophones.
int ReferenceGeophone(int p, int n);
bool RightSide(int p, int n);

// The screen column where the ruler begins.
constexpr int kRulerColumn = 10;

// Screen column of ruler position q, and of the caret under geophone g,
// when geophone `first` leads the window.
inline int RulerColumn(int q, int first) { return q - (8 * first - 7) + kRulerColumn; }
inline int CaretColumn(int g, int first) { return 8 * (g - first) + 17; }

// The window of geophones first..last over the spread's ruler: topLine at
// row top, the geophone numbers at top + 2, the spread symbol and carets at
// top + 4, the ruler's stretch at top + 5 (each row cleared first).
void DrawGeoWindow(InputData& d, int spread, int first, int last, int top, const std::string& topLine);

// In that window: geophone g's number lit and the carets drawn from its
// caret to screen column `column`; leftFore colours a stretch that runs
// left of the caret.
void MarkRulerPosition(InputData& d, int first, int top, int g, int column, int leftFore);

}  // namespace zel::input
