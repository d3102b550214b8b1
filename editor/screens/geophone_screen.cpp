// The geophone data screen: its window, fields, checks, scrolling and help.
#include "editor/screens/geophone_screen.h"

#include <algorithm>
#include <cmath>

#include "interactive/files/data_set_from_file.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"
#include "interactive/screen_text.h"

namespace zel::editor {

namespace {

// Twelve rows from 9 to 20 hold the table, so kLastRow - kFirstRow + 1 must stay equal to kWindow.
// DrawGeo turns a geophone number into a row by adding to kFirstRow, and a larger window alone
// would run into row 21, where More writes.
constexpr int kWindow = 12;
constexpr int kFirstRow = 9;
constexpr int kLastRow = 20;

// Where a field is edited and which cell of the display line it fills.
struct FieldPlace {
  // For the fields Place returns, right is one column past cellLast: X-Loc fills columns 12 to 18
  // and has right 19.
  int right, width, decimals;  // as EditNumber takes them
  // Both ends are counted from 1 and belong to the cell, hence the - 1 and + 1 where Store turns
  // them into string positions.
  int cellFirst, cellLast;     // columns of the display line
};

// From field 4 on, fields come in pairs, an even one for an SP's time and the odd one after it for
// its layer. Field 6 gives k = (6 - 2) / 2 = 2 and columns 33 to 38; field 7 also gives k = 2 and
// the single column 40. Offered and Store use the same arithmetic, so the three must change
// together.
FieldPlace Place(int f) {
  if (f == 1) return {11, 7, 1, 3, 10};
  if (f == 2) return {19, 7, 1, 12, 18};
  if (f == 3) return {25, 5, 1, 19, 24};
  const int k = (f - 2) / 2;
  if (f % 2 == 0) return {8 * k + 23, 5, 1, 8 * k + 17, 8 * k + 22};
  return {8 * k + 25, 1, 0, 8 * k + 24, 8 * k + 24};
}

struct GeophoneScreen {
  EditorData& d;
  // Numbers count from 1. The window is first to last, and geo has to lie inside it whenever a row
  // is drawn or edited, because the screen row is computed as geo - first + kFirstRow.
  int field = 1, geo = 1, first = 1, last = 1;
  // Set when a range message has replaced the key hint on row 22; the next pass that is not
  // refused puts the hint back.
  bool restoreHint = false;

  SharedItems& sh() { return d.shared; }
  int s() const { return d.SpreadIndex; }
  int NumGeos() const { return d.spreads.NumGeos(s()); }
  // Three location fields plus two for each SP: with 2 SPs the last field is 7, the layer of SP 2.
  int LastField() const { return 2 * d.spreads.NumSps(s()) + 3; }
  // The lines of the spreads share one array, kGeoLimit apart, and the spread number counts from
  // 1, so spread 1 starts after the first kGeoLimit entries. The result is a reference, which lets
  // Store patch the line in place.
  std::string& Line(int g) { return d.display.GeoLines(kGeoLimit * s() + g); }
  // Packs the colours into a text-mode attribute: background times 16, the low four bits of the
  // text colour, and the blink bit 128 for text colours from 16 up. Background 1 with text 14
  // gives 30; text 30 keeps the same 14 and gives 158.
  int ScrollAttribute() const {
    const ScreenItems& c = d.shared.screen;
    return c.ColorBack * 16 + (c.ColorText & 15) + (c.ColorText >= 16 ? 128 : 0);
  }

  void Hint() {
    const TextConstants& t = sh().text;
    PrintIn(sh(), 22, 15, &ScreenItems::ColorHint,
            "Use " + t.ArrowUp + " " + t.ArrowDown + " " + t.ArrowRight + " " + t.ArrowLeft +
                " arrow keys, Home or End to move cursor.");
  }

