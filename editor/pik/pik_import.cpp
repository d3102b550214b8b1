// The pick-file import's dialogue: the file loop with its messages, the
// table of the shots, the set question, symbols, reversal and the merge.
#include "editor/pik/pik_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interactive/fitted_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/pik/pik_picker.h"
#include "interactive/shots/pik_shots.h"
#include "platform/drive_files.h"
#include "platform/machine.h"

namespace zel::editor {
namespace {

namespace err = pc::dos_error;

constexpr int kEmptyName = 999;  // the message routine's code for a name with nothing left
constexpr int kMessageColour = 15, kMessageBack = 0;
constexpr int kDuplicateColumn = 13;  // " You have already imported ..." on row 22

// The note of the file loop: which message is standing on the screen.
constexpr int kNoteNone = 0, kNoteDrive = -1, kNoteExtension = -2, kNoteDuplicate = 1;

// The number cell of `width` columns with `decimals` decimals.
std::string Cell(int width, int decimals, real value) {
  std::string text = NumberText(value);
  return FormatNumber(width, 0, decimals, text);
}

// A name as picked, cleaned: trailing marks that are neither digits nor
// letters dropped.
std::string CleanName(std::string name) {
  if (name.empty()) name = " ";
  while (!name.empty()) {
    const char c = static_cast<char>(name.back() >= 'a' && name.back() <= 'z' ? name.back() - 32 : name.back());
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) break;
    name.pop_back();
  }
  return name;
}

enum class Loop { kDone, kBackedOut };
enum class Opened { kYes, kNo, kRetry };

class Import {
 public:
  Import(EditorData& d, int& status)
      : d_(d), sh_(d.shared), s_(d.shared.screen), k_(d.shared.keys), status_(status),
        spread_(d.SpreadIndex) {}

  void Run() {
    const std::string startDir = sh_.StartDir, startDrive = sh_.StartDrive;
    ClearScreen(sh_);
    for (;;) {
      if (FileLoop() == Loop::kBackedOut) {
        status_ = kImportBackedOut;
        break;
      }
      if (accepted_.empty()) break;
      shots_ = accepted_;
      OrderShots(shots_);
      GiveSymbols(shots_, d_, spread_);
      comparison_ = CompareShots(shots_, sh_.UnitLabel);
      DrawTable();
      if (!UseThisSet()) {
        for (int row = 4; row <= 24; ++row) ClearLine(sh_, row);
        accepted_.clear();
        continue;
      }
      if (Ask(21, 61, "Do you want to change SP symbols? (Y/N):", "N")) EditSymbols();
      for (int row : {20, 22, 24}) ClearLine(sh_, row);
      if (Ask(5, 74, "Do you want to reverse the direction of any `PIK' files above? (Y/N):", "N"))
        Reverse();
      Merge();
      break;
    }
    // The start folder of the run, whatever the pickers found current.
    sh_.StartDir = startDir;
    sh_.StartDrive = startDrive;
    int drive = startDrive.empty() ? 0 : startDrive[0] - 64, error = 0;
    std::string path = startDir;
    DriveDirService(2, drive, path, error);
  }

 private:
  void Print(int row, int column, int fore, const std::string& text) {
    PrintAt(row, column, fore, s_.ColorBack, text);
  }
  void Clear(std::initializer_list<int> rows) {
    for (int row : rows) ClearLine(sh_, row);
  }
  int NumSps() const { return d_.spreads.NumSps(spread_); }

  // A message of the file loop at row 22, a key awaited.
  void Message(int column, const std::string& text) {
    ErrorSound(sh_);
    Clear({22, 23, 24});
    Print(22, column, s_.ColorHeading, text);
    Print(24, 28, s_.ColorPrompt, sh_.text.HintAnyKey);
    std::string key;
    WaitKey(key);
  }

