// Rules the screens share about the survey held: which layers the
// interpretation will find arrivals on, which layers have velocity
// overrides, and the display lines of a spread after its counts change.
#pragma once

#include <vector>

#include "editor/base/data_set.h"

namespace zel::editor {

// Whether zelmo keeps the arrival: a time that is not 0 and stays above 0
// once the SP's fudge time is added.
bool ArrivalKept(const EditorData& d, int g, int k, int s);

// NumLayers := the larger of 2 and the highest layer of any arrival zelmo
// keeps in the spreads in use (a time set to 0 deletes its arrival).
void RecountKeptLayers(EditorData& d);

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
