// The X-shift screen: its table, the spread position diagram with its
// scale, the overlap check and the screen's own X-shift field editor.
#include "editor/screens/xshift_screen.h"

#include <algorithm>
#include <cmath>

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/plot/xshift_diagram.h"
#include "interactive/screen_io.h"
#include "interactive/screen_text.h"
#include "interactive/shots/sp_slots.h"

namespace zel::editor {

namespace {

// Lets the user type a shift for each spread and redraws a table and a bar diagram to match.
// EditXShifts wraps the caller's data in an XShiftScreen, and Run draws the page, then loops:
// EditShift reads one field, Run checks the value, stores it straight into d.spreads and moves by
// the ending key. Scale must run before BarLine and TickLabels, which read the axisStart, step and
// unit it sets. OverlapCheck leaves its count and first spread for Run's handling of Esc. Table
// and diagram both grow upward from fixed bottom rows, so most row numbers depend on n().
constexpr real kShiftLimit = 90000;
constexpr int kFieldLast = 19;   // the X-shift field covers columns 13..19
constexpr int kFieldWidth = 7;

std::string Number(int width, int trail, int decimals, real v) {
  std::string text = NumberText(v);
  return FormatNumberThenTrail(width, trail, decimals, text);
}

struct XShiftScreen {
  EditorData& d;
  int overlaps = 0, firstOverlap = 0;
  bool accepted = false;  // an entry was accepted: the hint colours swap

  SharedItems& sh() { return d.shared; }
  int n() const { return d.problem.NumSpreads; }
  std::string Box(int i) const { return d.shared.text.BoxChar(i); }  // by place in kBoxCodes
  std::string Line(int count) const { return Repeat(Box(6), count); }
  int LastPlaced(int s) const { return LastPlacedGeo(d.spreads, s); }
  real X1(int s) const { return d.spreads.GeoXLoc(1, s) + d.spreads.XShift(s); }
  real Xn(int s) const { return d.spreads.GeoXLoc(LastPlaced(s), s) + d.spreads.XShift(s); }
  real Length(int s) const { return d.spreads.GeoXLoc(LastPlaced(s), s) - d.spreads.GeoXLoc(1, s); }
  int TableRow(int s) const { return 10 - n() + s; }

  void SpreadRow(int s) {
    const std::string bar = Box(1);
    const SpreadItems& p = d.spreads;
    PrintIn(sh(), TableRow(s), 1, &ScreenItems::ColorText,
            bar + " " + SignedNumberText(s) + "    " + p.SpreadSymbol(s) + Number(10, 1, 1, p.XShift(s)) + bar +
                Number(7, 0, 1, p.GeoXLoc(1, s)) + Number(9, 0, 1, p.GeoXLoc(LastPlaced(s), s)) + " " + bar +
                Number(7, 0, 1, X1(s)) + Number(9, 0, 1, Xn(s)) + " " + bar);
  }

  void DrawTable() {
    const std::string bar = Box(1), most = sh().GeoNumberText(std::max<int>(1, d.MostGeos));
    const ColorRole t = &ScreenItems::ColorText;
    PrintTexts(sh(), {
        {6 - n(), 1, t, Box(9) + Line(19) + Box(5) + Line(17) + Box(5) + Line(17) + Box(2)},
        {7 - n(), 1, t, bar + "      Spread       " + bar + " Unshifted X-Loc " + bar + "  Shifted X-Loc  " + bar},
        {8 - n(), 1, t, bar + " " + Line(17) + " " + bar + " " + Line(15) + " " + bar + " " + Line(15) + " " + bar},
        {9 - n(), 1, t, bar + " No.  Sym  X-Shift " + bar + "  Geo 1   Geo " + most + " " + bar + "  Geo 1   Geo " + most + " " + bar},
        {10 - n(), 1, t, bar + " " + Line(3) + "  " + Line(3) + "  " + Line(7) + " " + bar + " " + Line(6) + "  " +
                             Line(7) + " " + bar + " " + Line(6) + "  " + Line(7) + " " + bar},
        {11, 1, t, Box(3) + Line(19) + Box(4) + Line(17) + Box(4) + Line(17) + Box(8)},
    });
    for (int s = 1; s <= n(); ++s) SpreadRow(s);
  }

