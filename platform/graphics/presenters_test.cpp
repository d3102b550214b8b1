// The presenters of a frame: braille cells, sixel images, PNG snapshots, and
// the choice between them.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/graphics/graphics.h"
#include "platform/graphics/test_scratch.h"

namespace zel::graphics {
namespace {

// A framebuffer of any size with the sixteen PC colours.
Framebuffer Small(int width, int height) {
  Framebuffer fb = *MakeFramebuffer(12);
  fb.width = width;
  fb.height = height;
  fb.pixels.assign(static_cast<size_t>(width) * height, 0);
  return fb;
}

TEST(BrailleCells, SmallFrameOneDotAPixel) {
  // 4 x 8 pixels on 2 x 2 cells. Dot bits: left column 01 02 04 40, right 08 10 20 80.
  Framebuffer fb = Small(4, 8);
  auto set = [&](int x, int y, int a) { fb.pixels[y * 4 + x] = static_cast<uint8_t>(a); };
  set(0, 0, 14), set(1, 1, 14), set(0, 3, 14);                      // cell 0,0: three yellow dots on black
  for (int y = 0; y < 4; ++y) set(2, y, 1), set(3, y, 1);           // cell 1,0: all blue
  for (int y = 4; y < 8; ++y) set(0, y, 4), set(1, y, 4);           // cell 0,1: red but for two black dots
  set(1, 4, 0), set(0, 7, 0);
  for (int y = 4; y < 8; ++y) set(2, y, 3), set(3, y, 2);           // cell 1,1: cyan | green, four each
  const std::vector<BrailleCell> cells = BrailleCells(fb, 2, 2);
  const std::vector<BrailleCell> expected = {
      {U'\u2851', 0xFFFF55, 0x000000},  // 01 + 10 + 40
      {U' ', 0x0000AA, 0x0000AA},       // no dot: a blank on blue
      {U'\u2848', 0x000000, 0xAA0000},  // 08 + 40, black dots on red
      {U'\u2847', 0x00AAAA, 0x00AA00},  // a tie: green (2) is the background, cyan the left column
  };
  EXPECT_EQ(cells, expected);
}

TEST(BrailleCells, ScaledToTheTerminal) {
  // 640 x 480 on 80 x 24 cells: a dot is 4 pixels wide and 5 high.
  Framebuffer fb = *MakeFramebuffer(12);
  DrawPoint(fb, 5, 7, 12);       // dot 1,1 of cell 0,0: 10
  DrawPoint(fb, 639, 479, 12);   // dot 1,3 of the last cell: 80
  DrawLine(fb, 0, 240, 639, 240, 15);  // dot row 48: top dots of cell row 12: 01 + 08
  const std::vector<BrailleCell> cells = BrailleCells(fb, 80, 24);
  ASSERT_EQ(cells.size(), 80u * 24);
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 80; ++col) {
      const BrailleCell& c = cells[row * 80 + col];
      char32_t want = U' ';
      uint32_t fg = 0;
      if (row == 12) want = U'\u2809', fg = 0xFFFFFF;
      if (row == 0 && col == 0) want = U'\u2810', fg = 0xFF5555;
      if (row == 23 && col == 79) want = U'\u2880', fg = 0xFF5555;
      EXPECT_EQ(c, (BrailleCell{want, fg, 0})) << col << "," << row;
    }
  // A frame smaller than the cells still fills them: 2 x 2 pixels on 2 x 1 cells.
  Framebuffer tiny = Small(2, 2);
  tiny.pixels[1] = 15;  // top right pixel: the top half of the right cell
  EXPECT_EQ(BrailleCells(tiny, 2, 1), (std::vector<BrailleCell>{{U' ', 0, 0}, {U'\u281B', 0xFFFFFF, 0}}));
  EXPECT_TRUE(BrailleCells(fb, 0, 25).empty());
}

TEST(CellPresenter, SendsOnlyTheCellsThatChanged) {
  Framebuffer fb = *MakeFramebuffer(12);
  CellPresenter presenter;
  EXPECT_EQ(presenter.Present(fb, 80, 25).size(), 80u * 25);  // the first frame whole
  EXPECT_TRUE(presenter.Present(fb, 80, 25).empty());
  // 640 x 480 on 80 x 25 cells: dot column d covers pixels 4d .. 4d + 3,
  // dot row d pixels FIX(4.8 d) .. FIX(4.8 (d + 1)) - 1. Pixel (330, 100) is
  // dot column 82 (328..331) and dot row 21 (100..104): cell column 41,
  // row 5, left dot of the second row: 02.
  DrawPoint(fb, 330, 100, 14);
  EXPECT_EQ(presenter.Present(fb, 80, 25),
            (std::vector<ChangedCell>{{5, 41, {U'\u2802', 0xFFFF55, 0x000000}}}));
  DrawPoint(fb, 330, 100, 0);
  EXPECT_EQ(presenter.Present(fb, 80, 25), (std::vector<ChangedCell>{{5, 41, {U' ', 0, 0}}}));
  EXPECT_EQ(presenter.Present(fb, 100, 30).size(), 100u * 30);  // the terminal was resized
  presenter.Forget();
  EXPECT_EQ(presenter.Present(fb, 100, 30).size(), 100u * 30);
}

TEST(NearestPcColour, Table) {
  const std::pair<uint32_t, int> cases[] = {{0x000000, 0}, {0xFFFFFF, 15}, {0xFF4141, 12}, {0x0000CE, 1},
                                            {0xAA5500, 6}, {0x808080, 7},  {0xDBDBDB, 15}, {0x55FF50, 10}};
  for (auto [rgb, pc] : cases) EXPECT_EQ(NearestPcColour(rgb), pc) << std::hex << rgb;
}

TEST(ReplyHasSixel, PrimaryDeviceAttributes) {
  struct Case {
    std::string bytes;
    std::optional<bool> sixel;
  };
  const Case cases[] = {
      {"\x1b[?62;4;6;22c", true},               // a VT240-like terminal with sixel
      {"\x1b[?4c", true},
      {"\x1b[?64;1;2;6;9;15;18;21;22c", false},  // a VT420-like one without
      {"\x1b[?1;2c", false},                     // a VT100
      {"\x1b[?14;44c", false},                   // 14 and 44 are not 4
      {"\x1b[?62;;4c", true},                    // an empty attribute
      {"typed\x1b[?63;4cmore", true},            // keys around the reply
      {"\x9b?62;4c", true},                      // eight-bit CSI
      {"\x1b[?6x\x1b[?62c", false},              // a broken reply, then a whole one
      {"\x1b[?62;4", std::nullopt},               // not finished
      {"\x1b[>41;320;0c", std::nullopt},          // secondary attributes only
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplyHasSixel(c.bytes), c.sixel) << c.bytes.substr(1);
}

TEST(ChoosePresenter, ForcedOrByTheTerminal) {
  struct Case {
    const char* value;
    bool hasSixel;
    std::optional<PresenterKind> kind;
  };
  const Case cases[] = {{nullptr, true, PresenterKind::Sixel}, {nullptr, false, PresenterKind::Cells},
                        {"", true, PresenterKind::Sixel},      {"cells", true, PresenterKind::Cells},
                        {"sixel", false, PresenterKind::Sixel}, {"SIXEL", true, std::nullopt},
                        {"kitty", false, std::nullopt}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ChoosePresenter(c.value, c.hasSixel, error), c.kind) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(error.empty(), c.kind.has_value());
  }
  std::string error;
  ChoosePresenter("kitty", true, error);
  EXPECT_EQ(error, "ZEL_GRAPHICS=kitty is not known: use sixel or cells");
}

