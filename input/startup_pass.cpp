// The start-up pass of every data set, the title and spread-count pages, the
// exit question and the good-bye.
#include "input/startup_pass.h"

#include "interactive/fitted_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/services/field_editor.h"
#include "interactive/startup/goodbye.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/startup.h"
#include "interactive/startup/text_constants.h"
#include "interactive/startup/tune.h"
#include "input/input_helpers.h"
#include "platform/machine.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::ClearScreen;
using interactive::PrintAt;

namespace {

// Takes a data set from program start to its title and number of spreads, or out of the program.
// SetupAndTitle resets the control values, runs the start-up and the font check, then loops over
// the pages, whose functions return a Next that picks what follows. PgUp leads back from the
// spread count to the title and from the title to the parameter screen; Esc on the title leads to
// the exit question. SetupAndTitle returns false to go on with the data set and true, with
// exitCode set, to end the program.
constexpr int kTitleWidth = 78;
constexpr int kTitleRow = 10;
constexpr int kCountRow = 4;
// The prompt starts at column 20 and is 37 characters long, so the answer begins right behind it.
constexpr int kCountColumn = 57;
constexpr int kMessageRow = 20;

const interactive::ProgramTexts kZelnu{"ZELNU", 9, 12};

// Where the pass goes after a page.
enum class Next { Title, Count, ExitQuestion, Goodbye, Return, Done };

// Steps 2-9 of the shared start-up with zelnu's differences. Returns Title
// to go on, Goodbye after Esc on the parameter screen, Return after a fatal
// failure.
Next RunInputStartup(InputData& d, interactive::SetupStatus& status) {
  interactive::SharedItems& s = d.shared;
  interactive::StartupState st;
  interactive::BuildTextConstants(s);
  BuildInputLabels(d);
  interactive::TakeDirectories(s);
  s.PikPath = s.StartDir;
  interactive::ReadPrmFile(s, st);
  interactive::ProbeDisplay(s, st);
  interactive::SetColours(s);
  if (!interactive::CheckHerculesDriver(s, kZelnu, status)) return Next::Return;
  s.UnitLabel = s.install.MetricUnits == 1 ? " m " : " ft";
  if (s.install.SoundMode == 1 && s.install.BriefMode == 0) interactive::PlayTune(interactive::kStartTune);
  const bool unreadable = st.prmExists && !st.prmFound;
  if (unreadable || (s.install.BriefMode == 0 && !st.prmFound)) {
    const std::string notice = unreadable ? interactive::PrmProblemMessage(st.prmReading) : "";
    if (!interactive::EditInstallParams(s, kZelnu, notice, status)) return Next::Goodbye;
  }
  return Next::Title;
}

// The font check; zelnu cannot go on without a graphics mode.
Next CheckFont(InputData& d, interactive::SetupStatus& status) {
  interactive::SharedItems& s = d.shared;
  if (s.install.ScreenMode == 0) {
    ClearScreen(s);
    interactive::ErrorSound(s);
    PrintAt(10, 10, s.screen.ColorPrompt, s.screen.ColorBack,
            "Sorry, ZELNU can't do screen plots without a graphics adapter.");
    status = interactive::SetupStatus::kFatal;
    return Next::Return;
  }
  interactive::CheckFontFile(s, kZelnu, status);
  return status == interactive::SetupStatus::kFatal ? Next::Return : Next::Title;
}

void DrawTitlePage(InputData& d) {
  interactive::SharedItems& s = d.shared;
  const interactive::ScreenItems& c = s.screen;
  pc::Current().SetTextMode();
  ClearScreen(s);
  int column = 28;
  PrintBlockLetters(0, 1, column, c.PromptAttribute, "Z E L N U");
  PrintAt(6, 36, c.ColorHeading, c.ColorBack, "Version 3.1");
  PrintAt(22, 3, c.ColorHint, c.ColorBack, "Press PgUp to change installation parameters.");
  PrintAt(22, 50, c.ColorPrompt, c.ColorBack, "Press Esc to exit from ZELNU.");
  PrintAt(8, 7, c.ColorPrompt, c.ColorBack,
          "Please type the PROBLEM TITLE on the line below; then press Enter.");
  PrintAt(14, 5, c.ColorText, c.ColorBack,
          "(e.g. Mystery Crater, Quennick Seismic Line #1 - Shot 7-4-91)");
  PrintAt(11, 2, c.ColorText, c.ColorBack, std::string(kTitleWidth, '-'));
  std::string shown = d.problem.Title;
  PrintAt(kTitleRow, 2, c.ColorPrompt, c.ColorBack, interactive::TrimText(shown));
  SetKeyboardLocks(0, 0, 0, 0);
}

// The title field. A stray key keeps what was typed and the field opens
// again; Enter, PgUp and Esc end it.
Next EnterTitle(InputData& d) {
  interactive::SharedItems& s = d.shared;
  const interactive::KeyTexts& k = s.keys;
  std::string initial(kTitleWidth, ' ');
  int at = 0;  // where the cursor stood when the field ended
  for (;;) {
    const FieldEdit edit = FieldEditor({.initial = initial,
                                        .width = kTitleWidth,
                                        .cursor = at,
                                        .row = kTitleRow,
                                        .column = 2,
                                        .attribute = s.screen.PromptAttribute,
                                        .overwriteCursor = s.screen.BlockCursor,
                                        .insertCursor = s.screen.LineCursor});
    const int cursor = edit.cursor;
    const std::string& result = edit.text;
    interactive::ShowCursor(s.screen.LineCursorStart, s.screen.LineCursorStop);
    const std::string key = interactive::EndingKey(edit.charCode, edit.scanCode);
    if (cursor < kFieldBadWidth && key == k.KeyPgUp) return Next::Count;  // handled by caller
    if (cursor < kFieldBadWidth && key == k.KeyEsc) return Next::ExitQuestion;
    if (cursor < kFieldBadWidth && key == k.KeyEnter) {
      std::string typed = result.substr(0, result.find('\0'));
      interactive::TrimText(typed);
      std::string title = d.problem.Title;
      if (!typed.empty()) title = typed;
      else interactive::TrimText(title);
      d.problem.Title = " " + title + " ";
      d.TitleColumn = static_cast<int16>(
          std::max(1, (80 - static_cast<int>(d.problem.Title.size())) / 2 + 1));
      return Next::Done;
    }
    interactive::Peep(s);
    initial = result;
    initial.resize(kTitleWidth, ' ');
    at = cursor < kFieldBadWidth ? cursor : 0;
  }
}

// Steps 5-8: the number of spreads. Returns Title after PgUp.
Next AskSpreadCount(InputData& d) {
  interactive::SharedItems& s = d.shared;
  const interactive::ScreenItems& c = s.screen;
  ClearScreen(s);
  PrintAt(2, d.TitleColumn, c.ColorHeading, c.ColorBack, d.problem.Title);
  PrintAt(22, 19, c.ColorHint, c.ColorBack, "Press PgUp to return to the previous screen.");
  if (s.SessionStage == 0) d.problem.NumSpreads = 1;
  for (;;) {
    PrintAt(kCountRow, 20, c.ColorPrompt, c.ColorBack, "Please enter number of spreads (1-5):");
    std::string answer = interactive::NumberText(d.problem.NumSpreads), key;
    input::InputChoice(s, kCountRow, kCountColumn, 0, answer, key);
    if (key == s.keys.KeyPgUp) return Next::Title;
    const int n = interactive::RoundToInteger(interactive::ReadNumber(answer));
    ClearLine(s, kMessageRow);
    if (n >= 1 && n <= 5) {
      d.problem.NumSpreads = static_cast<int16>(n);
      return Next::Done;
    }
    interactive::WarningSound(s);
    PrintAt(kMessageRow, 12, kWhiteOnBlack, 0,
            " Number MUST be in the range 1 to 5. Please try again. ");
    PrintAt(kCountRow, 58, c.ColorBack, c.ColorBack, std::string(11, ' '));
  }
}

// Step 10: "Y" ends the program, anything else brings the title page back.
Next AskExit(InputData& d) {
  interactive::SharedItems& s = d.shared;
  if (s.install.BriefMode != 0) return Next::Goodbye;
  ClearScreen(s);
  PrintAt(10, 17, s.screen.ColorPrompt, s.screen.ColorBack,
          "Do you really want to EXIT from ZELNU? (Y/N):");
  std::string answer = "Y", key;
  input::InputChoice(s, 10, 62, 1, answer, key);
  return answer == "Y" ? Next::Goodbye : Next::Title;
}

// Step 11: ZEL.PRM written (a failure is told on row 1), the good-bye box.
void SayInputGoodbye(InputData& d) {
  interactive::SharedItems& s = d.shared;
  std::string error;
  const bool written = interactive::WritePrmFile(s, error);
  ClearScreen(s);
  if (!written) {
    interactive::ErrorSound(s);
    // One row above the good-bye box: the folder gives way to the reason.
    PrintAt(1, 2, s.screen.ColorPrompt, s.screen.ColorBack,
            interactive::TextWithPath("Can't write ZEL.PRM in ", s.PrmFolder, ": " + error + ".",
                                 interactive::kScreenColumns - 1));
  }
  if (s.install.BriefMode == 0) interactive::SayGoodbye(s, "ZELNU");
}

}  // namespace

