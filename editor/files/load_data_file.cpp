// Loading a data file: picker, opening check, reading, display lines.
#include "editor/files/load_data_file.h"

#include <algorithm>

#include "datafile/record_reader.h"
#include "editor/files/data_file_picker.h"
#include "interactive/files/data_set_from_file.h"
#include "interactive/services/dos_services.h"
#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/startup/startup.h"
#include "platform/drive_files.h"
#include "platform/machine.h"

namespace zel::editor {
namespace {

namespace err = pc::dos_error;
constexpr int kBadName = 999;  // a name with nothing left in it

bool IsNameEnd(char c) {
  const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z');
}

// A message of the opening check on row 22, then a key.
void ShowOpenMessage(EditorData& d, int column, const std::string& text) {
  const ScreenItems& s = d.shared.screen;
  ErrorSound(d.shared);
  ClearLine(d.shared, 22);
  ClearLine(d.shared, 24);
  PrintAt(22, column, s.ColorHeading, s.ColorBack, text);
  PrintAt(24, 28, s.ColorPrompt, s.ColorBack, d.shared.text.HintAnyKey);
  std::string key;
  WaitKey(key);
}

void RestoreStartDir(EditorData& d) {
  int drive = d.shared.StartDir.empty() ? 0 : d.shared.StartDir[0] - 64;
  std::string path = d.shared.StartDir;
  int error = 0;
  DriveDirService(2, drive, path, error);
}

// The name with the drive and directory it was opened in, the folders in
// the host's case and the name as typed (names are shown upper-cased).
std::string FullName(const std::string& name) {
  if (name.size() >= 2 && name[1] == ':') return name;
  std::string dir = pc::Current().files().CurrentPath();
  if (!name.empty() && name[0] == '\\') return dir.substr(0, 2) + name;
  if (dir.back() != '\\') dir += '\\';
  return dir + name;
}

}  // namespace

bool CheckDataFileName(EditorData& d, std::string& name) {
  if (name.empty()) name = " ";
  while (!name.empty() && !IsNameEnd(name.back())) name.pop_back();
  int code = name.empty() ? kBadName : 0;
  for (;;) {
    if (code == 0) {
      int handle = 0;
      FileHandleService(0, name, 0, 0, handle, code);
      if (code == 0) {
        int closeError = 0;
        FileHandleService(0, "", 0, 0, handle, closeError);
        return true;
      }
    }
    if (code == err::kDriveNotReady || code == err::kPathNotFound || code == err::kInvalidDrive) {
      // Told like the other messages, with a key: the list that comes back
      // next would wipe a message left on row 24 unread.
      ShowOpenMessage(d, 15, "Invalid drive, or drive not ready. Please try again.");
      return false;
    }
    if (code == err::kFileNotFound) {
      const auto point = name.find('.');
      if (point == std::string::npos) {
        name += "." + d.shared.install.DataExt;
        code = 0;
        continue;
      }
      if (point == name.size() - 1) {
        name += d.shared.install.DataExt;
        code = 0;
        continue;
      }
      ShowOpenMessage(d, 13, "********** File not found. Please try again. **********");
      return false;
    }
    ShowOpenMessage(d, 18, "Invalid file name or path. Please try again.");
    return false;
  }
}

bool ReadIntoDataSet(EditorData& d, const std::string& name) {
  const ScreenItems& s = d.shared.screen;
  std::string text;
  // A file far larger than any survey is refused before it is read.
  const int error = pc::Current().files().ReadWholeFile(name, text, datafile::kLargestDataFile);
  if (error == err::kFileTooLarge) {
    ShowOpenMessage(d, 8, "Over " + std::to_string(datafile::kLargestDataFile) +
                              " bytes: too large for a data file. Please try another.");
    ClearScreen(d.shared);
    RestoreStartDir(d);
    return false;
  }
  datafile::ReadOutcome read;
  if (error == 0) read = datafile::ReadDataFile(text);
  if (error != 0 || !read.Ok()) {
    // Nothing of the file is taken: the data set keeps what it held.
    // The line of the record in hand: for a file that ends early, the
    // record that was still to come.
    const int line = error != 0 ? 1
                     : read.status == datafile::ReadStatus::kEndsEarly ? read.line + 1
                                                                       : read.line;
    Peep(d.shared);
    ClearLine(d.shared, 22);
    ClearLine(d.shared, 24);
    PrintAt(22, 13, s.ColorPrompt, s.ColorBack,
            "Can't read Line" + SignedNumberText(line) + " of this data file.  Please try another.");
    std::string why = error != 0 ? "the file cannot be read (DOS error " + std::to_string(error) + ")"
                                 : read.record + (read.field.empty() ? "" : ", " + read.field) + ": " +
                                       read.what;
    // The reason, with its advice, whole: wrapped at its blanks from row
    // 23, the key hint on the row after it.
    ClearLine(d.shared, 23);
    const int last = PrintWrapped(23, 2, s.ColorText, s.ColorBack, why);
    PrintAt(std::clamp(last + 1, 24, 25), 28, s.ColorHeading, s.ColorBack, d.shared.text.HintAnyKey);
    std::string key;
    WaitKey(key);
    ClearScreen(d.shared);
    RestoreStartDir(d);
    return false;
  }
  const std::string fullName = FullName(name);
  RestoreStartDir(d);
  ClearLine(d.shared, 22);
  TakeRecords(d, read.records);
  for (int sp = 1; sp <= d.problem.NumSpreads; ++sp)
    PrintAt(22, 28, s.ColorPrompt, s.ColorBack, "Reading data for Spread" + SignedNumberText(sp));
  Pause(0.5);
  for (int sp = 1; sp <= d.problem.NumSpreads; ++sp)
    PrintAt(22, 28, s.ColorHint, s.ColorBack, "Sorting data for Spread" + SignedNumberText(sp));
  Pause(0.5);
  d.DataFileName = UpperCasedText(fullName);
  d.DataFileOpened = fullName;
  d.DataFileBytes = text;
  return true;
}

void SetupAndLoad(EditorData& d, int& status) {
  int reEntry = 1;
  if (d.shared.SessionStage == 0) {
    RunStartup(d.shared, ProgramTexts{}, status);
    if (status == kLoadGoodbye || status == kLoadFatal) return;
    reEntry = 0;
  }
  // The picker sets DataFileName; it names the file held until another is read.
  const std::string held = d.DataFileName;
  for (;;) {
    int pick = kPickChosen;
    PickDataFile(d, pick, reEntry);
    if (pick == kPickParams) {
      status = 0;
      // The units of a data set held are its file's, whatever the
      // installation's units become.
      const std::string heldUnits = d.shared.UnitLabel;
      const bool edited = EditInstallParams(d.shared, ProgramTexts{}, "", status);
      if (d.shared.SessionStage != 0) d.shared.UnitLabel = heldUnits;
      if (!edited) {
        if (status == kLoadGoodbye) return;
        continue;  // Esc with a data set held: back to the picker
      }
      CheckFontFile(d.shared, ProgramTexts{}, status);
      if (status == kLoadFatal) return;
      continue;
    }
    if (pick == kPickEmptyDir) {
      status = 0;
      reEntry = 0;
      continue;
    }
    if (pick == kPickEsc) {
      d.DataFileName = held;
      status = kLoadEscPicker;
      return;
    }
    std::string name = d.DataFileName;
    d.DataFileName = held;
    if (!CheckDataFileName(d, name)) {
      RestoreStartDir(d);
      continue;
    }
    if (!ReadIntoDataSet(d, name)) continue;
    status = kLoadedFile;
    return;
  }
}

}  // namespace zel::editor
