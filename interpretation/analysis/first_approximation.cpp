// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void FirstApproximation(Model&) {}
}  // namespace zel
