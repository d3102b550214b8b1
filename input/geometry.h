// The spread's geometry: geophone count, common spacing and elevation, the
// fill of every geophone and SP slot, the change menu with its three
// per-geophone editors, then the shotpoint ruler and the exact SP data.
#pragma once

#include "input/input_data.h"

namespace zel::input {

// status out kBackToImport when the user steps back from the count or
// rejects the parameters; unchanged once the SPs are placed.
void EnterSpreadGeometry(InputData& d, StepStatus& status);

// Phase 2: common spacing and elevation into every geophone, gap and SP;
// the gaps of imported geophone locations keep their own spacings while the
// spacing the import offered is kept. True when some kept gap differs from
// the common spacing (an irregular imported spread).
bool FillSpread(InputData& d, real spacing, real elevation);

// Which per-geophone editor: elevations, spacings (of the gaps) or Y-offsets.
enum class GeoEditorKind { Elevation, Spacing, YOffset };
void EditGeophoneValues(InputData& d, GeoEditorKind kind);

// The text with which a geophone value is edited in place: the number text
// without its leading blank.
std::string BareText(real value);

}  // namespace zel::input
