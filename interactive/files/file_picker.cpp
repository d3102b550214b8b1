// The drive and directory questions, the file list and the choice of a
// name that the data-file and pick-file pickers share.
#include "interactive/files/file_picker.h"

#include <algorithm>

#include "interactive/fitted_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/services/field_editor.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/text_constants.h"
#include "platform/drive_files.h"

namespace zel::interactive {
namespace picker {
namespace {

constexpr int kMaxNames = 370;         // names the list holds
constexpr int kNameWidth = 12;         // a name right-aligned in the list
constexpr int kShownLines = 11;        // list lines on the screen at once (rows 8-18)
constexpr int kMoreHintCount = 45;     // above it the "More" hint shows
constexpr int kPathFieldMin = 15;      // a shorter default shows 24 columns
constexpr int kPathFieldPadded = 24;   // the most columns the path field shows
constexpr int kLongestPath = 255;      // characters it holds
constexpr int kPathRow = 15, kPathColumn = 56;
constexpr int kPad = ' ';
constexpr int kDefaultColumn = 30;  // "(default = ...)" under the path field
constexpr int kHeadingColumn = 2;   // the list's heading on row 6
// The bar that names a directory without files: " " + path + " " centred
// by (84 - length of the path) div 2, whose longest path ends at column 80.
constexpr int kBarRow = 8, kBarCentre = 84, kBarPathRoom = 75;

std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

bool OneOf(const std::string& key, const std::vector<std::string>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::string Trimmed(std::string text) { return TrimText(text); }

int DriveNumberOf(const std::string& letter) { return letter.empty() ? 0 : letter[0] - 64; }

std::string AskDrive(SharedItems& d, int promptRow, const std::string& prompt,
                     const std::vector<std::string>& leaveKeys, std::string& letter, int& drive) {
  const ScreenItems& s = d.screen;
  const int defaultRow = promptRow + 2, answerRow = promptRow + 4;
  for (;;) {
    PrintOnBack(s, defaultRow, 34, s.ColorText, "(default = " + d.StartDrive + ")");
    std::string answer = d.StartDrive, key;
    InputChoice(d, answerRow, 39, 0, answer, key);
    if (OneOf(key, leaveKeys)) return key;
    PrintOnBack(s, promptRow, 2, s.ColorText, prompt);
    PrintOnBack(s, answerRow, 40, s.ColorHeading, answer);
    for (int row = answerRow + 1; row <= 23; ++row) ClearLine(d, row);
    letter = answer.substr(0, 1);
    drive = DriveNumberOf(letter);
    if (drive == DriveNumberOf(d.StartDrive)) return "";
    PrintOnBack(s, 15, 25, s.ColorHeading, "Please wait - checking drive " + letter + ".");
    std::string dir;
    int error = 0, number = drive;
    // Only a letter names a drive.
    if (drive < 1 || drive > 26) error = pc::dos_error::kInvalidDrive;
    else ReadCurrentDirectory(number, dir, error);
    if (error != 0) {
      ErrorSound(d);
      PrintOnBack(s, 15, 15, s.ColorPrompt, "Invalid drive, or drive not ready. Please try again.");
      continue;
    }
    std::string path = letter + ":\\" + Trimmed(dir);
    number = drive;
    ChangeDriveAndDirectory(number, path, error);
    return "";
  }
}

PathAnswer AskPath(SharedItems& d, const std::string& kind, const PathQuestion& q, int drive,
                   const std::string& letter, std::string& path) {
  const ScreenItems& s = d.screen;
  const KeyTexts& k = d.keys;
  std::string dir;
  int error = 0, number = drive;
  ReadCurrentDirectory(number, dir, error);
  path = Trimmed(dir);
  const std::string defaultPath = letter + ":\\" + path;
  ClearLine(d, kPathRow);
  PrintOnBack(s, kPathRow, q.promptColumn, s.ColorPrompt, "Now enter the DOS path for your " + kind + " files: ");
  PrintOnBack(s, 17, kDefaultColumn, s.ColorText,
        TextWithPath("(default = ", defaultPath, ")", kScreenColumns - kDefaultColumn + 1));
  PrintOnBack(s, q.hintRow, 19, q.hintFore, "Press PgUp to return to the previous screen.");
  // A default of 15 to 23 characters shows that many columns, others 24;
  // the field scrolls, so a folder of any length can be typed and read
  // whole and is never cut at the field's end.
  const int size = static_cast<int>(defaultPath.size());
  const int shown = size < kPathFieldMin ? kPathFieldPadded : std::min(size, kPathFieldPadded);
  const std::string field = Padded(defaultPath, std::max(kLongestPath, size));
  for (bool first = true;; first = false) {
    if (first || q.redrawEachTry) {
      PrintAt(kPathRow, kPathColumn, s.ColorBarFore, s.ColorBarBack, FieldWindow(field, shown));
      SetKeyboardLocks(0, 0, 0, 0);
    }
    const FieldEdit edit = FieldEditor({.initial = field,
                                        .width = static_cast<int>(field.size()),
                                        .cursor = 4,
                                        .row = kPathRow,
                                        .column = kPathColumn,
                                        .attribute = s.PromptAttribute,
                                        .overwriteCursor = s.BlockCursor,
                                        .insertCursor = s.LineCursor,
                                        .pad = kPad,
                                        .shown = shown});
    ClearLine(d, 23);
    const std::string key = EndingKey(edit.charCode, edit.scanCode);
    const std::string& result = edit.text;
    if (key == k.KeyPgUp) return PathAnswer::kBack;
    if (key != k.KeyEnter) {
      Peep(d);
      continue;
    }
    path = UpperCasedText(Trimmed(result));
    number = drive;
    std::string current = path;
    ChangeDriveAndDirectory(number, current, error);
    if (error != 0 || path.empty()) {
      ErrorSound(d);
      PrintOnBack(s, 23, 25, s.ColorHeading, "Invalid path. Please try again.");
      return PathAnswer::kInvalid;
    }
    return PathAnswer::kTaken;
  }
}

void ShowEmptyDirectory(const SharedItems& d, const std::string& path) {
  const std::string shown = ShortenedPath(path, kBarPathRoom);
  PrintAt(kBarRow, std::max(1, (kBarCentre - static_cast<int>(shown.size())) / 2), d.screen.ColorBarFore,
          d.screen.ColorBarBack, " " + shown + " ");
}

std::vector<std::string> SortedFileNames(const std::string& pattern, int attribute, std::int32_t sizeLimit) {
  std::vector<std::string> names;
  int error = 0;
  for (int function = 1; static_cast<int>(names.size()) < kMaxNames; function = 2) {
    std::string name;
    int found = attribute;
    if (sizeLimit > 0) {
      std::string time = "00:00:00", date = "00/00/00";
      std::int32_t size = 0;
      FindFileDetails(found, time, date, size, pattern, name, function, error);
      if (error != 0) break;
      if (size < sizeLimit) names.push_back(name);
    } else {
      FindFileEntry(pattern, found, name, function, error);
      if (error != 0) break;
      names.push_back(name);
    }
  }
  SortStringArray(names, 0, static_cast<int>(names.size()));
  return names;
}

std::vector<std::string> NameLines(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 1; i <= names.size(); ++i) {
    line += RightAligned(names[i - 1], kNameWidth) + "   ";
    if (i % FileListCursor::kPerLine == 0 || i == names.size()) {
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

bool ListFiles(SharedItems& d, const std::string& kind, const std::string& ext, int drive,
               const std::string& path, int attribute, std::int32_t sizeLimit, FileList& list) {
  const ScreenItems& s = d.screen;
  for (int row = 6; row <= 23; ++row) ClearLine(d, row);
  PrintOnBack(s, 6, kHeadingColumn, s.ColorHeading,
        TextWithPath("The " + kind + " files in ", path, " are listed below:",
                     kScreenColumns - kHeadingColumn + 1));
  int number = drive, error = 0;
  std::string current = path;
  ChangeDriveAndDirectory(number, current, error);
  list.dir = path;
  if (list.dir.empty() || list.dir.back() != '\\') list.dir += '\\';
  std::vector<std::string>& names = list.names;
  names = SortedFileNames(list.dir + "*." + ext, attribute, sizeLimit);
  list.lines = NameLines(names);
  if (names.empty()) return false;
  for (std::string& name : names) name = RightAligned(name, kNameWidth);
  for (std::size_t i = 0; i < list.lines.size() && i < static_cast<std::size_t>(kShownLines); ++i)
    PrintOnBack(s, static_cast<int>(i) + 8, 2, s.ColorText, list.lines[i]);
  if (names.size() > static_cast<std::size_t>(kMoreHintCount)) {
    ClearLine(d, 20);
    PrintOnBack(s, 20, 25, s.ColorHint,
          "More - Use " + d.text.ArrowDown + " " + d.text.ArrowUp + " keys to scroll.");
  }
  names.push_back(std::string(kNameWidth, ' '));  // the empty slot after the last name
  return true;
}

std::string ChooseName(SharedItems& d, const FileList& list, int row, int column, int width,
                       const std::vector<std::string>& endKeys, std::string& typed) {
  const ScreenItems& s = d.screen;
  const KeyTexts& k = d.keys;
  auto entry = [&list](int i) -> const std::string& { return list.names[static_cast<std::size_t>(i - 1)]; };
  FileListCursor c(static_cast<int>(list.names.size()) - 1);
  for (;;) {
    const FileListCursor before = c;
    PrintAt(c.Row(), c.column, s.ColorBarFore, s.ColorBarBack, entry(c.entry));
    // The name shows `width` columns and scrolls; a name typed at once
    // replaces the one the selection offers.
    const std::string field = Padded(Trimmed(entry(c.entry)), kLongestPath);
    PrintAt(row, column, s.ColorBarFore, s.ColorBarBack, FieldWindow(field, width));
    const FieldEdit edit = FieldEditor({.initial = field,
                                        .width = static_cast<int>(field.size()),
                                        .cursor = 1,
                                        .row = row,
                                        .column = column,
                                        .attribute = s.PromptAttribute,
                                        .overwriteCursor = s.BlockCursor,
                                        .insertCursor = s.LineCursor,
                                        .pad = kPad,
                                        .anyExtendedKeyEnds = true,
                                        .shown = width,
                                        .replaceOnFirstKey = true});
    typed = edit.text;
    c.CountSlotAsPlace();
    const std::string key = EndingKey(edit.charCode, edit.scanCode);
    if (key == k.KeyEnter || OneOf(key, endKeys)) return key;
    bool moved = false;
    if (key == k.KeyUp) moved = c.Up();
    else if (key == k.KeyDown) moved = c.Down();
    else if (key == k.KeyLeft) moved = c.Left();
    else if (key == k.KeyRight) moved = c.Right();
    else Peep(d);
    if (!moved) {
      c.entry = before.entry;  // the slot keeps its own place
      continue;
    }
    int previousRow = before.Row();
    if (c.scrolled == FileListCursor::Scroll::kDown) {
      ScrollRegion(0, 8, 2, 75, 10, 2, 1, ' ', s.PromptAttribute);
      PrintOnBack(s, 8, 2, s.ColorText, list.lines[static_cast<std::size_t>(c.line - 1)]);
      ++previousRow;
    } else if (c.scrolled == FileListCursor::Scroll::kUp) {
      ScrollRegion(0, 9, 2, 75, 10, 1, 1, ' ', s.PromptAttribute);
      PrintOnBack(s, 18, 2, s.ColorText, list.lines[static_cast<std::size_t>(c.line - 1)]);
      --previousRow;
    }
    if (previousRow >= 8 && previousRow <= 19)
      PrintOnBack(s, previousRow, before.column, s.ColorText, entry(before.entry));
  }
}

}  // namespace picker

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

}  // namespace zel::interactive
