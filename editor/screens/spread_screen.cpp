// The spread control screen with its insertion, deletion and help.
#include "editor/screens/spread_screen.h"

#include <algorithm>
#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_text.h"
#include "editor/screens/spread_slots.h"
#include "editor/screens/survey_rules.h"

namespace zel::editor {

namespace {

// The values run in the order of the table's columns, left to right. Left and Right step by one
// and stop at kSymbol and kTrue, FullDraw loops over the range, and Help compares the field with
// the plain numbers 1 to 5, so a new column must fit all three.
enum Field { kSymbol = 1, kSps, kGeos, kShift, kTrue };
// Both ends are allowed: 90000 is accepted and -90001 refused, in the table entry and in the
// insertion alike.
constexpr real kShiftLimit = 90000;

const char* const kSpsMessage = "Number of SP's must be between 1 and 7.";
const char* const kGeosMessage = "Number of Geos must be between 6 and 50.";
const char* const kShiftMessage = "X-Shift must be between -90,000 and 90,000.";
const char* const kTrueMessage = "X-True must be either 0 OR 1.";

// A refused answer: the message and its column on row 24 (no text: accepted).
struct Refusal {
  // Prompt looks at the text alone to tell a refusal from an acceptance, so the column has no
  // meaning while the text is empty.
  int column = 0;
  std::string text;
};

struct SpreadScreen {
  EditorData& d;
  int field = kSymbol;

  SharedItems& sh() { return d.shared; }
  const KeyTexts& keys() { return d.shared.keys; }
  // Spread 1 stands on row 11 and spread 5 on row 19. The even rows between them stay free for the
  // insertion arrow.
  static int Row(int s) { return 2 * s + 9; }

  std::string UsedMessage(const std::string& symbol) {
    return "Sorry, but you have already used the symbol " + symbol + ".  Please try again.";
  }
  // Spreads count from 1, so except = 0 compares with all of them. Passing a spread's own number
  // lets it keep its symbol when the same one is typed again.
  bool SymbolUsed(const std::string& symbol, int except) {
    for (int s = 1; s <= d.problem.NumSpreads; ++s)
      if (s != except && d.spreads.SpreadSymbol(s) == symbol) return true;
    return false;
  }
  // The length test comes first, so an empty answer is refused before its first character is read.
  // Callers rely on this when they turn answer[0] into a number.
  static bool DigitIn(const std::string& answer, char low, char high) {
    return answer.size() == 1 && answer[0] >= low && answer[0] <= high;
  }

  // The message stays on row 24 while the entry is repeated, until BottomHints or Prompt clears
  // that row.
  void Refuse(int column, const std::string& message) {
    Peep(sh());
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, column, &ScreenItems::ColorPrompt, message);
  }

  // Row 20 is cleared too, because the messages for a full table or a last remaining spread are
  // left there by Insert and Delete.
  void BottomHints() {
    ClearLine(sh(), 20);
    ClearLine(sh(), 22);
    PrintIn(sh(), 22, 10, &ScreenItems::ColorHint, sh().text.HintMoveKeys);
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 24, &ScreenItems::ColorHeading, sh().text.HintEscMenu);
  }

  // The X-shift ends at column 56, where its entry ends; 8 columns wide as
  // the entry, so no digit of a shift like -1234.5 is cut from the table.
  std::string ShiftCell(int s) {
    std::string text = NumberText(d.spreads.XShift(s));
    return FormatNumber(8, 2, 1, text);
  }

  // Paints the stored value in the plain text colour, which also takes the entry's look off a cell
  // the cursor has left. The symbol has a blank on both sides, so it stands in column 22.
  void DrawField(int s, int f) {
    const SpreadItems& p = d.spreads;
    const ColorRole t = &ScreenItems::ColorText;
    std::string text;
    switch (f) {
      case kSymbol: PrintIn(sh(), Row(s), 21, t, " " + p.SpreadSymbol(s) + " "); break;
      case kSps: text = NumberText(p.NumSps(s)); PrintIn(sh(), Row(s), 32, t, FormatNumber(1, 0, 0, text)); break;
      case kGeos: text = NumberText(p.NumGeos(s)); PrintIn(sh(), Row(s), 42, t, FormatNumber(2, 0, 0, text)); break;
      case kShift: PrintIn(sh(), Row(s), 49, t, ShiftCell(s)); break;
      default: PrintIn(sh(), Row(s), 63, t, p.XTrue(s) + " "); break;
    }
  }