  // The diagram's scale, holding every shifted spread.
  XShiftScale Scale() const {
    real xmin = kBigValue, xmax = kNoValue;
    for (int s = 1; s <= n(); ++s) {
      xmin = std::min(xmin, X1(s));
      xmax = std::max(xmax, Xn(s));
    }
    return ScaleOf(xmin, xmax);
  }

  void OverlapCheck() {
    overlaps = 0;
    firstOverlap = 0;
    for (int s = 2; s <= n(); ++s) {
      // Wipes the note of an earlier check first, since a changed shift may have cleared the
      // overlap.
      PrintIn(sh(), TableRow(s), 59, &ScreenItems::ColorText, std::string(19, ' '));
      // Compares start with start, and just for neighbours in number order: a spread must begin at
      // least a tenth of the previous spread's length after that one begins. With a previous
      // spread from 0 to 230 a start at 22 is an overlap and a start at 23 is not.
      if (X1(s - 1) + Length(s - 1) / 10 > X1(s)) {
        PrintIn(sh(), TableRow(s), 59, &ScreenItems::ColorPrompt,
                std::string(1, '\x1B') + " Overlaps Spread" + SignedNumberText(s - 1));
        if (++overlaps == 1) firstOverlap = s;
      }
    }
  }

  void DrawDiagram() {
    const ColorRole t = &ScreenItems::ColorText;
    PrintIn(sh(), 17 - n(), 1, t, Box(9) + Line(78) + Box(2));
    for (int r = 18 - n(); r <= 21; ++r) PrintIn(sh(), r, 1, t, Box(1) + std::string(78, ' ') + Box(1));
    PrintIn(sh(), 22, 1, t, Box(3) + Line(78) + Box(8));
    PrintIn(sh(), 18 - n(), 2, t, n() > 1 ? "Spread Positions" : "Spread Position");
    const XShiftScale scale = Scale();
    for (int s = 1; s <= n(); ++s)
      PrintIn(sh(), 19 - n() + s, 3, &ScreenItems::ColorPrompt,
              XShiftBarLine(sh().GeoNumberText(s), X1(s), Length(s), scale));
    PrintIn(sh(), 20, 6, &ScreenItems::ColorHeading, Repeat("+---------", 7) + "+");
    PrintIn(sh(), 21, 2, &ScreenItems::ColorHeading, XShiftTickLabels(scale));
    if (n() > 1) OverlapCheck();
  }

  void HintLine() {
    ClearLine(sh(), 24);
    if (n() == 1) {
      PrintIn(sh(), 24, 22, &ScreenItems::ColorPrompt, "Press Esc to return to MAIN MENU.");
      return;
    }
    const ColorRole a = accepted ? &ScreenItems::ColorHint : &ScreenItems::ColorPrompt;
    const ColorRole b = accepted ? &ScreenItems::ColorPrompt : &ScreenItems::ColorHint;
    PrintIn(sh(), 24, 4, a, "Use " + sh().text.ArrowUp + " " + sh().text.ArrowDown + " arrow keys to select spread.");
    PrintIn(sh(), 24, 41, b, "Press Esc to return to MAIN MENU.");
  }

  // Left, Right, PgUp and PgDn end the field as well: a value typed before them is stored, and Run
  // then answers the key with Peep.
  bool EndKey(const std::string& key) {
    const KeyTexts& k = sh().keys;
    for (const std::string* e : {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyLeft, &k.KeyRight,
                                 &k.KeyHome, &k.KeyEnd, &k.KeyPgUp, &k.KeyPgDn})
      if (key == *e) return true;
    return false;
  }

