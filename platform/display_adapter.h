// The display adapter the layer emulates, chosen by ZEL_DISPLAY: the facts
// the BIOS and the adapter's memory would answer, and the graphics modes the
// card offers. Graphics modes carry the programs' own numbers (12 VGA 640 x
// 480 16 colours, 11 VGA 640 x 480 2 colours, 9 EGA 640 x 350 16 colours,
// 10 EGA monochrome 640 x 350, 8 EGA 640 x 200 16 colours, 3 Hercules 720 x
// 348, 2 CGA 640 x 200 2 colours); 0 is the text mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::pc {

struct DisplayAdapter {
  std::string name;             // the ZEL_DISPLAY value that chose it
  bool colourEquipment = true;  // BIOS equipment word: colour (else 80-column mono)
  int displayCombination = 0;   // video function 1A00h active display: 0 unsupported, 7 VGA mono, 8 VGA colour
  bool egaAnswers = false;      // video function 12h BL=10h answers (EGA or VGA)
  bool egaMonochrome = false;   // ... and reports a monochrome display
  bool vgaBit = false;          // the VGA bit of that answer
  int egaMemoryKB = 0;          // 64, 128, 192 or 256 when egaAnswers
  bool monoMemory = false;      // video memory answers at B000h
  bool colourMemory = false;    // video memory answers at B800h
  bool herculesCard = false;    // retrace bit of port 3BAh moves, memory at B000:7FFEh
  bool herculesDriver = false;  // the Hercules graphics driver answers AX = EF00h
  std::vector<int> graphicsModes;
  int textMode = 3;             // BIOS text mode: 3 colour, 7 monochrome
};

struct GraphicsModeGeometry {
  int mode = 0;
  int width = 0, height = 0;  // pixels
  int colours = 0;
};

// The adapter named by a ZEL_DISPLAY value: vga (also the empty value),
// vga-mono, ega, ega-64k, ega-mono, cga, hercules, hercules-nodriver, mono.
// An unknown name gives nothing.
std::optional<DisplayAdapter> AdapterNamed(std::string_view name);

// The adapter ZEL_DISPLAY chooses (unset: vga), or in `error` the one-line
// message for an unknown value.
std::optional<DisplayAdapter> AdapterFromEnvironment(std::string& error);

// Pixel size and colours of a graphics mode; nothing for the text mode or an
// unknown number.
std::optional<GraphicsModeGeometry> GeometryOfMode(int mode);

// The BIOS video mode number (function 0Fh) of one of the programs' graphics
// modes on this adapter, or of the text mode for mode 0.
int BiosModeOf(const DisplayAdapter& adapter, int mode);

}  // namespace zel::pc