  void FullDraw() {
    ClearScreen(sh());
    PrintTexts(sh(), {
        {2, 7, &ScreenItems::ColorHeading, HeadFor("SPREAD CONTROL SCREEN for ", d.DataFileName, 7)},
        {2, 63, &ScreenItems::ColorHint, sh().text.HintHelp},
        {5, 7, &ScreenItems::ColorPrompt, "Edit Spread Control data."},
        {5, 40, &ScreenItems::ColorHint, "Press Ins to insert a whole new spread,"},
        {6, 46, &ScreenItems::ColorHint, "Del to delete an existing spread."},
    });
    BottomHints();
    PrintTexts(sh(), {
        {8, 7, &ScreenItems::ColorText, "Spread No.  Symbol   No. SP's   No. Geos   X-Shift   X-True"},
        {9, 7, &ScreenItems::ColorText, "----------  ------   --------   --------   -------   ------"},
    });
    for (int s = 1; s <= d.problem.NumSpreads; ++s) {
      PrintIn(sh(), Row(s), 11, &ScreenItems::ColorText, sh().GeoNumberText(s));
      for (int f = kSymbol; f <= kTrue; ++f) DrawField(s, f);
    }
  }

  void Help() {
    ClearScreen(sh());
    // Lights up the paragraph on the field the cursor was on when help was asked for; the numbers
    // given to c are Field values.
    auto c = [&](int f) { return f == field ? &ScreenItems::ColorPrompt : &ScreenItems::ColorText; };
    PrintTexts(sh(), {
        {2, 23, &ScreenItems::ColorHeading, "HELP SCREEN FOR SPREAD CONTROL DATA"},
        {4, 3, c(1), "Spread Symbol may be any letter, number or special character on the keyboard."},
        {6, 3, c(2), "No. SP's (number of shotpoints used with the spread) may range from 1 to 7."},
        {8, 3, c(3), "No. Geos (number of geophones used with the spread) may range from 6 to 50."},
        {10, 3, c(4), "X-Shift is a constant that is added to the X-coordinate assigned to every SP"},
        {11, 5, c(4), "and Geo on the spread.  X-Shift is handy to use in multiple spread problems"},
        {12, 5, c(4), "if SP's and Geos are referenced to a floating origin on each spread"},
        {13, 5, c(4), "(e.g. Geo 1 is commonly assigned an X-coordinate of 0 on each spread)."},
        {15, 3, c(5), "X-True = 0 causes program ZELx to correct for the foreshortening effect of"},
        {16, 5, c(5), "rough terrain or sloping ground when fixed-spacing Geo cables are used"},
        {17, 5, c(5), "or spacings are measured without taking into account the ground slope."},
        {19, 3, c(5), "X-True = 1 causes ZELx to skip this correction."},
        {24, 28, &ScreenItems::ColorPrompt, sh().text.HintAnyKey},
    });
    std::string key;
    WaitKey(key);
  }