  // The screen's own X-shift field on the spread's table row. Returns
  // whether a value was typed (then in value) and the ending key.
  bool EditShift(int s, real& value, std::string& key) {
    const int row = TableRow(s);
    std::string offered = NumberText(d.spreads.XShift(s));
    FixDecimals(1, offered);
    PrintIn(sh(), row, kFieldLast - kFieldWidth + 1, &ScreenItems::ColorText, std::string(kFieldWidth, ' '));
    int start = kFieldLast + 1 - static_cast<int>(offered.size());
    PrintBar(sh(), row, start, offered);
    ShowTextCursor(sh(), row, start);
    std::string trimmed = offered;
    TrimText(trimmed);
    const NumberEntry e = EnterNumber(
        sh(), {.width = kFieldWidth,
               .decimals = 1,
               .secondPoint = SecondPoint::kIgnored,
               .peepOnRefused = false,
               .offered = trimmed,
               .ends = [&](const std::string& k) { return EndKey(k); },
               .show = [&](const std::string& entry, EntryChange) {
                 const int grown = start + static_cast<int>(entry.size()) - 1;
                 const int from = grown > kFieldLast ? kFieldLast + 1 - static_cast<int>(entry.size()) : start;
                 PrintIn(sh(), row, kFieldLast - kFieldWidth + 1, &ScreenItems::ColorPrompt,
                         std::string(kFieldWidth, ' '));
                 PrintIn(sh(), row, from, &ScreenItems::ColorPrompt, entry);
                 ShowTextCursor(sh(), row, std::min(from + static_cast<int>(entry.size()), kFieldLast + 1));
               }});
    key = e.key;
    std::string entry = e.text;
    const bool typed = e.typed;
    if (!entry.empty() && entry.back() == '.') entry.pop_back();
    if (!typed || entry.empty() || entry == "-" || entry == "+") return false;
    value = ReadNumber(entry);
    return true;
  }

  void Run() {
    const KeyTexts& k = sh().keys;
    int16 most = 0;
    for (int s = 1; s <= n(); ++s) most = std::max(most, d.spreads.NumGeos(s));
    d.MostGeos = most;
    ClearScreen(sh());
    if (n() == 1)
      PrintIn(sh(), 13, 13, &ScreenItems::ColorHeading, "X-Shift is not required for 1-spread problems.");
    if (n() < 5) {
      const int column = (80 - static_cast<int>(d.problem.Title.size())) / 2 + 1;
      PrintIn(sh(), n() == 4 ? 1 : 2, std::max(1, column), &ScreenItems::ColorHint, d.problem.Title);
    }
    DrawTable();
    DrawDiagram();
    int s = n() > 1 ? 2 : 1;
    HintLine();
    bool warned = false;  // the overlap warning stands: a second Esc leaves
    for (;;) {
      d.SpreadIndex = static_cast<int16>(s);
      real value = 0;
      std::string key;
      const bool typed = EditShift(s, value, key);
      if (typed && (value < -kShiftLimit || value > kShiftLimit)) {
        WarningSound(sh());
        ClearLine(sh(), 24);
        PrintAlert(24, 9, " X-Shift MUST be between -90,000 and 90,000. Please try again. ");
        SpreadRow(s);
        warned = false;
        continue;
      }
      if (typed) {
        d.spreads.XShift(s) = value;
        accepted = true;
      }
      SpreadRow(s);
      if (typed) DrawDiagram();
      HintLine();
      if (key == k.KeyEsc) {
        if (n() == 1 || warned) return;
        OverlapCheck();
        if (overlaps == 0) return;
        WarnOfOverlap(sh());
        s = firstOverlap;
        warned = true;
        continue;
      }
      warned = false;
      if (key == k.KeyEnter || key == k.KeyDown) s = std::min(n(), s + 1);
      else if (key == k.KeyUp) s = std::max(1, s - 1);
      else if (key == k.KeyHome) s = 1;
      else if (key == k.KeyEnd) s = n();
      else Peep(sh());
    }
  }
};

}  // namespace

void EditXShifts(EditorData& d) {
  XShiftScreen screen{d};
  screen.Run();
}

}  // namespace zel::editor