void ResetControlDefaults(InputData& d) {
  ProblemItems& p = d.problem;
  p.Title.clear();
  p.ExitNumber = 6;
  p.NumVelOverrides = 0;
  p.BLim = 0.5f;
  p.TLim = 10.0f;
  p.ElevScale = p.HorizScale = p.TimeScale = " 0.0";
  p.Datum1ElevText = p.Datum1XLocText = p.Datum2ElevText = p.Datum2XLocText = "    0.0";
  p.BLimText = "    .5";
  p.TLimText = "10.0";
  p.Trace = p.OffSP = p.LDip = "0";
  p.DatumPoints.Fill(kNoValue);
  d.inputProblem.Vv.Fill(kNoValue);
  d.inputProblem.Vh.Fill(kNoValue);
}

void BuildInputLabels(InputData& d) {
  InputLabels& l = d.labels;
  for (int k = 1; k <= 7; ++k) {
    l.RulerCaretDashes(k) = "^" + std::string(k, '-');
    l.RulerDashesCaret(k) = std::string(k, '-') + "^";
  }
  for (int g = 1; g <= kGeoLimit; ++g)
    l.GeoColumnLabel(g) = d.shared.GeoNumberText(g) + std::string(6, ' ');
}

bool SetupAndTitle(InputData& d, StepStatus& status, int& exitCode, bool keepTitle) {
  const std::string keptTitle = d.problem.Title;
  ResetControlDefaults(d);
  if (keepTitle) d.problem.Title = keptTitle;
  // The start-up's own status (kFatal makes a brief run end with an
  // abnormal stop).
  interactive::SetupStatus startup = interactive::SetupStatus::kDone;
  Next next = Next::Goodbye;
  if (status != StepStatus::kSayGoodbye) {
    next = RunInputStartup(d, startup);
    if (next == Next::Title) next = CheckFont(d, startup);
  }
  for (;;) {
    switch (next) {
      case Next::Title:
        DrawTitlePage(d);
        next = EnterTitle(d);
        if (next == Next::Count) {
          // PgUp: the parameter screen, the font check and the page again.
          if (!interactive::EditInstallParams(d.shared, kZelnu, "", startup)) {
            next = Next::Goodbye;
          } else {
            next = CheckFont(d, startup);
          }
        } else if (next == Next::Done) {
          next = Next::Count;
          if (AskSpreadCount(d) == Next::Done) {
            status = StepStatus::kOn;
            return false;
          }
          next = Next::Title;
        }
        break;
      case Next::ExitQuestion:
        next = AskExit(d);
        break;
      case Next::Goodbye:
        SayInputGoodbye(d);
        next = Next::Return;
        break;
      default:
        exitCode = interactive::ReturnToDos(d.shared, startup);
        return true;
    }
  }
}

}  // namespace zel::input
