// The plot's graphics screen: mode switch, framebuffer and frame showing.
#include "interactive/plot/graphics_screen.h"

#include <cstdlib>

#include "platform/machine.h"

namespace zel::interactive {

GraphicsScreen& TheGraphicsScreen() {
  static GraphicsScreen screen;
  return screen;
}

bool OpenGraphicsScreen(int screenMode) {
  const int mode = std::abs(screenMode);
  std::optional<graphics::Framebuffer> fb = graphics::MakeFramebuffer(screenMode);
  if (!fb || !pc::Current().SetGraphicsMode(mode)) return false;
  GraphicsScreen& g = TheGraphicsScreen();
  g.frame = std::move(fb);
  g.toolbox = {};  // the plot registers and loads its font anew
  const std::string dir = pc::Current().Environment("ZEL_SNAPSHOT_DIR").value_or("");
  if (!g.snapshots || g.snapshotDir != dir) {
    g.snapshots.emplace(dir);
    g.snapshotDir = dir;
  }
  return true;
}

void ShowGraphicsFrame(bool cursorShown) {
  GraphicsScreen& g = TheGraphicsScreen();
  if (!g.frame) return;
  pc::Current().PresentGraphics(*g.frame);
  if (g.snapshots && g.snapshots->Active()) {
    std::string error;
    if (!g.snapshots->Write(*g.frame, error, cursorShown)) g.snapshotError = error;
  }
}

void CloseGraphicsScreen() { pc::Current().SetTextMode(); }

}  // namespace zel::interactive
