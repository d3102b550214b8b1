// The editor's main loop: load, menu, the items' screens, and the way out.
#include "editor/editor_main.h"

#include <memory>

#include "editor/files/data_file_writer.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/startup/goodbye.h"
#include "interactive/helpers.h"
#include "editor/files/load_data_file.h"
#include "interactive/fitted_text.h"
#include "interactive/number_text.h"
#include "editor/screens/control_screen.h"
#include "editor/screens/geophone_screen.h"
#include "editor/screens/override_screen.h"
#include "editor/screens/review_screen.h"
#include "editor/screens/shotpoint_screen.h"
#include "editor/screens/spread_screen.h"
#include "editor/screens/title_screen.h"
#include "editor/screens/xshift_screen.h"
#include "interactive/plot/td_plot.h"

namespace zel::editor {
namespace {

constexpr int kWriteItem = 10;
constexpr int kFirstItemRow = 4;  // item i stands on row i + 3
constexpr int kItemColumn = 40;
constexpr int kMenuTitleColumn = 45;  // "MAIN MENU" on row 2

constexpr int kFileNameColumn = 11;  // "Waveform file: " and the name on row 2

// Row 2's "Waveform file: " and the file's path, ending a blank before
// "MAIN MENU".
std::string WaveformFileText(const std::string& name) {
  return TextWithPath("Waveform file: ", name, "", kMenuTitleColumn - 1 - kFileNameColumn);
}

// Item 8: every spread on the T-D plot in turn, layers recounted after.
// Without a graphics adapter the menu says why there is no plot.
void PlotEverySpread(EditorData& d) {
  const SharedItems& s = d.shared;
  if (s.install.ScreenMode == 0) {
    const std::string why = "Sorry, ZELFIX can't do screen plots without a graphics adapter.";
    ErrorSound(s);
    ClearLine(s, 22);
    ClearLine(s, 24);
    PrintAt(22, (80 - static_cast<int>(why.size())) / 2 + 1, s.screen.ColorHeading, s.screen.ColorBack, why);
    PrintAt(24, 28, s.screen.ColorPrompt, s.screen.ColorBack, s.text.HintAnyKey);
    std::string key;
    WaitKey(key);
    return;
  }
  ShowTdPlot(d, TdPlotForm::EverySpread);
}

// The screen routines of items 1-9.
using ScreenRoutine = void (*)(EditorData&);
constexpr ScreenRoutine kItemScreens[9] = {
    EditTitle,      EditControlData, EditVelOverrides, EditSpreadControl, EditShotpoints,
    EditGeophones,  EditXShifts,     PlotEverySpread,  ReviewData};

void ShowItem(EditorData& d, int item, bool bar) {
  const ScreenItems& s = d.shared.screen;
  PrintAt(item + kFirstItemRow - 1, kItemColumn, bar ? s.ColorBarFore : s.ColorText,
          bar ? s.ColorBarBack : s.ColorBack, d.display.MenuItems(item));
}

void ShowMenuItems(EditorData& d) {
  for (int i = 1; i <= kMenuItemCount; ++i) ShowItem(d, i, false);
  if (d.shared.MenuChoice == 0) d.shared.MenuChoice = 1;
  ShowItem(d, d.shared.MenuChoice, true);
}

int ItemOfKey(const std::string& key) { return key == "X" ? kWriteItem : key[0] - '0'; }

// Names the edits that no file holds, two rows below a question that would
// drop them; `what` says how ("exit now", "edit another file").
void WarnOfUnwrittenEdits(const EditorData& d, int row, const std::string& what) {
  const SharedItems& sh = d.shared;
  if (sh.SessionStage == 0 || !HasUnwrittenEdits(d)) return;
  const ScreenItems& s = sh.screen;
  const std::string name = d.DataFileName.substr(d.DataFileName.find_last_of("\\:") + 1);
  PrintAt(row + 2, 16, s.ColorHeading, s.ColorBack, "Your changes to " + name + " are not written to disk;");
  PrintAt(row + 3, 16, s.ColorHeading, s.ColorBack, "they will be lost if you " + what + ".");
}

}  // namespace

void FillMenuItems(EditorData& d) {
  static const char* const kItems[kMenuItemCount] = {
      " 1 = Edit Problem Title ",
      " 2 = Edit Problem Control Data ",
      " 3 = Edit Velocity Override Data ",
      " 4 = Edit Spread Control Data ",
      " 5 = Edit SP Data & Import `PIK' files ",
      " 6 = Edit Geophone Data ",
      " 7 = Edit X-Shifts (Spread Positions) ",
      " 8 = Display T-D Plot (Assign Layers) ",
      " 9 = Review data ",
      " X = Write data file to disk ",
  };
  for (int i = 1; i <= kMenuItemCount; ++i) d.display.MenuItems(i) = kItems[i - 1];
}

void DrawMainMenu(EditorData& d) {
  const ScreenItems& s = d.shared.screen;
  const TextConstants& t = d.shared.text;
  ClearScreen(d.shared);
  struct Text { int row, column, colour; std::string text; };
  const Text texts[] = {
      {2, kFileNameColumn, s.ColorHeading, WaveformFileText(d.DataFileName)},
      {2, kMenuTitleColumn, s.ColorPrompt, "MAIN MENU"},
      {4, 19, s.ColorHeading, "Edit / Action Items:"},
      {15, 9, s.ColorPrompt, "Type the NUMBER of your choice:"},
      {17, 23, s.ColorHint, "- OR -"},
      {19, 9, s.ColorHint,
       "Use " + t.ArrowDown + " " + t.ArrowUp + " arrow keys to select option, then press Enter."},
      {24, 9, s.ColorHeading, "Press Esc to EXIT from ZELFIX or to EDIT a different file."},
  };
  for (const Text& x : texts) PrintAt(x.row, x.column, x.colour, s.ColorBack, x.text);
  ShowMenuItems(d);
}

NextStage RunMainMenu(EditorData& d) {
  SharedItems& sh = d.shared;
  const KeyTexts& k = sh.keys;
  DrawMainMenu(d);
  for (;;) {
    std::string answer = sh.MenuChoice == kWriteItem ? "X" : std::to_string(sh.MenuChoice), key;
    InputChoice(sh, 15, 40, 0, answer, key);
    if ((answer < "1" || answer > "9") && answer != "X") {
      Peep(sh);
      continue;
    }
    sh.MenuChoice = static_cast<int16>(ItemOfKey(answer));
    const int previous = sh.MenuChoice;
    bool ran = false;
    if (key == k.KeyDown) {
      if (sh.MenuChoice < kWriteItem) ++sh.MenuChoice;
    } else if (key == k.KeyUp) {
      if (sh.MenuChoice > 1) --sh.MenuChoice;
    } else if (key == k.KeyEnter || (key.size() == 1 && ((key >= "1" && key <= "9") || key == "X"))) {
      ran = true;
      if (key != k.KeyEnter) sh.MenuChoice = static_cast<int16>(ItemOfKey(key));
      if (sh.MenuChoice == kWriteItem) {
        WriteStatus written = WriteStatus::kNothing;
        WriteDataFile(d, written);
        if (written == WriteStatus::kEditAnother) return NextStage::kLoad;
        if (written == WriteStatus::kLeave) {
          ClearScreen(sh);
          return NextStage::kExitQuestion;
        }
      } else {
        kItemScreens[sh.MenuChoice - 1](d);
      }
    } else if (key == k.KeyEsc) {
      return NextStage::kEditAnother;
    } else {
      Peep(sh);
      continue;
    }
    if (ran) {
      DrawMainMenu(d);
    } else {
      ShowItem(d, previous, false);
      ShowItem(d, sh.MenuChoice, true);
    }
  }
}

NextStage ConfirmExit(EditorData& d) {
  SharedItems& sh = d.shared;
  if (sh.install.BriefMode != 0) return NextStage::kGoodbye;
  const ScreenItems& s = sh.screen;
  PrintAt(12, 16, s.ColorPrompt, s.ColorBack, "Do you really want to EXIT from ZELFIX? (Y/N):");
  WarnOfUnwrittenEdits(d, 12, "exit now");
  std::string answer = "Y", key;
  InputChoice(sh, 12, 62, 1, answer, key);
  if (answer == sh.text.AnswerYes) return NextStage::kGoodbye;
  d.ScreenStatus = SetupStatus::kDone;
  return sh.SessionStage != 0 ? NextStage::kMenu : NextStage::kLoad;
}

NextStage AskEditAnother(EditorData& d) {
  SharedItems& sh = d.shared;
  const ScreenItems& s = sh.screen;
  ClearScreen(sh);
  const std::string question = "Do you want to edit another `" + sh.install.DataExt + "' file? (Y/N):";
  PrintAt(10, 16, s.ColorPrompt, s.ColorBack, question);
  WarnOfUnwrittenEdits(d, 10, "edit another file");
  std::string answer = "Y", key;
  InputChoice(sh, 10, 62, 1, answer, key);
  if (answer == sh.text.AnswerYes) return NextStage::kLoad;
  ClearLine(sh, 12);  // the note, if any, gives way to the exit question
  ClearLine(sh, 13);
  PrintAt(10, 16, s.ColorText, s.ColorBack, question);
  return NextStage::kExitQuestion;
}

int EditorMain() {
  auto data = std::make_unique<EditorData>();
  EditorData& d = *data;
  d.ScreenStatus = SetupStatus::kDone;
  d.shared.SessionStage = 0;
  FillMenuItems(d);
  NextStage next = NextStage::kLoad;
  for (;;) {
    switch (next) {
      case NextStage::kLoad:
        SetupAndLoad(d, d.ScreenStatus);
        if (d.ScreenStatus == SetupStatus::kEscPicker) {
          ClearScreen(d.shared);
          next = NextStage::kExitQuestion;
        } else if (d.ScreenStatus == SetupStatus::kGoodbye) {
          next = NextStage::kGoodbye;
        } else if (d.ScreenStatus == SetupStatus::kFatal) {
          next = NextStage::kReturn;
        } else {
          next = NextStage::kMenu;
        }
        break;
      case NextStage::kMenu: next = RunMainMenu(d); break;
      case NextStage::kEditAnother: next = AskEditAnother(d); break;
      case NextStage::kExitQuestion: next = ConfirmExit(d); break;
      case NextStage::kGoodbye:
        ClearScreen(d.shared);
        if (d.shared.install.BriefMode == 0) SayGoodbye(d.shared, "ZELFIX");
        next = NextStage::kReturn;
        break;
      case NextStage::kReturn: return ReturnToDos(d.shared, d.ScreenStatus);
    }
  }
}

}  // namespace zel::editor
