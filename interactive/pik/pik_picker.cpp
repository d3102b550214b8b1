// The pick-file picker: drive prompt, directory prompt, the list of the
// directory's ".PIK" files and the choice of one.
#include "interactive/pik/pik_picker.h"

#include <algorithm>

#include "interactive/services/dos_services.h"
#include "interactive/files/file_picker.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"

namespace zel::interactive {
namespace {

using picker::DriveNumberOf;
using picker::Trimmed;

constexpr int kNameRow = 4, kNameColumn = 49;
// The name field reaches to column 79: a host name longer than 8.3 can be
// typed in full.
constexpr int kNameFieldWidth = 31;
constexpr int kDrivePromptRow = 6;
constexpr int kPathPromptColumn = 12;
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
  PikPicker(SharedItems& d, const PikPickerPages& pages, PikPickStatus& status, int& mode, std::string& name)
      : d_(d), pages_(pages), s_(d.screen), k_(d.keys), status_(status), mode_(mode), name_(name) {}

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
  void Clear(int first, int last) {
    for (int row = first; row <= last; ++row) ClearLine(d_, row);
  }

  // The start drive and its directory current again.
  void Restore() {
    int drive = startDrive_;
    std::string path = d_.StartDir;
    int error = 0;
    ChangeDriveAndDirectory(drive, path, error);
  }
  Step Leave(PikPickStatus status) {
    status_ = status;
    Restore();
    return Step::kDone;
  }

  // Steps 1-2: the start directory read anew; mode 1 lists at once.
  Step Entry() {
    int drive = DriveNumberOf(d_.StartDrive);
    std::string dir;
    int error = 0;
    ReadCurrentDirectory(drive, dir, error);
    if (error == 0) d_.StartDir = d_.StartDrive + ":\\" + Trimmed(dir);
    startDrive_ = DriveNumberOf(d_.StartDrive);
    if (mode_ == 1) {
      drive_ = DriveNumberOf(d_.PikDrive);
      return Step::kListing;
    }
    return Step::kDrive;
  }

  // Steps 3-6: the drive, checked when it is not the start drive.
  Step DrivePrompt() {
    ClearScreen(d_);
    if (pages_.driveHeading) pages_.driveHeading();
    Print(kDrivePromptRow, 2, s_.ColorPrompt, kDrivePrompt);
    Print(pages_.backHintRow, 19, s_.ColorHeading, kBackHint);
    const std::string key =
        picker::AskDrive(d_, kDrivePromptRow, kDrivePrompt, {k_.KeyPgUp}, d_.PikDrive, drive_);
    if (key.empty()) return Step::kPath;
    return Leave(PikPickStatus::kBackAtPrompt);  // PgUp
  }

  // Steps 7-11: the directory of the pick files.
  Step PathPrompt() {
    // The default is drawn once; a refused key leaves the typed text shown.
    const picker::PathQuestion q{kPathPromptColumn, pages_.pathHintRow, pages_.pathHintFore, false};
    switch (picker::AskPath(d_, kKind, q, drive_, d_.PikDrive, d_.PikPath)) {
      case picker::PathAnswer::kBack:
        return pages_.pgUpAtPathToDrive ? Step::kDrive : Leave(PikPickStatus::kBackAtPrompt);
      case picker::PathAnswer::kInvalid: return Step::kPath;
      case picker::PathAnswer::kTaken: break;
    }
    mode_ = 1;
    return Step::kListing;
  }

  // Step 14: the page of a directory without pick files.
  Step EmptyDirectory(const std::string& path) {
    ErrorSound(d_);
    picker::ShowEmptyDirectory(d_, path);
    Print(11, 9, s_.ColorHeading, "Sorry, but there are no `PIK' files in this directory.");
    Print(15, 18, s_.ColorPrompt, "Press Enter to try another drive or directory.");
    ClearLine(d_, 23);
    for (;;) {
      std::string key;
      WaitKey(key);
      if (key == k_.KeyEnter) {
        Restore();
        return Step::kDrive;
      }
      if (key == k_.KeyPgUp) return Leave(PikPickStatus::kBackOtherDrive);
      Peep(d_);
    }
  }

  // Steps 12-23: the list and the choice.
  Step Listing() {
    picker::FileList list;
    if (!picker::ListFiles(d_, kKind, kExt, drive_, d_.PikPath, kListAttribute, kNoSizeLimit, list))
      return EmptyDirectory(list.dir);
    status_ = PikPickStatus::kChosen;
    Clear(2, 5);
    if (pages_.listHeading) pages_.listHeading();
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
    if (key == k_.KeyEsc) return Leave(PikPickStatus::kEsc);
    Restore();  // PgUp
    mode_ = 0;
    return Step::kEntry;
  }

  SharedItems& d_;
  const PikPickerPages& pages_;
  const ScreenItems& s_;
  const BackPrinter Print{s_};
  const KeyTexts& k_;
  PikPickStatus& status_;
  int& mode_;
  std::string& name_;
  int drive_ = 0;
  int startDrive_ = 0;
};

}  // namespace

void PickPikFile(SharedItems& d, const PikPickerPages& pages, PikPickStatus& status, int& mode,
                 std::string& name) {
  PikPicker(d, pages, status, mode, name).Run();
}

void PickPikFile(EditorData& d, PikPickStatus& status, int& mode, std::string& name) {
  const std::string heading = "Spread " + d.spreads.SpreadSymbol(std::max<int>(1, d.SpreadIndex));
  auto drawHeading = [&d, &heading] {
    PrintAt(2, 36, d.shared.screen.ColorHeading, d.shared.screen.ColorBack, heading);
  };
  PikPickerPages pages;
  pages.driveHeading = drawHeading;
  pages.listHeading = drawHeading;
  pages.pathHintFore = d.shared.screen.ColorHeading;
  PickPikFile(d.shared, pages, status, mode, name);
  d.display.FileList.Fill("");
}

}  // namespace zel::interactive
