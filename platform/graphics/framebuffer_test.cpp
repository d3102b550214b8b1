// The graphics modes, the drawing primitives and the palette changes.
#include <gtest/gtest.h>

#include <climits>

#include "platform/graphics/graphics.h"

namespace zel::graphics {
namespace {

int LitCount(const Framebuffer& fb) {
  int n = 0;
  for (uint8_t p : fb.pixels) n += p != 0;
  return n;
}

TEST(GraphicsModes, EachModeHasItsSizeAndColours) {
  struct Case {
    int mode, width, height, colours;
  };
  const Case cases[] = {{12, 640, 480, 16}, {11, 640, 480, 2}, {9, 640, 350, 16}, {-9, 640, 350, 4},
                        {10, 640, 350, 4},  {8, 640, 200, 16}, {3, 720, 348, 2},  {2, 640, 200, 2}};
  ASSERT_EQ(GraphicsModes().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(GraphicsModes()[i].number, c.mode);  // the start-up's order
    const std::optional<Framebuffer> fb = MakeFramebuffer(c.mode);
    ASSERT_TRUE(fb);
    EXPECT_EQ(fb->width, c.width);
    EXPECT_EQ(fb->height, c.height);
    EXPECT_EQ(fb->colours, c.colours);
    EXPECT_EQ(fb->pixels.size(), static_cast<size_t>(c.width * c.height));
    EXPECT_EQ(LitCount(*fb), 0);
    EXPECT_EQ(fb->palette[0], 0x000000u);
  }
  EXPECT_FALSE(MakeFramebuffer(0));
  EXPECT_FALSE(MakeFramebuffer(7));
  EXPECT_EQ(FindGraphicsMode(0), nullptr);
}

TEST(DrawLine, EndPixelsAndPixelCount) {
  // A line lights both ends and one pixel per step along its longer axis.
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 10, 10, 10}, {0, 0, 639, 479}, {639, 0, 0, 479}, {100, 50, 40, 47},
                        {5, 400, 9, 20},  {20, 30, 300, 30}, {300, 200, 300, 10}, {7, 7, 8, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    Framebuffer fb = *MakeFramebuffer(12);
    DrawLine(fb, c.x1, c.y1, c.x2, c.y2, 14);
    EXPECT_EQ(PixelAt(fb, c.x1, c.y1), 14);
    EXPECT_EQ(PixelAt(fb, c.x2, c.y2), 14);
    EXPECT_EQ(LitCount(fb), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
  }
}

TEST(DrawLine, ShallowLineSteppedByHand) {
  // From (0,0) to (4,2): y = i / 2 rounded half up at x = i.
  Framebuffer fb = *MakeFramebuffer(12);
  DrawLine(fb, 0, 0, 4, 2, 15);
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}) EXPECT_EQ(PixelAt(fb, x, y), 15) << x;
  EXPECT_EQ(LitCount(fb), 5);
}

TEST(DrawLine, OffScreenPartsAreCutAway) {
  Framebuffer fb = *MakeFramebuffer(12);
  // Slope 1/2 through the screen's top left corner: at x = 0 it is at y = 0,
  // at x = 639 at 1639 / 2 rounded half up less 500 = 320.
  DrawLine(fb, -1000, -500, 2000, 1000, 1);
  EXPECT_EQ(PixelAt(fb, 0, 0), 1);
  EXPECT_EQ(PixelAt(fb, 639, 320), 1);
  EXPECT_EQ(LitCount(fb), 640);
  // Ends far beyond the screen cost one pass across it.
  ClearFramebuffer(fb);
  DrawLine(fb, INT_MIN, 5, INT_MAX, 5, 2);
  EXPECT_EQ(LitCount(fb), 640);
  EXPECT_EQ(PixelAt(fb, 0, 5), 2);
  ClearFramebuffer(fb);
  DrawLine(fb, -50, -50, -10, 900, 3);  // wholly left of the screen
  EXPECT_EQ(LitCount(fb), 0);
}

