// The pick-file picker: drive prompt, directory prompt, the list of the
// directory's ".PIK" files and the choice of one.
#include "editor/base/pik/pik_picker.h"

#include <algorithm>

#include "editor/base/services/dos_services.h"
#include "editor/base/files/file_picker.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/services/screen_services.h"

namespace zel::editor {
namespace {

using picker::DriveNumberOf;
using picker::Trimmed;

constexpr int kNameRow = 4, kNameColumn = 49;
// The name field reaches to column 79: a host name longer than 8.3 can be
// typed in full.
constexpr int kNameFieldWidth = 31;
constexpr int kDrivePromptRow = 6;
constexpr int kPathPromptColumn = 12, kPathHintRow = 22;
constexpr int kListAttribute = 0;   // the search attribute of the pick files
constexpr std::int32_t kNoSizeLimit = 0;

const char* const kKind = "`PIK'";  // the pick files as the texts name them
const char* const kExt = "PIK";
const char* const kDrivePrompt =
    "Enter the LETTER of the drive where your `PIK' files are located (A,B,C, etc.)";
const char* const kBackHint = "Press PgUp to return to the previous screen.";

enum class Step { kEntry, kDrive, kPath, kListing, kDone };

class PikPicker {
 public:
  PikPicker(EditorData& d, int& status, int& mode, std::string& name)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status), mode_(mode), name_(name) {}

  void Run() {
    Step step = Step::kEntry;
    while (step != Step::kDone) {
      switch (step) {
        case Step::kEntry: step = Entry(); break;
        case Step::kDrive: step = DrivePrompt(); break;
        case Step::kPath: step = PathPrompt(); break;
        default: step = Listing(); break;
      }
    }
  }

 private:
  void Print(int row, int column, int fore, const std::string& text) {
    PrintAt(row, column, fore, s_.ColorBack, text);
  }
  void Clear(int first, int last) {
    for (int row = first; row <= last; ++row) ClearLine(d_.shared, row);
  }
  std::string SpreadHeading() const {
    return "Spread " + d_.spreads.SpreadSymbol(std::max<int>(1, d_.SpreadIndex));
  }

  // The start drive and its directory current again.
  void Restore() {
    int drive = startDrive_;
    std::string path = d_.shared.StartDir;
    int error = 0;
    DriveDirService(2, drive, path, error);
  }
  Step Leave(int status) {
    status_ = status;
    Restore();
    return Step::kDone;
  }

  // Steps 1-2: the start directory read anew; mode 1 lists at once.
  Step Entry() {
    int drive = DriveNumberOf(d_.shared.StartDrive);
    std::string dir;
    int error = 0;
    DriveDirService(1, drive, dir, error);
    if (error == 0) d_.shared.StartDir = d_.shared.StartDrive + ":\\" + Trimmed(dir);
    startDrive_ = DriveNumberOf(d_.shared.StartDrive);
    if (mode_ == 1) {
      drive_ = DriveNumberOf(d_.shared.PikDrive);
      return Step::kListing;
    }
    return Step::kDrive;
  }

  // Steps 3-6: the drive, checked when it is not the start drive.
  Step DrivePrompt() {
    ClearScreen(d_.shared);
    Print(2, 36, s_.ColorHeading, SpreadHeading());
    Print(kDrivePromptRow, 2, s_.ColorPrompt, kDrivePrompt);
    Print(22, 19, s_.ColorHeading, kBackHint);
    const std::string key =
        picker::AskDrive(d_, kDrivePromptRow, kDrivePrompt, {k_.KeyPgUp}, d_.shared.PikDrive, drive_);
    if (key.empty()) return Step::kPath;
    return Leave(kPikBackAtPrompt);  // PgUp
  }

  // Steps 7-11: the directory of the pick files.
  Step PathPrompt() {
    // The default is drawn once; a refused key leaves the typed text shown.
    const picker::PathQuestion q{kPathPromptColumn, kPathHintRow, s_.ColorHeading, false};
    switch (picker::AskPath(d_, kKind, q, drive_, d_.shared.PikDrive, d_.shared.PikPath)) {
      case picker::PathAnswer::kBack: return Leave(kPikBackAtPrompt);
      case picker::PathAnswer::kInvalid: return Step::kPath;
      case picker::PathAnswer::kTaken: break;
    }
    mode_ = 1;
    return Step::kListing;
  }

  // Step 14: the page of a directory without pick files.
  Step EmptyDirectory(const std::string& path) {
    ErrorSound(d_.shared);
    PrintAt(8, std::max(1, (84 - static_cast<int>(path.size())) / 2), s_.ColorBarFore,
            s_.ColorBarBack, " " + path + " ");
    Print(11, 9, s_.ColorHeading, "Sorry, but there are no `PIK' files in this directory.");
    Print(15, 18, s_.ColorPrompt, "Press Enter to try another drive or directory.");
    ClearLine(d_.shared, 23);
    for (;;) {
      std::string key;
      WaitKey(key);
      if (key == k_.KeyEnter) {
        Restore();
        return Step::kDrive;
      }
      if (key == k_.KeyPgUp) return Leave(kPikBackOtherDrive);
      Peep(d_.shared);
    }
  }

  // Steps 12-23: the list and the choice.
  Step Listing() {
    picker::FileList list;
    if (!picker::ListFiles(d_, kKind, kExt, drive_, d_.shared.PikPath, kListAttribute, kNoSizeLimit, list))
      return EmptyDirectory(list.dir);
    status_ = kPikChosen;
    Clear(2, 5);
    Print(2, 36, s_.ColorHeading, SpreadHeading());
    Print(4, 2, s_.ColorPrompt, "Enter the name of the file you want to import: ");
    Print(22, 5, s_.ColorHint,
          "Type in a file name --OR-- Select one with the arrow keys; then Enter it.");
    Print(24, 5, s_.ColorHeading, "Press PgUp to select a different drive.   ");
    Print(24, 47, s_.ColorPrompt, "Press Esc to NOT import a file.");
    SetKeyboardLocks(1, 0, 0, 0);
    std::string typed;
    const std::string key = picker::ChooseName(d_, list, kNameRow, kNameColumn, kNameFieldWidth,
                                               {k_.KeyEsc, k_.KeyPgUp}, typed);
    if (key == k_.KeyEnter) {
      name_ = UpperCasedText(typed.substr(0, typed.find('\0')));
      return Step::kDone;
    }
    if (key == k_.KeyEsc) return Leave(kPikEsc);
    Restore();  // PgUp
    mode_ = 0;
    return Step::kEntry;
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  int& mode_;
  std::string& name_;
  int drive_ = 0;
  int startDrive_ = 0;
};

}  // namespace

void PickPikFile(EditorData& d, int& status, int& mode, std::string& name) {
  PikPicker(d, status, mode, name).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
