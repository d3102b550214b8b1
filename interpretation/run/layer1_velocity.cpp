// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void Layer1Velocity(Model&) {}
}  // namespace zel
