// The plot's cursor: the blinking box over one arrival's digit, the digit
// keys that set its layer, and the movement keys.
#include <cstdlib>
#include <optional>

#include "interactive/helpers.h"
#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/plot_cursor.h"
#include "interactive/plot/td_plot_spread.h"
#include "platform/machine.h"

namespace zel::interactive {

namespace {

constexpr int kColourErase = 1, kColourLeft = 3, kColourRight = 7;
// Each blink phase lasts two ticks of the PC clock (18.2 a second).
constexpr int kBlinkPhaseMs = 110;

// The colour of the digit under the cursor: of the right line when the
// geophone lies right of the SP (or at it, for the leftmost plotted SP).
int DigitColour(const SurveyData& d, const PlottedSpread& p, CursorPoint c) {
  const real gx = p.times.geoX[c.g], sx = p.times.spX[c.s];
  const bool right = gx > sx || (gx == sx && c.s == p.frame.leftPlotSp);
  return PlotColour(d, right ? kColourRight : kColourLeft);
}

// The cursor's box over the digit's cell, in pixels.
graphics::PixelBox CursorBox(const SurveyData& d, const PlottedSpread& p, CursorPoint c) {
  const real at = p.times.time[c.g][c.s] + p.times.fudge[c.s];
  const int px = p.xf.PixelX(p.times.geoX[c.g] - p.xf.cw / 3);
  const int py = p.xf.PixelY(at + p.xf.ch / 3);
  const int mode = std::abs(d.shared.install.ScreenMode);
  const PlotScreen screen = PlotScreenOf(d);
  const int cellWidth = static_cast<int>(screen.cellWidth);
  const int digitHeight = static_cast<int>(screen.digitHeight);
  const int left = px - 1, top = (mode == 2 || mode == 8) ? py - 1 : py;
  return {left, top, left + cellWidth, top + digitHeight};
}

// The cursor box filled with the erase colour.
void EraseCursorCell(const SurveyData& d, const PlottedSpread& p, CursorPoint c) {
  const graphics::PixelBox box = CursorBox(d, p, c);
  graphics::FillBox(*TheGraphicsScreen().frame, box.left, box.top, box.right, box.bottom,
                    PlotColour(d, kColourErase));
}

void ShowDigit(SurveyData& d, const PlottedSpread& p, CursorPoint c) {
  DrawArrivalDigit(d, p, c.g, c.s, DigitColour(d, p, c));
}

// One blink until a key comes: the blank box, then the digit, each for one
// phase; a key typed in either phase is taken, with the digit back in place.
// The frame marks the box while it shows, for a terminal that draws the
// cursor as a cell of its own.
pc::Key BlinkUntilKey(SurveyData& d, const PlottedSpread& p, CursorPoint c) {
  pc::Machine& pc = pc::Current();
  graphics::Framebuffer& frame = *TheGraphicsScreen().frame;
  for (;;) {
    EraseCursorCell(d, p, c);
    frame.cursor = CursorBox(d, p, c);
    ShowGraphicsFrame(true);
    std::optional<pc::Key> key = pc.ReadKeyWithin(kBlinkPhaseMs);
    ShowDigit(d, p, c);
    frame.cursor.reset();
    ShowGraphicsFrame(false);
    if (!key) key = pc.ReadKeyWithin(kBlinkPhaseMs);
    if (key) return *key;
  }
}

std::optional<CursorMove> MoveOfKey(const pc::Key& k) {
  if (k.ch != 0) return std::nullopt;
  switch (k.scan) {
    case pc::scan::kUp: return CursorMove::Up;
    case pc::scan::kDown: return CursorMove::Down;
    case pc::scan::kPgUp: return CursorMove::PgUp;
    case pc::scan::kPgDn: return CursorMove::PgDn;
    case pc::scan::kRight: return CursorMove::Right;
    case pc::scan::kLeft: return CursorMove::Left;
    case pc::scan::kEnd: return CursorMove::End;
    case pc::scan::kHome: return CursorMove::Home;
    default: return std::nullopt;
  }
}

// The layer digit typed over the cursor: into LayerNo and the geophone's
// display line (lengthened with blanks when it is too short to hold it).
// The new digit is drawn at once, so the next blink shows it.
void AssignLayer(SurveyData& d, const PlottedSpread& p, CursorPoint c, int layer) {
  EraseCursorCell(d, p, c);
  d.spreads.LayerNo(c.g, c.s, p.s) = static_cast<int16>(layer);
  ShowDigit(d, p, c);
  std::string& line = d.display.GeoLines(kGeoLimit * p.s + c.g);
  const std::size_t column = 8 * c.s + 24;
  if (line.size() < column) line.resize(column, ' ');
  line[column - 1] = static_cast<char>('0' + layer);
}

}  // namespace

void RunPlotCursor(SurveyData& d, PlottedSpread& p) {
  CursorPoint c = StartPoint(p.times, p.order, p.frame.leftPlotSp);
  ShowGraphicsFrame(false);
  for (;;) {
    const pc::Key key = c.g != 0 ? BlinkUntilKey(d, p, c) : pc::Current().ReadKey();
    if (key.ch == 27) return;
    if (key.ch >= '0' && key.ch <= '5' && c.g != 0) {
      AssignLayer(d, p, c, key.ch - '0');
    } else if (const std::optional<CursorMove> move = MoveOfKey(key); move && c.g != 0) {
      c = MoveCursor(p.times, p.order, c, *move);
    } else if (!MoveOfKey(key)) {
      Peep(d.shared);
    }
  }
}

}  // namespace zel::interactive