  // The message routine of the open test; kRetry when an extension was
  // appended to a name that was not found.
  Opened OpenMessage(int error, std::string& name) {
    if (error == err::kDriveNotReady || error == err::kPathNotFound || error == err::kInvalidDrive) {
      ErrorSound(sh_);
      ClearLine(sh_, 24);
      Print(24, 15, s_.ColorHeading, "Invalid drive, or drive not ready. Please try again.");
      note_ = kNoteDrive;
      return Opened::kNo;
    }
    if (error == err::kFileNotFound && note_ == kNoteNone) {
      const std::string last = name.substr(name.find_last_of("\\:") + 1);
      const auto point = last.find('.');
      if (point == std::string::npos || point + 1 == last.size()) {
        name += point == std::string::npos ? ".PIK" : "PIK";
        note_ = kNoteExtension;
        return Opened::kRetry;
      }
    }
    if (error == err::kFileNotFound)
      Message(13, "********** File not found. Please try again. **********");
    else
      Message(18, "Invalid file name or path. Please try again.");
    return Opened::kNo;
  }

  // Steps 2.5-2.8 for one picked name: cleaned, opened, checked against
  // the files taken and read whole. True when the shot joined the set; a
  // duplicate sets `again` (the question of step 2.2 comes back).
  bool TakeFile(std::string name, bool& again) {
    again = false;
    name = CleanName(name);
    if (name.empty()) {
      OpenMessage(kEmptyName, name);
      return false;
    }
    note_ = kNoteNone;
    for (;;) {
      int handle = 0, error = 0;
      FileHandleService(0, name, 0, 0, handle, error);
      if (error == 0) {
        FileHandleService(0, "", 0, 0, handle, error);
        break;
      }
      if (OpenMessage(error, name) != Opened::kRetry) return false;
    }
    note_ = kNoteNone;
    name = UpperCasedText(name);
    for (const PikShot& shot : accepted_) {
      if (shot.Name == name) {
        ErrorSound(sh_);
        Clear({22, 24});
        duplicate_ = TextWithPath(" You have already imported ", name, ". Please try again. ",
                                  kScreenColumns - kDuplicateColumn + 1);
        PrintAt(22, kDuplicateColumn, kMessageColour, kMessageBack, duplicate_);
        note_ = kNoteDuplicate;
        again = true;
        return false;
      }
    }
    std::string host;
    pc::Current().files().ResolveExisting(name, host);
    PikReadResult read = ReadPickedPikFile(name, host, kEditorPikGeophones);
    if (!read.Ok) {
      // The file is refused whole: what was wrong, where, and nothing taken.
      const std::string& why = read.Message;
      ErrorSound(sh_);
      Clear({20, 21, 22, 23, 24});
      PrintAt(20, 3, kMessageColour, kMessageBack, " Can't import this `PIK' file: ");
      const int last = PrintWrapped(22, 1, s_.ColorHeading, s_.ColorBack, why);
      Print(std::clamp(last + 1, 24, 25), 28, s_.ColorPrompt, sh_.text.HintAnyKey);
      std::string key;
      WaitKey(key);
      return false;
    }
    PikShot shot;
    shot.Name = name;
    shot.File = std::move(read.File);
    accepted_.push_back(std::move(shot));
    return true;
  }

  // Step 2: files picked one after another until the user says no more,
  // the spread is full, or the picker is left.
  Loop FileLoop() {
    mode_ = mode_ == 1 ? 1 : 0;
    note_ = kNoteNone;
    bool ask = !accepted_.empty();
    for (;;) {
      if (ask) {
        ClearScreen(sh_);
        Print(2, 36, s_.ColorHeading, "Spread " + d_.spreads.SpreadSymbol(spread_));
        Print(4, 24, s_.ColorText, "`PIK' files imported:");
        for (std::size_t j = 1; j <= accepted_.size(); ++j)
          Print(static_cast<int>(j) + 3, 46, s_.ColorText, ShownShotName(accepted_[j - 1].Name));
        if (static_cast<int>(accepted_.size()) + NumSps() >= kSpLimit) {
          Peep(sh_);
          Print(13, 3, s_.ColorPrompt,
                "You can't import another `PIK' file because you have the maximum of 7 SP's.");
          Print(17, 28, s_.ColorHeading, sh_.text.HintAnyKey);
          std::string key;
          WaitKey(key);
          return Loop::kDone;
        }
        const int row = static_cast<int>(accepted_.size()) + 6;
        Print(row, 8, s_.ColorPrompt, "Do you want to import another `PIK' file? (Y/N): ");
        // The message of a duplicate stays standing under the question.
        if (note_ == kNoteDuplicate) PrintAt(22, kDuplicateColumn, kMessageColour, kMessageBack, duplicate_);
        else ClearLine(sh_, 22);
        ClearLine(sh_, 24);
        if (!YesOrNo(row, 56, sh_.text.AnswerYes)) return Loop::kDone;
      }
      ask = true;
      for (;;) {
        int status = 0;
        std::string name;
        PickPikFile(d_, status, mode_, name);
        if (status == kPikBackOtherDrive) {
          ClearScreen(sh_);
          accepted_.clear();
          ask = false;
          break;
        }
        if (status == kPikEsc) return Loop::kDone;
        if (status == kPikBackAtPrompt) return Loop::kBackedOut;
        bool again = false;
        if (TakeFile(name, again) || again) break;
      }
    }
  }

