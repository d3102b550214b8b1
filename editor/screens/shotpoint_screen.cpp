// The shotpoint screen: layout, the edit loop over the eight fields, the
// re-sort by X-Loc, end-SP marks, import, manual insertion, deletion and
// the end-SP sequence check at exit.
#include "editor/screens/shotpoint_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "editor/pik/pik_import.h"
#include "interactive/shots/sp_slots.h"
#include "interactive/screen_text.h"
#include "editor/screens/shotpoint_help.h"

namespace zel::editor {
namespace {

constexpr int kFirstSpRow = 11;  // SP k stands on row 10 + k
constexpr int kMessageRow = 22;
constexpr int kMessageColour = 15, kMessageBack = 0;
constexpr int kGeophoneItem = 6;
constexpr int kSymbolColumn = 12, kEndSpColumn = 69;
constexpr int kCellWidth = 7;
constexpr const char* kSymbolLetters = "ABCDEFG";

// The six number fields (2..7) of an SP: where they stand, what they take.
struct NumberField {
  int right;  // the column after the cell
  real low, high;
  const char* message;
  int messageColumn;
};
// Entry 0 is field 2 and entry 5 is field 7. Both limits are allowed values. The elevation has 24
// on the right and is 7 wide, so it fills columns 17 to 23.
constexpr NumberField kNumberFields[6] = {
    {24, -1000, 15000, "Elev must be between -1,000 and 15,000.", 22},
    {34, -10000, 100000, "X-Loc must be between -10,000 and 100,000.", 20},
    {42, -1000, 1000, "Y-Loc of SP must be between -1,000 and 1,000.", 20},
    {50, -10, 1000, "Depth of shot must be between -10 (air shot) and 1,000.", 14},
    {58, 0, 1000, "Uphole time must be between 0 and 1,000.", 21},
    {66, -1000, 1000, "Fudge time must be between -1,000 and 1,000.", 19},
};
constexpr int kXLocField = 3, kEndSpField = 8;

// The manual insertion's prompts and entries, in the order of the fields.
struct InsertEntry {
  const char* prompt;
  int promptRow, promptColumn, row, right, width;
};
constexpr InsertEntry kInsertEntries[6] = {
    {"Enter Surf Elev:", 20, 43, 20, 69, 7},  {"Enter X-Loc Coord:", 21, 3, 21, 30, 7},
    {"Enter Y-Loc Coord:", 21, 43, 21, 69, 7}, {"Enter Shot Depth:", 22, 3, 22, 30, 5},
    {"Enter UpHole Time:", 22, 43, 22, 69, 5}, {"Enter Fudge Time:", 23, 3, 23, 30, 5},
};

// Holds for fields 2 to 7 only; the symbol (1) and the end mark (8) would index outside the table,
// so callers branch on them first.
const NumberField& FieldOf(int field) { return kNumberFields[field - 2]; }

// Gives the value one decimal and pads it on the left to the cell width: 100 becomes two blanks
// and 100.0.
std::string CellText(real value) {
  std::string text = NumberText(value);
  return FormatNumber(kCellWidth, 0, 1, text);
}

class ShotpointScreen {
 public:
  explicit ShotpointScreen(EditorData& d)
      : d_(d), sh_(d.shared), s_(d.shared.screen), k_(d.shared.keys), p_(d.spreads) {}

  void Run() {
    StartOver();
    for (;;) {
      std::string key = OpenField();
      if (key == k_.KeyEsc) {
        if (LeaveChecked()) return;
        continue;
      }
      if (key == k_.KeyHelp) {
        Help();
        continue;
      }
      // Removes the last message before the entry is tested, so that a new refusal from TakeEntry
      // is not wiped along with it.
      if (messageShown_) BottomHints();
      if (!TakeEntry(key)) continue;
      if (!Act(key)) return;
    }
  }

