// The data-file picker: welcome page, drive and path questions, the list of
// the directory's data files and the choice of one.
#include "editor/base/data_file_picker.h"

#include <algorithm>
#include <vector>

#include "editor/base/dos_services.h"
#include "editor/base/field_editor.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/screen_io.h"
#include "editor/base/screen_services.h"
#include "editor/base/text_constants.h"
#include "platform/drive_files.h"

namespace zel::editor {
namespace {

constexpr int kMaxNames = 370;            // names the list holds
constexpr std::int32_t kSizeLimit = 22000;  // larger files are not data files
constexpr int kNameWidth = 12;            // a name right-aligned in the list
// Printed at rows 8 to 18; the scroll steps in Listing bring new lines in at these same two rows,
// so the three must change together.
constexpr int kShownLines = 11;           // list lines on the screen at once
constexpr int kMoreHintCount = 45;        // above it the "More" hint shows
constexpr int kPathFieldMin = 15;         // a shorter default gets a field of 24
constexpr int kPathFieldPadded = 24;
// The name field of the list page reaches to column 79: a host name longer
// than 8.3 can be typed in full.
constexpr int kNameFieldWidth = 33;
constexpr int kPad = ' ';

// The parts of the dialogue, in the order the user meets them.
enum class Step { kWelcome, kPath, kListing, kDone };

std::string RightAligned(const std::string& name, int width) {
  if (static_cast<int>(name.size()) >= width) return name;
  return std::string(static_cast<std::size_t>(width) - name.size(), ' ') + name;
}

std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

std::string UpperCased(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Trimmed(std::string text) { return TrimText(text); }

// The key that ended a field edit, as a key text.
std::string EndingKey(int charCode, int scanCode) {
  if (charCode == 0) return ExtendedKey(static_cast<unsigned char>(scanCode));
  return std::string(1, static_cast<char>(charCode));
}

// One picker dialogue.
class Picker {
 public:
  Picker(EditorData& d, int& status, int& reEntry)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status), reEntry_(reEntry) {}

  // Each step draws its page, handles its keys and returns the step to go to next. With reEntry at
  // 1 the dialogue begins at the list, relying on the DataDrive and DataPath of an earlier pass.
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
  // Drives are numbered by letter: 'A' is 65, so A gives 1 and C gives 3.
  int StartDriveNumber() const { return d_.shared.StartDrive.empty() ? 0 : d_.shared.StartDrive[0] - 64; }

  // The start-up drive and directory current again.
  void RestoreStart() {
    int drive = StartDriveNumber();
    std::string path = d_.shared.StartDir;
    int error = 0;
    DriveDirService(2, drive, path, error);
  }

  // Used for the endings without a chosen file. A choice made in Listing does not pass here, so
  // the data directory stays current then.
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
    Print(8, 2, s_.ColorPrompt, drivePrompt);
    Print(22, 3, s_.ColorHint, "Press PgUp to change installation parameters.");
    Print(22, 50, s_.ColorPrompt, "Press Esc to exit from ZELFIX.");
    for (;;) {
      Print(10, 34, s_.ColorText, "(default = " + d_.shared.StartDrive + ")");
      std::string answer = d_.shared.StartDrive, key;
      InputChoice(d_.shared, 12, 39, 0, answer, key);
      if (key == k_.KeyPgUp) {
        Leave(kPickParams);
        return Step::kDone;
      }
      if (key == k_.KeyEsc) {
        Leave(kPickEsc);
        return Step::kDone;
      }
      Print(8, 2, s_.ColorText, drivePrompt);
      Print(12, 40, s_.ColorHeading, answer);
      for (int row = 13; row <= 23; ++row) ClearLine(d_.shared, row);
      d_.shared.DataDrive = answer.substr(0, 1);
      drive_ = d_.shared.DataDrive[0] - 64;
      if (drive_ == StartDriveNumber()) return Step::kPath;
      Print(15, 25, s_.ColorHeading, "Please wait - checking drive " + d_.shared.DataDrive + ".");
      std::string dir;
      int error = 0;
      int drive = drive_;
      // Only a letter names a drive.
      if (drive_ < 1 || drive_ > 26) error = pc::dos_error::kInvalidDrive;
      else DriveDirService(1, drive, dir, error);
      if (error != 0) {
        ErrorSound(d_.shared);
        Print(15, 15, s_.ColorPrompt, "Invalid drive, or drive not ready. Please try again.");
        continue;
      }
      // The directory comes without drive or leading backslash, so the full path is put together
      // here; an empty one makes the root of the drive.
      std::string path = d_.shared.DataDrive + ":\\" + Trimmed(dir);
      drive = drive_;
      DriveDirService(2, drive, path, error);
      return Step::kPath;
    }
  }

