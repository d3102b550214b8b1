// The screen, keyboard and sound helpers through which every screen of both
// interactive programs writes text, reads keys, edits short answers and
// numbers, waits and makes its sounds. Rows 1..25, columns 1..80.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// Writes the text at (row, column) in fore on back; the cursor stands after
// the text.
void PrintAt(int row, int column, int fore, int back, const std::string& text);

// Writes the text at (row, column) in fore on the scheme's ColorBack, the
// background of every page.
void PrintOnBack(const ScreenItems& s, int row, int column, int fore, const std::string& text);

// PrintOnBack bound to a screen's colours, held by a page that prints
// mostly on its background: `const BackPrinter Print{s_};` declared after
// s_, then Print(row, column, fore, text).
struct BackPrinter {
  const ScreenItems& screen;
  void operator()(int row, int column, int fore, const std::string& text) const {
    PrintOnBack(screen, row, column, fore, text);
  }
};

// Blanks the whole row in ColorBack.
void ClearLine(const SharedItems& d, int row);

// Blanks columns column..79 of the row in ColorBack.
void ClearToEol(const SharedItems& d, int row, int column);

// Sets ColorBack on ColorBack and clears the whole text screen.
void ClearScreen(const SharedItems& d);

// Waits for a key and gives its key text as read (no case change).
void WaitKey(std::string& key);

// Waits, doing nothing else, for at least that many seconds.
void Pause(double seconds);

// A 900 Hz tone for one tick of the PC clock, unless SoundMode is -1.
void Peep(const SharedItems& d);

// SoundMode 1: the error (warning) tune in the background; 0: Peep; -1: nothing.
void ErrorSound(const SharedItems& d);
void WarningSound(const SharedItems& d);

// Plays a tune of the tune notation: MB queued behind the tune playing, MF
// sounded before the call returns.
void PlayTune(const std::string& tune);

// A short answer field of at most three characters at (row, column).
// mode 0, 1, 2: the first printable key is the answer and ends the field
// (mode 1 refuses an exit key unless the answer is Y or N); mode 3 or more:
// up to three typed characters. key "1" on entry draws the field bare (the
// answer alone) instead of padded with a blank on each side. On return key
// holds the key that ended the field.
void InputChoice(SharedItems& d, int row, int column, int mode, std::string& answer,
                 std::string& key);

// The answer field as InputChoice draws and fills it, ended by the keys
// `ends` accepts (each program has its own set).
using ChoiceEnds = bool (*)(const KeyTexts& keys, const std::string& key);
void InputChoiceEndingOn(SharedItems& d, int row, int column, int mode, std::string& answer,
                         std::string& key, ChoiceEnds ends);

// A right-aligned number field whose last column is right - 1, width
// columns wide, with at most `decimals` digits after a point. text is
// offered (the number text of value when empty) and replaced by the entry
// when something was typed; value is what the text reads as.
void EditNumber(SharedItems& d, int row, int right, int width, int decimals,
                real& value, std::string& text, std::string& key);

// Whether the key text is one of the 14 keys that end a field.
bool IsExitKey(const KeyTexts& keys, const std::string& key);

}  // namespace zel::interactive