 private:
  int Spread() const { return d_.SpreadIndex; }
  int NumSps() const { return p_.NumSps(Spread()); }
  int Row(int k) const { return kFirstSpRow + k - 1; }
  void Print(int row, int column, int fore, const std::string& text) {
    PrintAt(row, column, fore, s_.ColorBack, text);
  }
  // Returns a reference into the data set, so assigning to it changes the survey itself. The field
  // must be 2 to 7.
  real& Value(int field, int k) {
    real* items[6] = {&p_.SpElev(k, Spread()),    &p_.SpXLoc(k, Spread()),
                      &p_.SpYLoc(k, Spread()),    &p_.ShotDepth(k, Spread()),
                      &p_.UpholeTime(k, Spread()), &p_.FudgeTime(k, Spread())};
    return *items[field - 2];
  }
  std::string Mark(int k) const {
    const std::string& m = p_.EndSp(k, Spread());
    return m.empty() ? " " : m;  // an empty mark is no mark, as a blank is
  }

  // ---- Drawing -----------------------------------------------------------

  void StartOver() {
    // The spread number is kept in the data set and outlives this screen, so each visit has to set
    // it back to the first.
    d_.SpreadIndex = 1;
    sp_ = 1;
    field_ = 1;
    DrawAll();
  }

  void DrawAll() {
    ClearScreen(sh_);
    Print(2, 2, s_.ColorHeading, HeadFor("SHOTPOINT DATA SCREEN for ", d_.DataFileName, 2));
    Print(2, 63, s_.ColorHint, sh_.text.HintHelp);
    if (d_.problem.NumSpreads <= 1)
      Print(4, 2, s_.ColorHeading, "Edit SP data, Spread " + p_.SpreadSymbol(Spread()));
    else
      Print(4, 2, s_.ColorPrompt, "Edit SP data, Spreads ");
    Print(5, 45, s_.ColorHint, "Ctrl-Ins to insert a SP manually,");
    Print(6, 50, s_.ColorHint, "Del to delete an existing SP.");
    Print(7, 45, s_.ColorHint, "(F11 does as Ctrl-Ins)");
    Print(4, 44, s_.ColorHint, "Press Ins to import a `PIK' file,");
    Print(8, 10, s_.ColorText, "  SP      Surf       Locations      Shot  Uphole   Fudge   End");
    Print(9, 10, s_.ColorText, "Symbol    Elev     X-Loc   Y-Loc   Depth    Time    Time    SP");
    Print(10, 10, s_.ColorText, "------    ----     -----   -----   -----   -----   -----   ---");
    DrawTable();
    BottomHints();
  }

  // Redraws only what depends on the spread and its SPs, which is enough after a change of spread,
  // a deletion or a moved end mark.
  void DrawTable() {
    const int spreads = d_.problem.NumSpreads;
    if (spreads > 1) {
      for (int s = 1; s <= spreads; ++s)
        Print(4, 2 * s + 22, s_.ColorText, " " + p_.SpreadSymbol(s) + " ");
      // Spread s has three cells from column 2s + 22, so its symbol and the arrow below both stand
      // at 2s + 23: for spread 3 that is 28 and 29.
      PrintAt(4, 2 * Spread() + 22, s_.ColorBarFore, s_.ColorBarBack, " " + p_.SpreadSymbol(Spread()) + " ");
      Print(5, 24, s_.ColorBack, std::string(15, ' '));
      Print(5, 2 * Spread() + 23, s_.ColorPrompt, sh_.text.ArrowUp);
      Print(11, 2, s_.ColorHeading, "Spread " + p_.SpreadSymbol(Spread()));
    }
    for (int k = 1; k <= kSpLimit; ++k) {
      if (k <= NumSps()) {
        for (int f = 1; f <= kShotpointFields; ++f) DrawCell(k, f);
      } else {
        // Rows past the last SP are blanked, since they may still show a deleted SP or one of a
        // spread with more SPs.
        PrintAt(Row(k), 10, s_.ColorBack, s_.ColorBack, std::string(71, ' '));
      }
    }
  }