TEST(Boxes, OutlineFillAndPoint) {
  Framebuffer fb = *MakeFramebuffer(9);
  DrawBox(fb, 30, 20, 10, 40, 6);  // corners in any order
  EXPECT_EQ(LitCount(fb), 2 * 21 + 2 * 19);
  EXPECT_EQ(PixelAt(fb, 10, 20), 6);
  EXPECT_EQ(PixelAt(fb, 30, 40), 6);
  EXPECT_EQ(PixelAt(fb, 20, 30), 0);
  FillBox(fb, 630, 340, 700, 400, 5);  // clipped at the corner
  EXPECT_EQ(PixelAt(fb, 639, 349), 5);
  EXPECT_EQ(LitCount(fb), 2 * 21 + 2 * 19 + 10 * 10);
  DrawPoint(fb, -1, 0, 9);
  DrawPoint(fb, 640, 0, 9);
  DrawPoint(fb, 3, 4, 9);
  EXPECT_EQ(PixelAt(fb, 3, 4), 9);
  EXPECT_EQ(PixelAt(fb, 640, 0), -1);
}

TEST(Colours, BecomeTheModesAttributes) {
  struct Case {
    int mode, colour, attribute;
  };
  const Case cases[] = {{2, 7, 1},  {3, 7, 1},   {11, 1, 1}, {11, 12, 1}, {-9, 3, 3},
                        {-9, 7, 3}, {10, 2, 2}, {12, 15, 15}, {12, 17, 1}, {8, 0, 0}};
  for (const Case& c : cases) {
    Framebuffer fb = *MakeFramebuffer(c.mode);
    DrawPoint(fb, 1, 1, c.colour);
    EXPECT_EQ(PixelAt(fb, 1, 1), c.attribute) << "mode " << c.mode << " colour " << c.colour;
  }
}

TEST(Palette, ColourValuesInEachAdaptersTerms) {
  struct Case {
    int mode, attribute;
    long value;
    bool taken;
    uint32_t rgb;
  };
  const Case cases[] = {
      // VGA: 65536 * blue + 256 * green + red, six bits each scaled to eight.
      {12, 0, 0x330000, true, 0x0000CE},  // blue 51 * 255 / 63 = 206.4 -> 206
      {12, 12, 0x10103F, true, 0xFF4141},  // red 63 -> 255, green and blue 16 * 255 / 63 = 64.8 -> 65
      {11, 1, 0x363636, true, 0xDBDBDB},   // 54 * 255 / 63 = 218.6 -> 219
      {11, 1, 0x3F3F3F, true, 0xFFFFFF},
      {12, 3, 0x400000, false, 0},         // blue 64 is out of range
      {11, 2, 0, false, 0},                // two attributes only
      // EGA rgbRGB: 62 = r g b R G, 23 = g R G B, 52 = r g R, 1 = B.
      {9, 0, 1, true, 0x0000AA},
      {-9, 1, 62, true, 0xFFFF55},
      {-9, 2, 23, true, 0xAAFFAA},
      {-9, 3, 52, true, 0xFF5500},
      {-9, 3, 64, false, 0},
      {-9, 4, 1, false, 0},
      // The sixteen PC colours.
      {8, 12, 8, true, 0x555555},
      {8, 0, 1, true, 0x0000AA},
      {8, 0, 16, false, 0},
      // EGA monochrome: 4 blinks normal and off, 8 bright and normal.
      {10, 1, 4, true, 0xAAAAAA},
      {10, 3, 8, true, 0xFFFFFF},
      {10, 1, 9, false, 0},
      // No palette on the Hercules and CGA two-colour modes.
      {3, 1, 1, false, 0},
      {2, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " attribute " << c.attribute << " value " << c.value);
    Framebuffer fb = *MakeFramebuffer(c.mode);
    const auto before = fb.palette;
    EXPECT_EQ(SetPaletteEntry(fb, c.attribute, c.value), c.taken);
    if (c.taken) {
      EXPECT_EQ(fb.palette[c.attribute], c.rgb);
      DrawPoint(fb, 0, 0, c.attribute);
      EXPECT_EQ(RgbAt(fb, 0, 0), c.rgb);
    } else {
      EXPECT_EQ(fb.palette, before);
    }
  }
}

}  // namespace
}  // namespace zel::graphics
