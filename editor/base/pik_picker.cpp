// The pick-file picker: drive prompt, directory prompt, the list of the
// directory's ".PIK" files and the choice of one.
#include "editor/base/pik_picker.h"

#include <algorithm>
#include <vector>

#include "editor/base/data_file_picker.h"
#include "editor/base/dos_services.h"
#include "editor/base/field_editor.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/screen_services.h"
#include "editor/base/text_constants.h"
#include "platform/drive_files.h"

namespace zel::editor {
namespace {

// The find loop in ListNames stops at this count, so names found after the 370th are not listed.
constexpr int kMaxNames = 370;       // names the list holds
constexpr int kNameWidth = 12;       // a name right-aligned in the list
constexpr int kShownLines = 11;      // list lines on the screen at once (rows 8-18)
constexpr int kMoreHintCount = 45;   // above it the "More" hint shows
constexpr int kPathFieldMin = 15;    // a shorter default gets a field of 24
constexpr int kPathFieldPadded = 24;
constexpr int kPathRow = 15, kPathColumn = 56;
constexpr int kNameRow = 4, kNameColumn = 49;
// The name field reaches to column 79: a host name longer than 8.3 can be
// typed in full.
constexpr int kNameFieldWidth = 31;
constexpr int kPad = ' ';

const char* const kDrivePrompt =
    "Enter the LETTER of the drive where your `PIK' files are located (A,B,C, etc.)";
const char* const kBackHint = "Press PgUp to return to the previous screen.";

// Each step method returns the step to run next. kEntry goes to kDrive, or straight to kListing in
// mode 1; kDrive leads to kPath and kPath to kListing, or back to itself after a bad path. From
// the list, PgUp returns to kEntry, and Enter on the page of an empty directory returns to kDrive.
enum class Step { kEntry, kDrive, kPath, kListing, kDone };

// A name of the full width or longer comes back whole, never cut: "A.PIK" at width 12 gets seven
// blanks in front.
std::string RightAligned(const std::string& name, int width) {
  if (static_cast<int>(name.size()) >= width) return name;
  return std::string(static_cast<std::size_t>(width) - name.size(), ' ') + name;
}

std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// Changes the ASCII letters a to z only, whatever the locale; other bytes stay as they are.
std::string UpperCased(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Trimmed(std::string text) { return TrimText(text); }

// A character code of 0 means the key is known by its scan code alone. Either way the result can
// be compared with the texts in KeyTexts.
std::string EndingKey(int charCode, int scanCode) {
  if (charCode == 0) return ExtendedKey(static_cast<unsigned char>(scanCode));
  return std::string(1, static_cast<char>(charCode));
}

// "A" gives 1 and "C" gives 3. An empty text gives 0 and a lower-case "a" 33, both outside the 1
// to 26 that DrivePrompt accepts for a drive other than the start drive.
int DriveNumberOf(const std::string& letter) { return letter.empty() ? 0 : letter[0] - 64; }

// Holds references to the caller's data, status, mode and name, so results are written straight
// into the caller's variables. The name is written only when Enter ends the list.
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
  // A SpreadIndex below 1 shows the symbol of spread 1.
  std::string SpreadHeading() const {
    return "Spread " + d_.spreads.SpreadSymbol(std::max<int>(1, d_.SpreadIndex));
  }

  // The start drive and its directory current again.
  void Restore() {
    // Works on copies, which keeps startDrive_ and StartDir out of the service's reach. Needs
    // Entry() to have run, since that sets startDrive_.
    int drive = startDrive_;
    std::string path = d_.shared.StartDir;
    int error = 0;
    DriveDirService(2, drive, path, error);
  }
  // The way out without a file. A choice made with Enter in Listing does not pass here, so the
  // pick directory then stays current.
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
    // The service gives the directory without drive and root, so "DATA" on drive C becomes
    // "C:\DATA". On an error the earlier StartDir is kept.
    if (error == 0) d_.shared.StartDir = d_.shared.StartDrive + ":\\" + Trimmed(dir);
    startDrive_ = DriveNumberOf(d_.shared.StartDrive);
    if (mode_ == 1) {
      // Both prompts are skipped here, so PikDrive and PikPath must still hold the values of an
      // earlier pass.
      drive_ = DriveNumberOf(d_.shared.PikDrive);
      return Step::kListing;
    }
    return Step::kDrive;
  }

