// The plot's pixels in two graphics modes, against values worked out here
// from the plot's own rules for the test survey (not taken from a run):
// frame corners, tick marks, the ends of the first arrival line and the
// cursor box, read from the framebuffer and from the PNG snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/td_plot.h"
#include "interactive/plot/test_plot_survey.h"
#include "platform/graphics/graphics.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

// The test survey by hand: geophones 0..110, margin FIX(110 / 24 + .5) = 5,
// so the frame runs from the off-end SP at -10 to 110 + 5 = 115 (SP 3 at 110
// is inside); span 125. The largest time is SP 1 at geophone 12, 2 + 0.25 x
// 120 = 32 ms, so the time scale tops at 35 ms with steps of 5 (minor .5);
// the distance step of 125 is 20 (minor 2).
constexpr real kFrameXMin = -10, kFrameXMax = 115, kMaxSpan = 125, kTimeTop = 35;
constexpr real kTimeTick = kTimeTop / 80, kDistTick = kMaxSpan / 120;

// Plot units to pixels as the plot's text routine converts them.
struct Pixels {
  real x0, xs, t0, ts, bottom, cw, ch;
  explicit Pixels(const test::PlotMode& m) {
    const real pad = kMaxSpan / 15 + (kMaxSpan - (kFrameXMax - kFrameXMin)) / 2;
    x0 = kFrameXMin - pad;
    xs = (m.geometry[0] + 1) / (kFrameXMax + pad - x0);
    t0 = -kTimeTop / 8;
    ts = (m.geometry[1] + 1) / (9 * kTimeTop / 8 - t0);
    bottom = m.geometry[1];
    cw = m.geometry[2] / xs;
    ch = m.geometry[3] / ts;
  }
  int X(real x) const { return static_cast<int>(std::trunc((x - x0) * xs)); }
  int Y(real t) const { return static_cast<int>(std::trunc(bottom - (t - t0) * ts)); }
};

struct ModeCase {
  test::PlotMode mode;
  int monitorType;
  int cursorColour;     // PlotColors(1), made visible for the test
  uint32_t backRgb;     // the background after the plot's palette change
  uint32_t frameRgb;    // colour 6 of PlotColors
  uint32_t rightRgb;    // colour 7
};

int AttributeOf(const graphics::Framebuffer& fb, int colour) {
  return fb.colours == 2 ? (colour != 0 ? 1 : 0) : colour % fb.colours;
}

