// Texts of a screen page as a table of rows, columns, colour roles and
// texts, printed in one go on the background colour.
#pragma once

#include <initializer_list>
#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// A colour role of the scheme: &ScreenItems::ColorText and the like.
using ColorRole = int16 ScreenItems::*;

struct ScreenText {
  int row;
  int column;
  ColorRole color;
  std::string text;
};

// The head of an edit screen on row 2 from `column`: the heading and the
// data file's path, shortened to end a blank before "Type ? for HELP.".
std::string HeadFor(const std::string& heading, const std::string& fileName, int column);

// Prints each text at its row and column in its colour on ColorBack.
void PrintTexts(const SharedItems& d, std::initializer_list<ScreenText> texts);

// Prints one text in a colour role on ColorBack.
void PrintIn(const SharedItems& d, int row, int column, ColorRole color, const std::string& text);

// Prints one text in the selection-bar colours.
void PrintBar(const SharedItems& d, int row, int column, const std::string& text);

// A message in bright white on black, as the screens show refusals.
void PrintAlert(int row, int column, const std::string& text, int fore = 15);

// The text cursor at (row, column) in the shape of ordinary prompts, or
// switched off.
void ShowTextCursor(const SharedItems& d, int row, int column);
void HideTextCursor();

}  // namespace zel::interactive
