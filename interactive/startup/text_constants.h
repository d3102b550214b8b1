// Step 1 of the start-up: the key texts, the shared text constants and the
// geophone labels, built once per run.
#pragma once

#include "interactive/data_set.h"

namespace zel::interactive {

// Fills keys, text constants and GeoNumberText of the shared items.
void BuildTextConstants(SharedItems& d);

// The key text of an extended key: the zero character and its scan code.
std::string ExtendedKey(unsigned char scanCode);

// The key text of the key that ended a field edit: its character, or the
// extended key of its scan code when charCode is 0.
std::string EndingKey(int charCode, int scanCode);

}  // namespace zel::interactive
