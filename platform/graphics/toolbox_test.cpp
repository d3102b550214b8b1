// The font and chart toolbox calls of the plot over the framebuffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/graphics.h"
#include "platform/graphics/test_scratch.h"

namespace zel::graphics {
namespace {

// A toolbox with the installed font of that file loaded.
GraphicsToolbox Loaded(const std::string& file) {
  // EXPECT, not ASSERT, because ASSERT needs a function that returns void. After a failure the
  // toolbox is still returned.
  GraphicsToolbox tb;
  EXPECT_EQ(RegisterFontFile(tb, ZEL_BINARY_DIR, file), 1);
  EXPECT_EQ(LoadFontsBySpec(tb, "t " + file), 1);
  return tb;
}

TEST(DrawGraphicText, ReturnsTheWidthInPixels) {
  struct Case {
    const char* file;
    const char* text;
    int direction, width;
  };
  // The widths are characters times cell width: "SPREAD A" is 8 x 8 = 64 and "-120" in
  // HERCULES.FON is 4 x 9 = 36. Direction 2 still gives a positive width, as with 24 x 8 = 192.
  const Case cases[] = {{"EGA80.FON", "SPREAD A", 0, 64}, {"CGA80.FON", "Geo", 0, 24},
                        {"HERCULES.FON", "-120", 0, 36}, {"HERCULES.FON", "v", 2, 9},
                        {"EGA80.FON", "", 0, 0},          {"EGA80.FON", "Press Esc when finished.", 2, 192}};
  for (const Case& c : cases) {
    GraphicsToolbox tb = Loaded(c.file);
    Framebuffer fb = *MakeFramebuffer(3);
    SetGraphicTextDirection(tb, c.direction);
    EXPECT_EQ(DrawGraphicText(tb, fb, 50, 60, c.text), c.width) << c.file << " " << c.text;
  }
}

TEST(DrawGraphicText, InkOnlyInTheTextColourFromTheTopLeftCorner) {
  GraphicsToolbox tb = Loaded("EGA80.FON");
  const Font& font = tb.registered[0].font;
  Framebuffer fb = *MakeFramebuffer(12);
  // A background other than 0 shows that the text leaves the pixels between its strokes alone:
  // they must still be 1 below.
  FillBox(fb, 0, 0, 639, 479, 1);
  SetGraphicTextColor(tb, 13);
  DrawGraphicText(tb, fb, 100, 200, "4v");
  for (int i = 0; i < 2; ++i)
    for (int r = 0; r < 14; ++r)
      for (int c = 0; c < 8; ++c)
        EXPECT_EQ(PixelAt(fb, 100 + 8 * i + c, 200 + r), font.InkAt("4v"[i], c, r) ? 13 : 1)
            << i << " " << c << "," << r;
  // The digit's top row (the "4" of EGA80 starts at column 4 of row 0).
  EXPECT_EQ(PixelAt(fb, 104, 200), 13);
}

TEST(DrawGraphicText, UpsideDownTurnsTheTextHalfRoundAboutItsPoint) {
  for (const char* file : {"CGA80.FON", "EGA80.FON", "HERCULES.FON"}) {
    SCOPED_TRACE(file);
    GraphicsToolbox tb = Loaded(file);
    Framebuffer upright = *MakeFramebuffer(12), turned = *MakeFramebuffer(12);
    const int x = 300, y = 240;
    SetGraphicTextColor(tb, 4);
    DrawGraphicText(tb, upright, x, y, "v7Lg");
    SetGraphicTextDirection(tb, 2);
    DrawGraphicText(tb, turned, x, y, "v7Lg");
    int lit = 0;
    for (int py = 0; py < 480; ++py)
      for (int px = 0; px < 640; ++px) {
        // A half turn about (300, 240) takes (px, py) to (600 - px, 480 - py). Row 0 maps to row
        // 480 and column 639 to column -39, both outside the frame, so the max below counts a
        // negative result as background.
        const int mirrorX = 2 * x - px, mirrorY = 2 * y - py;
        // ASSERT ends the test at the first wrong pixel instead of reporting up to 640 x 480 of
        // them.
        ASSERT_EQ(PixelAt(turned, px, py), std::max(PixelAt(upright, mirrorX, mirrorY), 0)) << px << "," << py;
        lit += PixelAt(turned, px, py) != 0;
      }
    // Two blank frames would also mirror each other, so some ink is required.
    EXPECT_GT(lit, 20);
    // The turned text lies left of and above the point.
    for (int py = 0; py < 480; ++py)
      for (int px = 0; px < 640; ++px)
        if (PixelAt(turned, px, py)) {
          // Equality is allowed because the point is its own mirror image: ink at x in the upright
          // text stays at x.
          EXPECT_LE(px, x);
          EXPECT_LE(py, y);
        }
    // Direction 0 again draws upright.
    SetGraphicTextDirection(tb, 0);
    // A fresh frame is needed, since the comparison covers every pixel and must not see ink from
    // the earlier drawings.
    Framebuffer again = *MakeFramebuffer(12);
    DrawGraphicText(tb, again, x, y, "v7Lg");
    EXPECT_EQ(again.pixels, upright.pixels);
  }
}

TEST(DrawGraphicText, WithoutAFontShowsAMessageAndGoesOn) {
  ScratchDir scratch;
  std::ofstream(scratch.path() / "EGA80.FON") << "not a font";
  struct Case {
    const char* dir;
    int registered;
  };
  // The null entry stands for the scratch folder, whose path is known only at run time. A missing
  // folder must give -1, a file that is there but holds no font -2.
  const Case cases[] = {{"/nonexistent-folder", -1}, {nullptr, -2}};
  for (const Case& c : cases) {
    GraphicsToolbox tb;
    const std::string dir = c.dir ? c.dir : scratch.path().string();
    EXPECT_EQ(RegisterFontFile(tb, dir, "EGA80.FON"), c.registered);
    EXPECT_EQ(LoadFontsBySpec(tb, "t EGA80.FON"), 0);
    Framebuffer fb = *MakeFramebuffer(12);
    SetGraphicTextColor(tb, 7);
    // The returned width is 0 even though the message itself puts ink in the frame.
    EXPECT_EQ(DrawGraphicText(tb, fb, 320, 240, "SPREAD 1"), 0);
    // The message stands in the top band; nothing at the text's place.
    int inBand = 0, elsewhere = 0;
    // The conditional picks which counter to raise, and each lit pixel adds 1 to it.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        (y < 20 ? inBand : elsewhere) += PixelAt(fb, x, y) != 0;
    EXPECT_GT(inBand, 50);
    EXPECT_EQ(elsewhere, 0);
  }
}

TEST(RegisterFontFile, OpensFromTheGivenFolderInAnyCase) {
  ScratchDir scratch;
  // Neither file in the folder is spelled exactly "CGA80.FON", so the search has to ignore case.
  // With two candidates the first in byte order must win, 'C' (0x43) before 'c' (0x63); picking
  // the other would fail on its contents.
  std::filesystem::copy_file(std::filesystem::path(ZEL_BINARY_DIR) / "CGA80.FON", scratch.path() / "CGA80.fon");
  std::ofstream(scratch.path() / "cga80.fon") << "not a font";  // after "CGA80.fon" in byte order
  GraphicsToolbox tb;
  EXPECT_EQ(RegisterFontFile(tb, scratch.path().string(), "CGA80.FON"), 1);
  EXPECT_EQ(RegisterFontFile(tb, scratch.path().string(), "CGA80.FON"), 1);  // again: replaced
  ASSERT_EQ(tb.registered.size(), 1u);
  // This font becomes entry 1 after CGA80.FON at 0, the indexes that the cases below expect in
  // current.
  EXPECT_EQ(RegisterFontFile(tb, ZEL_BINARY_DIR, "EGA80.FON"), 1);
  // A folder is no font file.
  std::filesystem::create_directory(scratch.path() / "HERCULES.FON");
  EXPECT_EQ(RegisterFontFile(tb, scratch.path().string(), "HERCULES.FON"), -1);

  struct Case {
    const char* request;
    int loaded;
    int current;
  };
  // The rows share one toolbox, so their order matters: the fourth leaves font 1 current, and the
  // four failing requests after it must keep that 1. The rows before them cover lower case, a name
  // without its extension and extra spaces.
  const Case cases[] = {{"t CGA80.FON", 1, 0}, {"t ega80.fon", 1, 1}, {"t CGA80", 1, 0},   {" t  EGA80.FON ", 1, 1},
                        {"t HERCULES.FON", 0, 1}, {"x CGA80.FON", 0, 1}, {"t", 0, 1}, {"", 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFontsBySpec(tb, c.request), c.loaded) << c.request;
    EXPECT_EQ(tb.current, c.current) << c.request;  // a failed load keeps the font
  }
}

TEST(SetChartScreen, KnowsTheGraphicsModes) {
  GraphicsToolbox tb;
  // Mode 2 comes last on purpose: the final check expects it to be still set after modes 0 and 13
  // were refused.
  for (int mode : {12, 11, 9, 10, 8, 3, 2}) {
    EXPECT_TRUE(SetChartScreen(tb, mode));
    EXPECT_EQ(tb.chartMode, mode);
  }
  EXPECT_FALSE(SetChartScreen(tb, 0));
  EXPECT_FALSE(SetChartScreen(tb, 13));
  EXPECT_EQ(tb.chartMode, 2);
}

}  // namespace
}  // namespace zel::graphics
