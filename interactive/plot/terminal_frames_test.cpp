// The plot's frames as the terminal gets them from the PC's presenters: the
// whole frame once, then only what the cursor changed; and a plot without
// its font.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/td_plot.h"
#include "interactive/plot/test_plot_survey.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

using pc::keys::Esc;

pc::Key Char(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

// A terminal's presenter of a graphics frame: `whole` for the first frame
// after the text screen; what it sends, as a count of cells or of bytes.
using Send = std::function<std::size_t(const graphics::Framebuffer&, bool whole)>;

Send CellTerminal(int columns, int rows) {
  auto cells = std::make_shared<graphics::CellPresenter>();
  return [=](const graphics::Framebuffer& fb, bool whole) {
    if (whole) cells->Forget();
    return cells->Present(fb, columns, rows).size();
  };
}

Send SixelTerminal(int cellWidth, int cellHeight) {
  auto sixel = std::make_shared<graphics::SixelPresenter>();
  return [=](const graphics::Framebuffer& fb, bool whole) {
    if (whole) sixel->Forget();
    std::string bytes;
    sixel->Present(fb, bytes, {80, 25, 80 * cellWidth, 25 * cellHeight});
    return bytes.size();
  };
}

// What each frame the plot shows sends while the keys of `type` are read
// (frames that send nothing left out).
std::vector<std::size_t> PlotSends(const Send& send,
                                   const std::function<void(pc::MemoryMachine&)>& type) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  std::vector<std::size_t> sent;
  pc->onGraphicsFrame = [&](const graphics::Framebuffer& fb, bool whole) {
    if (const std::size_t n = send(fb, whole)) sent.push_back(n);
  };
  type(*pc);
  ShowTdPlot(d);
  return sent;
}

TEST(TerminalFrames, CellsSendTheWholeFrameOnceThenOnlyTheCursorCells) {
  const std::vector<std::size_t> sent = PlotSends(CellTerminal(80, 25), [](pc::MemoryMachine& pc) {
    pc.TypeAfter(400, Char('3'));
    pc.TypeAfter(400, Esc);
  });
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(sent[0], 80u * 25u);
  // The cursor box (9 x 10 pixels) lies within two cells by two.
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_LE(sent[i], 4u) << "frame " << i;
}

TEST(TerminalFrames, SixelSendsTheWholeFrameOnceThenTheCursorBand) {
  const std::vector<std::size_t> sent = PlotSends(SixelTerminal(10, 20), [](pc::MemoryMachine& pc) {
    pc.TypeAfter(400, Char('3'));
    pc.TypeAfter(400, Esc);
  });
  ASSERT_GE(sent.size(), 4u);
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_LT(sent[i] * 10, sent[0]) << "frame " << i;
}

// The characters of a row of cells, braille and blanks as ".".
std::string TextOfRow(const std::vector<graphics::BrailleCell>& cells, int columns, int row) {
  std::string text;
  for (int c = 0; c < columns; ++c) {
    const char32_t u = cells[static_cast<std::size_t>(row) * columns + c].codePoint;
    text += u > U' ' && u < 0x7F ? static_cast<char>(u) : '.';
  }
  return text;
}

