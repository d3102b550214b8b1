// The presenters of a frame: braille cells, sixel images, PNG snapshots, and
// the choice between them.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// The cells as lines of UTF-8 text, one a row.
std::vector<std::string> CellLines(const std::vector<BrailleCell>& cells, int columns) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i % columns == 0) lines.emplace_back();
    const char32_t c = cells[i].codePoint;
    std::string& line = lines.back();
    if (c < 0x80) {
      line += static_cast<char>(c);
    } else {  // braille: three bytes
      line += static_cast<char>(0xE0 | (c >> 12));
      line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return lines;
}

// A toolbox whose font has glyphs of 2 x 4 pixels (one braille cell each
// on a frame of 2 x 4 pixels a cell) for "A", "1", "2", "9" and "v".
GraphicsToolbox TinyFontToolbox() {
  Font font;
  std::string error;
  EXPECT_TRUE(ParseFontSource("name TINY\ncell 2 4\n:41 A\n##\n##\n#.\n#.\n:31 1\n.#\n.#\n.#\n.#\n"
                              ":32 2\n##\n.#\n#.\n##\n:39 9\n##\n##\n.#\n.#\n:76 v\n#.\n#.\n##\n.#\n",
                              font, error))
      << error;
  GraphicsToolbox tb;
  tb.registered.push_back({"TINY.FON", font});
  tb.current = 0;
  return tb;
}

TEST(FrameCells, TextsAsCharactersOverTheBrailleAndTheCursorInReverse) {
  // A frame of 32 x 16 pixels on 16 x 4 cells: a cell is 2 x 4 pixels, so
  // each tiny glyph fills one cell and the golden can be worked out by hand.
  // Dot bits: left column 01 02 04 40, right 08 10 20 80.
  Framebuffer fb = Small(32, 16);
  GraphicsToolbox tb = TinyFontToolbox();
  DrawBox(fb, 0, 0, 31, 15, 6);  // the plot's frame, in brown
  SetGraphicTextColor(tb, 14);
  DrawGraphicText(tb, fb, 4, 4, "A1");  // cells 2 and 3 of row 1
  SetGraphicTextColor(tb, 7);
  DrawGraphicText(tb, fb, 20, 8, "2");  // cell 10 of row 2
  DrawGraphicText(tb, fb, 24, 4, "9");  // cell 12 of row 1, then wiped out
  FillBox(fb, 24, 4, 25, 7, 0);
  SetGraphicTextColor(tb, 4);
  SetGraphicTextDirection(tb, 2);
  DrawGraphicText(tb, fb, 13, 15, "v");  // upside down: pixels 12..13 x 12..15, cell 6 of row 3, over the frame
  SetGraphicTextDirection(tb, 0);
  // Edges: top 01 + 08 = 09, bottom 40 + 80 = C0, left side 01 02 04 40 =
  // 47, right side 08 10 20 80 = B8. A corner cell holds 5 frame pixels of
  // 8, so the frame is its background and its 3 cleared pixels are the dots:
  // top left the right column's lower three 10 20 80 = B0, top right the
  // left column's 02 04 40 = 46, bottom left 08 10 20 = 38, bottom right
  // 01 02 04 = 07.
  const std::vector<std::string> golden = {
      "\u28B0\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2809\u2846",
      "\u2847 A1           \u28B8",
      "\u2847         2    \u28B8",
      "\u2838\u28C0\u28C0\u28C0\u28C0\u28C0^\u28C0\u28C0\u28C0\u28C0\u28C0\u28C0\u28C0\u28C0\u2807",
  };
  std::vector<BrailleCell> cells = FrameCells(fb, 16, 4);
  EXPECT_EQ(CellLines(cells, 16), golden);
  // Each character in its text's colour on the cleared screen; the frame in its own.
  EXPECT_EQ(cells[16 + 2], (BrailleCell{U'A', 0xFFFF55, 0}));
  EXPECT_EQ(cells[32 + 10], (BrailleCell{U'2', 0xAAAAAA, 0}));
  EXPECT_EQ(cells[48 + 6], (BrailleCell{U'^', 0xAA0000, 0}));
  EXPECT_EQ(cells[1], (BrailleCell{U'\u2809', 0xAA5500, 0}));
  EXPECT_EQ(cells[0], (BrailleCell{U'\u28B0', 0, 0xAA5500}));

  // The cursor's phase: the digit's box wiped out and marked. Its cell
  // shows the digit in reverse: the cleared screen on the digit's colour.
  FillBox(fb, 19, 8, 22, 11, 0);
  fb.cursor = PixelBox{19, 8, 22, 11};
  cells = FrameCells(fb, 16, 4);
  EXPECT_EQ(cells[32 + 10], (BrailleCell{U'2', 0, 0xAAAAAA}));
  EXPECT_EQ(CellLines(cells, 16), golden);
  // The digit back, the mark gone: as before. The text drawn again at its
  // place is held once.
  SetGraphicTextColor(tb, 7);
  DrawGraphicText(tb, fb, 20, 8, "2");
  fb.cursor.reset();
  EXPECT_EQ(FrameCells(fb, 16, 4)[32 + 10], (BrailleCell{U'2', 0xAAAAAA, 0}));
  EXPECT_EQ(fb.texts.size(), 4u);
  // A cleared screen holds no text.
  ClearFramebuffer(fb);
  EXPECT_TRUE(fb.texts.empty());
  EXPECT_EQ(CellLines(FrameCells(fb, 16, 4), 16)[1], std::string(16, ' '));
}