  void Page() {
    ClearScreen(sh());
    PrintIn(sh(), 2, 2, &ScreenItems::ColorHeading, HeadFor("GEOPHONE DATA SCREEN for ", d.DataFileName, 2));
    PrintIn(sh(), 2, 63, &ScreenItems::ColorHint, sh().text.HintHelp);
    Hint();
    if (d.problem.NumSpreads == 1) {
      PrintIn(sh(), 4, 2, &ScreenItems::ColorPrompt, "Edit Geo data, Spread " + d.spreads.SpreadSymbol(1));
      PrintIn(sh(), 24, 24, &ScreenItems::ColorPrompt, sh().text.HintEscMenu);
    } else {
      PrintIn(sh(), 4, 2, &ScreenItems::ColorPrompt, "Edit Geo data, Spreads ");
      PrintIn(sh(), 24, 1, &ScreenItems::ColorHeading, "Use PgDn or PgUp to select a different spread.");
      PrintIn(sh(), 24, 48, &ScreenItems::ColorPrompt, sh().text.HintEscMenu);
    }
  }

  // The part of geophone g's line the table shows, as long as the SPs need.
  std::string Shown(int g) {
    // Works on a copy, so padding or cutting does not touch the stored line. With 2 SPs the length
    // is 40, which is the column of the second SP's layer digit.
    std::string line = Line(g);
    line.resize(static_cast<std::size_t>(8 * d.spreads.NumSps(s()) + 24), ' ');
    return line;
  }

  void DrawGeo(int g) {
    // Depends on first, so a caller that moves the window must update first before drawing.
    // Clearing the row beforehand removes what the edit field left there.
    const int row = g - first + kFirstRow;
    ClearLine(sh(), row);
    PrintIn(sh(), row, 1, &ScreenItems::ColorText, Shown(g));
  }

  void More() {
    if (last < NumGeos()) PrintIn(sh(), 21, 2, &ScreenItems::ColorHint, "(more)");
    else ClearLine(sh(), 21);
  }

  void Table() {
    if (d.problem.NumSpreads > 1) {
      for (int t = 1; t <= d.problem.NumSpreads; ++t) {
        // Neighbouring cells start two columns apart, so the leading blank of one falls on the
        // trailing blank of the one before when symbols are one character long. The symbol itself
        // stands at 2 * t + 24, and the arrow on row 5 uses that same column for the current
        // spread.
        const std::string cell = " " + d.spreads.SpreadSymbol(t) + " ";
        if (t == s()) PrintBar(sh(), 4, 2 * t + 23, cell);
        else PrintIn(sh(), 4, 2 * t + 23, &ScreenItems::ColorText, cell);
      }
      ClearLine(sh(), 5);
      PrintIn(sh(), 5, 2 * s() + 24, &ScreenItems::ColorPrompt, sh().text.ArrowUp);
      PrintIn(sh(), 4, 42, &ScreenItems::ColorPrompt, "Spread " + d.spreads.SpreadSymbol(s()));
    }
    // Clears the full window first, since a spread with fewer than 12 geophones would otherwise
    // leave rows of the previous one standing.
    for (int r = kFirstRow; r <= kLastRow; ++r) ClearLine(sh(), r);
    for (int g = first; g <= last; ++g) DrawGeo(g);
    More();
  }

  // Starts the current spread afresh, with the cursor on the elevation of geophone 1. Headings are
  // rebuilt along with the rows because the number of SPs, and so the width of the table, can
  // differ between spreads.
  void SpreadSetUp() {
    field = 1;
    geo = 1;
    first = 1;
    last = std::min(kWindow, NumGeos());
    for (int r = 6; r <= 20; ++r) ClearLine(sh(), r);
    const ColorRole t = &ScreenItems::ColorText;
    PrintTexts(sh(), {
        {6, 15, t, "Locations"},
        {7, 1, t, "Geo   Elev   X-Loc Y-Loc"},
        {8, 1, t, "---   ----   ----- -----"},
    });
    // The heading "Time L" begins at 8 * k + 19, which for SP 1 is column 27. Its L then falls on
    // column 32, the layer cell given by Place.
    for (int k = 1; k <= d.spreads.NumSps(s()); ++k) {
      PrintIn(sh(), 6, 8 * k + 19, t, " SP " + d.spreads.SpSymbol(k, s()));
      PrintIn(sh(), 7, 8 * k + 19, t, "Time L");
      PrintIn(sh(), 8, 8 * k + 19, t, "---- -");
    }
    Table();
  }