  // Edits the current field once; returns its ending key, or an empty text
  // when the entry was refused (the field is edited again).
  std::string EditField() {
    SpreadItems& p = d.spreads;
    const int s = d.SpreadIndex;
    std::string key;
    if (field == kSymbol || field == kSps || field == kTrue) {
      // These columns lie one to the left of the character as DrawField places it: 21 for 22, 31
      // for 32 and 62 for 63.
      const int column = field == kSymbol ? 21 : field == kSps ? 31 : 62;
      std::string answer = field == kSymbol ? p.SpreadSymbol(s)
                           : field == kSps  ? NumberText(p.NumSps(s))
                                            : p.XTrue(s);
      InputChoice(sh(), Row(s), column, 0, answer, key);
      BottomHints();
      // This return must come before the tests below: a stored value that would fail them, such as
      // an empty X-True, can then be passed over without a refusal.
      if (IsExitKey(keys(), key)) return key;  // nothing typed: the value stays
      if (field == kSymbol) {
        // The comma expression shows the message and then yields the empty text that tells Run to
        // edit the same field again. Nothing has been stored at that point, so the old value
        // survives a refusal.
        if (SymbolUsed(answer, s)) return Refuse(8, UsedMessage(answer)), "";
        p.SpreadSymbol(s) = answer;
      } else if (field == kSps) {
        if (!DigitIn(answer, '1', '7')) return Refuse(21, kSpsMessage), "";
        // The two counts are set together, so the one not being edited is passed on unchanged.
        // DigitIn has limited the answer to '1' to '7', so '7' - '0' gives 7.
        SetSpreadCounts(d, s, answer[0] - '0', p.NumGeos(s));
      } else {
        if (answer != "0" && answer != "1") return Refuse(26, kTrueMessage), "";
        p.XTrue(s) = answer;
      }
      return key;
    }
    const bool geos = field == kGeos;
    // The text offered is kept for comparison after the entry. If it comes back the same, the
    // stored number is left alone, so a shift of 12.25 is not replaced by what its one-decimal
    // text would read as.
    std::string offered = NumberText(geos ? p.NumGeos(s) : p.XShift(s));
    if (!geos) FixDecimals(1, offered);
    std::string text = offered;
    real value = static_cast<real>(ReadNumber(text));
    // The column passed is the one just past the cell: the geophone count fills 42 and 43, the
    // shift 49 to 56.
    EditNumber(sh(), Row(s), geos ? 44 : 57, geos ? 2 : 8, geos ? 0 : 1, value, text, key);
    BottomHints();
    if (text == offered) return key;
    if (geos) {
      // The range is tested before the fraction is cut off, so 50.5 would be refused rather than
      // taken as 50.
      if (value < 6 || value > 50) return Refuse(21, kGeosMessage), "";
      SetSpreadCounts(d, s, p.NumSps(s), static_cast<int>(std::trunc(value)));
    } else {
      if (value < -kShiftLimit || value > kShiftLimit) return Refuse(19, kShiftMessage), "";
      p.XShift(s) = value;
    }
    return key;
  }

  // The first of A..E that no spread uses.
  std::string FreeSymbol() {
    // Insert turns away a fifth-plus-one spread before calling this, so at most four of the five
    // letters are taken and the loop finds one. With A and B in use it returns C.
    for (char c = 'A'; c <= 'E'; ++c)
      if (!SymbolUsed(std::string(1, c), 0)) return std::string(1, c);
    return "A";
  }

  // One prompt of the insertion: asked until its answer is accepted.
  // Returns false when the prompt was left with Esc or "?".
  template <class Ask, class Accept>
  bool Prompt(int row, int column, const std::string& prompt, Ask ask, Accept accept) {
    PrintIn(sh(), row, column, &ScreenItems::ColorPrompt, prompt);
    for (;;) {
      std::string key;
      // Just the symbol prompt's ask can return false. The later prompts return true whatever key
      // ended them, which is why Insert ignores their results.
      if (!ask(key)) return false;
      // ask and accept share the caller's variable by reference: ask fills it, accept judges it.
      // After a refusal the next round starts from the refused value.
      const Refusal refusal = accept();
      if (refusal.text.empty()) break;
      Refuse(refusal.column, refusal.text);
    }
    // Repainting the prompt in the plain colour marks it as answered, and clearing row 24 removes
    // a refusal left from an earlier try.
    PrintIn(sh(), row, column, &ScreenItems::ColorText, prompt);
    ClearLine(sh(), 24);
    return true;
  }

