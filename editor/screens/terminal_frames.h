// Plot frames on the terminal the program runs in: braille cells in the PC
// colours (only the cells that changed) or sixel images (only the part that
// changed), as ZEL_GRAPHICS chooses; cells by default.
#pragma once

#include <functional>
#include <string>

#include "editor/screens/graphics_screen.h"

namespace zel::editor {

// The terminal's size in cells, and a cell's size in pixels (0 when the
// terminal does not say).
struct TerminalSize {
  int columns = 80, rows = 25, cellWidth = 0, cellHeight = 0;
};
TerminalSize SizeOfTerminal();  // of standard output

using ByteSink = std::function<void(const std::string& bytes)>;

// A presenter of the given kind that hands its terminal bytes to `sink`,
// laid out for the terminal `size` reports.
FramePresenter TerminalFramePresenter(graphics::PresenterKind kind, ByteSink sink,
                                      std::function<TerminalSize()> size);

// Installs the presenter for standard output when the program runs in a real
// terminal and none is installed yet (the in-memory PC of the tests has none).
// ZEL_GRAPHICS=sixel asks for sixel images; the terminal's own answer about
// sixel needs its input, which the key reader owns, so cells are the default.
void UseTerminalForFramesIfNeeded();

}  // namespace zel::editor
