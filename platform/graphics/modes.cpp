// The graphics modes the display adapters offer and the colour values their
// palettes take.
#include "platform/graphics/graphics.h"

#include "platform/graphics/palette_values.h"

namespace zel::graphics {

namespace {

// Lists the graphics modes and turns palette colour values into rgb, held as 0xRRGGBB.
// FindGraphicsMode searches the table that GraphicsModes builds, and the palette kind in a mode's
// row selects the rule PaletteValueRgb applies. The PC colours serve both as mode colours and as
// the lookup for CGA values.
constexpr std::array<uint32_t, 16> kPcColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Entries not listed are zero, that is black; the same holds for the two four-colour tables below.
constexpr std::array<uint32_t, 16> kBlackAndWhite = {0x000000, 0xFFFFFF};
// An EGA with 64 KB shows four attributes: black, cyan, magenta, white.
constexpr std::array<uint32_t, 16> kEgaFourColours = {0x000000, 0x00AAAA, 0xAA00AA, 0xFFFFFF};
// EGA monochrome: off, normal, normal, bright.
constexpr std::array<uint32_t, 16> kMonochrome = {0x000000, 0xAAAAAA, 0xAAAAAA, 0xFFFFFF};

}  // namespace

// Built on the first call and constant afterwards, so pointers from FindGraphicsMode stay good
// until the program ends.
const std::vector<GraphicsMode>& GraphicsModes() {
  static const std::vector<GraphicsMode> modes = {
      {12, "VGA", 640, 480, 16, PaletteKind::Vga, kPcColours},
      {11, "VGA", 640, 480, 2, PaletteKind::Vga, kBlackAndWhite},
      {9, "EGA", 640, 350, 16, PaletteKind::Ega, kPcColours},
      {-9, "EGA", 640, 350, 4, PaletteKind::Ega, kEgaFourColours},
      {10, "EGA", 640, 350, 4, PaletteKind::Monochrome, kMonochrome},
      {8, "EGA", 640, 200, 16, PaletteKind::Cga, kPcColours},
      {3, "Hercules", 720, 348, 2, PaletteKind::Fixed, kBlackAndWhite},
      {2, "CGA", 640, 200, 2, PaletteKind::Fixed, kBlackAndWhite},
  };
  return modes;
}

const GraphicsMode* FindGraphicsMode(int number) {
  for (const GraphicsMode& m : GraphicsModes())
    if (m.number == number) return &m;
  return nullptr;
}

// The mask keeps the index in the table: 16 wraps to 0.
uint32_t PcColourRgb(int colour) { return kPcColours[colour & 15]; }

std::optional<uint32_t> PaletteValueRgb(PaletteKind kind, long value) {
  switch (kind) {
    case PaletteKind::Vga: {
      if (value < 0 || value > 0x3F3F3F) return std::nullopt;
      const long r = value & 0xFF, g = (value >> 8) & 0xFF, b = (value >> 16) & 0xFF;
      // The range test above still lets 0x40 through, whose red is 64, so each component is
      // checked too.
      if (r > 63 || g > 63 || b > 63) return std::nullopt;
      // Adding 31 rounds to nearest: 0x330000 has blue 51, and (51 * 255 + 31) / 63 gives 206, so
      // the rgb is 0x0000CE.
      auto eight = [](long six) { return static_cast<uint32_t>((six * 255 + 31) / 63); };
      return eight(r) << 16 | eight(g) << 8 | eight(b);
    }
    case PaletteKind::Ega: {
      if (value < 0 || value > 63) return std::nullopt;
      // Each component has a strong bit worth 0xAA and a weak one worth 0x55. Value 20 sets bits 2
      // and 4: red 0xAA, green 0x55, giving 0xAA5500.
      auto level = [value](int primary, int secondary) {
        return static_cast<uint32_t>((value >> primary & 1) * 0xAA + (value >> secondary & 1) * 0x55);
      };
      return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
    }
    case PaletteKind::Cga:
      if (value < 0 || value > 15) return std::nullopt;
      return kPcColours[value];
    case PaletteKind::Monochrome: {
      // 0 off, 3 normal, 5 bright; the others blink between two of these
      // and show, in a still frame, at the brighter of the two.
      static constexpr std::array<uint32_t, 9> shown = {0x000000, 0xAAAAAA, 0xFFFFFF,
                                                        0xAAAAAA, 0xAAAAAA, 0xFFFFFF,
                                                        0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
      if (value < 0 || value > 8) return std::nullopt;
      return shown[value];
    }
    case PaletteKind::Fixed:
      break;
  }
  return std::nullopt;
}

}  // namespace zel::graphics