TEST(FrameCells, ACursorOverNoTextIsAReversedBlankAtItsMiddle) {
  // The box 8..11 x 4..11 holds no text's corner: its middle (9.5, 7.5) is
  // in the cell of row 1, column 4, shown blank on the mode's last colour.
  // The text beside it keeps its own colours.
  Framebuffer fb = Small(32, 16);
  GraphicsToolbox tb = TinyFontToolbox();
  SetGraphicTextColor(tb, 14);
  DrawGraphicText(tb, fb, 4, 4, "A");
  fb.cursor = PixelBox{8, 4, 11, 11};
  const std::vector<BrailleCell> cells = FrameCells(fb, 16, 4);
  EXPECT_EQ(cells[16 + 4], (BrailleCell{U' ', 0, 0xFFFFFF}));
  EXPECT_EQ(cells[16 + 2], (BrailleCell{U'A', 0xFFFF55, 0}));
  EXPECT_EQ(cells[32 + 4], (BrailleCell{U' ', 0, 0}));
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

// Whether a decoded colour is the one wanted, within the percent rounding.
bool NearRgb(uint32_t got, uint32_t want) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 3) return false;
  return true;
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

TEST(SixelPresenter, TheFrameScaledToTheWindowAtFourToThree) {
  // 640 x 480 with a border, a line on row 104 (a row that every fifth-row
  // thinning to 4/5 would lose) and a box.
  Framebuffer fb = *MakeFramebuffer(12);
  DrawBox(fb, 0, 0, 639, 479, 15);
  DrawLine(fb, 100, 104, 500, 104, 14);
  FillBox(fb, 400, 300, 439, 339, 12);
  struct Case {
    WindowSize window;
    int width, height;
  };
  // 80 x 25 cells of 8 x 16: 24 rows above the last are 384 high, 512 wide.
  // 160 x 50 cells of 10 x 20: 49 rows are 980 high, FIX(980 x 4 / 3) = 1306
  // wide, FIX(1306 x 3 / 4) = 979 high. No pixel size: the frame as it is.
  const Case cases[] = {{{80, 25, 640, 400}, 512, 384}, {{160, 50, 1600, 1000}, 1306, 979}, {{80, 25, 0, 0}, 640, 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(SixelImageSize(fb, c.window), std::make_pair(c.width, c.height));
    SixelPresenter presenter;
    std::string out;
    ASSERT_TRUE(presenter.Present(fb, out, c.window));
    ASSERT_EQ(out.substr(0, 6), "\x1b[1;1H");
    const RgbImage image = DecodeSixel(out.substr(6));
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    for (auto [x, y] : {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}})
      EXPECT_EQ(image.At(x, y), 0xFFFFFFu) << x << "," << y;
    // The line's row and the box's middle where the scale puts the middle
    // of their pixels (sixel colours come back within a few steps).
    const auto scaled = [&](int v, int from, int to) { return (2 * v + 1) * to / (2 * from); };
    EXPECT_TRUE(NearRgb(image.At(scaled(300, 640, c.width), scaled(104, 480, c.height)), 0xFFFF55u));
    EXPECT_TRUE(NearRgb(image.At(scaled(420, 640, c.width), scaled(320, 480, c.height)), 0xFF5555u));
  }
  // A mode of 640 x 200 fills the same 4:3 picture.
  EXPECT_EQ(SixelImageSize(*MakeFramebuffer(8), {80, 25, 640, 400}), std::make_pair(512, 384));
}