  // Ins: a new spread at a chosen place. Returns the key that abandoned it
  // (Esc or "?"), else an empty text.
  std::string Insert() {
    const KeyTexts& k = keys();
    if (d.problem.NumSpreads >= kSpreadLimit) {
      WarningSound(sh());
      ClearLine(sh(), 20);
      PrintIn(sh(), 20, 7, &ScreenItems::ColorPrompt,
              "There are already 5 spreads in this data set (maximum number is 5).");
      ClearLine(sh(), 22);
      PrintIn(sh(), 22, 7, &ScreenItems::ColorHint,
              "You must Press Del to delete a spread before you can add a new one.");
      return "";
    }
    DrawField(d.SpreadIndex, field);
    HideTextCursor();
    PrintIn(sh(), 22, 1, &ScreenItems::ColorPrompt,
            "To add a spread, put the arrow where you want it inserted, then press Ins again.");
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 17, &ScreenItems::ColorHint, "Press Esc or ? to abort this `Ins' procedure.");
    const int last = d.problem.NumSpreads + 1;
    int pos = last;
    const std::string marker = sh().text.BoxChar(6) + sh().text.GlyphRight;
    for (;;) {
      PrintIn(sh(), 2 * pos + 8, 9, &ScreenItems::ColorPrompt, marker);
      std::string key;
      WaitKey(key);
      const int before = pos;
      if (key == k.KeyUp) pos = std::max(1, pos - 1);
      else if (key == k.KeyDown) pos = std::min(last, pos + 1);
      else if (key == k.KeyPgUp || key == k.KeyHome) pos = 1;
      else if (key == k.KeyPgDn || key == k.KeyEnd) pos = last;
      else if (key == k.KeyEsc || key == k.KeyHelp) return key;
      else if (key == k.KeyIns) break;
      else Peep(sh());
      if (pos != before) PrintIn(sh(), 2 * before + 8, 9, &ScreenItems::ColorText, "   ");
    }
    ClearLine(sh(), 20);
    ClearLine(sh(), 22);
    ShowTextCursor(sh(), 20, 30);  // the marker hid it; the answers show it again
    // Esc or "?" at any prompt abandons the insertion: the spreads stay as
    // they were until the last answer is taken.
    std::string abandon;
    auto goesOn = [&](const std::string& key) {
      if (key == k.KeyEsc || key == k.KeyHelp) abandon = key;
      return abandon.empty();
    };
    std::string symbol = FreeSymbol();
    if (!Prompt(
            20, 2, "Enter Symbol for New Spread:",
            [&](std::string& key) {
              InputChoice(sh(), 20, 30, 0, symbol, key);
              return goesOn(key);
            },
            [&] { return SymbolUsed(symbol, 0) ? Refusal{8, UsedMessage(symbol)} : Refusal{}; }))
      return abandon;
    std::string sps = "1";
    if (!Prompt(
            20, 37, "Enter No. SP's:",
            [&](std::string& key) {
              InputChoice(sh(), 20, 52, 0, sps, key);
              return goesOn(key);
            },
            [&] { return DigitIn(sps, '1', '7') ? Refusal{} : Refusal{21, kSpsMessage}; }))
      return abandon;
    RecountMostGeos(d);
    real geos = std::max<int16>(d.MostGeos, 6);
    if (!Prompt(
            20, 58, "Enter No. Geos:",
            [&](std::string& key) {
              std::string text;
              EditNumber(sh(), 20, 76, 2, 0, geos, text, key);
              return goesOn(key);
            },
            [&] { return geos >= 6 && geos <= 50 ? Refusal{} : Refusal{21, kGeosMessage}; }))
      return abandon;
    real shift = 0;
    if (!Prompt(
            22, 16, "Enter X-Shift:",
            [&](std::string& key) {
              PrintAt(22, 30, sh().screen.ColorBack, sh().screen.ColorBack, std::string(6, ' '));
              std::string text = sh().text.ZeroValueText;
              EditNumber(sh(), 22, 36, 6, 1, shift, text, key);
              return goesOn(key);
            },
            [&] { return std::fabs(shift) <= kShiftLimit ? Refusal{} : Refusal{20, kShiftMessage}; }))
      return abandon;
    std::string xTrue = "0";
    if (!Prompt(
            22, 60, "Enter X-True:",
            [&](std::string& key) {
              InputChoice(sh(), 22, 73, 0, xTrue, key);
              return goesOn(key);
            },
            [&] { return xTrue == "0" || xTrue == "1" ? Refusal{} : Refusal{26, kTrueMessage}; }))
      return abandon;
    InsertSpreadSlot(d, pos, symbol);
    SpreadItems& p = d.spreads;
    p.XShift(pos) = shift;
    p.XTrue(pos) = xTrue;
    SetSpreadCounts(d, pos, sps[0] - '0', RoundToInteger(geos));
    d.SpreadIndex = static_cast<int16>(pos);
    field = kSymbol;
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 28, &ScreenItems::ColorPrompt, sh().text.HintAnyKey);
    std::string key;
    WaitKey(key);
    return "";
  }

  // Del: removes a chosen spread after a Y. Returns the key that abandoned
  // it (Esc or "?"), else an empty text.
  std::string Delete() {
    const KeyTexts& k = keys();
    if (d.problem.NumSpreads <= 1) {
      WarningSound(sh());
      ClearLine(sh(), 20);
      PrintIn(sh(), 20, 19, &ScreenItems::ColorPrompt, "Each problem must have at least one spread.");
      ClearLine(sh(), 22);
      PrintIn(sh(), 22, 5, &ScreenItems::ColorHint,
              "You must Press Ins to add another spread before you can delete this one.");
      return "";
    }
    DrawField(d.SpreadIndex, field);
    PrintIn(sh(), 20, 2, &ScreenItems::ColorPrompt,
            "To delete a spread, put the cursor on the Spread No., then press Del key again.");
    PrintIn(sh(), 22, 5, &ScreenItems::ColorText,
            "That spread will be deleted and No. of Spreads will be reduced by one.");
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 17, &ScreenItems::ColorPrompt, "Press Esc or ? to abort this `Del' procedure.");
    // The choice is made on a local copy, so abandoning the deletion leaves the table cursor on
    // its spread.
    int s = d.SpreadIndex;
    for (;;) {
      PrintBar(sh(), Row(s), 11, NumberText(s) + "  ");
      ShowTextCursor(sh(), Row(s), 12);
      std::string key;
      WaitKey(key);
      const int before = s;
      if (key == k.KeyUp) s = std::max(1, s - 1);
      else if (key == k.KeyDown) s = std::min<int>(d.problem.NumSpreads, s + 1);
      else if (key == k.KeyPgUp || key == k.KeyHome) s = 1;
      else if (key == k.KeyPgDn || key == k.KeyEnd) s = d.problem.NumSpreads;
      else if (key == k.KeyEsc || key == k.KeyHelp) return key;
      else if (key == k.KeyDel) break;
      else Peep(sh());
      if (s != before) PrintIn(sh(), Row(before), 11, &ScreenItems::ColorText, sh().GeoNumberText(before) + " ");
    }
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 15, &ScreenItems::ColorPrompt,
            "Are you sure you want to delete Spread" + sh().GeoNumberText(s) + "? (Y/N):");
    // N is offered, so Enter alone deletes nothing. An answer other than Y also returns an empty
    // text, and Run redraws the page just as after a deletion.
    std::string answer = sh().text.AnswerNo, key;
    InputChoice(sh(), 24, 63, 1, answer, key);
    if (answer == sh().text.AnswerYes) DeleteSpreadSlot(d, s);
    return "";
  }

  void Run() {
    const KeyTexts& k = keys();
    field = kSymbol;
    d.SpreadIndex = 1;
    FullDraw();
    for (;;) {
      const std::string key = EditField();
      if (key.empty()) continue;
      const int s = d.SpreadIndex;
      // The field is remembered before the key changes it, because the cell to repaint is the one
      // being left, in row s.
      const int left = field;
      bool moved = true;
      if (key == k.KeyRight || key == k.KeyEnter) field = std::min<int>(kTrue, field + 1);
      else if (key == k.KeyLeft) field = std::max<int>(kSymbol, field - 1);
      else if (key == k.KeyUp) d.SpreadIndex = static_cast<int16>(std::max(1, s - 1));
      else if (key == k.KeyDown) d.SpreadIndex = static_cast<int16>(std::min<int>(d.problem.NumSpreads, s + 1));
      else if (key == k.KeyHome) field = kSymbol;
      else if (key == k.KeyEnd) field = kTrue;
      else if (key == k.KeyPgUp) d.SpreadIndex = 1;
      else if (key == k.KeyPgDn) d.SpreadIndex = d.problem.NumSpreads;
      else moved = false;
      if (moved) {
        DrawField(s, left);
        continue;
      }
      std::string action = key;
      if (key == k.KeyIns || key == k.KeyDel) {
        DrawField(s, left);
        // This must be worked out before the call: inserting into four spreads makes five, and a
        // test made afterwards would take that success for a refusal.
        const bool refused = key == k.KeyIns ? d.problem.NumSpreads >= kSpreadLimit
                                             : d.problem.NumSpreads <= 1;
        action = key == k.KeyIns ? Insert() : Delete();
        // Skipping the redraw keeps the refusal on rows 20 and 22 readable until the next entry
        // ends and BottomHints clears it.
        if (refused) continue;
        // An empty text means the procedure ran to its end. Otherwise action holds Esc or "?",
        // which falls through to the tests below and leaves the screen or opens the help, as if
        // pressed in the table.
        if (action.empty()) {
          FullDraw();
          continue;
        }
      }
      if (action == k.KeyEsc) return;
      if (action == k.KeyHelp) {
        Help();
        // Help returns the cursor to the first spread but keeps its column.
        d.SpreadIndex = 1;
        FullDraw();
      }
      // Any other key ends the entry only: the field is edited again.
    }
  }
};

}  // namespace

// Accepted entries are already in d when the screen ends, so Esc leaves without undoing them.
void EditSpreadControl(EditorData& d) {
  SpreadScreen screen{d};
  screen.Run();
}

}  // namespace zel::editor
