// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
int MainProgram(Model&) { return 0; }
void DepthModelLoop(Model&) {}
}  // namespace zel