  // Steps 3-6: the drive, checked when it is not the start drive.
  Step DrivePrompt() {
    ClearScreen(d_.shared);
    Print(2, 36, s_.ColorHeading, SpreadHeading());
    Print(6, 2, s_.ColorPrompt, kDrivePrompt);
    Print(22, 19, s_.ColorHeading, kBackHint);
    for (;;) {
      Print(8, 34, s_.ColorText, "(default = " + d_.shared.StartDrive + ")");
      std::string answer = d_.shared.StartDrive, key;
      InputChoice(d_.shared, 10, 39, 0, answer, key);
      if (key == k_.KeyPgUp) return Leave(kPikBackAtPrompt);
      Print(6, 2, s_.ColorText, kDrivePrompt);
      Print(10, 40, s_.ColorHeading, answer);
      Clear(11, 23);
      // An empty answer is allowed by substr and gives drive number 0.
      d_.shared.PikDrive = answer.substr(0, 1);
      drive_ = DriveNumberOf(d_.shared.PikDrive);
      if (drive_ == startDrive_) return Step::kPath;
      Print(15, 25, s_.ColorHeading, "Please wait - checking drive " + d_.shared.PikDrive + ".");
      std::string dir;
      int error = 0, drive = drive_;
      // Only a letter names a drive.
      if (drive_ < 1 || drive_ > 26) error = pc::dos_error::kInvalidDrive;
      else DriveDirService(1, drive, dir, error);
      if (error != 0) {
        ErrorSound(d_.shared);
        Print(15, 15, s_.ColorPrompt, "Invalid drive, or drive not ready. Please try again.");
        continue;
      }
      // Makes the chosen drive current in the directory just read from it, which PathPrompt then
      // offers as the default.
      std::string path = d_.shared.PikDrive + ":\\" + Trimmed(dir);
      drive = drive_;
      DriveDirService(2, drive, path, error);
      return Step::kPath;
    }
  }

  // Steps 7-11: the directory of the pick files.
  Step PathPrompt() {
    std::string dir;
    int error = 0, drive = drive_;
    DriveDirService(1, drive, dir, error);
    // For now PikPath holds the directory without its drive; once Enter is pressed it holds the
    // whole path as typed, in upper case.
    d_.shared.PikPath = Trimmed(dir);
    const std::string defaultPath = d_.shared.PikDrive + ":\\" + d_.shared.PikPath;
    ClearLine(d_.shared, kPathRow);
    Print(kPathRow, 12, s_.ColorPrompt, "Now enter the DOS path for your `PIK' files: ");
    Print(17, 30, s_.ColorText, "(default = " + defaultPath + ")");
    Print(22, 19, s_.ColorHeading, kBackHint);
    const std::string field = static_cast<int>(defaultPath.size()) < kPathFieldMin
                                  ? Padded(defaultPath, kPathFieldPadded)
                                  : defaultPath;
    PrintAt(kPathRow, kPathColumn, s_.ColorBarFore, s_.ColorBarBack, field);
    SetKeyboardLocks(0, 0, 0, 0);
    for (;;) {
      std::string result = field;
      int shift = 0, scan = 0, ch = 0, cursor = 4;
      FieldEditor(field, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, kPad, kPathRow,
                  kPathColumn, 0, 0, 0, 0, shift, scan, ch, result, cursor);
      // Takes away the "Invalid path" message of the previous attempt. It outlives the return to
      // kPath because the start of this method leaves row 23 alone.
      ClearLine(d_.shared, 23);
      const std::string key = EndingKey(ch, scan);
      if (key == k_.KeyPgUp) return Leave(kPikBackAtPrompt);
      if (key != k_.KeyEnter) {
        Peep(d_.shared);
        continue;
      }
      d_.shared.PikPath = UpperCased(Trimmed(result));
      drive_ = DriveNumberOf(d_.shared.PikDrive);
      drive = drive_;
      std::string path = d_.shared.PikPath;
      DriveDirService(2, drive, path, error);
      // A blanked field counts as an invalid path too. The step then starts over and reads the
      // default directory again.
      if (error != 0 || d_.shared.PikPath.empty()) {
        ErrorSound(d_.shared);
        Print(23, 25, s_.ColorHeading, "Invalid path. Please try again.");
        return Step::kPath;
      }
      // Goes back to the caller as well, so a next call with the same variable opens the list at
      // once.
      mode_ = 1;
      return Step::kListing;
    }
  }