  void Help() {
    ClearScreen(sh());
    // A time and its layer share one help paragraph, so either kind of field highlights it.
    const bool timeField = field >= 4;
    auto c = [&](bool on) { return on ? &ScreenItems::ColorPrompt : &ScreenItems::ColorText; };
    const ColorRole plot = timeField ? &ScreenItems::ColorHeading : &ScreenItems::ColorText;
    PrintTexts(sh(), {
        {1, 26, &ScreenItems::ColorHeading, "HELP SCREEN FOR GEOPHONE DATA"},
        {3, 1, c(field == 1), "Elev:   Geophone elevations may range from -1,000 to 15,000."},
        {5, 1, c(field == 2), "X-Loc:  Inline coordinates are measured from left to right along the X-axis,"},
        {6, 9, c(field == 2), "and are referenced to spread origin (X=0). Range: -10,000 to 100,000."},
        {8, 1, c(field == 3), "Y-Loc:  Transverse coordinates are measured perpendicular to the X-axis and are"},
        {9, 9, c(field == 3), "referenced to the spread origin (Y=0). Range: -1,000 to 1,000.  Y-axis"},
        {10, 9, c(field == 3), "direction (+Y,-Y) is arbitrary but must be consistent for SP's and Geos."},
        {12, 1, c(timeField), "Time L: Time-Layer pairs should be assigned to every Geo and SP having valid"},
        {13, 9, c(timeField), "arrivals. Times picked from seismic records may range from 0 to 9999 ms."},
        {14, 9, c(timeField), "They represent the time required for seismic energy to travel from shot"},
        {15, 9, c(timeField), "to geophone, either directly through surface layer 1 or via a faster"},
        {16, 9, c(timeField), "refraction path along the top of a deeper layer. Use Time=0 to delete"},
        {17, 9, c(timeField), "unpickable arrivals. Assigned layer numbers (L) may range from 0 to 5."},
        {18, 9, c(timeField), "Use L=0 to invalidate pts with unknown refraction paths.  Use L=1 to"},
        {19, 9, c(timeField), "indicate direct arrivals through layer 1.  Use L=2, 3, 4, 5 to indicate"},
        {20, 9, c(timeField), "arrivals that are critically refracted along the top of layer L."},
        {22, 9, plot, "The T-D Plot may help you decide what layers to assign to the arrivals."},
        {23, 9, plot, "You can edit the layer numbers right on the screen (Item 8, MAIN MENU)."},
        {25, 28, &ScreenItems::ColorHeading, sh().text.HintAnyKey},
    });
    std::string key;
    WaitKey(key);
  }

  // The held value of field f of geophone g as the field offers it: with
  // the decimals it is written with (a time with its SP's).
  std::string Offered(int f, int g) {
    const SpreadItems& p = d.spreads;
    if (f == 1) { std::string t = NumberText(p.GeoElev(g, s())); return FixDecimals(1, t); }
    if (f == 2) {
      if (p.GeoXLoc(g, s()) == kNoValue) return std::string(5, ' ');
      std::string t = NumberText(p.GeoXLoc(g, s()));
      return FixDecimals(1, t);
    }
    if (f == 3) { std::string t = NumberText(p.GeoYLoc(g, s())); return FixDecimals(1, t); }
    const int k = (f - 2) / 2;
    if (f % 2 == 0) {  // as its cell shows it, within the time's five columns
      std::string t = TimeCell(std::max<int>(1, p.TimeDecimals(k, s())), p.ArrivalTime(g, k, s()));
      return TrimText(t);
    }
    return NumberText(p.LayerNo(g, k, s()));
  }

  // Range test of a typed entry; the message and its column when refused.
  bool InRange(int f, const std::string& text, real v, std::string& message, int& column) {
    // The limits themselves are accepted: 15000 passes as an elevation and 15000.1 does not.
    // Layers are compared as text, which works because their field is one character wide; an empty
    // entry sorts before "0" and is refused. The message and column are set only on refusal.
    if (f == 1 && (v < -1000 || v > 15000)) { message = " Elev must be between -1,000 and 15,000. "; column = 20; }
    else if (f == 2 && (v < -10000 || v > 100000)) { message = " X-Loc must be between -10,000 and 100,000. "; column = 19; }
    else if (f == 3 && (v < -1000 || v > 1000)) { message = " Y-Loc must be between -1,000 and 1,000. "; column = 20; }
    else if (f >= 4 && f % 2 == 0 && (v < 0 || v > 9999)) { message = " Arrival Times must be between 0 and 9999. "; column = 19; }
    else if (f >= 5 && f % 2 == 1 && (text < "0" || text > "5")) { message = " Layer Numbers must be between 0 and 5. "; column = 21; }
    else return true;
    return false;
  }