// A sixel image decoded to rgb pixels (sixel colours are in percent, so
// each component comes back within a few steps of the frame's).
RgbImage DecodeSixel(std::string image) {
  unsigned char *pixels = nullptr, *palette = nullptr;
  RgbImage out;
  int colours = 0;
  EXPECT_TRUE(SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(image.data()),
                                               static_cast<int>(image.size()), &pixels, &out.width, &out.height,
                                               &palette, &colours, nullptr)));
  for (int i = 0; pixels && i < out.width * out.height; ++i) {
    const unsigned char* rgb = palette + 3 * pixels[i];
    out.pixels.push_back(static_cast<uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2]);
  }
  std::free(pixels);
  std::free(palette);
  return out;
}

// Pixels of the image that differ from the frame's part at (left, top) by
// more than the percent rounding.
int WrongPixels(const RgbImage& image, const Framebuffer& fb, int left, int top) {
  int wrong = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (int shift : {16, 8, 0}) {
        const int got = (image.At(x, y) >> shift) & 0xFF, want = (RgbAt(fb, left + x, top + y) >> shift) & 0xFF;
        if (std::abs(got - want) > 3) ++wrong;
      }
  return wrong;
}

TEST(SixelPresenter, SendsTheFrameOnlyWhenItChanged) {
  Framebuffer fb = *MakeFramebuffer(9);
  SetPaletteEntry(fb, 0, 1);
  DrawBox(fb, 0, 0, 639, 349, 15);
  DrawLine(fb, 10, 300, 600, 20, 14);
  FillBox(fb, 100, 100, 120, 113, 12);
  SixelPresenter presenter;
  std::string out = "before";
  ASSERT_TRUE(presenter.Present(fb, out));
  ASSERT_EQ(out.substr(0, 12), "before\x1b[1;1H");
  const std::string image = out.substr(12);
  EXPECT_EQ(image.substr(0, 2), "\x1bP");
  EXPECT_EQ(image.substr(image.size() - 2), "\x1b\\");
  const RgbImage whole = DecodeSixel(image);
  EXPECT_EQ(whole.width, 640);
  EXPECT_EQ(whole.height, 350);
  EXPECT_EQ(WrongPixels(whole, fb, 0, 0), 0);

  std::string again;
  EXPECT_FALSE(presenter.Present(fb, again));
  EXPECT_TRUE(again.empty());
  SetPaletteEntry(fb, 12, 12);  // a palette change is a change
  EXPECT_TRUE(presenter.Present(fb, again));
  again.clear();
  presenter.Forget();  // the terminal was cleared: send it again
  EXPECT_TRUE(presenter.Present(fb, again));
  EXPECT_EQ(DecodeSixel(again.substr(6)).height, 350);
}