  // Steps 12-16: the names of the directory's pick files, sorted, five to
  // a line; false when there is none.
  bool ListNames(std::string& path) {
    Clear(6, 23);
    Print(6, 2, s_.ColorHeading, "The `PIK' files in " + path + " are listed below:");
    int drive = drive_, error = 0;
    std::string current = d_.shared.PikPath;
    // Needed in mode 1, where PathPrompt has not made the directory current. The error is not
    // looked at here; the search below sets its own.
    DriveDirService(2, drive, current, error);
    if (path.empty() || path.back() != '\\') path += '\\';
    const std::string spec = path + "*.PIK";
    names_.clear();
    // Function 1 starts the search and 2 continues it. Any error ends the list, the one for no
    // further file included.
    for (int function = 1; static_cast<int>(names_.size()) < kMaxNames; function = 2) {
      int attribute = 0;
      std::string name;
      FindFileEntry(spec, attribute, name, function, error);
      if (error != 0) break;
      names_.push_back(name);
    }
    if (names_.empty()) return false;
    // Sorted before the names are right-aligned, so that the leading blanks play no part in the
    // order.
    SortStringArray(names_, 0, static_cast<int>(names_.size()));
    lines_.clear();
    std::string line;
    // Counting from 1 lets every fifth name close a line; the last name closes a shorter one.
    // Seven names give lines of five and two, each name taking 12 + 3 columns.
    for (std::size_t i = 1; i <= names_.size(); ++i) {
      names_[i - 1] = RightAligned(names_[i - 1], kNameWidth);
      line += names_[i - 1] + "   ";
      if (i % FileListCursor::kPerLine == 0 || i == names_.size()) {
        lines_.push_back(line);
        if (lines_.size() <= static_cast<std::size_t>(kShownLines))
          Print(static_cast<int>(lines_.size()) + 7, 2, s_.ColorText, line);
        line.clear();
      }
    }
    if (names_.size() > static_cast<std::size_t>(kMoreHintCount)) {
      ClearLine(d_.shared, 20);
      Print(20, 25, s_.ColorHint,
            "More - Use " + d_.shared.text.ArrowDown + " " + d_.shared.text.ArrowUp + " keys to scroll.");
    }
    // Added after lines_ is built, so it stands in no list line. Listing takes it off again when
    // it gives the cursor the number of names.
    names_.push_back(std::string(kNameWidth, ' '));  // the empty entry after the last name
    return true;
  }

