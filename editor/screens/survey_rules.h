// Rules the screens share about the survey held: which layers the
// interpretation will find arrivals on, which layers have velocity
// overrides, and the display lines of a spread after its counts change.
#pragma once

#include <vector>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"
#include "interactive/files/data_set_to_file.h"

namespace zel::editor {

// NumLayers recounted over the arrivals zelmo keeps (RecountLayers).
inline void RecountKeptLayers(EditorData& d) { RecountLayers(d); }

// The layers written as override records, in ascending order, by the
// writer's own rule; NumVelOverrides becomes their number.
std::vector<int> DeriveOverrideLayers(EditorData& d);

// The display lines of spread s made anew from its data (after a change of
// its SP or geophone count, or of the spread slot), by the shotpoint
// screen's BuildGeoLines; the places beyond the count get blank lines.
void RebuildSpreadLines(EditorData& d, int s);

// MostGeos := the largest geophone count of the spreads in use.
void RecountMostGeos(EditorData& d);

}  // namespace zel::editor