// A window of 80 x 25 cells of 10 x 20 pixels: it shows a 640 x 480 frame
// one pixel a pixel (24 rows of 20 are 480, and 480 high is 640 wide at 4:3).
constexpr WindowSize kTenByTwenty{80, 25, 800, 500};

TEST(SixelPresenter, ACursorBlinkSendsOnlyItsBox) {
  // Terminal cells of 10 x 20 pixels. The box 105..112 x 203..212 changes:
  // sent from the corner of its cell (100, 200), that is row 11, column 11,
  // as an image 13 pixels wide and 18 high (whole bands of six rows).
  Framebuffer fb = *MakeFramebuffer(12);
  DrawLine(fb, 0, 0, 639, 479, 7);
  SixelPresenter presenter;
  std::string out;
  ASSERT_TRUE(presenter.Present(fb, out, kTenByTwenty));
  FillBox(fb, 105, 203, 112, 212, 1);
  out.clear();
  ASSERT_TRUE(presenter.Present(fb, out, kTenByTwenty));
  ASSERT_EQ(out.substr(0, 8), "\x1b[11;11H");
  const RgbImage box = DecodeSixel(out.substr(8));
  EXPECT_EQ(box.width, 13);
  EXPECT_EQ(box.height, 18);
  EXPECT_EQ(WrongPixels(box, fb, 100, 200), 0);
  // At the bottom right corner the part ends with the frame: rows 460..479
  // of the cell at row 24, column 64.
  FillBox(fb, 630, 478, 639, 479, 3);
  out.clear();
  ASSERT_TRUE(presenter.Present(fb, out, kTenByTwenty));
  ASSERT_EQ(out.substr(0, 8), "\x1b[24;64H");
  const RgbImage corner = DecodeSixel(out.substr(8));
  EXPECT_EQ(corner.width, 10);
  EXPECT_EQ(corner.height, 20);
  EXPECT_EQ(WrongPixels(corner, fb, 630, 460), 0);
  // Without the cell size the whole frame goes.
  DrawPoint(fb, 600, 400, 14);
  out.clear();
  ASSERT_TRUE(presenter.Present(fb, out));
  EXPECT_EQ(DecodeSixel(out.substr(6)).width, 640);
}