  // The cell of field f of SP k in the normal colours, from the held value.
  void DrawCell(int k, int f) {
    if (f == 1) {
      Print(Row(k), kSymbolColumn, s_.ColorText, " " + p_.SpSymbol(k, Spread()) + " ");
    } else if (f == kEndSpField) {
      Print(Row(k), kEndSpColumn, s_.ColorText, " " + Mark(k) + " ");
    } else {
      const real v = Value(f, k);
      const std::string text =
          f == kXLocField && v == kNoValue ? std::string(kCellWidth, ' ') : CellText(v);
      Print(Row(k), FieldOf(f).right - kCellWidth, s_.ColorText, text + " ");
    }
  }

  // Wipes the message rows and the flag, so code that shows a message must print it and set
  // messageShown_ after this call.
  void BottomHints() {
    for (int row : {22, 24}) ClearLine(sh_, row);
    if (d_.problem.NumSpreads > 1)
      Print(22, 15, s_.ColorPrompt, "Use PgDn or PgUp keys to select a different spread.");
    Print(24, 25, s_.ColorHeading, sh_.text.HintEscMenu);
    messageShown_ = false;
  }

  // A refused entry: the warning sound and the message on row 22.
  void Refuse(const std::string& message, int column) {
    WarningSound(sh_);
    ClearLine(sh_, kMessageRow);
    PrintAt(kMessageRow, column, kMessageColour, kMessageBack, message);
    ClearLine(sh_, 24);
    // Puts the held value back in the cell; the refused text disappears and the next OpenField
    // offers the old value again.
    DrawCell(sp_, field_);
    messageShown_ = true;
  }

  // The help page has overwritten the table, so everything is redrawn. The cursor goes to the
  // first SP but keeps its field.
  void Help() {
    ShowShotpointHelp(d_, field_);
    sp_ = 1;
    DrawAll();
  }

  // ---- The edit loop -----------------------------------------------------

  // Opens the current field in its editor; the key that ended it.
  std::string OpenField() {
    std::string key;
    entry_.clear();
    offered_.clear();
    if (field_ == 1 || field_ == kEndSpField) {
      entry_ = field_ == 1 ? p_.SpSymbol(sp_, Spread()) : Mark(sp_);
      offered_ = entry_;
      InputChoice(sh_, Row(sp_), field_ == 1 ? kSymbolColumn : kEndSpColumn, 0, entry_, key);
      return key;
    }
    const real held = Value(field_, sp_);
    if (field_ == kXLocField && held == kNoValue) {
      offered_ = " ";  // an X-Loc without a value opens empty
    } else {
      // The offered text has one decimal while the data may have more: 12.25 is offered as 12.2.
      // TakeEntry therefore compares texts, because comparing numbers could take the rounding for
      // an edit and lose decimals.
      offered_ = NumberText(held);
      FixDecimals(1, offered_);
    }
    entry_ = offered_;
    real value = held;
    EditNumber(sh_, Row(sp_), FieldOf(field_).right, kCellWidth, 1, value, entry_, key);
    entryValue_ = value;
    return key;
  }

  // Tests and stores the entry; false when it was refused (or an X-Loc
  // change redrew the screen), so the key is not acted on.
  bool TakeEntry(const std::string& key) {
    if (field_ == 1) return TakeSymbol();
    if (field_ == kEndSpField) return TakeEndSp(key);
    // A field left without typing keeps its held value, all its decimals
    // and an unset X-Loc included; so does an emptied X-Loc.
    std::string typed = entry_;
    if (entry_ == offered_ || (field_ == kXLocField && TrimText(typed).empty())) return true;
    const NumberField& f = FieldOf(field_);
    if (entryValue_ < f.low || entryValue_ > f.high) {
      Refuse(f.message, f.messageColumn);
      return false;
    }
    real& held = Value(field_, sp_);
    if (entryValue_ == held) return true;
    held = entryValue_;
    if (field_ == kXLocField && NumSps() > 1) {
      const real x = held;
      if (!XLocsInOrder()) SortSpsByXLoc(d_, Spread());
      for (int j = 1; j <= NumSps(); ++j) {
        if (p_.SpXLoc(j, Spread()) == x) {
          sp_ = j;
          break;
        }
      }
      DrawAll();
      return false;
    }
    DrawCell(sp_, field_);
    return true;
  }