  // Step 14: the page of a directory without pick files.
  Step EmptyDirectory(const std::string& path) {
    ErrorSound(d_.shared);
    // A path of 10 characters starts at column (84 - 10) / 2 = 37; from 83 characters on, max
    // keeps the column at 1.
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

  // Entries count from 1 as in the cursor: entry 1 is names_[0].
  const std::string& Entry(int i) const { return names_[static_cast<std::size_t>(i - 1)]; }

  // Steps 12-23: the list and the choice.
  Step Listing() {
    std::string path = d_.shared.PikPath;
    if (!ListNames(path)) return EmptyDirectory(path);
    FileListCursor c(static_cast<int>(names_.size()) - 1);
    // Set ahead of the choice; Leave overwrites it when the user gives up.
    status_ = kPikChosen;
    Clear(2, 5);
    Print(2, 36, s_.ColorHeading, SpreadHeading());
    Print(4, 2, s_.ColorPrompt, "Enter the name of the file you want to import: ");
    Print(22, 5, s_.ColorHint,
          "Type in a file name --OR-- Select one with the arrow keys; then Enter it.");
    Print(24, 5, s_.ColorHeading, "Press PgUp to select a different drive.   ");
    Print(24, 47, s_.ColorPrompt, "Press Esc to NOT import a file.");
    SetKeyboardLocks(1, 0, 0, 0);
    for (;;) {
      // The position before the key, needed to undo a refused move and to find the old bar.
      const FileListCursor before = c;
      PrintAt(c.Row(), c.column, s_.ColorBarFore, s_.ColorBarBack, Entry(c.entry));
      const std::string field = Padded(Trimmed(Entry(c.entry)), kNameFieldWidth);
      PrintAt(kNameRow, kNameColumn, s_.ColorBarFore, s_.ColorBarBack, field);
      std::string result = field;
      int shift = 0, scan = 0, ch = 0, cursor = 1;
      FieldEditor(field, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, kPad, kNameRow,
                  kNameColumn, 0, 1, 0, 0, shift, scan, ch, result, cursor);
      c.CountSlotAsPlace();
      const std::string key = EndingKey(ch, scan);
      if (key == k_.KeyEnter) {
        // Cuts at the first NUL; without one, find gives npos and the whole text is taken.
        name_ = UpperCased(result.substr(0, result.find('\0')));
        return Step::kDone;
      }
      if (key == k_.KeyEsc) return Leave(kPikEsc);
      if (key == k_.KeyPgUp) {
        // Must come before kEntry, which reads the start drive's current directory into StartDir:
        // with the pick directory still current on that drive, it would become the start
        // directory.
        Restore();
        lines_.clear();
        // With mode 1 left on, Entry would go straight back to this list.
        mode_ = 0;
        return Step::kEntry;
      }
      bool moved = false;
      if (key == k_.KeyUp) moved = c.Up();
      else if (key == k_.KeyDown) moved = c.Down();
      else if (key == k_.KeyLeft) moved = c.Left();
      else if (key == k_.KeyRight) moved = c.Right();
      else Peep(d_.shared);
      if (!moved) {
        // The highlighted entry stays the same; the cursor's other members keep what this round
        // left in them.
        c.entry = before.entry;
        continue;
      }
      // Scrolling carries the old bar along: on a scroll down, an entry on row 8 moves to row 9
      // and the new line fills row 8. On a scroll up, row 18 becomes 17 and the new line fills row
      // 18.
      int previousRow = before.Row();
      if (c.scrolled == FileListCursor::Scroll::kDown) {
        ScrollRegion(0, 8, 2, 75, 10, 2, 1, ' ', s_.PromptAttribute);
        Print(8, 2, s_.ColorText, lines_[static_cast<std::size_t>(c.line - 1)]);
        ++previousRow;
      } else if (c.scrolled == FileListCursor::Scroll::kUp) {
        ScrollRegion(0, 9, 2, 75, 10, 1, 1, ' ', s_.PromptAttribute);
        Print(18, 2, s_.ColorText, lines_[static_cast<std::size_t>(c.line - 1)]);
        --previousRow;
      }
      // Redraws the old entry in the plain colour, at the row it has after scrolling, to remove
      // its bar.
      if (previousRow >= 8 && previousRow <= 19)
        Print(previousRow, before.column, s_.ColorText, Entry(before.entry));
    }
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  int& mode_;
  std::string& name_;
  int drive_ = 0;
  int startDrive_ = 0;
  std::vector<std::string> names_;  // the listed names, right-aligned, then the empty entry
  std::vector<std::string> lines_;  // five names a line
};

}  // namespace

// On return mode may have changed: 1 after an accepted path, 0 after PgUp in the list until a path
// is accepted again. The name is only valid with kPikChosen.
void PickPikFile(EditorData& d, int& status, int& mode, std::string& name) {
  PikPicker(d, status, mode, name).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
