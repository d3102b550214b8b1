// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void PlotTimeDistance(Model&) {}
}  // namespace zel