  // Whether the SPs of the spread that have an X-Loc stand in X-Loc order
  // (an SP without one, as a raised count adds, is passed over).
  bool XLocsInOrder() const {
    real last = kNoValue;
    for (int k = 1; k <= NumSps(); ++k) {
      const real x = p_.SpXLoc(k, Spread());
      if (x == kNoValue) continue;
      if (x < last) return false;
      last = x;
    }
    return true;
  }

  // Looks within the current spread only, so two spreads may use the same symbol. Pass the SP's
  // own number to leave it out, or 0 for a new SP, which excludes none since SPs count from 1.
  bool SymbolUsed(const std::string& symbol, int except) const {
    for (int k = 1; k <= NumSps(); ++k)
      if (k != except && p_.SpSymbol(k, Spread()) == symbol) return true;
    return false;
  }

  bool TakeSymbol() {
    if (entry_ == offered_) return true;
    if (SymbolUsed(entry_, sp_)) {
      Refuse("SP Symbol " + entry_ + " has already been used.  Please enter a different symbol.", 7);
      return false;
    }
    p_.SpSymbol(sp_, Spread()) = entry_;
    DrawCell(sp_, 1);
    return true;
  }

  // Field 8: "0" clears the mark, "1" and "2" set it (taking it from
  // another SP that held it); an unchanged blank stays.
  bool TakeEndSp(const std::string&) {
    const std::string answer = entry_;
    // A blank is accepted only over a blank; to remove a 1 or 2 the user has to type 0.
    if (answer != "0" && answer != "1" && answer != "2" && !(answer == " " && offered_ == " ")) {
      Refuse("End SP must be specified as 1, 2, or 0.", 22);
      return false;
    }
    p_.EndSp(sp_, Spread()) = answer == "0" ? " " : answer;
    if (answer == "1" || answer == "2") {
      for (int k = 1; k <= NumSps(); ++k) {
        if (k != sp_ && p_.EndSp(k, Spread()) == answer) {
          p_.EndSp(k, Spread()) = " ";
          DrawTable();
          break;
        }
      }
      // Here the wrong order only gives a warning and the mark is kept, as exchanging two marks
      // can pass through such a state; LeaveChecked enforces the order at Esc. Clearing a mark
      // cannot break the order, so it is not tested.
      if (FirstOutOfSequence(Spread()) != 0) {
        WarningSound(sh_);
        ClearLine(sh_, kMessageRow);
        PrintAt(kMessageRow, 20, kMessageColour, kMessageBack,
                "Warning: End SP 1 and 2 are out of sequence.");
        messageShown_ = true;
      }
    }
    DrawCell(sp_, kEndSpField);
    return true;
  }

  // The first SP of spread s marked 1 after an SP marked 2; 0 when none.
  int FirstOutOfSequence(int s) const {
    // Walks the SPs in table order: the marks 2, 1, blank give 2, while 1, blank, 2 give 0.
    bool passedTwo = false;
    for (int k = 1; k <= p_.NumSps(s); ++k) {
      if (p_.EndSp(k, s) == "2") passedTwo = true;
      else if (p_.EndSp(k, s) == "1" && passedTwo) return k;
    }
    return 0;
  }

