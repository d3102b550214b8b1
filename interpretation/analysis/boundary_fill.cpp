// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void FILLIN(Model&, int16&) {}
}  // namespace zel
