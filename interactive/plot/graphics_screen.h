// The graphics screen of the T-D plot: the framebuffer of the graphics mode
// the plot switched to, the font and chart toolbox state, and the showing of
// a finished frame (on the PC's screen, and as the PNG snapshots of
// ZEL_SNAPSHOT_DIR). One per process, like the screen of the PC.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/graphics.h"

namespace zel::interactive {

struct GraphicsScreen {
  std::optional<graphics::Framebuffer> frame;  // the last frame drawn (kept after the plot)
  graphics::GraphicsToolbox toolbox;
  std::optional<graphics::SnapshotWriter> snapshots;
  std::string snapshotDir;                      // the folder the writer writes to
  std::string snapshotError;                    // the last snapshot that could not be written
};

GraphicsScreen& TheGraphicsScreen();

// Switches the PC to the graphics mode of `screenMode` (its absolute value;
// -9 draws mode 9 with four colours) and gives a cleared framebuffer of it.
// False, with nothing changed, when the adapter does not offer the mode.
bool OpenGraphicsScreen(int screenMode);
// Shows the frame as it stands: on the PC's screen, and as a snapshot of
// each new picture of the blink's two phases (`cursorShown`: the phase
// with the cursor's box showing).
void ShowGraphicsFrame(bool cursorShown);
// Back to the text screen, repainted whole; the last frame stays readable.
void CloseGraphicsScreen();

}  // namespace zel::interactive
