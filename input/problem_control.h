// The problem items of the new data set, after its last spread: the
// problem control parameters (offered with their defaults), the override
// velocities (one pair per layer for every spread) and the slope question
// that sets every spread's X-True.
#pragma once

#include <string>

#include "input/input_data.h"

namespace zel::input {

// The screens in turn, each with PgUp back to the one before. NumLayers is
// recounted on entry, NumVelOverrides when the overrides are left.
void EnterProblemControl(InputData& d);

// NumLayers := the larger of 2 and the highest layer of an arrival the
// interpretation keeps (time plus fudge above 0).
void RecountInputLayers(InputData& d);

// The number of layers 1..NumLayers holding a Vv or a Vh.
int CountVelOverrides(const InputData& d);

// The numeric entry of the control form and the override table: the
// offered text at its right edge `right` (last column right - 1), up to
// `width` characters with `decimals` digits after a point. typed tells
// whether anything was typed; text is then the entry ("-" reads 0).
struct FormEntry {
  bool typed = false;
  std::string text;
  real value = 0;
  std::string key;
};
FormEntry EditFormNumber(InputData& d, int row, int right, int width, int decimals, bool signs,
                         const std::string& offered);

}  // namespace zel::input
