// Colour values of the adapters' palettes as rgb (shared by the modes table,
// the palette change and the nearest-colour search).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

// The rgb a palette of that kind shows for the colour value; nullopt when
// the value is out of its range or the kind takes no values.
std::optional<uint32_t> PaletteValueRgb(PaletteKind kind, long value);
// The rgb of PC text colour 0..15.
uint32_t PcColourRgb(int colour);

}  // namespace zel::graphics