  // Stores a typed value and puts its whole cell, as the display line
  // shows the stored value, into the line.
  void Store(int f, int g, const std::string& text, real v) {
    SpreadItems& p = d.spreads;
    const int k = (f - 2) / 2;
    // The value must be stored before GeoDisplayLine is called below, since the fresh line is
    // formatted from the stored data.
    if (f == 1) p.GeoElev(g, s()) = v;
    else if (f == 2) p.GeoXLoc(g, s()) = v;
    else if (f == 3) p.GeoYLoc(g, s()) = v;
    else if (f % 2 == 0) p.ArrivalTime(g, k, s()) = v;
    else p.LayerNo(g, k, s()) = static_cast<int16>(std::trunc(ReadNumber(text)));
    const FieldPlace place = Place(f);
    std::string& line = Line(g);
    // The fresh line supplies just the edited cell; the rest of the existing line stays as it was.
    // Replacing the full cell width matters when the number gets shorter: 980.0 over 1050.0 must
    // leave no old digit behind.
    const std::string fresh = GeoDisplayLine(d, g, s());
    // A stored line may end before the cell. Without the padding, replace would throw for a start
    // position past the end, as with field 6 on a line of 30 characters, where the start is 32.
    if (static_cast<int>(line.size()) < place.cellLast) line.resize(static_cast<std::size_t>(place.cellLast), ' ');
    line.replace(static_cast<std::size_t>(place.cellFirst - 1),
                 static_cast<std::size_t>(place.cellLast - place.cellFirst + 1),
                 fresh.substr(static_cast<std::size_t>(place.cellFirst - 1),
                              static_cast<std::size_t>(place.cellLast - place.cellFirst + 1)));
  }

  // An X-Loc that breaks the order of the geophones beside it.
  void CheckOrder(int g) {
    const SpreadItems& p = d.spreads;
    const real x = p.GeoXLoc(g, s());
    int other = 0;
    // Looks at the previous geophone first and at the next one only if that gave no conflict, so
    // one pair is reported at most. Neighbours without an X-Loc are passed over, and equal X-Locs
    // count as in order. The value is already stored by now; this is a warning, not a refusal.
    if (g > 1 && p.GeoXLoc(g - 1, s()) != kNoValue && p.GeoXLoc(g - 1, s()) > x) other = g - 1;
    else if (g < NumGeos() && p.GeoXLoc(g + 1, s()) != kNoValue && p.GeoXLoc(g + 1, s()) < x) other = g + 1;
    if (other == 0) return;
    WarningSound(sh());
    ClearLine(sh(), 22);
    const int later = std::max(g, other), earlier = std::min(g, other);
    PrintAlert(22, 11, " Warning: X-Loc's of Geo " + NumberText(later) + " and Geo " + NumberText(earlier) +
                           " are out of sequence. ");
  }

  // Down and Up by one geophone, scrolling the window at its edges.
  void StepDown() {
    if (geo >= NumGeos()) return;
    ++geo;
    if (geo > last) {
      ScrollRegion(0, kFirstRow + 1, 1, 80, kLastRow - kFirstRow, 1, 1, ' ', ScrollAttribute());
      ++first;
      ++last;
      DrawGeo(geo);
      if (last >= NumGeos()) ClearLine(sh(), 21);
    }
  }
  // Mirror of StepDown at the top edge. More is called again because moving the window up can
  // bring back geophones below it.
  void StepUp() {
    if (geo <= 1) return;
    --geo;
    if (geo < first) {
      ScrollRegion(0, kFirstRow, 1, 80, kLastRow - kFirstRow, 2, 1, ' ', ScrollAttribute());
      --first;
      --last;
      DrawGeo(geo);
      More();
    }
  }
  // Moves up a window and puts the cursor on its last row: from 25-36 it goes to 13-24 with
  // geophone 24. Near the top the window is held at 1, and within the first window the cursor
  // jumps to geophone 1 without a redraw.
  void WindowUp() {
    if (geo == 1) return;
    if (first == 1) { geo = 1; return; }
    first = std::max(1, first - kWindow);
    last = std::min(NumGeos(), first + kWindow - 1);
    geo = last;
    Table();
  }
  // Moves down a window with the cursor on its first row. The end is limited first and the start
  // derived from it, which keeps the window full: with 50 geophones, 37-48 becomes 39-50. A
  // further press goes to geophone 50.
  void WindowDown() {
    if (geo == NumGeos()) return;
    if (last == NumGeos()) { geo = NumGeos(); return; }
    last = std::min(NumGeos(), last + kWindow);
    first = std::max(1, last - kWindow + 1);
    geo = first;
    Table();
  }