TEST(TdPlotFrame, PixelsWhereThePlotRulesPutThem) {
  // Background, frame colour and right-line colour after the plot's palette
  // change, worked out from the colour values it sets:
  //  12: attribute 0 VGA 330000h = blue 51 of 63 = CEh; 15 white, 14 yellow.
  //  12 all-bright: 0 black, colour 15 white.
  //  11: 0 as in 12; 1 VGA 363636h = 54 of 63 each = DBh.
  //  9: 0 EGA 1 = blue two thirds (AAh); 15 and 14 unchanged.
  //  -9: 0 EGA 1 (AAh blue); 1 EGA 62 = R G r g b: FFh red, FFh green, 55h blue.
  //  10: 0 off; 3 monochrome 8 = bright (blinking, shown at its bright level).
  //  8: 0 CGA 1 = blue AAh; 15 and 14 unchanged.
  //  3, 2: no palette; lit pixels white.
  const std::vector<ModeCase> cases = {
      {test::kMode12, 0, 9, 0x0000CE, 0xFFFFFF, 0xFFFF55},
      {test::kMode12Bright, -1, 9, 0x000000, 0xFFFFFF, 0xFFFFFF},
      {test::kMode11, 0, 1, 0x0000CE, 0xDBDBDB, 0xDBDBDB},
      {test::kMode9, 0, 9, 0x0000AA, 0xFFFFFF, 0xFFFF55},
      {test::kModeMinus9, 0, 3, 0x0000AA, 0xFFFF55, 0xFFFF55},
      {test::kMode10, 0, 1, 0x000000, 0xFFFFFF, 0xFFFFFF},
      {test::kMode8, 0, 9, 0x0000AA, 0xFFFFFF, 0xFFFF55},
      {test::kMode3, 0, 1, 0x000000, 0xFFFFFF, 0xFFFFFF},
      {test::kMode2, 0, 1, 0x000000, 0xFFFFFF, 0xFFFFFF},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode.screenMode) + ", monitor " +
                 std::to_string(c.monitorType));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
        ("zel_plot_frames_" + std::to_string(getpid()) + "_" + std::to_string(c.mode.screenMode) +
         "_" + std::to_string(c.monitorType));
    std::filesystem::remove_all(dir);
    pc::MemoryMachineScope pc({c.mode.display, {{"ZEL_SNAPSHOT_DIR", dir.string()}}});
    EditorData d = test::PlotSurvey(c.mode);
    d.shared.screen.PlotColors(1) = static_cast<int16>(c.cursorColour);
    d.shared.install.MonitorType = static_cast<int16>(c.monitorType);
    std::vector<graphics::Framebuffer> frames;
    std::vector<bool> whole;
    pc->onGraphicsFrame = [&](const graphics::Framebuffer& fb, bool w) {
      frames.push_back(fb);
      whole.push_back(w);
    };
    pc->TypeAfter(500, pc::keys::Esc);  // a few blinks
    const int repaintsBefore = pc->wholeRepaintCount();
    ShowTdPlot(d);
    // Only the first frame is sent whole; the text screen comes back whole.
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(whole[0]);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), true), 1);
    EXPECT_EQ(pc->wholeRepaintCount(), repaintsBefore + 1);
    // The whole plot, then the cursor's blank and digit phases in turn.
    ASSERT_GE(frames.size(), 5u);
    EXPECT_EQ(frames[0].width, static_cast<int>(c.mode.geometry[0]) + 1);
    EXPECT_EQ(frames[0].height, static_cast<int>(c.mode.geometry[1]) + 1);
    const graphics::Framebuffer& plot = frames[0];
    const graphics::Framebuffer& blank = frames[1];
    const Pixels px(c.mode);
    auto at = [&](const graphics::Framebuffer& fb, int x, int y) { return graphics::PixelAt(fb, x, y); };
    const int frame = AttributeOf(plot, c.mode.colours[5]);
    const int right = AttributeOf(plot, c.mode.colours[6]);
    const int cursor = AttributeOf(plot, c.cursorColour);
    EXPECT_GE(TheGraphicsScreen().toolbox.current, 0) << "font not loaded";

    // Frame corners (the bottom left one is where SP 1's line starts).
    EXPECT_EQ(at(plot, px.X(kFrameXMin), px.Y(kTimeTop)), frame);
    EXPECT_EQ(at(plot, px.X(kFrameXMax), px.Y(kTimeTop)), frame);
    EXPECT_EQ(at(plot, px.X(kFrameXMax), px.Y(0)), frame);

    // Distance ticks down from the top edge: x = 0 is major (2 ticks
    // long), x = 2 minor (1 tick), with nothing below its end.
    for (int y = px.Y(kTimeTop); y <= px.Y(kTimeTop - 2 * kTimeTick); ++y)
      EXPECT_EQ(at(plot, px.X(0), y), frame) << "major tick row " << y;
    EXPECT_EQ(at(plot, px.X(2), px.Y(kTimeTop - kTimeTick)), frame);
    EXPECT_EQ(at(plot, px.X(2), px.Y(kTimeTop - kTimeTick) + 1), 0);
    // Time ticks inward from both sides: t = 5 major, t = 0.5 minor.
    EXPECT_EQ(at(plot, px.X(kFrameXMin + 2 * kDistTick), px.Y(5)), frame);
    EXPECT_EQ(at(plot, px.X(kFrameXMax - 2 * kDistTick), px.Y(5)), frame);
    EXPECT_EQ(at(plot, px.X(kFrameXMax - kDistTick), px.Y(0.5f)), frame);
    EXPECT_EQ(at(plot, px.X(kFrameXMax - kDistTick) - 1, px.Y(0.5f)), 0);

    // SP 1's first segment: from the SP at time 0 toward geophone 1 (X 0,
    // 4.5 ms), its end a cell short of the digit, or CH below it.
    const real slope = 4.5f / 10;
    real endX = 0 - px.cw, endT = slope * (endX - -10);
    if (4.5f - endT > px.ch) {
      endT = 4.5f - px.ch;
      endX = -10 + endT / slope;
    }
    EXPECT_EQ(at(plot, px.X(-10), px.Y(0)), right);
    EXPECT_EQ(at(plot, px.X(endX), px.Y(endT)), right);

    // The cursor box over geophone 1's digit of SP 1: from one pixel left
    // of the text position (one higher in the 200-line modes 2 and 8), a
    // cell wide and a digit high.
    const int left = px.X(0 - px.cw / 3) - 1;
    const int top = px.Y(4.5f + px.ch / 3) - (c.mode.geometry[1] == 199 ? 1 : 0);
    const int boxRight = left + static_cast<int>(c.mode.geometry[2]);
    const int boxBottom = top + static_cast<int>(c.mode.geometry[4]);
    int inBox = 0;
    for (int y = top; y <= boxBottom; ++y)
      for (int x = left; x <= boxRight; ++x) inBox += at(blank, x, y) == cursor;
    EXPECT_EQ(inBox, (boxRight - left + 1) * (boxBottom - top + 1));
    EXPECT_NE(at(blank, left - 1, top), cursor);
    EXPECT_NE(at(blank, boxRight + 1, top), cursor);
    EXPECT_NE(at(blank, left, boxBottom + 1), cursor);
    // With the digit back, its ink is in the colour of the right line.
    int digitInk = 0;
    for (int y = top; y <= boxBottom; ++y)
      for (int x = left; x <= boxRight; ++x) digitInk += at(frames[2], x, y) == right;
    EXPECT_GT(digitInk, 0);

    // The snapshots: the whole plot, the cursor's blank box, then the plot
    // with the cursor's cell cleared under its digit; further blinks add none.
    std::string error;
    const auto png = graphics::ReadPng((dir / "frame-000001.png").string(), error);
    ASSERT_TRUE(png) << error;
    const auto cursorPng = graphics::ReadPng((dir / "frame-000002.png").string(), error);
    ASSERT_TRUE(cursorPng) << error;
    EXPECT_EQ(cursorPng->At(left, top), blank.palette[cursor]);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame-000003.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frame-000004.png"));
    EXPECT_EQ(png->At(px.X(kFrameXMax), px.Y(kTimeTop)), c.frameRgb);
    EXPECT_EQ(png->At(px.X(endX), px.Y(endT)), c.rightRgb);
    EXPECT_EQ(png->At(plot.width - 1, plot.height - 1), c.backRgb);
    if (!std::getenv("ZEL_KEEP_FRAMES")) std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace zel::interactive
