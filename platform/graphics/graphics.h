// The graphics screen of the interactive programs: a palette-indexed
// framebuffer for each graphics mode, the drawing the T-D plot does on it,
// bitmap fonts with the font and chart toolbox calls, and the presenters that
// show a frame in a terminal (sixel images or Unicode braille cells), with PNG
// snapshots of what was shown.
//
// Glossary:
//   mode        the programs' own graphics mode number: 12, 11, 9, -9, 10,
//               8, 3, 2 (-9 is mode 9 on an EGA with less than 128 KB: four
//               colours; the switch to mode 9 on such an adapter makes a
//               framebuffer of mode -9); 0 is no graphics.
//   attribute   a pixel's palette index, 0 .. colours - 1; 0 is the
//               background a cleared screen shows.
//   colour      the number a drawing call passes; it becomes an attribute
//               (two-colour modes: any non-zero colour lights the pixel;
//               others: colour modulo the mode's colour count).
//   colour value  what a palette change passes for an attribute, in the
//               mode's own terms (see SetPaletteEntry).
//   rgb         0xRRGGBB, 8 bits a component.
//   pixel x, y  column from the left, row from the top, both from 0.
//
// Nothing here knows of surveys; nothing here touches the terminal: the
// terminal backend writes the bytes and cells the presenters return.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel::graphics {

// ---------------------------------------------------------------- modes

enum class PaletteKind {
  Vga,         // colour value 65536 * blue + 256 * green + red, each 0..63
  Ega,         // colour value 0..63, bits rgbRGB (R, G, B two thirds, r, g, b one third)
  Cga,         // colour value 0..15, the sixteen PC colours
  Monochrome,  // colour value 0..8: off, normal or bright, steady or blinking
               // (a still frame shows a blink at the brighter of its levels)
  Fixed        // no palette change
};

// What the mode switch needs to know of a graphics mode.
struct GraphicsMode {
  int number;              // the programs' mode number
  const char* adapter;     // "VGA", "EGA", "Hercules", "CGA"
  int width, height;       // pixels
  int colours;             // attributes: 2, 4 or 16
  PaletteKind paletteKind;
  std::array<uint32_t, 16> defaultPalette;  // rgb of each attribute after the switch
};

// The table of graphics modes, in the order the start-up tries them
// (12, 11, 9, -9, 10, 8, 3, 2).
const std::vector<GraphicsMode>& GraphicsModes();
// The mode with that number, or nullptr (0 and unknown numbers).
const GraphicsMode* FindGraphicsMode(int number);

// ---------------------------------------------------------------- framebuffer

// A text the font toolbox drew, kept beside the pixels so that a presenter
// too coarse for the glyphs (the braille cells) can show it as characters.
struct FrameText {
  int x = 0, y = 0;                   // the pixel DrawGraphicText was given
  int cellWidth = 0, cellHeight = 0;  // of the font
  bool upsideDown = false;            // drawn in direction 2
  uint8_t attribute = 0;
  std::string text;
  std::vector<uint8_t> ink;  // every glyph's cell, text.size() * cellHeight * cellWidth, 1 = ink
};

// Pixels left .. right by top .. bottom, both ends included.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Framebuffer {
  int mode = 0;
  int width = 0, height = 0;
  int colours = 0;
  PaletteKind paletteKind = PaletteKind::Fixed;
  std::vector<uint8_t> pixels;       // width * height attributes, row by row from the top
  std::array<uint32_t, 16> palette{};  // rgb of each attribute
  std::vector<FrameText> texts;      // in the order drawn; cleared with the screen
  std::optional<PixelBox> cursor;    // the blinking cursor's box while it shows
};

// A cleared framebuffer of the mode with its default palette; nullopt for a
// number that is not a graphics mode.
std::optional<Framebuffer> MakeFramebuffer(int mode);

