// The help page of the shotpoint screen.
#pragma once

#include <vector>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

inline constexpr int kShotpointFields = 8;

// The help page with the paragraph of `field` (1..8) in the prompt colour;
// returns after a key.
void ShowShotpointHelp(EditorData& d, int field);

}  // namespace zel::editor
