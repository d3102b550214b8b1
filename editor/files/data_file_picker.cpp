// The data-file picker: welcome page, drive and path questions, the list of
// the directory's data files and the choice of one.
#include "editor/files/data_file_picker.h"

#include <algorithm>

#include "interactive/services/dos_services.h"
#include "interactive/files/file_picker.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"

namespace zel::editor {
namespace {

using picker::DriveNumberOf;
using picker::Trimmed;

constexpr std::int32_t kSizeLimit = 22000;  // larger files are not data files
constexpr int kListAttribute = 1;           // the search attribute of the data files
// The name field of the list page reaches to column 79: a host name longer
// than 8.3 can be typed in full.
constexpr int kNameFieldWidth = 33;
constexpr int kNameRow = 4, kNameColumn = 47;
constexpr int kDrivePromptRow = 8;
constexpr int kPathPromptColumn = 13, kPathHintRow = 20;

// The parts of the dialogue, in the order the user meets them.
enum class Step { kWelcome, kPath, kListing, kDone };

// One picker dialogue.
class Picker {
 public:
  Picker(EditorData& d, int& status, int& reEntry)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status), reEntry_(reEntry) {}

  void Run() {
    Step step = reEntry_ == 1 ? Step::kListing : Step::kWelcome;
    while (step != Step::kDone) {
      if (step == Step::kWelcome) step = Welcome();
      else if (step == Step::kPath) step = PathQuestion();
      else step = Listing();
    }
  }

 private:
  void Print(int row, int column, int fore, const std::string& text) {
    PrintAt(row, column, fore, s_.ColorBack, text);
  }

  // The start-up drive and directory current again.
  void RestoreStart() {
    int drive = DriveNumberOf(d_.shared.StartDrive);
    std::string path = d_.shared.StartDir;
    int error = 0;
    DriveDirService(2, drive, path, error);
  }

  void Leave(int status) {
    RestoreStart();
    status_ = status;
  }

  // Steps 1-3: the welcome page and the drive, checked when it is not the
  // start drive.
  Step Welcome() {
    const std::string& ext = d_.shared.install.DataExt;
    ClearScreen(d_.shared);
    int column = 23;
    PrintBlockLetters(0, 1, column, s_.PromptAttribute, "Z E L F I X");
    Print(6, 35, s_.ColorHeading, "Version 3.1");
    const std::string drivePrompt =
        "Enter the LETTER of the drive where your " + ext + " files are located (A,B,C, etc.)";
    Print(kDrivePromptRow, 2, s_.ColorPrompt, drivePrompt);
    Print(22, 3, s_.ColorHint, "Press PgUp to change installation parameters.");
    Print(22, 50, s_.ColorPrompt, "Press Esc to exit from ZELFIX.");
    const std::string key = picker::AskDrive(d_.shared, kDrivePromptRow, drivePrompt, {k_.KeyPgUp, k_.KeyEsc},
                                             d_.shared.DataDrive, drive_);
    if (key.empty()) return Step::kPath;
    Leave(key == k_.KeyPgUp ? kPickParams : kPickEsc);
    return Step::kDone;
  }

  // Steps 4-6: the directory of the data files.
  Step PathQuestion() {
    // The default is drawn anew after a refused key.
    const picker::PathQuestion q{kPathPromptColumn, kPathHintRow, s_.ColorHint, true};
    switch (picker::AskPath(d_.shared, d_.shared.install.DataExt, q, drive_, d_.shared.DataDrive,
                            d_.shared.DataPath)) {
      case picker::PathAnswer::kBack: return Step::kWelcome;
      case picker::PathAnswer::kInvalid: return Step::kPath;
      case picker::PathAnswer::kTaken: break;
    }
    reEntry_ = 1;
    return Step::kListing;
  }

  // Steps 7-12 for a directory without data files: its page, any key.
  void EmptyDirectory(const std::string& dir) {
    const std::string& ext = d_.shared.install.DataExt;
    ErrorSound(d_.shared);
    picker::ShowEmptyDirectory(d_.shared, dir);
    PrintAt(11, 8, 15, 0, " Sorry, but there are no " + ext + " files in this directory. ");
    Print(15, 18, s_.ColorPrompt, "Press any key to try another drive or directory.");
    ClearLine(d_.shared, 24);
    std::string key;
    WaitKey(key);
  }

  // Steps 7-17: the list and the choice.
  Step Listing() {
    const std::string& ext = d_.shared.install.DataExt;
    drive_ = DriveNumberOf(d_.shared.DataDrive);
    picker::FileList list;
    if (!picker::ListFiles(d_.shared, ext, ext, drive_, d_.shared.DataPath, kListAttribute, kSizeLimit, list)) {
      EmptyDirectory(list.dir);
      Leave(kPickEmptyDir);
      return Step::kDone;
    }
    for (int row = 1; row <= 5; ++row) ClearLine(d_.shared, row);
    ClearLine(d_.shared, 24);
    Print(2, 35, s_.ColorHeading, "Z E L F I X");
    Print(4, 2, s_.ColorPrompt, "Enter the name of the file you want to edit: ");
    Print(22, 5, s_.ColorHint,
          "Type in a file name --OR-- Select one with the arrow keys; then Enter it.");
    Print(24, 21, s_.ColorHeading, "Press PgUp to select a different drive.   ");
    SetKeyboardLocks(1, 0, 0, 0);
    status_ = kPickChosen;
    std::string typed;
    const std::string key =
        picker::ChooseName(d_.shared, list, kNameRow, kNameColumn, kNameFieldWidth, {k_.KeyPgUp}, typed);
    if (key == k_.KeyEnter) {
      // As typed: a name that matches a host file exactly opens that one,
      // before one that differs only in case.
      d_.DataFileName = Trimmed(typed);
      return Step::kDone;
    }
    RestoreStart();  // PgUp
    reEntry_ = 0;
    return Step::kWelcome;
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  int& reEntry_;
  int drive_ = 0;
};

}  // namespace

void PickDataFile(EditorData& d, int& status, int& reEntry) {
  Picker(d, status, reEntry).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