  // Esc: the screen ends unless some spread's marks are out of sequence;
  // then the last such spread is shown with the cursor on the mark.
  bool LeaveChecked() {
    int faultSpread = 0, faultSp = 0;
    for (int s = 1; s <= d_.problem.NumSpreads; ++s) {
      if (const int k = FirstOutOfSequence(s); k != 0) {
        faultSpread = s;
        faultSp = k;
      }
    }
    if (faultSpread == 0) return true;
    // Must come before the spread changes, as DrawCell reads the value from the current spread.
    DrawCell(sp_, field_);
    d_.SpreadIndex = static_cast<int16>(faultSpread);
    sp_ = faultSp;
    field_ = kEndSpField;
    ErrorSound(sh_);
    PrintAt(24, 8, kMessageColour, kMessageBack,
            " You can't Esc until you put End SPs 1 and 2 in proper sequence. ");
    DrawTable();
    messageShown_ = true;
    return false;
  }

  // Acts on the key that ended an accepted entry; false when the screen ends.
  bool Act(const std::string& key) {
    // Remembers the cell being left, so that it can be redrawn in normal colours once the cursor
    // has moved.
    const int sp = sp_, field = field_;
    if (key == k_.KeyPgDn || key == k_.KeyPgUp) {
      const int spreads = d_.problem.NumSpreads;
      if (spreads <= 1) {
        Peep(sh_);
        return true;
      }
      // Wraps at both ends: with three spreads PgDn on 3 gives 4 and then 1, PgUp on 1 gives 0 and
      // then 3. The cursor goes to SP 1, as the new spread may have fewer SPs; the field stays.
      int s = Spread() + (key == k_.KeyPgDn ? 1 : -1);
      if (s > spreads) s = 1;
      if (s < 1) s = spreads;
      d_.SpreadIndex = static_cast<int16>(s);
      sp_ = 1;
      DrawTable();
      return true;
    }
    // Movement stops at the edges of the table, so Enter on field 8 stays there instead of going
    // on to the next SP.
    if (key == k_.KeyRight || key == k_.KeyEnter) field_ = std::min(field_ + 1, kShotpointFields);
    else if (key == k_.KeyLeft) field_ = std::max(field_ - 1, 1);
    else if (key == k_.KeyDown) sp_ = std::min(sp_ + 1, NumSps());
    else if (key == k_.KeyUp) sp_ = std::max(sp_ - 1, 1);
    else if (key == k_.KeyHome) field_ = 1;
    else if (key == k_.KeyEnd) field_ = kEndSpField;
    else if (key == k_.KeyIns) Import();
    else if (key == k_.KeyCtrlIns) return InsertByHand();
    else if (key == k_.KeyDel) return Delete();
    if (sp != sp_ || field != field_) DrawCell(sp, field);
    return true;
  }

  // The two messages of a spread that already has 7 SPs.
  bool Full() {
    if (NumSps() < kSpLimit) return false;
    Peep(sh_);
    ClearLine(sh_, 20);  // the reminder of an import or insertion may stand there
    Print(20, 10, s_.ColorPrompt, "There are already 7 SP's in this data set (maximum number is 7).");
    ClearLine(sh_, 22);
    Print(22, 16, s_.ColorText, "You must delete a SP before you can add a new one.");
    messageShown_ = true;
    return true;
  }

  void Reminder() {
    PrintAt(20, 3, kMessageColour, s_.ColorBack,
            "REMINDER: Edit SP data on this screen; Geo data on Geophone Data Screen (6).");
    sh_.MenuChoice = kGeophoneItem;
  }

  // Ins: pick files imported into the spread.
  void Import() {
    if (Full()) return;
    int status = 0;
    ImportPikFiles(d_, status);
    if (status == kImportBackedOut) {
      StartOver();
      return;
    }
    Peep(sh_);
    field_ = 2;
    sp_ = std::min(sp_, NumSps());
    // DrawAll clears the screen and the flag, so the reminder and messageShown_ have to follow it.
    DrawAll();
    Reminder();
    messageShown_ = true;
  }

