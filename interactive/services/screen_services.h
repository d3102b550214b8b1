// Text-screen, display-adapter and keyboard services: block letters, scrolls
// and boxes written straight into video memory, the adapter probe, the lock
// states and the error beep. Rows and columns count from 1, pages from 0;
// texts are code page 437 bytes.
#pragma once

#include <string>

namespace zel {

// Writes `text` at (row, column) of `page` in one attribute, going on into
// the next row past column 80; stops at the text's end or its first zero
// character.
void WriteCells(int page, int row, int column, int attribute, const std::string& text);

// Draws `text` in letters five rows high from (row, column). Characters
// outside blank..Z and a..z draw nothing and take one column. On return
// `column` is the column of the last glyph's spacing column (the starting
// column - 1 for an empty text). Past column 77 the letters go on at column
// 1 five rows lower.
void PrintBlockLetters(int page, int row, int& column, int attribute, const std::string& text);

// Moves the block of `height` rows and `width` columns at (top, left) by
// `count` rows or columns: direction 2 down, 3 right, 4 left, anything else
// up. The cells left behind get character `fill` in `fillAttribute`.
void ScrollRegion(int page, int top, int left, int width, int height, int direction,
                  int count, int fill, int fillAttribute);

// Box styles of DrawFrame; any other style value draws every part with the
// character of that code (219 a solid block).
inline constexpr int kFrameSingle = 1, kFrameDouble = 2, kFrameDoubleTop = 3,
                     kFrameDoubleSide = 4;

// Draws a box with corners (top, left) and (bottom, right) (swapped when
// given the wrong way round) in `frameAttribute`; a fillAttribute other than
// 0 blanks the inside in it. One column wide: the left corners and side
// only; one row high: the top line only.
void DrawFrame(int fillAttribute, int style, int frameAttribute, int page, int top, int left,
               int bottom, int right);

// Adapter bits of DetectVideoAdapter.
inline constexpr int kAdapterColourEquipment = 0x80, kAdapterVgaColour = 0x10,
                     kAdapterVgaMono = 0x20, kAdapterEgaColour = 0x04,
                     kAdapterEgaMono = 0x08, kAdapterMonoMemory = 0x02,
                     kAdapterColourMemory = 0x01, kAdapterHercules = 0x40;

// Which display adapters are present: the current BIOS video mode and text
// columns, the text rows, the EGA/VGA memory in KB (written only when an EGA
// or VGA answers) and the adapter bits above.
void DetectVideoAdapter(int& mode, int& columns, int& rows, int& egaMemory, int& adapters);

// Sets the Insert, Caps Lock, Num Lock and Scroll Lock states: 0 off, 1 on,
// 2 toggle, any other value leaves the state.
void SetKeyboardLocks(int insert, int capsLock, int numLock, int scrollLock);

// The field editor's complaint: about 896 Hz, then about 752 Hz.
void ErrorBeep();

}  // namespace zel
