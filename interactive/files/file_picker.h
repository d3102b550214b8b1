// What the data-file picker and the pick-file picker share: the drive
// question, the directory question, the list of a directory's files in five
// sorted columns, and the choice of one name from that list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interactive/data_set.h"

namespace zel::interactive {

// The selection in the picker's list of `count` names, five to a line and
// eleven lines to the window (rows 8-18; the empty slot after a full
// window stands on row 19). Moves answer the arrow keys; a move that
// scrolls the window says so, for the caller to move the rows and draw
// the line that comes in.
struct FileListCursor {
  static constexpr int kPerLine = 5, kWindowLines = 11, kColumnStep = 15, kFirstColumn = 2,
                       kLastColumn = 62, kFirstRow = 8;
  int count = 0;
  int entry = 1;       // 1..count + 1 (count + 1: the empty slot after the last name)
  int line = 1;        // line of the selection in the whole list
  int windowLine = 1;  // its line in the window, 1..11 (12: the slot below a full window)
  int column = kFirstColumn;
  int windowLast = 1;  // the window's last line
  int lines = 0;       // lines of the whole list
  int lastColumn = kFirstColumn;  // column of the last name
  enum class Scroll { kNone, kUp, kDown };  // kUp: rows move up, a line enters at row 18
  Scroll scrolled = Scroll::kNone;

  explicit FileListCursor(int names);
  int Row() const { return windowLine + kFirstRow - 1; }
  int WindowTop() const { return line - windowLine + 1; }
  bool OnSlotBelowFullWindow() const { return windowLine > windowLast && windowLast == kWindowLines; }
  // Each move sets `scrolled`; true when the selection or window changed.
  bool Up();
  bool Down();
  bool Left();
  bool Right();
  // The empty slot at the start of a line counts as the place it stands on.
  void CountSlotAsPlace();
};

namespace picker {

// The text without leading and trailing blanks.
std::string Trimmed(std::string text);
// The drive number of a drive letter (A = 1); 0 for none.
int DriveNumberOf(const std::string& letter);

// The drive question whose prompt the caller has put on `promptRow`: the
// default (the start drive) two rows below, the answer four rows below.
// A drive other than the start drive is checked and made current with its
// own directory; a bad one is said and asked again. Returns the key of
// `leaveKeys` that ended the question, or an empty text when a drive was
// taken: `letter` and `drive` then name it.
std::string AskDrive(SharedItems& d, int promptRow, const std::string& prompt,
                     const std::vector<std::string>& leaveKeys, std::string& letter, int& drive);

// Where the directory question of a picker shows its texts.
struct PathQuestion {
  int promptColumn;     // "Now enter the DOS path for your ... files: " on row 15
  int hintRow;          // "Press PgUp to return to the previous screen."
  int hintFore;
  bool redrawEachTry;   // the default field drawn anew after a refused key
};
enum class PathAnswer { kTaken, kBack, kInvalid };

// The directory question for the `kind` files (their name as the texts say
// it) on drive `drive` named `letter`: `path` starts as the drive's current
// directory; kTaken when the entered path (in capitals) is made current,
// kBack for PgUp, kInvalid (said on row 23) when it cannot be.
PathAnswer AskPath(SharedItems& d, const std::string& kind, const PathQuestion& q, int drive,
                   const std::string& letter, std::string& path);

// A directory's files as a picker lists them.
struct FileList {
  std::string dir;                 // the directory searched, with its final '\'
  std::vector<std::string> names;  // right-aligned in 12 columns, then the empty slot
  std::vector<std::string> lines;  // five names a line
};

// The names of the files `pattern` finds with `attribute`, at most 370,
// sorted; those of sizeLimit bytes or more left out when sizeLimit is
// above 0.
std::vector<std::string> SortedFileNames(const std::string& pattern, int attribute, std::int32_t sizeLimit);

// The names five to a line, each right-aligned in 12 columns and followed
// by three blanks.
std::vector<std::string> NameLines(const std::vector<std::string>& names);

// Lists the files "*." + ext of `path` on drive `drive` (made current),
// at most 370, leaving out those of sizeLimit bytes or more when sizeLimit
// is above 0: rows 6-23 cleared, the heading for the `kind` files on row 6,
// the first eleven lines from row 8 and the "More" hint when they do not
// fit. False, with only the heading shown, when there is none.
bool ListFiles(SharedItems& d, const std::string& kind, const std::string& ext, int drive,
               const std::string& path, int attribute, std::int32_t sizeLimit, FileList& list);

// The bar of a directory without the files looked for: the path between
// blanks, centred on row 8 in the bar colours.
void ShowEmptyDirectory(const SharedItems& d, const std::string& path);

// The choice of one name from the list: the selection in the bar colours,
// its name in the field at (row, column) of `width` columns; the arrow keys
// move and scroll, any other key but Enter and those of `endKeys` peeps.
// Returns the key that ended the choice with `typed` the field's text.
std::string ChooseName(SharedItems& d, const FileList& list, int row, int column, int width,
                       const std::vector<std::string>& endKeys, std::string& typed);

}  // namespace picker
}  // namespace zel::interactive