  // Ctrl-Ins: one SP typed by hand. False when the screen ends.
  bool InsertByHand() {
    if (Full()) return true;
    for (int row : {22, 20}) ClearLine(sh_, row);
    Print(24, 21, s_.ColorPrompt, "Press Esc or ? to abort this `Ins' procedure.");
    SpSlot sp;
    std::string key;
    for (;;) {
      Print(20, 3, s_.ColorPrompt, "Enter Symbol for new SP:");
      std::string answer = " ";
      for (const char* c = kSymbolLetters; *c; ++c)
        if (!SymbolUsed(std::string(1, *c), 0)) {
          answer = std::string(1, *c);
          break;
        }
      InputChoice(sh_, 20, 28, 0, answer, key);
      if (key == k_.KeyEsc || key == k_.KeyHelp) {
        DrawAll();
        return Abandoned(key);
      }
      if (SymbolUsed(answer, 0)) {
        Print(22, 7, s_.ColorPrompt,
              "SP Symbol " + answer + " has already been used.  Please enter a different symbol.");
        continue;
      }
      ClearLine(sh_, 22);
      Print(20, 3, s_.ColorText, "Enter Symbol for new SP:");
      sp.SpSymbol = answer;
      break;
    }
    real* values[6] = {&sp.SpElev, &sp.SpXLoc, &sp.SpYLoc, &sp.ShotDepth, &sp.UpholeTime, &sp.FudgeTime};
    for (int i = 0; i < 6; ++i) {
      const InsertEntry& e = kInsertEntries[i];
      const NumberField& f = kNumberFields[i];
      for (;;) {
        Print(e.promptRow, e.promptColumn, s_.ColorPrompt, e.prompt);
        std::string text = "0";
        real value = 0;
        EditNumber(sh_, e.row, e.right, e.width, 1, value, text, key);
        // Esc or "?" at any prompt abandons the insertion, as the hint says.
        if (key == k_.KeyEsc || key == k_.KeyHelp) {
          DrawAll();
          return Abandoned(key);
        }
        if (value < f.low || value > f.high) {
          Peep(sh_);
          ClearLine(sh_, 24);
          Print(24, f.messageColumn, s_.ColorPrompt, f.message);
          continue;
        }
        *values[i] = value;
        Print(e.promptRow, e.promptColumn, s_.ColorText, e.prompt);
        break;
      }
    }
    const int s = Spread();
    sp.EndSp = " ";
    sp.TimeDecimals = p_.TimeDecimals(1, s);
    for (int g = 1; g <= p_.NumGeos(s); ++g) sp.ArrivalTime[static_cast<std::size_t>(g - 1)] = 1.0f;
    std::vector<SpSlot> sps = TakeSps(d_, s);
    auto place = std::find_if(sps.begin(), sps.end(),
                              [&](const SpSlot& o) { return o.SpXLoc > sp.SpXLoc; });
    const int newSp = static_cast<int>(place - sps.begin()) + 1;
    sps.insert(place, sp);
    PutSps(d_, s, sps);
    BuildGeoLines(d_);
    for (int row = 20; row <= 24; ++row) ClearLine(sh_, row);
    Peep(sh_);
    sp_ = newSp;
    field_ = 2;
    DrawTable();
    Reminder();
    Print(22, 3, s_.ColorPrompt,
          "All arrival times for your new shotpoint have been arbitrarily set to 1.0 ms.");
    Print(24, 25, s_.ColorHeading, sh_.text.HintEscMenu);
    messageShown_ = true;
    return true;
  }

  // Esc or "?" acted on after a procedure: false when the screen ends.
  bool Abandoned(const std::string& key) {
    // Turns the result round: LeaveChecked returns true to leave, while Act and Run read false as
    // the end of the screen.
    if (key == k_.KeyEsc) return !LeaveChecked();
    Help();
    return true;
  }

