// The data-file picker: the welcome page, the drive and directory of the
// data files, their list in five sorted columns, and the name typed or
// chosen with the arrow keys.
#pragma once

#include "editor/base/data_set.h"

namespace zel::editor {

// status out: kPickChosen with DataFileName set (the chosen drive and
// directory stay current), kPickParams for PgUp at the drive question,
// kPickEsc for Esc there, kPickEmptyDir when the directory holds no data
// file; on the last three the start drive and directory are current again.
// reEntry in: 1 lists DataDrive/DataPath at once; out: 1 once a directory
// was accepted, 0 after going back to the drive question.
void PickDataFile(EditorData& d, int& status, int& reEntry);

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

}  // namespace zel::editor