TEST(Png, WrittenAndReadBack) {
  ScratchDir scratch;
  for (int mode : {-9, 3, 12}) {
    SCOPED_TRACE(mode);
    Framebuffer fb = *MakeFramebuffer(mode);
    SetPaletteEntry(fb, 0, mode == 12 ? 0x330000 : 1);
    DrawLine(fb, 0, 0, fb.width - 1, fb.height - 1, 2);
    FillBox(fb, 50, 60, 70, 80, 3);
    DrawBox(fb, 5, 5, 40, 30, 1);
    const std::string path = (scratch.path() / "frame.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(fb, path, error)) << error;
    const std::optional<RgbImage> back = ReadPng(path, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width, fb.width);
    ASSERT_EQ(back->height, fb.height);
    int wrong = 0;
    for (int y = 0; y < fb.height; ++y)
      for (int x = 0; x < fb.width; ++x) wrong += back->At(x, y) != RgbAt(fb, x, y);
    EXPECT_EQ(wrong, 0);
  }
  std::string error;
  EXPECT_FALSE(ReadPng((scratch.path() / "none.png").string(), error));
  EXPECT_EQ(error.rfind("cannot read " + (scratch.path() / "none.png").string() + ": ", 0), 0u) << error;
}

TEST(SnapshotWriter, OneFileForEveryNewFrame) {
  ScratchDir scratch;
  const std::filesystem::path dir = scratch.path() / "shots";  // made when missing
  SnapshotWriter writer(dir.string());
  Framebuffer fb = *MakeFramebuffer(8);
  std::string error;
  EXPECT_TRUE(writer.Write(fb, error));
  EXPECT_TRUE(writer.Write(fb, error));  // unchanged: no file
  DrawPoint(fb, 3, 3, 7);
  EXPECT_TRUE(writer.Write(fb, error)) << error;
  EXPECT_EQ(writer.Written(), 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "frame-000001.png"));
  const std::optional<RgbImage> second = ReadPng((dir / "frame-000002.png").string(), error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(second->At(3, 3), 0xAAAAAAu);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);

  // A folder that cannot be made: a message, no crash.
  std::ofstream(scratch.path() / "plain") << "x";
  SnapshotWriter blocked((scratch.path() / "plain" / "shots").string());
  EXPECT_FALSE(blocked.Write(fb, error));
  EXPECT_NE(error.find("cannot make the snapshot folder"), std::string::npos) << error;

  setenv("ZEL_SNAPSHOT_DIR", dir.string().c_str(), 1);
  EXPECT_TRUE(SnapshotWriter::FromEnvironment().Active());
  unsetenv("ZEL_SNAPSHOT_DIR");
  EXPECT_FALSE(SnapshotWriter::FromEnvironment().Active());
  EXPECT_TRUE(SnapshotWriter::FromEnvironment().Write(fb, error));  // inactive: nothing to do
}

}  // namespace
}  // namespace zel::graphics