  // Steps 4-6: the directory of the data files.
  Step PathQuestion() {
    const std::string& ext = d_.shared.install.DataExt;
    std::string dir;
    int error = 0;
    int drive = drive_;
    // The drive's current directory serves as the default. A refused path returns to this step, so
    // the default is then worked out afresh.
    DriveDirService(1, drive, dir, error);
    d_.shared.DataPath = Trimmed(dir);
    const std::string defaultPath = d_.shared.DataDrive + ":\\" + d_.shared.DataPath;
    ClearLine(d_.shared, 15);
    Print(15, 13, s_.ColorPrompt, "Now enter the DOS path for your " + ext + " files: ");
    Print(20, 19, s_.ColorHint, "Press PgUp to return to the previous screen.");
    Print(17, 30, s_.ColorText, "(default = " + defaultPath + ")");
    const std::string field = static_cast<int>(defaultPath.size()) < kPathFieldMin
                                  ? Padded(defaultPath, kPathFieldPadded)
                                  : defaultPath;
    // An ending key other than Enter and PgUp sounds a peep and starts the edit over from the
    // default field, not from what was typed.
    for (;;) {
      PrintAt(15, 56, s_.ColorBarFore, s_.ColorBarBack, field);
      SetKeyboardLocks(0, 0, 0, 0);
      std::string result = field;
      int shift = 0, scan = 0, ch = 0, cursor = 4;
      FieldEditor(field, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, kPad, 15, 56, 0, 0, 0, 0,
                  shift, scan, ch, result, cursor);
      ClearLine(d_.shared, 23);
      const std::string key = EndingKey(ch, scan);
      if (key == k_.KeyPgUp) return Step::kWelcome;
      if (key != k_.KeyEnter) {
        Peep(d_.shared);
        continue;
      }
      // From here DataPath holds the path as entered, such as C:\DATA, whereas above it held the
      // directory without its drive. ListNames builds its search pattern from this form.
      d_.shared.DataPath = UpperCased(Trimmed(result));
      int drive = drive_;
      std::string path = d_.shared.DataPath;
      DriveDirService(2, drive, path, error);
      if (error != 0 || d_.shared.DataPath.empty()) {
        ErrorSound(d_.shared);
        Print(23, 25, s_.ColorHeading, "Invalid path. Please try again.");
        return Step::kPath;
      }
      // Lets the caller's next call open at the list of this directory; PgUp in the list sets it
      // back to 0.
      reEntry_ = 1;
      return Step::kListing;
    }
  }

