// The display cards the layer can emulate.
#include "platform/display_adapter.h"

#include <cstdlib>

namespace zel::pc {
namespace {

// The programs' graphics modes with their BIOS numbers and sizes.
struct ModeFacts {
  int mode, biosMode, width, height, colours;
};
constexpr ModeFacts kModes[] = {
    {12, 0x12, 640, 480, 16}, {11, 0x11, 640, 480, 2}, {9, 0x10, 640, 350, 16},
    {10, 0x0F, 640, 350, 4},  {8, 0x0E, 640, 200, 16}, {3, 0x07, 720, 348, 2},
    {2, 0x06, 640, 200, 2},
};

// A VGA with 256 KB on a colour or a monochrome display.
DisplayAdapter Vga(bool mono) {
  DisplayAdapter a;
  a.colourEquipment = !mono;
  a.displayCombination = mono ? 7 : 8;
  a.egaAnswers = true;
  a.egaMonochrome = mono;
  a.vgaBit = true;
  a.egaMemoryKB = 256;
  a.graphicsModes = mono ? std::vector<int>{11, 10} : std::vector<int>{12, 11, 9, 8, 2};
  a.textMode = mono ? 7 : 3;
  return a;
}

// An EGA with its memory on a colour or a monochrome display.
DisplayAdapter Ega(bool mono, int memoryKB) {
  DisplayAdapter a;
  a.colourEquipment = !mono;
  a.egaAnswers = true;
  a.egaMonochrome = mono;
  a.egaMemoryKB = memoryKB;
  a.graphicsModes = mono ? std::vector<int>{10} : std::vector<int>{9, 8, 2};
  a.textMode = mono ? 7 : 3;
  return a;
}

// A colour graphics adapter: memory at B800h, the 640 x 200 mode.
DisplayAdapter Cga() {
  DisplayAdapter a;
  a.colourMemory = true;
  a.graphicsModes = {2};
  return a;
}

// A monochrome text adapter, or a Hercules card with or without its driver.
DisplayAdapter Monochrome(bool hercules, bool driver) {
  DisplayAdapter a;
  a.colourEquipment = false;
  a.monoMemory = true;
  a.herculesCard = hercules;
  a.herculesDriver = driver;
  if (hercules) a.graphicsModes = {3};
  a.textMode = 7;
  return a;
}

}  // namespace

std::optional<DisplayAdapter> AdapterNamed(std::string_view name) {
  std::optional<DisplayAdapter> a;
  if (name.empty() || name == "vga") a = Vga(false);
  else if (name == "vga-mono") a = Vga(true);
  else if (name == "ega") a = Ega(false, 256);
  else if (name == "ega-64k") a = Ega(false, 64);
  else if (name == "ega-mono") a = Ega(true, 256);
  else if (name == "cga") a = Cga();
  else if (name == "hercules") a = Monochrome(true, true);
  else if (name == "hercules-nodriver") a = Monochrome(true, false);
  else if (name == "mono") a = Monochrome(false, false);
  if (a) a->name = name.empty() ? "vga" : std::string(name);
  return a;
}

std::optional<DisplayAdapter> AdapterFromEnvironment(std::string& error) {
  const char* value = std::getenv("ZEL_DISPLAY");
  std::string name = value ? value : "";
  auto adapter = AdapterNamed(name);
  if (!adapter)
    error = "ZEL_DISPLAY=" + name +
            " is not a display this program knows (vga, vga-mono, ega, ega-64k, ega-mono, "
            "cga, hercules, hercules-nodriver, mono)";
  return adapter;
}

std::optional<GraphicsModeGeometry> GeometryOfMode(int mode) {
  for (const auto& m : kModes)
    if (m.mode == mode) return GraphicsModeGeometry{m.mode, m.width, m.height, m.colours};
  return std::nullopt;
}

int BiosModeOf(const DisplayAdapter& adapter, int mode) {
  for (const auto& m : kModes)
    if (m.mode == mode) return m.biosMode;
  return adapter.textMode;
}

}  // namespace zel::pc
