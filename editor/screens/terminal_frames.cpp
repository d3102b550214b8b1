// Plot frames written to the terminal: cell positions, colours and braille
// characters, or sixel bytes, straight after the text screen's own output.
#include "editor/screens/terminal_frames.h"

#include <memory>

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/memory_machine.h"

namespace zel::editor {

namespace {

constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kAttributesOff[] = "\x1b[0m";

// write may take only part of the bytes, so the loop goes on from where it stopped. On an error or
// a zero count the rest is dropped and the caller is not told.
void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// SGR of a PC colour as foreground or background (bright ones 90-97 / 100-107).
std::string Sgr(int pc, bool background) {
  // The PC has blue in bit 0 and red in bit 2, ANSI the other way round, so 1 becomes 4 and 4
  // becomes 1. Bit 3 means bright: PC colour 12 gives 91 as foreground and 101 as background.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order to ANSI order
  const int base = (pc & 8) ? (background ? 100 : 90) : (background ? 40 : 30);
  return std::to_string(base + kAnsi[pc & 7]);
}

void PresentCells(graphics::CellPresenter& cells, const graphics::Framebuffer& fb,
                  const TerminalSize& t, const ByteSink& sink) {
  const std::vector<graphics::ChangedCell> changed = cells.Present(fb, t.columns, t.rows);
  // Without a changed cell nothing is sent, not even the cursor hiding.
  if (changed.empty()) return;
  std::string out = kHideCursor;
  // No cell has these values, so the first one always gets a position.
  int lastRow = -1, nextColumn = -1;
  for (const graphics::ChangedCell& c : changed) {
    // Writing a character moves the terminal's cursor one column on, so a position is sent only
    // where a run of neighbouring cells breaks. Terminal positions count from 1, the cells from 0.
    if (c.row != lastRow || c.column != nextColumn)
      out += "\x1b[" + std::to_string(c.row + 1) + ";" + std::to_string(c.column + 1) + "H";
    out += "\x1b[" + Sgr(graphics::NearestPcColour(c.cell.fg), false) + ";" +
           Sgr(graphics::NearestPcColour(c.cell.bg), true) + "m";
    pc::AppendUtf8(out, c.cell.codePoint);
    lastRow = c.row;
    nextColumn = c.column + 1;
  }
  // Keeps the last cell's colours from running into text written later.
  out += kAttributesOff;
  sink(out);
}

}  // namespace

TerminalSize SizeOfTerminal() {
  TerminalSize t;
  winsize w{};
  // If the call fails or reports no cells, the defaults of 80 by 25 and cell size 0 stand.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) {
    t.columns = w.ws_col;
    t.rows = w.ws_row;
    if (w.ws_xpixel > 0 && w.ws_ypixel > 0) {
      // Whole pixels, rounded down: 800 pixels over 80 columns give 10.
      t.cellWidth = w.ws_xpixel / w.ws_col;
      t.cellHeight = w.ws_ypixel / w.ws_row;
    }
  }
  return t;
}

FramePresenter TerminalFramePresenter(graphics::PresenterKind kind, ByteSink sink,
                                      std::function<TerminalSize()> size) {
  if (kind == graphics::PresenterKind::Sixel) {
    // Held by shared_ptr so that copies of the returned function share one record of what was
    // sent.
    auto sixel = std::make_shared<graphics::SixelPresenter>();
    // After the first frame only the changed part is sent, from its cell.
    return [sixel, sink, size](const graphics::Framebuffer& fb, bool whole) {
      // Must come before Present, which otherwise sends only what differs from the frame before.
      if (whole) sixel->Forget();
      // Asked anew for each frame, so a resized terminal is taken into account.
      const TerminalSize t = size();
      std::string out = kHideCursor;
      // Present adds the image to out and tells whether there is anything to send; if not, the
      // cursor code is dropped as well.
      if (sixel->Present(fb, out, t.cellWidth, t.cellHeight)) sink(out);
    };
  }
  auto cells = std::make_shared<graphics::CellPresenter>();
  return [cells, sink, size](const graphics::Framebuffer& fb, bool whole) {
    if (whole) cells->Forget();
    PresentCells(*cells, fb, size(), sink);
  };
}

void UseTerminalForFramesIfNeeded() {
  GraphicsScreen& g = TheGraphicsScreen();
  // A presenter already installed stays, and Current is used only once a machine is known to
  // exist.
  if (g.presenter || !pc::HasCurrent()) return;
  if (dynamic_cast<pc::MemoryMachine*>(&pc::Current()) || !isatty(STDOUT_FILENO)) return;
  const std::optional<std::string> choice = pc::Current().Environment("ZEL_GRAPHICS");
  std::string error;
  const std::optional<graphics::PresenterKind> kind =
      graphics::ChoosePresenter(choice ? choice->c_str() : nullptr, false, error);
  // An unknown ZEL_GRAPHICS value: the cells, which every terminal shows.
  g.presenter = TerminalFramePresenter(kind.value_or(graphics::PresenterKind::Cells), WriteAll,
                                       SizeOfTerminal);
}

}  // namespace zel::editor
