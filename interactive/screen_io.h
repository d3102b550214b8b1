// The programs' small hold on the PC's text screen and keyboard: the cursor,
// writing from the cursor, key texts and attributes.
#pragma once

#include <string>

#include "platform/keys.h"

namespace zel::interactive {

// The attribute byte of fore on back (colours 0..15; fore 16..31 blinks).
int Attribute(int fore, int back);

// Puts the hardware cursor at (row, column) of page 0.
void LocateCursor(int row, int column);
// Shows the cursor with scan lines first..last.
void ShowCursor(int first, int last);

// Writes the text from the cursor in one attribute (on into the next row
// past column 80) and leaves the cursor after it.
void WriteAtCursor(const std::string& text, int attribute);

// Page 0 blanked in the attribute; the cursor to (1, 1).
void ClearPageZero(int attribute);

// The key text of a key: its character, or the zero character and the scan
// code for an extended key.
std::string KeyText(const pc::Key& key);
// Waits for a key (page 0 is shown first) and gives its key text.
std::string ReadKeyText();

}  // namespace zel::interactive