// Every pixel to attribute 0 (the screen clear), no text, no cursor; the
// palette stays.
void ClearFramebuffer(Framebuffer& fb);
// The attribute a drawing colour lights in the frame's mode.
uint8_t AttributeOfColour(const Framebuffer& fb, int colour);
// Adds a drawn text to the frame's texts, in place of one drawn before at
// the same pixel and direction (a cursor's digit at every blink): the list
// stays short and the last drawn comes last.
void KeepFrameText(Framebuffer& fb, FrameText text);
// The attribute at (x, y), or -1 outside the screen.
int PixelAt(const Framebuffer& fb, int x, int y);
// Rgb of the pixel at (x, y) (black outside the screen).
uint32_t RgbAt(const Framebuffer& fb, int x, int y);

// Drawing. Coordinates are pixels and may lie off the screen: what falls
// outside is not drawn. A line lights both end points and one pixel per step
// along its longer axis, the other coordinate rounded half up.
void DrawPoint(Framebuffer& fb, int x, int y, int colour);
void DrawLine(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour);
void DrawBox(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour);  // outline
void FillBox(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour);  // solid

// Palette change: attribute 0 .. colours - 1 shows the colour value in the
// mode's palette kind. False (nothing changed) for a mode without a palette,
// an attribute or a value out of range.
bool SetPaletteEntry(Framebuffer& fb, int attribute, long colourValue);

// ---------------------------------------------------------------- fonts

// A fixed-pitch bitmap font: glyphs for the codes first .. first + count - 1.
struct Font {
  std::string name;
  int cellWidth = 0, cellHeight = 0;
  int first = 0, count = 0;
  std::vector<uint8_t> ink;  // count * cellHeight * cellWidth, 1 = ink
  bool InkAt(int code, int column, int row) const;
};

// The font file: "ZELFONT1", cell width, cell height, first code, last code
// (one byte each), name length (one byte) and name, then for every glyph its
// rows from the top, each in (width + 7) / 8 bytes, leftmost pixel in the
// high bit.
std::string EncodeFontFile(const Font& font);
// The font of a file's bytes; false with a message that says what is wrong.
bool DecodeFontFile(std::string_view bytes, Font& font, std::string& error);

// The drawn source of a font: lines "name NAME", "cell WIDTH HEIGHT", then for
// every glyph a line ":HH" (its code in two hex digits; what follows a blank
// is a comment) and its rows from the top, "#" ink and "." blank; rows
// shorter than the cell and missing rows at the bottom are blank. Lines starting with ";" and empty
// lines are comments. Codes not given are blank glyphs.
bool ParseFontSource(std::string_view text, Font& font, std::string& error);
// The font with its cells widened to the width by blank columns on the right.
Font WidenFont(const Font& font, int cellWidth);

// ---------------------------------------------------------------- toolboxes

// A font registered from a file, known by the file's bare name.
struct RegisteredFont {
  std::string fileName;
  Font font;
};

// The state of the font and chart toolboxes the plot calls.
struct GraphicsToolbox {
  std::vector<RegisteredFont> registered;
  int current = -1;          // index into registered, -1 when no font is loaded
  int colour = 15;           // colour of the following text
  int direction = 0;         // 0 left to right, 2 upside down
  int chartMode = 0;         // the mode SetChartScreen was told
  std::string missingFont;   // the file a failed registration named
};