TEST(TerminalFrames, AtEightyByTwentyFiveTheTextsAreCharactersAndTheCursorACell) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  std::vector<graphics::Framebuffer> frames;
  pc->onGraphicsFrame = [&](const graphics::Framebuffer& fb, bool) { frames.push_back(fb); };
  pc->TypeAfter(300, Esc);
  ShowTdPlot(d);
  ASSERT_GE(frames.size(), 3u);
  const graphics::Framebuffer& plot = frames[0];
  const std::vector<graphics::BrailleCell> cells = graphics::FrameCells(plot, 80, 25);
  std::string screen;
  for (int row = 0; row < 25; ++row) screen += TextOfRow(cells, 80, row) + "\n";
  // The help line on the top row, word for word; the title, the unit, the SP symbols.
  EXPECT_NE(TextOfRow(cells, 80, 0).find("Use.arrow.keys.to.select.point,.type.in.Layer.Number;.Press.Esc.when.finished."),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("SPREAD.A"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ft"), std::string::npos) << screen;
  for (const char* symbol : {"1", "2", "3"}) EXPECT_NE(screen.find(symbol), std::string::npos) << symbol;

  // The cursor starts on geophone 1 of SP 1 (4.5 ms, a right-line digit in
  // yellow): its phase shows one cell in reverse, "1" on yellow, and the
  // next phase the same cell as a yellow "1" on the background.
  const std::vector<graphics::BrailleCell> blink = graphics::FrameCells(frames[1], 80, 25);
  const uint32_t yellow = plot.palette[14], back = plot.palette[0];
  std::vector<std::size_t> reversed;
  for (std::size_t i = 0; i < blink.size(); ++i)
    if (blink[i].bg == yellow) reversed.push_back(i);
  ASSERT_EQ(reversed.size(), 1u) << screen;
  // That cell by hand, mode 12 (640 x 480 on 8 x 19.2 pixels a cell): pad
  // 125/15, x from -18.33 at 4.518 pixels a foot; t from -4.375 ms at 10.97
  // pixels a ms. The box's corner at geophone 1 less a third of a cell,
  // 4.5 ms plus a third: pixel 79, 376; its middle, 83, 380, lies in
  // column 10, row 19 (from 0).
  EXPECT_EQ(reversed[0], 19u * 80 + 10) << screen;
  EXPECT_EQ(blink[reversed[0]], (graphics::BrailleCell{U'1', back, yellow}));
  EXPECT_EQ(graphics::FrameCells(frames[2], 80, 25)[reversed[0]], (graphics::BrailleCell{U'1', yellow, back}));
  EXPECT_EQ(cells[reversed[0]], (graphics::BrailleCell{U'1', yellow, back}));
}

TEST(TerminalFrames, APlotWithoutItsFontRunsAndSaysSo) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  d.shared.screen.FontDirectory = pc->DriveCRoot() + "/no-such-folder";
  pc->Type(Char('2'));
  pc->Type(Esc);
  ShowTdPlot(d);
  EXPECT_EQ(d.spreads.LayerNo(1, 1, 1), 2);
  // Nothing but the message reaches the rows above the frame's numbers.
  const graphics::Framebuffer& fb = *TheGraphicsScreen().frame;
  int lit = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < fb.width; ++x) lit += graphics::PixelAt(fb, x, y) != 0;
  EXPECT_GT(lit, 0);
  // In cells it reads as text on the top row.
  EXPECT_EQ(TextOfRow(graphics::FrameCells(fb, 80, 25), 80, 0).substr(0, 23), "NO.FONT.FILE.EGA80.FON.");
}

// The time from a digit key to its frame's bytes, for a full plot of five
// spreads of 7 SPs and 50 geophones (run by hand: --gtest_also_run_disabled_tests).
TEST(TerminalFrames, DISABLED_DigitToFrameTime) {
  for (auto kind : {graphics::PresenterKind::Cells, graphics::PresenterKind::Sixel}) {
    pc::MemoryMachineScope pc;
    EditorData d = test::PlotSurvey();
    d.problem.NumSpreads = 5;
    for (int s = 1; s <= 5; ++s) {
      d.spreads.SpreadSymbol(s) = std::string(1, static_cast<char>('A' + s - 1));
      d.spreads.NumSps(s) = 7;
      d.spreads.NumGeos(s) = 50;
      for (int k = 1; k <= 7; ++k) {
        d.spreads.SpSymbol(k, s) = std::string(1, static_cast<char>('0' + k));
        d.spreads.SpXLoc(k, s) = static_cast<real>(-10 + 85 * (k - 1));
        for (int g = 1; g <= 50; ++g) {
          d.spreads.GeoXLoc(g, s) = static_cast<real>(10 * (g - 1));
          d.spreads.ArrivalTime(g, k, s) = test::SurveyTime(d.spreads.GeoXLoc(g, s), d.spreads.SpXLoc(k, s));
          d.spreads.LayerNo(g, k, s) = 1;
        }
      }
      for (int g = 1; g <= 50; ++g) d.display.GeoLines(kGeoLimit * s + g) = std::string(80, ' ');
    }
    std::size_t bytes = 0;
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> shown;
    const Send send = kind == graphics::PresenterKind::Cells ? CellTerminal(160, 50) : SixelTerminal(8, 16);
    pc->onGraphicsFrame = [&](const graphics::Framebuffer& fb, bool whole) {
      bytes += send(fb, whole);
      shown.push_back(Clock::now());
    };
    constexpr int kDigits = 200;
    for (int i = 0; i < kDigits; ++i) {
      pc->Type(Char(static_cast<char>('1' + i % 5)));
      if (i % 2) pc->Type(pc::keys::Right);
    }
    for (int s = 1; s <= 5; ++s) pc->Type(Esc);
    ShowTdPlot(d);
    // Frames 1 .. 2 x kDigits of spread A follow its first frame: two a digit.
    const double ms = std::chrono::duration<double, std::milli>(shown[2 * kDigits] - shown[0]).count();
    std::printf("%s: %.3f ms from a key to its frame (%zu cells or bytes in all)\n",
                kind == graphics::PresenterKind::Cells ? "cells" : "sixel", ms / kDigits, bytes);
  }
}

}  // namespace
}  // namespace zel::interactive