TEST(SixelPresenter, TheBlinkPatchLandsInTheScaledImage) {
  // On 80 x 25 cells of 8 x 16 the frame shows at 4/5. The box 320..327 x
  // 240..249 covers image pixels 256..262 x 192..199: the cell of row 13,
  // column 33 (256 / 8 + 1, 192 / 16 + 1), 7 wide, two bands (12) high.
  const WindowSize window{80, 25, 640, 400};
  Framebuffer fb = *MakeFramebuffer(12);
  DrawLine(fb, 0, 0, 639, 479, 7);
  SixelPresenter presenter;
  std::string out;
  ASSERT_TRUE(presenter.Present(fb, out, window));
  FillBox(fb, 320, 240, 327, 249, 14);
  out.clear();
  ASSERT_TRUE(presenter.Present(fb, out, window));
  ASSERT_EQ(out.substr(0, 8), "\x1b[13;33H");
  const RgbImage patch = DecodeSixel(out.substr(8));
  EXPECT_EQ(patch.width, 7);
  EXPECT_EQ(patch.height, 12);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_TRUE(NearRgb(patch.At(x, y), 0xFFFF55u)) << x << "," << y;
  EXPECT_FALSE(NearRgb(patch.At(3, 8), 0xFFFF55u));  // the band's rows below the box are the frame's own
  // Without pixels reported, a change sends the whole frame, as before.
  SixelPresenter plain;
  std::string whole;
  ASSERT_TRUE(plain.Present(fb, whole, {80, 25, 0, 0}));
  DrawPoint(fb, 5, 5, 12);
  whole.clear();
  ASSERT_TRUE(plain.Present(fb, whole, {80, 25, 0, 0}));
  EXPECT_EQ(DecodeSixel(whole.substr(6)).width, 640);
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

  // A blink between two pictures writes each once: the cursor's phase is
  // watched apart from the steady one.
  Framebuffer blink = fb;
  FillBox(blink, 2, 2, 4, 4, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(writer.Write(blink, error, true)) << error;
    EXPECT_TRUE(writer.Write(fb, error, false)) << error;
  }
  EXPECT_EQ(writer.Written(), 3);
  EXPECT_TRUE(std::filesystem::exists(dir / "frame-000003.png"));

  setenv("ZEL_SNAPSHOT_DIR", dir.string().c_str(), 1);
  EXPECT_TRUE(SnapshotWriter::FromEnvironment().Active());
  unsetenv("ZEL_SNAPSHOT_DIR");
  EXPECT_FALSE(SnapshotWriter::FromEnvironment().Active());
  EXPECT_TRUE(SnapshotWriter::FromEnvironment().Write(fb, error));  // inactive: nothing to do
}

TEST(SnapshotWriter, ASecondRunNumbersOnAndNeverWritesOverOrThroughAFile) {
  ScratchDir scratch;
  const std::filesystem::path dir = scratch.path() / "shots";
  Framebuffer fb = *MakeFramebuffer(8);
  std::string error;
  {
    SnapshotWriter first(dir.string());
    ASSERT_TRUE(first.Write(fb, error)) << error;
    DrawPoint(fb, 1, 1, 7);
    ASSERT_TRUE(first.Write(fb, error, true)) << error;
  }
  auto bytes = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string one = bytes(dir / "frame-000001.png"), two = bytes(dir / "frame-000002.png");
  // Left in the folder: a link where the next picture would go, a temporary
  // file of a run that was killed, and a file of another name.
  std::ofstream(scratch.path() / "precious") << "keep";
  std::filesystem::create_symlink(scratch.path() / "precious", dir / "frame-000003.png");
  std::ofstream(dir / "frame-000004.png.zeltmp-Ab12Cd") << "half";
  std::ofstream(dir / "frame-x.png") << "other";

  SnapshotWriter second(dir.string());
  DrawPoint(fb, 2, 2, 7);
  ASSERT_TRUE(second.Write(fb, error)) << error;
  EXPECT_EQ(second.Written(), 1);
  EXPECT_EQ(bytes(dir / "frame-000001.png"), one);
  EXPECT_EQ(bytes(dir / "frame-000002.png"), two);
  EXPECT_EQ(bytes(scratch.path() / "precious"), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "frame-000003.png"));
  // The killed run's temporary file is swept; its number is free.
  EXPECT_FALSE(std::filesystem::exists(dir / "frame-000004.png.zeltmp-Ab12Cd"));
  EXPECT_FALSE(std::filesystem::exists(dir / "frame-000005.png"));
  const std::optional<RgbImage> third = ReadPng((dir / "frame-000004.png").string(), error);
  ASSERT_TRUE(third) << error;
  EXPECT_EQ(third->At(2, 2), 0xAAAAAAu);
}

}  // namespace
}  // namespace zel::graphics