// The chart toolbox learns the graphics mode (the absolute mode number).
// False for a number that is no graphics mode.
bool SetChartScreen(GraphicsToolbox& tb, int mode);
// Registers the fonts of the file NAME in DIRECTORY (the current directory
// when empty): the exact name, else a name that differs only in case (of
// several, the first in byte order). A file registered again replaces its
// fonts. Returns the number of fonts registered (1), -1 when the file cannot
// be opened, -2 when it is no font file (nothing registered then).
int RegisterFontFile(GraphicsToolbox& tb, const std::string& directory, const std::string& name);
// Loads the registered font the request names and makes it current: "t "
// followed by the font's file name or name, in any case. Returns the
// number of fonts loaded (1 or 0).
int LoadFontsBySpec(GraphicsToolbox& tb, const std::string& request);
void SetGraphicTextColor(GraphicsToolbox& tb, int colour);
// 0 left to right; 2 upside down (the text turned half round about the given
// point: it runs leftward and its glyphs stand on their heads). Other values
// are taken as 0.
void SetGraphicTextDirection(GraphicsToolbox& tb, int direction);
// Draws the text with the top left corner of its first cell at pixel (x, y)
// (direction 0) in the current font and colour; only ink is drawn. The text
// joins the frame's texts, in place of one drawn before at the same pixel
// and direction. Returns the width in pixels (characters times the cell
// width). With no font loaded it draws a message naming the missing font at
// the top of the screen and returns 0.
int DrawGraphicText(GraphicsToolbox& tb, Framebuffer& fb, int x, int y, std::string_view text);

// ---------------------------------------------------------------- presenters

enum class PresenterKind { Sixel, Cells };

// What the terminal backend sends to ask for the primary device attributes.
inline constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";

// Whether a primary device attributes reply (CSI ? Ps ; ... c, in the bytes
// read from the terminal, other bytes around it allowed) reports sixel
// graphics (attribute 4). nullopt when the bytes hold no such reply.
std::optional<bool> ReplyHasSixel(std::string_view bytes);

// The presenter to use: ZEL_GRAPHICS's value ("sixel", "cells"; null or
// empty for none) forces one, else sixel when the terminal reported it.
// An unknown value gives nullopt and a message in error.
std::optional<PresenterKind> ChoosePresenter(const char* zelGraphics, bool terminalHasSixel,
                                             std::string& error);

// The frame's pixels first .. end - 1 along one axis of `pixels` that
// part i of n covers when the axis is shared out evenly: at least one
// pixel, so a frame smaller than the parts still fills them. The braille
// dots and the scaled sixel image share the frame out alike.
std::pair<int, int> PixelSpan(int i, int n, int pixels);

// One terminal cell of the braille presenter.
struct BrailleCell {
  char32_t codePoint = U' ';  // U+2800 + dot bits, or a blank when no dot is lit
  uint32_t fg = 0, bg = 0;    // rgb
  bool operator==(const BrailleCell&) const = default;
};

// The frame scaled onto columns x rows cells of 2 x 4 dots each (stretched
// to fill them), row by row from the top left. In each cell the background
// is the attribute covering most of it (the lower on a tie) and the
// foreground the most frequent other one; a dot is lit when its part of the
// frame holds any pixel not of the background.
std::vector<BrailleCell> BrailleCells(const Framebuffer& fb, int columns, int rows);

// A braille cell that the terminal must be sent, at its row and column
// (from 0, top left).
struct ChangedCell {
  int row, column;
  BrailleCell cell;
  bool operator==(const ChangedCell&) const = default;
};

// The frame on columns x rows cells as a reader of the plot needs it: lines,
// frame and ticks as braille cells (BrailleCells), and every text character
// whose ink still stands, in its colour, in a cell of its own: its first
// character in the cell that holds the middle of its glyph, the others
// beside it (leftward for an upside-down text, where a "v" shows as "^").
// Their ink is left out of the braille. The cell of the text under the
// cursor's box (or of the box's middle) shows in reverse: the text's
// colour as background.
std::vector<BrailleCell> FrameCells(const Framebuffer& fb, int columns, int rows);

// The cell presenter: the frame cells that differ from those it returned
// before (all of them the first time, after a change of terminal size, and
// after Forget(), which the backend calls when the terminal was cleared).
class CellPresenter {
 public:
  std::vector<ChangedCell> Present(const Framebuffer& fb, int columns, int rows);
  void Forget() { shown_.clear(); }