  // Steps 6-7: the table of the shots and their difference marks.
  void DrawShotRow(int k) {
    const PikShot& shot = shots_[static_cast<std::size_t>(k - 1)];
    const int row = 2 * k + 4;
    std::string spLoc = NumberText(shot.File.SpLoc);
    Print(row, 5, s_.ColorText,
          ShownShotName(shot.Name) + "     " + shot.Symbol + FormatNumber(12, 4, 1, spLoc));
    auto marked = [&](bool mark, int column, const std::string& text) {
      PrintAt(row, std::max(1, column), mark ? s_.ColorBarFore : s_.ColorText,
              mark ? s_.ColorBarBack : s_.ColorBack, text);
    };
    // The line name ends at column 46 (a long one shows its first 12 characters).
    const std::string lineNo = shot.File.LineNo.substr(0, 12);
    marked(shot.MarkLineNo, 47 - static_cast<int>(lineNo.size()), lineNo);
    const std::string geos = std::to_string(shot.File.NumGeos);
    marked(shot.MarkNumGeos, 58 - static_cast<int>(geos.size()), geos);
    std::string spacing = NumberText(shot.File.Spacing);
    FixDecimals(1, spacing);
    marked(shot.MarkSpacing, 74 - static_cast<int>(spacing.size()), spacing);
    marked(shot.MarkUnits, 74, shot.File.PikUnits);
  }

  void DrawTable() {
    for (int row = 4; row <= 20; ++row) ClearLine(sh_, row);
    Print(4, 8, s_.ColorText, "File Name    SP      SP Loc    Line No.    No. of Geos    Geo Spacing");
    Print(5, 5, s_.ColorText, "------------    --    --------    --------    -----------    -----------");
    for (int k = 1; k <= static_cast<int>(shots_.size()); ++k) DrawShotRow(k);
    Clear({22, 24});
    if (comparison_.warning) {
      WarningSound(sh_);
      PrintAt(20, 27, s_.ColorBarFore, s_.ColorBarBack, " WARNING: Inconsistent data! ");
    }
    DroppedPicksNote();
    // The data set keeps its units: a file in the other unit is said so.
    if (std::any_of(shots_.begin(), shots_.end(), [](const PikShot& p) { return p.MarkUnits; })) {
      std::string units = sh_.UnitLabel;
      Print(21, 3, s_.ColorHint,
            "Marked units differ from the data file's (" + TrimText(units) +
                "): locations are not converted.");
    }
  }

  // The spread takes picks for its own geophones only: files with picks
  // beyond its last geophone are said so on row 19.
  void DroppedPicksNote() {
    const int n = d_.spreads.NumGeos(spread_);
    std::vector<const PikShot*> longer;
    for (const PikShot& shot : shots_)
      if (shot.File.NumGeos > n) longer.push_back(&shot);
    if (longer.empty()) return;
    const std::string geos = std::to_string(n);
    const std::string note =
        longer.size() == 1
            ? longer[0]->Name + ": " + std::to_string(longer[0]->File.NumGeos) + " picks for " + geos +
                  " Geos; picks " + std::to_string(n + 1) + "-" + std::to_string(longer[0]->File.NumGeos) +
                  " will not be imported."
            : std::to_string(longer.size()) + " files have picks beyond Geo " + geos +
                  " of the spread; those will not be imported.";
    Print(19, 3, s_.ColorHint, note.substr(0, 78));
  }

