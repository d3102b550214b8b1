// Placeholder until this stage is built.
#include "interpretation/run/stages.h"

namespace zel {
void AnalyzeRefractors(Model& m) { m.StopAnalysis = 'y'; }
}  // namespace zel