 private:
  int columns_ = 0, rows_ = 0;
  std::vector<BrailleCell> shown_;
};

// The nearest of the sixteen PC text colours (0..15) to an rgb.
int NearestPcColour(uint32_t rgb);

// Remembers the last frame shown so that an unchanged frame costs nothing.
class FrameWatch {
 public:
  // True when the frame (pixels, palette or size) differs from the last one
  // this watch was given, or it is the first.
  bool Changed(const Framebuffer& fb);
  void Forget() { seen_ = false; }

 private:
  bool seen_ = false;
  Framebuffer last_;
};

// The terminal's size in cells and, where it reports them, in pixels (0
// when it does not).
struct WindowSize {
  int columns = 0, rows = 0, xPixels = 0, yPixels = 0;
  int CellWidth() const { return columns > 0 ? xPixels / columns : 0; }
  int CellHeight() const { return rows > 0 ? yPixels / rows : 0; }
};

// The size (width, height) a frame is shown at as a sixel image: the PC's
// 4:3 screen, whatever the mode's pixels, as large as the window holds
// above its last row of cells (a terminal scrolls when an image reaches
// the last row); the frame's own size when the window reports no pixels.
std::pair<int, int> SixelImageSize(const Framebuffer& fb, const WindowSize& window);

// The frame scaled to width x height pixels: each pixel shows the part of
// the frame it covers, where any pixel not of the cleared screen (attribute
// 0) wins, the most frequent of them (the lower on a tie), so thin lines
// and glyphs survive a smaller image. Palette and texts stay.
Framebuffer ScaleFrame(const Framebuffer& fb, int width, int height);

// The sixel presenter: appends to out the bytes that show the frame at the
// top left of the terminal, scaled to SixelImageSize, only when the frame
// changed since the last call; returns whether it appended anything. When
// the terminal's cell size in pixels is known and only pixels changed (same
// size and palette), only the part of the image from the cell holding the
// first changed pixel to the last changed pixel (down to a whole band of
// six rows) is sent, placed at that cell (so a blinking cursor costs its
// box, not the screen). Forget() makes the next frame be sent whole (after
// the terminal was cleared).
class SixelPresenter {
 public:
  bool Present(const Framebuffer& fb, std::string& out, const WindowSize& window = {});
  void Forget() { seen_ = false; }

 private:
  bool seen_ = false;
  Framebuffer last_;  // the image last sent, at the size it was shown
};

// Writes a frame as a PNG file (8-bit, with the mode's palette); false with
// a message naming the file when it cannot be written.
bool WritePng(const Framebuffer& fb, const std::string& path, std::string& error);

// A PNG file read back as rgb pixels, row by row from the top.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
std::optional<RgbImage> ReadPng(const std::string& path, std::string& error);

// ZEL_SNAPSHOT_DIR: every presented frame that differs from the one before
// of its blink phase is written as DIR/frame-NNNNNN.png, numbered on after
// the highest number already in the folder (the folder is made when
// missing). A file is only ever created new: never over a file or through a
// link of the next name (that number is skipped). Inactive when the
// directory is empty.
class SnapshotWriter {
 public:
  explicit SnapshotWriter(std::string directory) : directory_(std::move(directory)) {}
  // Reads ZEL_SNAPSHOT_DIR from the environment.
  static SnapshotWriter FromEnvironment();
  bool Active() const { return !directory_.empty(); }
  // Writes the frame when active and changed since the last frame of the
  // same phase (`cursorShown`: the blink's phase with the cursor showing,
  // so a blink writes each of its two pictures once); false with a message
  // when the file could not be written (the presenting goes on without it).
  bool Write(const Framebuffer& fb, std::string& error, bool cursorShown = false);
  int Written() const { return written_; }

 private:
  std::string directory_;
  int written_ = 0;
  long last_ = 0;  // the number of the last file in the folder
  FrameWatch watch_[2];
};

}  // namespace zel::graphics