  // A Y/N question at row 22; true for Y.
  bool Ask(int column, int answerColumn, const std::string& question, const std::string& offer) {
    Print(22, column, s_.ColorPrompt, question);
    return YesOrNo(22, answerColumn, offer);
  }

  // The answer field until it holds Y or N; true for Y.
  bool YesOrNo(int row, int column, const std::string& offer) {
    std::string answer = offer, key;
    for (;;) {
      InputChoice(sh_, row, column, 1, answer, key);
      if (answer == sh_.text.AnswerYes || answer == sh_.text.AnswerNo) break;
      Peep(sh_);
      answer = offer;
    }
    return answer == sh_.text.AnswerYes;
  }

  // Step 8.
  bool UseThisSet() {
    const bool one = shots_.size() == 1;
    Print(22, one ? 8 : 6, s_.ColorPrompt,
          one ? "Do you want to use this `PIK' file in your ZELx data file? (Y/N):"
              : "Do you want to use these `PIK' files in your ZELx data file? (Y/N):");
    Print(24, 15, s_.ColorHint, "(Press `N' to delete this set and import a New set.)");
    const bool yes = YesOrNo(22, 73, sh_.text.AnswerYes);
    Clear({22, 24});
    return yes;
  }

  // Whether the symbol of shot k is that of another shot or of an SP.
  bool Duplicated(int k) const {
    const std::string& symbol = shots_[static_cast<std::size_t>(k - 1)].Symbol;
    for (int j = 1; j <= static_cast<int>(shots_.size()); ++j)
      if (j != k && shots_[static_cast<std::size_t>(j - 1)].Symbol == symbol) return true;
    for (int sp = 1; sp <= NumSps(); ++sp)
      if (d_.spreads.SpSymbol(sp, spread_) == symbol) return true;
    return false;
  }

  // Step 10: the symbols edited in the table.
  void EditSymbols() {
    ClearLine(sh_, 22);
    const int count = static_cast<int>(shots_.size());
    if (count > 1)
      Print(20, 22, s_.ColorHint,
            "Use " + sh_.text.ArrowDown + " " + sh_.text.ArrowUp + " arrows to select a SP to edit.");
    Print(22, 29, s_.ColorPrompt, "Press Esc when finished.");
    int k = 1;
    for (;;) {
      PikShot& shot = shots_[static_cast<std::size_t>(k - 1)];
      const int row = 2 * k + 4;
      std::string answer = shot.Symbol, key;
      InputChoice(sh_, row, 21, 0, answer, key);
      if (answer == key) {
        shot.Symbol = answer;
        key = k_.KeyEnter;
      }
      if ((key == k_.KeyEnter || key == k_.KeyDown) && k < count) {
        Print(row, 21, s_.ColorText, " " + shot.Symbol + " ");
        ++k;
      } else if (key == k_.KeyUp && k > 1) {
        Print(row, 21, s_.ColorText, " " + shot.Symbol + " ");
        --k;
      } else if (key == k_.KeyEsc) {
        Print(row, 21, s_.ColorText, " " + shot.Symbol + " ");
        ClearLine(sh_, 24);
        int duplicate = 0;
        for (int j = 1; j <= count && duplicate == 0; ++j)
          if (Duplicated(j)) duplicate = j;
        if (duplicate == 0) return;
        WarningSound(sh_);
        PrintAt(24, 18, kMessageColour, kMessageBack,
                " Please re-edit to remove duplication of SP " +
                    shots_[static_cast<std::size_t>(duplicate - 1)].Symbol + ". ");
        k = duplicate;
      }
    }
  }