  // Steps 7-12: the names of the directory's data files, sorted, five to a
  // line; status 2 when there is none.
  bool ListNames(const std::string& path) {
    const std::string& ext = d_.shared.install.DataExt;
    for (int row = 6; row <= 23; ++row) ClearLine(d_.shared, row);
    Print(6, 2, s_.ColorHeading, "The " + ext + " files in " + path + " are listed below:");
    int drive = DriveNumber(), error = 0;
    std::string current = d_.shared.DataPath;
    // On re-entry no earlier step has made the data directory current, so it is done here.
    DriveDirService(2, drive, current, error);
    std::string dir = path;
    if (dir.empty() || dir.back() != '\\') dir += '\\';
    const std::string pattern = dir + "*." + ext;
    names_.clear();
    // Function 1 asks for the first match and 2 for each one after it; an error ends the search,
    // as does a full list. Files of 22000 bytes or more are passed over and take no place.
    for (int function = 1; static_cast<int>(names_.size()) < kMaxNames; function = 2) {
      int attribute = 1;
      std::string time = "00:00:00", date = "00/00/00", name;
      std::int32_t size = 0;
      FindFileDetails(attribute, time, date, size, pattern, name, function, error);
      if (error != 0) break;
      if (size < kSizeLimit) names_.push_back(name);
    }
    if (names_.empty()) {
      ErrorSound(d_.shared);
      const std::string shown = " " + dir + " ";
      PrintAt(8, std::max(1, (84 - static_cast<int>(dir.size())) / 2), s_.ColorBarFore, s_.ColorBarBack,
              shown);
      PrintAt(11, 8, 15, 0, " Sorry, but there are no " + ext + " files in this directory. ");
      Print(15, 18, s_.ColorPrompt, "Press any key to try another drive or directory.");
      ClearLine(d_.shared, 24);
      std::string key;
      WaitKey(key);
      return false;
    }
    // Sorted before the names are right-aligned; with the blanks in front, B.DAT would come ahead
    // of AA.DAT.
    SortStringArray(names_, 0, static_cast<int>(names_.size()));
    lines_.clear();
    std::string line;
    // A line closes at each fifth name or at the last: 12 names make lines of 5, 5 and 2. All are
    // kept in lines_ for scrolling, though just the first 11 are printed now.
    for (std::size_t i = 1; i <= names_.size(); ++i) {
      names_[i - 1] = RightAligned(names_[i - 1], kNameWidth);
      // 12 columns of name and 3 blanks make 15 per place, the distance the cursor's columns have
      // to match when a single entry is printed over the line.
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
    names_.push_back(std::string(kNameWidth, ' '));  // the empty slot after the last name
    return true;
  }

  int DriveNumber() const { return d_.shared.DataDrive.empty() ? 0 : d_.shared.DataDrive[0] - 64; }

  const std::string& Entry(int i) const { return names_[static_cast<std::size_t>(i - 1)]; }

  // Steps 7-17: the list and the choice.
  Step Listing() {
    const std::string path = d_.shared.DataPath;
    drive_ = DriveNumber();
    if (!ListNames(path)) {
      Leave(kPickEmptyDir);
      return Step::kDone;
    }
    FileListCursor c(static_cast<int>(names_.size()) - 1);
    for (int row = 1; row <= 5; ++row) ClearLine(d_.shared, row);
    ClearLine(d_.shared, 24);
    Print(2, 35, s_.ColorHeading, "Z E L F I X");
    Print(4, 2, s_.ColorPrompt, "Enter the name of the file you want to edit: ");
    Print(22, 5, s_.ColorHint,
          "Type in a file name --OR-- Select one with the arrow keys; then Enter it.");
    Print(24, 21, s_.ColorHeading, "Press PgUp to select a different drive.   ");
    SetKeyboardLocks(1, 0, 0, 0);
    // Set ahead of the loop, so Enter can return at once; after PgUp, Welcome may still replace it
    // through Leave.
    status_ = kPickChosen;
    for (;;) {
      const FileListCursor before = c;
      PrintAt(c.Row(), c.column, s_.ColorBarFore, s_.ColorBarBack, Entry(c.entry));
      const std::string field = Padded(Trimmed(Entry(c.entry)), kNameFieldWidth);
      PrintAt(4, 47, s_.ColorBarFore, s_.ColorBarBack, field);
      std::string result = field;
      int shift = 0, scan = 0, ch = 0, cursor = 1;
      FieldEditor(field, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, kPad, 4, 47, 0, 1, 0, 0,
                  shift, scan, ch, result, cursor);
      c.CountSlotAsPlace();
      const std::string key = EndingKey(ch, scan);
      if (key == k_.KeyEnter) {
        d_.DataFileName = UpperCased(Trimmed(result));
        return Step::kDone;
      }
      if (key == k_.KeyPgUp) {
        RestoreStart();
        reEntry_ = 0;
        return Step::kWelcome;
      }
      bool moved = false;
      if (key == k_.KeyUp) moved = c.Up();
      else if (key == k_.KeyDown) moved = c.Down();
      else if (key == k_.KeyLeft) moved = c.Left();
      else if (key == k_.KeyRight) moved = c.Right();
      else Peep(d_.shared);
      if (!moved) {
        c.entry = before.entry;  // the slot keeps its own place
        continue;
      }
      // Scrolling carries the old entry along: a line brought in at the top pushes it one row
      // down, one brought in at the bottom lifts it one row up. It is repainted at that new row to
      // remove the bar.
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
      // Row 19 lies below the eleven list rows and belongs to the slot, whose blank text wipes the
      // bar there.
      if (previousRow >= 8 && previousRow <= 19)
        Print(previousRow, before.column, s_.ColorText, Entry(before.entry));
    }
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  int& reEntry_;
  int drive_ = 0;
  std::vector<std::string> names_;  // the listed names, right-aligned, then the empty slot
  std::vector<std::string> lines_;  // five names a line
};

}  // namespace

FileListCursor::FileListCursor(int names) : count(names) {
  lines = count / kPerLine + (count % kPerLine != 0 ? 1 : 0);
  lastColumn = count > 0 ? ((count - 1) % kPerLine) * kColumnStep + kFirstColumn : kFirstColumn;
  entry = count + 1;
  if (lines > kWindowLines) {
    windowLast = kWindowLines;
    windowLine = line = kWindowLines + 1;
    column = kFirstColumn;
  } else {
    windowLast = std::max(1, lines);
    if (count % kPerLine == 0) {
      windowLine = line = lines + 1;
      column = kFirstColumn;
    } else {
      windowLine = line = lines;
      column = lastColumn + kColumnStep;
    }
  }
}

void FileListCursor::CountSlotAsPlace() {
  if (entry == count + 1 && column == kFirstColumn) entry = (windowLine - 1) * kPerLine + 1;
}

// Moves within the window while it can; at the top line it keeps windowLine and asks the caller
// for a scroll through `scrolled`. The column stays, so the entry drops by one line's worth.
// Returns false on the first line.
bool FileListCursor::Up() {
  scrolled = Scroll::kNone;
  if (windowLine > 1) {
    --windowLine;
    --line;
    entry -= kPerLine;
    return true;
  }
  if (line > 1) {
    --line;
    entry -= kPerLine;
    scrolled = Scroll::kDown;
    return true;
  }
  return false;
}

bool FileListCursor::Down() {
  scrolled = Scroll::kNone;
  // Below a full window the move is made as if from the first name of the window's last line: that
  // place is set, and the second call then scrolls one line up.
  if (OnSlotBelowFullWindow()) {
    windowLine = windowLast;
    line = windowLast;  // the slot stands only below the unscrolled window
    entry = (line - 1) * kPerLine + 1;
    column = kFirstColumn;
    Down();
    return true;
  }
  auto lastEntryRule = [this] {
    if (line == lines && column > lastColumn) {
      column = lastColumn;
      entry = count;
    } else {
      entry += kPerLine;
    }
  };
  if (windowLine < windowLast) {
    ++windowLine;
    ++line;
    lastEntryRule();
    return true;
  }
  if (windowLine == windowLast && line < lines) {
    ++line;
    scrolled = Scroll::kUp;
    lastEntryRule();
    return true;
  }
  return false;
}

bool FileListCursor::Left() {
  scrolled = Scroll::kNone;
  if (OnSlotBelowFullWindow()) {
    entry = line = windowLine = 1;
    column = kFirstColumn;
    return true;
  }
  if (entry > 1) {
    if (column > kFirstColumn) {
      column -= kColumnStep;
      --entry;
    } else if (windowLine > 1) {
      column = kLastColumn;
      --entry;
      --windowLine;
      --line;
    } else {
      // At the window's top line: from entry 11, adding 4 gives 15, and Up takes off 5 and
      // scrolls, ending on 10 in the last column.
      entry += kPerLine - 1;
      column = kLastColumn;
      Up();
    }
    return true;
  }
  // From the first name to the last name of the window's last line.
  line = WindowTop() + windowLast - 1;
  windowLine = windowLast;
  if (line >= lines) {
    line = lines;
    entry = count;
    column = lastColumn;
  } else {
    entry = line * kPerLine;
    column = kLastColumn;
  }
  return true;
}

bool FileListCursor::Right() {
  scrolled = Scroll::kNone;
  if (OnSlotBelowFullWindow()) {
    entry = line = windowLine = 1;
    column = kFirstColumn;
    return true;
  }
  if (entry < count) {
    if (column < kLastColumn) {
      column += kColumnStep;
      ++entry;
    } else if (windowLine < windowLast) {
      column = kFirstColumn;
      ++entry;
      ++windowLine;
      ++line;
    } else {
      // The reverse of the step in Left: 55 less 4 is 51, and Down adds 5 and scrolls to 56.
      entry -= kPerLine - 1;
      column = kFirstColumn;
      Down();
    }
    return true;
  }
  // From the last name (or the slot after it) to the window's first name.
  line = WindowTop();
  windowLine = 1;
  entry = (line - 1) * kPerLine + 1;
  column = kFirstColumn;
  return true;
}

// The outcome comes back through status and reEntry; with kPickChosen the name is in
// d.DataFileName and its directory in DataPath. FileList is blanked however the dialogue ended.
void PickDataFile(EditorData& d, int& status, int& reEntry) {
  Picker(d, status, reEntry).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
