// The problem title screen and its help page.
#include "editor/screens/title_screen.h"

#include <algorithm>

#include "datafile/data_file.h"
#include "interactive/helpers.h"
#include "interactive/screen_text.h"

namespace zel::editor {

namespace {

constexpr int kTitleRow = 5;
constexpr int kFirstColumn = 2;

// The title's room: the 79 columns the interpretation reads of the title
// line, one less in a metric survey, whose mark follows the title.
int TitleRoom(const EditorData& d) {
  return datafile::kTitleColumns - (d.shared.UnitLabel == " m " ? 1 : 0);
}

void DrawPage(EditorData& d) {
  const SharedItems& sh = d.shared;
  const TextConstants& t = sh.text;
  const std::string line2 = t.BoxChar(6) + t.BoxChar(6);  // two of character 196
  ClearScreen(sh);
  PrintTexts(sh, {
      {2, 2, &ScreenItems::ColorHeading, HeadFor("PROBLEM TITLE SCREEN for ", d.DataFileName, 2)},
      {2, 63, &ScreenItems::ColorHint, t.HintHelp},
      {6, 2, &ScreenItems::ColorText, std::string(78, '-')},
      {9, 2, &ScreenItems::ColorPrompt, "Edit the PROBLEM TITLE displayed on the line above."},
      {12, 2, &ScreenItems::ColorHint,
       "Use the " + t.ArrowRight + " " + t.ArrowLeft + " arrows, Home, or End keys to move the cursor,"},
      {14, 10, &ScreenItems::ColorHint,
       "Del key or the " + t.GlyphLeft + line2 + " (Backspace) key to delete characters,"},
      {16, 10, &ScreenItems::ColorHint, "Ins key to toggle Insert Mode ON/OFF to insert/overwrite text,"},
      {18, 10, &ScreenItems::ColorHint, "PgUp key to restore the original title."},
      {24, 23, &ScreenItems::ColorPrompt, t.HintEscMenu},
  });
}

// Takes the title as edited so far, which may differ from d.problem.Title, and shows it in the
// same row as the edit page does. The key that ends the help is discarded.
void ShowHelp(EditorData& d, const std::string& title) {
  const SharedItems& sh = d.shared;
  const TextConstants& t = sh.text;
  const std::string line2 = t.BoxChar(6) + t.BoxChar(6);
  ClearScreen(sh);
  PrintTexts(sh, {
      {2, 26, &ScreenItems::ColorHeading, "HELP SCREEN FOR PROBLEM TITLE"},
      {3, 26, &ScreenItems::ColorHeading, "-----------------------------"},
      {7, 2, &ScreenItems::ColorText, "The purpose of the problem title (above) is to identify the data set."},
      {9, 2, &ScreenItems::ColorText, "The title may contain the name of the field project and any other"},
      {10, 12, &ScreenItems::ColorText, "information of interest, such as date and location."},
      {12, 2, &ScreenItems::ColorText, "The title is displayed or printed at the top of all ZELx output."},
      {14, 2, &ScreenItems::ColorText,
       "Changes can be made by positioning the cursor with the " + t.ArrowRight + " " + t.ArrowLeft +
           " arrow keys,"},
      {15, 12, &ScreenItems::ColorText, "or the Home or End keys, and then typing in new characters."},
      {17, 2, &ScreenItems::ColorText, "New characters can be either inserted or typed over the old ones"},
      {18, 12, &ScreenItems::ColorText, "by turning the Insert Mode ON or OFF with the Ins key."},
      {20, 2, &ScreenItems::ColorText,
       "Characters can be deleted by using the Del or " + t.GlyphLeft + line2 + " (Backspace) key."},
      {22, 2, &ScreenItems::ColorText, "To restore the original title use the PgUp key."},
      {24, 28, &ScreenItems::ColorPrompt, t.HintAnyKey},
  });
  PrintBar(sh, kTitleRow, kFirstColumn, title);
  std::string key;
  WaitKey(key);
}

// Puts character ch at pos, moving the rest right; a full title loses its
// last character. The cursor moves on, but never past the last place.
void InsertAt(std::string& title, int& pos, char ch, int room) {
  title.insert(title.begin() + pos, ch);
  if (static_cast<int>(title.size()) > room) title.resize(static_cast<std::size_t>(room));
  pos = std::min(pos + 1, room - 1);
}

}  // namespace

void EditTitle(EditorData& d) {
  SharedItems& sh = d.shared;
  const KeyTexts& k = sh.keys;
  const int room = TitleRoom(d);
  for (;;) {  // page, then editing from Title
    DrawPage(d);
    std::string title = d.problem.Title.substr(0, room);
    bool restart = false;
    while (!restart) {  // reset of the cursor
      int pos = 0;      // characters left of the cursor: column 2 + pos
      bool insert = true;
      PrintIn(sh, 9, 63, &ScreenItems::ColorHint, "Insert Mode:");
      bool redraw = true;
      for (;;) {
        const int n = static_cast<int>(title.size());
        if (redraw) {
          ClearLine(sh, kTitleRow);
          PrintBar(sh, kTitleRow, kFirstColumn, title);
        }
        redraw = true;
        PrintIn(sh, 9, 76, &ScreenItems::ColorPrompt, insert ? "ON " : "OFF");
        ShowTextCursor(sh, kTitleRow, kFirstColumn + pos);
        std::string key;
        WaitKey(key);
        if (key == k.KeyHelp) {
          ShowHelp(d, title);
          restart = true;
          break;
        }
        if (key == k.KeyEsc) {
          d.problem.Title = title;
          return;
        }
        if (key == k.KeyIns) {
          insert = !insert;
          redraw = false;
        } else if (key == k.KeyPgUp) {
          title = d.problem.TitleAsRead.substr(0, room);
          break;
        } else if (key == k.KeyHome) {
          pos = 0;
          redraw = false;
        } else if (key == k.KeyEnd) {
          pos = std::clamp(n - 1, 0, room - 1);
          redraw = false;
        } else if (key == k.KeyLeft) {
          if (pos > 0) --pos;
          redraw = false;
        } else if (key == k.KeyRight) {
          // Past the last character a blank is added, within the title's room.
          if (pos < n - 1) {
            ++pos;
          } else if (n < room) {
            title += ' ';
            pos = std::min(pos + 1, room - 1);
          }
        } else if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
          if (insert || pos >= n) {
            InsertAt(title, pos, key[0], room);
          } else {
            title[pos] = key[0];
            if (pos == n - 1 && n < room) {
              title += ' ';
              ++pos;
            } else if (pos < n - 1) {
              ++pos;
            }
          }
        } else if (key == k.KeyDel) {
          if (n >= 2) {
            if (pos < n) {
              title.erase(title.begin() + pos);
              if (pos >= n - 1) pos = n - 2;
            }
          } else {
            title.assign(1, ' ');
            pos = 0;
          }
        } else if (key == k.KeyBksp) {
          if (pos == 0) {
            redraw = false;
          } else {
            title.erase(title.begin() + pos - 1);
            --pos;
          }
        } else {
          Peep(sh);
        }
      }
    }
  }
}

}  // namespace zel::editor