  // Step 12.2: the row of shot k in the reversal table.
  void DrawReversalRow(int k) {
    const PikShot& shot = shots_[static_cast<std::size_t>(k - 1)];
    const std::vector<PikGeophone>& g = shot.File.Geophones;
    const int row = 2 * k + 4;
    const int fore = shot.Reversed ? s_.ColorBarFore : s_.ColorText;
    const int back = shot.Reversed ? s_.ColorBarBack : s_.ColorBack;
    const std::string& units = sh_.UnitLabel;
    PrintAt(row, 1, fore, back, sh_.GeoNumberText(k) + ".    ");
    PrintAt(row, 5, fore, back,
            ShownShotName(shot.Name) + "    " + shot.Symbol + Cell(10, 1, shot.File.SpLoc) + units);
    PrintAt(row, 35, fore, back,
            Cell(10, 1, g.front().GeoLoc) + units + Cell(8, 1, g.front().PickTime) +
                Cell(13, 1, g.back().GeoLoc) + units + Cell(8, 1, g.back().PickTime));
  }

  void DrawReversalPrompt() {
    Print(20, 2, s_.ColorPrompt,
          "Use " + sh_.text.ArrowDown + " " + sh_.text.ArrowUp +
              " keys, then Enter -OR- Type the NUMBER of the `PIK' file to reverse:");
  }

  // Step 12: single shots reversed; Esc orders them again by location.
  void Reverse() {
    for (int row = 4; row <= 22; ++row) ClearLine(sh_, row);
    Print(24, 29, s_.ColorHeading, "Press Esc when finished.");
    std::string nt = std::to_string(comparison_.numGeos);
    if (nt.size() == 1) nt += " ";
    Print(4, 8, s_.ColorText,
          "File Name   SP       SP Loc   Geo #1 Loc    Time     Geo #" + nt + " Loc    Time");
    Print(5, 5, s_.ColorText,
          "------------   --    ---------   ------------------     -------------------");
    const int count = static_cast<int>(shots_.size());
    for (int k = 1; k <= count; ++k) {
      shots_[static_cast<std::size_t>(k - 1)].Reversed = false;
      DrawReversalRow(k);
    }
    Print(22, 5, s_.ColorHint, "Reversed files will be highlighted. To restore them, reverse them again.");
    DrawReversalPrompt();
    int k = 1;
    for (;;) {
      const int row = 2 * k + 4;
      PrintAt(row, 1, s_.ColorBarFore, s_.ColorBarBack, sh_.GeoNumberText(k) + ".");
      std::string answer = std::to_string(k), key;
      InputChoice(sh_, 20, 77, 0, answer, key);
      auto unselect = [&] { DrawReversalRow(k); };
      if (key == k_.KeyEsc) {
        unselect();
        OrderShots(shots_);
        return;
      }
      if (key == k_.KeyDown && k < count) {
        unselect();
        ++k;
      } else if (key == k_.KeyUp && k > 1) {
        unselect();
        --k;
      } else if ((key == k_.KeyEnter || key == answer) && answer.size() == 1 && answer[0] >= '1' &&
                 answer[0] - '0' <= count) {
        unselect();
        k = answer[0] - '0';
        ReverseShot(shots_[static_cast<std::size_t>(k - 1)]);
        DrawReversalRow(k);
        DrawReversalPrompt();
      } else {
        Peep(sh_);
      }
    }
  }

  // Step 13: the shots become SPs of the spread.
  void Merge() {
    if (MergeShots(d_, spread_, shots_)) {
      for (int k = 1; k <= kPikSymSlots; ++k)
        d_.display.PikSym(k) = k <= static_cast<int>(shots_.size())
                                   ? shots_[static_cast<std::size_t>(k - 1)].Symbol
                                   : " ";
    }
    for (int row = 20; row <= 24; ++row) ClearLine(sh_, row);
  }

  EditorData& d_;
  SharedItems& sh_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  int spread_;
  int mode_ = 0;
  int note_ = kNoteNone;
  std::vector<PikShot> accepted_;  // in the order read
  std::vector<PikShot> shots_;     // in SP-location order
  ShotComparison comparison_;
  std::string duplicate_;  // the duplicate message standing on row 22
};

}  // namespace

void ImportPikFiles(EditorData& d, int& status) { Import(d, status).Run(); }

}  // namespace zel::editor
