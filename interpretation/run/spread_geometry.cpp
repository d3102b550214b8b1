// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void PrepareGeometry(Model&) {}
}  // namespace zel
