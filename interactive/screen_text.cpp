// Printing the text tables of both programs' screens.
#include "interactive/screen_text.h"

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/screen_io.h"
#include "platform/machine.h"

namespace zel::interactive {
namespace {

constexpr int kHelpHintColumn = 63;  // "Type ? for HELP." on row 2

}  // namespace

std::string HeadFor(const std::string& heading, const std::string& fileName, int column) {
  return TextWithPath(heading, fileName, "", kHelpHintColumn - 1 - column);
}

void PrintIn(const SharedItems& d, int row, int column, ColorRole color, const std::string& text) {
  PrintAt(row, column, d.screen.*color, d.screen.ColorBack, text);
}

void PrintTexts(const SharedItems& d, std::initializer_list<ScreenText> texts) {
  for (const ScreenText& t : texts) PrintIn(d, t.row, t.column, t.color, t.text);
}

void PrintBar(const SharedItems& d, int row, int column, const std::string& text) {
  PrintAt(row, column, d.screen.ColorBarFore, d.screen.ColorBarBack, text);
}

void PrintAlert(int row, int column, const std::string& text, int fore) {
  PrintAt(row, column, fore, 0, text);
}

void ShowTextCursor(const SharedItems& d, int row, int column) {
  LocateCursor(row, column);
  ShowCursor(d.screen.LineCursorStart, d.screen.LineCursorStop);
}

void HideTextCursor() {
  pc::Current().video.cursor.visible = false;
  pc::Current().video.changed = true;
}

}  // namespace zel::interactive
