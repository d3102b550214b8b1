// The plot's frames as terminal bytes: the whole frame once, then only what
// the cursor changed; and a plot without its font.
#include "editor/screens/terminal_frames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <vector>

#include "editor/screens/td_plot.h"
#include "editor/screens/test_plot_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using pc::keys::Esc;

pc::Key Char(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

// The bytes of every frame shown while the keys of `type` are read.
std::vector<std::string> PlotBytes(graphics::PresenterKind kind, const TerminalSize& size,
                                   const std::function<void(pc::MemoryMachine&)>& type) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  std::vector<std::string> sent;
  SetFramePresenter(TerminalFramePresenter(
      kind, [&](const std::string& bytes) { sent.push_back(bytes); }, [size] { return size; }));
  type(*pc);
  ShowTdPlot(d);
  SetFramePresenter(nullptr);
  return sent;
}

int CellsIn(const std::string& bytes) {
  static const std::regex colours("\x1b\\[[0-9]+;[0-9]+m");
  return static_cast<int>(std::distance(
      std::sregex_iterator(bytes.begin(), bytes.end(), colours), std::sregex_iterator()));
}

TEST(TerminalFrames, CellsSendTheWholeFrameOnceThenOnlyTheCursorCells) {
  const std::vector<std::string> sent =
      PlotBytes(graphics::PresenterKind::Cells, {80, 25, 0, 0}, [](pc::MemoryMachine& pc) {
        pc.TypeAfter(400, Char('3'));
        pc.TypeAfter(400, Esc);
      });
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(CellsIn(sent[0]), 80 * 25);
  // The cursor box (9 x 10 pixels) lies within two cells by two.
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_LE(CellsIn(sent[i]), 4) << "frame " << i;
}

TEST(TerminalFrames, SixelSendsTheWholeFrameOnceThenTheCursorBand) {
  const std::vector<std::string> sent =
      PlotBytes(graphics::PresenterKind::Sixel, {80, 25, 10, 20}, [](pc::MemoryMachine& pc) {
        pc.TypeAfter(400, Char('3'));
        pc.TypeAfter(400, Esc);
      });
  ASSERT_GE(sent.size(), 4u);
  for (std::size_t i = 1; i < sent.size(); ++i)
    EXPECT_LT(sent[i].size() * 10, sent[0].size()) << "frame " << i;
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
    SetFramePresenter(TerminalFramePresenter(
        kind, [&](const std::string& b) { bytes += b.size(); }, [] { return TerminalSize{160, 50, 8, 16}; }));
    auto counting = TheGraphicsScreen().presenter;
    SetFramePresenter([&](const graphics::Framebuffer& fb, bool whole) {
      counting(fb, whole);
      shown.push_back(Clock::now());
    });
    constexpr int kDigits = 200;
    for (int i = 0; i < kDigits; ++i) {
      pc->Type(Char(static_cast<char>('1' + i % 5)));
      if (i % 2) pc->Type(pc::keys::Right);
    }
    for (int s = 1; s <= 5; ++s) pc->Type(Esc);
    ShowTdPlot(d);
    SetFramePresenter(nullptr);
    // Frames 1 .. 2 x kDigits of spread A follow its first frame: two a digit.
    const double ms = std::chrono::duration<double, std::milli>(shown[2 * kDigits] - shown[0]).count();
    std::printf("%s: %.3f ms from a key to its frame (%zu bytes in all)\n",
                kind == graphics::PresenterKind::Cells ? "cells" : "sixel", ms / kDigits, bytes);
  }
}

}  // namespace
}  // namespace zel::editor