  // Del: one SP chosen and deleted after the question. False when the
  // screen ends.
  bool Delete() {
    // The last SP is refused, so that a deletion leaves the spread at least one and the cursor a
    // row to stand on.
    if (NumSps() <= 1) {
      Peep(sh_);
      ClearLine(sh_, 20);
      Print(20, 22, s_.ColorPrompt, "Each spread must have at least one SP.");
      ClearLine(sh_, 22);
      Print(22, 2, s_.ColorHint,
            "You can delete the whole spread from MAIN MENU: 4 = Edit Spread Control Data.");
      ClearLine(sh_, 24);
      Print(24, 28, s_.ColorHeading, sh_.text.HintAnyKey);
      std::string key;
      WaitKey(key);
      DrawTable();
      BottomHints();
      return true;
    }
    // Takes the highlight off the edited cell, because the bar now moves along the symbol column.
    DrawCell(sp_, field_);
    for (int row : {20, 22}) ClearLine(sh_, row);
    const std::string instruction =
        "To delete a SP, put the cursor on the SP Symbol, then press Del again.";
    Print(22, 7, s_.ColorPrompt, instruction);
    ClearLine(sh_, 24);
    Print(24, 21, s_.ColorHint, "Press Esc or ? to abort this `Del' procedure.");
    std::string key;
    for (;;) {
      PrintAt(Row(sp_), kSymbolColumn, s_.ColorBarFore, s_.ColorBarBack,
              " " + p_.SpSymbol(sp_, Spread()) + " ");
      LocateCursorAt(Row(sp_), kSymbolColumn + 1);
      WaitKey(key);
      const int before = sp_;
      if (key == k_.KeyUp) sp_ = std::max(sp_ - 1, 1);
      else if (key == k_.KeyDown) sp_ = std::min(sp_ + 1, NumSps());
      else if (key == k_.KeyHome) sp_ = 1;
      else if (key == k_.KeyEnd) sp_ = NumSps();
      else if (key == k_.KeyEsc || key == k_.KeyHelp) {
        DrawCell(sp_, 1);
        sp_ = 1;
        BottomHints();
        return Abandoned(key);
      } else if (key == k_.KeyDel) {
        break;
      } else {
        Peep(sh_);
      }
      if (before != sp_) DrawCell(before, 1);
    }
    Print(22, 7, s_.ColorText, instruction);
    ClearLine(sh_, 24);
    Print(24, 17, s_.ColorPrompt, "Are you sure you want to delete SP " + p_.SpSymbol(sp_, Spread()) + "? (Y/N):");
    // No is offered, so Enter alone deletes nothing.
    std::string answer = sh_.text.AnswerNo;
    InputChoice(sh_, 24, 61, 1, answer, key);
    if (answer == sh_.text.AnswerYes) {
      std::vector<SpSlot> sps = TakeSps(d_, Spread());
      // SPs count from 1, the list from 0. Erasing closes the gap: without B, C moves to place 2
      // with its own times and mark.
      sps.erase(sps.begin() + (sp_ - 1));
      PutSps(d_, Spread(), sps);
      BuildGeoLines(d_);
      ClearLine(sh_, 20);
    }
    // The deleted SP may have been the last, and sp_ would then point past the table.
    sp_ = 1;
    DrawTable();
    BottomHints();
    if (key == k_.KeyEsc || key == k_.KeyHelp) return Abandoned(key);
    return true;
  }

  void LocateCursorAt(int row, int column) { PrintAt(row, column, s_.ColorBarFore, s_.ColorBarBack, ""); }

  // References to the caller's data, which must outlive this object. Stored entries take effect at
  // once, and leaving by Esc does not undo them.
  EditorData& d_;
  SharedItems& sh_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  SpreadItems& p_;
  int sp_ = 1, field_ = 1;
  std::string entry_, offered_;  // the entry as it ended and the text the field offered
  // Set by OpenField for fields 2 to 7 only; on the symbol and the end mark it is left over from
  // an earlier field.
  real entryValue_ = 0;
  bool messageShown_ = false;
};

}  // namespace

// Each visit builds a new object, so the cursor and the message flag start fresh while the edits
// stay in d.
void EditShotpoints(EditorData& d) { ShotpointScreen(d).Run(); }

}  // namespace zel::editor