  void Run() {
    const KeyTexts& k = sh().keys;
    d.SpreadIndex = 1;
    Page();
    SpreadSetUp();
    for (;;) {
      const FieldPlace place = Place(field);
      const int row = geo - first + kFirstRow;
      // Kept beside the edited text so that a changed entry can be told from a field merely passed
      // over. Storing without that test would put a number where an X-Loc is missing.
      const std::string offered = Offered(field, geo);
      std::string text = offered, key;
      real value = static_cast<real>(ReadNumber(text));
      EditNumber(sh(), row, place.right, place.width, place.decimals, value, text, key);
      if (text != offered) {
        std::string message;
        int column = 0;
        // A refused entry also drops the key that ended it, even Esc: the loop restarts on the
        // same field, which offers the held value again.
        if (!InRange(field, text, value, message, column)) {
          WarningSound(sh());
          ClearLine(sh(), 22);
          PrintAlert(22, column, message);
          DrawGeo(geo);
          restoreHint = true;
          continue;
        }
        if (restoreHint) {
          ClearLine(sh(), 22);
          Hint();
          restoreHint = false;
        }
        Store(field, geo, text, value);
        if (field == 2) CheckOrder(geo);
      } else if (restoreHint) {
        ClearLine(sh(), 22);
        Hint();
        restoreHint = false;
      }
      const int before = geo, beforeField = field, beforeFirst = first;
      // Tested after the entry has been stored, so leaving with Esc keeps an accepted value.
      if (key == k.KeyEsc) return;
      if (key == k.KeyPgDn || key == k.KeyPgUp) {
        if (d.problem.NumSpreads == 1) {
          Peep(sh());
          continue;
        }
        const int n = d.problem.NumSpreads;
        // Wraps both ways over spreads numbered from 1. With 3 spreads, PgDn on 3 gives 3 % 3 + 1
        // = 1, and PgUp on 1 gives (1 + 3 - 2) % 3 + 1 = 3.
        d.SpreadIndex = static_cast<int16>(key == k.KeyPgDn ? s() % n + 1 : (s() + n - 2) % n + 1);
        SpreadSetUp();
        continue;
      }
      // Help clears the screen, so page and table are drawn again. The spread stays the same, but
      // SpreadSetUp returns the cursor to the first field of geophone 1.
      if (key == k.KeyHelp) {
        Help();
        Page();
        SpreadSetUp();
        continue;
      }
      // Stops at the last field instead of going on to the next geophone.
      if (key == k.KeyRight || key == k.KeyEnter) field = std::min(LastField(), field + 1);
      else if (key == k.KeyLeft) field = std::max(1, field - 1);
      else if (key == k.KeyDown || key == k.KeyUp || key == k.KeyHome || key == k.KeyEnd) {
        DrawGeo(before);  // the edited row from its display line, before the window moves
        if (key == k.KeyDown) StepDown();
        else if (key == k.KeyUp) StepUp();
        else if (key == k.KeyHome) WindowUp();
        else WindowDown();
        continue;
      } else {
        Peep(sh());
        continue;
      }
      if (field != beforeField || first != beforeFirst) DrawGeo(before);
    }
  }
};

}  // namespace

// The cursor and window live just for this call, while edits go straight into d. On return
// d.SpreadIndex is the spread that was last on screen.
void EditGeophones(EditorData& d) {
  GeophoneScreen screen{d};
  screen.Run();
}

}  // namespace zel::editor
