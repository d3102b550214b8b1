// The X-shift diagram both programs draw: the scale that holds the spreads
// and the off-scale notes beside a spread's bar.
#include "interactive/plot/xshift_diagram.h"

#include <gtest/gtest.h>

namespace zel::interactive {
namespace {

TEST(XShiftDiagram, ScaleOfTheDiagram) {
  const struct { real xMin, xMax, axisStart, step, unit; } cases[] = {
      {0, 700, 0, 200, 20},  // target 102
      {0, 460, 0, 100, 10},  // target 67
      {-35, 460, -100, 100, 10},
  };
  for (const auto& c : cases) {
    const XShiftScale sc = ScaleOf(c.xMin, c.xMax);
    EXPECT_FLOAT_EQ(sc.axisStart, c.axisStart) << c.xMin << ".." << c.xMax;
    EXPECT_FLOAT_EQ(sc.step, c.step) << c.xMin << ".." << c.xMax;
    EXPECT_FLOAT_EQ(sc.unit, c.unit) << c.xMin << ".." << c.xMax;
  }
}

// The note "Off scale to the right" stands only beside a bar that the
// diagram's edge cuts. A spread of 230 on the scale of 10 per column: a bar
// of 23 characters; the line is cut at 75 characters.
TEST(XShiftDiagram, OffScaleNoteOnlyWhereTheBarIsCut) {
  const XShiftScale sc{0, 100, 10};
  const std::string bar = "\x11" + std::string(21, '\xC4') + "\x10";
  const std::string right = "Off scale to the right \x1A", left = "\x1B Off scale to the left";
  const struct {
    real x1;
    std::string line;
  } cases[] = {
      // Start 31 blanks: the bar ends in column 58, whole, with no note.
      {300, " 2" + std::string(31, ' ') + bar},
      // Start 51: the bar would end at character 76; cut to 75 with the note
      // from position start - 24 = 27 on, three blanks before the bar.
      {500, (" 2" + std::string(24, ' ') + right + std::string(3, ' ') + bar).substr(0, 75)},
      {800, " 2" + std::string(48, ' ') + right},  // start 81: beyond the diagram
      // Start -8: the last 16 characters of the bar show, then the note.
      {-100, " 2 " + bar.substr(bar.size() - 16) + " " + left},
  };
  for (const auto& c : cases) EXPECT_EQ(XShiftBarLine(" 2", c.x1, 230, sc), c.line) << c.x1;
}

}  // namespace
}  // namespace zel::interactive
