// The installation parameter screen: monitor, units, sounds and the data-file
// extension, accepted with PgDn (ZEL.PRM written) or left with Esc.
#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/startup.h"
#include "interactive/startup/tune.h"

namespace zel::interactive {

namespace {

constexpr int kItemCount = 4;
constexpr int kFirstItemRow = 12;
constexpr int kLabelColumn = 15;
constexpr int kValueColumn = 67;
constexpr int kExtColumn = 68;
constexpr int kNoticeRow = 8;

const char* const kLabels[kItemCount] = {
    "1. Monitor:  Color  -or-   Monochrome?        (C/M):",
    "2. Feet and ft/s    -or-   Meters and m/s?    (F/M):",
    "3. Sounds:  Peeps -or- Ditties -or- Quiet?  (P/D/Q):",
    "4. Extension for data files read by ZELMO & ZELORA : ",
};

// The letter an item shows for the current parameters (item 4: DataExt).
std::string ItemValue(const SharedItems& d, int item) {
  const InstallParams& p = d.install;
  switch (item) {
    case 1: return p.MonitorType == 0 ? "C" : "M";
    case 2: return p.MetricUnits == 0 ? "F" : "M";
    case 3: return p.SoundMode == 0 ? "P" : p.SoundMode == 1 ? "D" : "Q";
    default: return p.DataExt;
  }
}

// The value of an item in ColorPrompt: " X " at column 67, DataExt at 68.
void ShowItemValue(const SharedItems& d, int item) {
  const int row = kFirstItemRow + item - 1;
  if (item == 4) {
    PrintAt(row, kExtColumn, d.screen.ColorPrompt, d.screen.ColorBack, d.install.DataExt);
  } else {
    PrintAt(row, kValueColumn, d.screen.ColorPrompt, d.screen.ColorBack,
            " " + ItemValue(d, item) + " ");
  }
}

void ShowLabel(const SharedItems& d, int item, bool current) {
  const ScreenItems& s = d.screen;
  PrintAt(kFirstItemRow + item - 1, kLabelColumn, current ? s.ColorBarFore : s.ColorText,
          current ? s.ColorBarBack : s.ColorBack, kLabels[item - 1]);
}

// The whole screen; the plasma note only when the screen is entered.
void DrawInstallScreen(SharedItems& d, const ProgramTexts& program,
                       const std::string& notice, bool entering) {
  const ScreenItems& s = d.screen;
  const TextConstants& t = d.text;
  LocateCursor(1, 1);
  ShowCursor(s.LineCursorStart, s.LineCursorStop);
  ClearPageZero(Attribute(s.ColorPrompt, s.ColorBack));
  int column = program.welcomeColumn;
  PrintBlockLetters(0, 2, column, s.PromptAttribute, "WELCOME  TO  " + program.name);
  if (!notice.empty())
    PrintAt(kNoticeRow, (kScreenColumns - static_cast<int>(notice.size())) / 2 + 1,
            s.ColorPrompt, s.ColorBack, notice);
  PrintAt(10, 18, s.ColorHeading, s.ColorBack,
          "I N S T A L L A T I O N      P A R A M E T E R S");
  DrawFrame(s.PromptAttribute, 1, s.PromptAttribute, 0, 11, 11, 16, 72);
  for (int item = 1; item <= kItemCount; ++item) ShowLabel(d, item, false);
  for (int item = 1; item <= kItemCount; ++item) ShowItemValue(d, item);
  if (entering && d.install.MonitorType == 0) {
    PrintAt(18, 13, s.ColorHeading, s.ColorBack,
            "* For plasma and LCD screens, M gives greater clarity.");
    PrintAt(18, 13, s.ColorPrompt, s.ColorBack, "*");
    PrintAt(18, 43, s.ColorPrompt, s.ColorBack, "M");
    PrintAt(12, 13, s.ColorPrompt, s.ColorBack, "*");
  }
  const std::string enterKey = std::string(1, char(17)) + char(196) + char(217);
  PrintAt(20, 5, s.ColorPrompt, s.ColorBack,
          "Type in a new parameter or press Enter (the " + enterKey +
              " key) to keep the old one.");
  PrintAt(22, program.selectHintColumn, s.ColorHint, s.ColorBack,
          "Use the " + t.ArrowDown + " " + t.ArrowUp +
              " arrow keys to select the parameter to change.");
  PrintAt(24, 13, s.ColorHeading, s.ColorBack,
          "Press PgDn to accept parameters, Esc to exit from " + program.name + ".");
}

// Asks item 1..3 with InputChoice until the answer is one of the letters.
void AskLetter(SharedItems& d, int item, const std::string& letters,
               std::string& answer, std::string& key) {
  answer = ItemValue(d, item);
  for (;;) {
    key.clear();
    InputChoice(d, kFirstItemRow + item - 1, kValueColumn, 0, answer, key);
    if (answer.size() == 1 && letters.find(answer) != std::string::npos) return;
    Peep(d);
  }
}

// Tells the user that ZEL.PRM could not be written and waits for a key; the
// parameters still hold for this run.
void ReportPrmWriteFailure(SharedItems& d, const std::string& error) {
  ErrorSound(d);
  const ScreenItems& s = d.screen;
  ClearLine(d, kNoticeRow);
  ClearLine(d, kNoticeRow + 1);
  // The folder takes a row at most; the message goes on to the row below.
  PrintWrapped(kNoticeRow, 2, s.ColorPrompt, s.ColorBack,
               "Can't write ZEL.PRM in " + ShortenedPath(d.PrmFolder, kScreenColumns - 2) + ": " + error +
                   ".");
  ClearLine(d, 25);
  PrintAt(25, 2, s.ColorHint, s.ColorBack,
          "The parameters hold for this run only. " + d.text.HintAnyKey);
  std::string key;
  WaitKey(key);
}

}  // namespace

bool EditInstallParams(SharedItems& d, const ProgramTexts& program,
                       const std::string& notice, SetupStatus& status) {
  const KeyTexts& k = d.keys;
  DrawInstallScreen(d, program, notice, true);
  d.MenuChoice = 1;
  for (;;) {
    const int item = d.MenuChoice;
    ShowLabel(d, item, true);
    std::string answer, key;
    if (item == 1) {
      const std::string before = ItemValue(d, 1);
      AskLetter(d, 1, "MC", answer, key);
      if (answer != before) {
        d.install.MonitorType = answer == "M" ? (d.install.MonitorType == 0 ? -1 : 1) : 0;
        SetColours(d);
        DrawInstallScreen(d, program, notice, false);
      }
    } else if (item == 2) {
      AskLetter(d, 2, "MF", answer, key);
      d.install.MetricUnits = answer == "M" ? 1 : 0;
      d.UnitLabel = d.install.MetricUnits == 1 ? " m " : " ft";
    } else if (item == 3) {
      AskLetter(d, 3, "PDQ", answer, key);
      const bool typed = key == answer;
      if (answer == "P") {
        d.install.SoundMode = 0;
        if (typed) Peep(d);
      } else if (answer == "D") {
        d.install.SoundMode = 1;
        if (typed) PlayTune(kStartTune);
      } else {
        d.install.SoundMode = -1;
      }
    } else {
      // An extension with a wildcard, separator, point or blank would change
      // what the pickers list and open: refused, and asked again.
      for (;;) {
        answer = d.install.DataExt;
        key = "1";
        InputChoice(d, kFirstItemRow + 3, kExtColumn, 3, answer, key);
        if (DataExtAcceptable(answer)) break;
        Peep(d);
      }
      d.install.DataExt = answer;
    }
    if (key == k.KeyDown || key == k.KeyEnter || key == k.KeyUp) {
      ShowLabel(d, item, false);
      ShowItemValue(d, item);
      if (key == k.KeyUp) {
        if (item > 1) --d.MenuChoice;
      } else if (item < kItemCount) {
        ++d.MenuChoice;
      }
    } else if (key == k.KeyPgDn) {
      std::string error;
      if (!WritePrmFile(d, error)) ReportPrmWriteFailure(d, error);
      return true;
    } else if (key == k.KeyEsc) {
      // With a data set loaded, Esc goes back to the picker rather than
      // ending the run without the exit question.
      if (d.SessionStage == 0) status = SetupStatus::kGoodbye;
      return false;
    }
  }
}

}  // namespace zel::interactive
