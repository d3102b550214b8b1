// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void RemoveLayer1(Model&) {}
}  // namespace zel
