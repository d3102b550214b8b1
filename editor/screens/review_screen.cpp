// The data review: building its table and scrolling it.
#include "editor/screens/review_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "interactive/files/data_set_to_file.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"
#include "interactive/screen_text.h"
#include "editor/screens/survey_rules.h"

namespace zel::editor {

namespace {

// Lays the data set out as lines of text and lets the user move a 22-row window over them. Build
// passes each line to Add, which stores it in the display's FileList with its colour and prints it
// at once while it still fits the window. Scroll therefore starts on a first page that is already
// drawn, and from then on only reads the stored lines. ReviewData runs the preparations before
// Build, because the table prints their results, and empties FileList after Scroll returns.
constexpr int kWindowRows = 22;
// Two lines less than the window, so a full page move keeps two lines of the previous page in
// view.
constexpr int kPageStep = 20;

std::string Num(int width, int trail, int decimals, real v) {
  std::string text = NumberText(v);
  return FormatNumber(width, trail, decimals, text);
}

// An X-Loc not given shows as blanks, never as the NoValue number.
std::string Loc(int width, int trail, real v) {
  return v == kNoValue ? std::string(static_cast<std::size_t>(width + trail), ' ') : Num(width, trail, 1, v);
}

struct Review {
  EditorData& d;
  std::array<ColorRole, kFileListSlots + 1> colors{};
  int total = 0;

  SharedItems& sh() { return d.shared; }
  std::string Lines(int count) const { return std::string(static_cast<std::size_t>(count), '\xC4'); }

  void PrintLine(int row, int line) {
    // The row is cleared even when the line number is out of range, so a table shorter than the
    // window leaves blank rows instead of old text.
    ClearLine(sh(), row);
    if (line >= 1 && line <= total) PrintIn(sh(), row, 1, colors[line], d.display.FileList(line));
  }

  void Add(ColorRole color, const std::string& text) {
    // Once the slots are full, further lines are dropped without notice and the table simply ends
    // there.
    if (total >= kFileListSlots) return;
    ++total;
    d.display.FileList(total) = text;
    colors[total] = color;
    if (total <= kWindowRows) PrintLine(total, total);
  }

  void Build() {
    const ProblemItems& p = d.problem;
    const SpreadItems& sp = d.spreads;
    const ColorRole h = &ScreenItems::ColorHeading, t = &ScreenItems::ColorText, v = &ScreenItems::ColorPrompt;
    const std::vector<int> overrides = DeriveOverrideLayers(d);
    std::string title = p.Title;  // the shown copy only is trimmed
    const std::string unit = ScaleUnitText(sh());
    Add(h, "TITLE FOR ZELx INPUT DATA SET");
    Add(h, Lines(29));
    Add(v, TrimText(title));
    Add(t, " ");
    Add(h, "PROBLEM CONTROL DATA");
    Add(h, Lines(20));
    Add(t, "S     L  V   PRINTER PLOT SCALES   D A T U M    O V E R R I D E            T O");
    Add(t, "p  E  a  O                                                                 r f L");
    Add(t, "r  x  y  v   Elev   Horiz  Time    P o i n t  1    P o i n t  2            a f D");
    Add(t, "d  i  r  e                                                                 c S i");
    Add(t, "s  t  s  r  " + unit + "/col " + unit + "/row ms/col   Elev   X-Loc    Elev   X-Loc  BLim TLim e P p");
    Add(t, "-  -  -  -  ------ ------ ------   ----   -----    ----   -----  ---- ---- - - -");
    Add(v, NumberText(p.NumSpreads) + " " + SignedNumberText(p.ExitNumber) + " " + SignedNumberText(p.NumLayers) +
               " " + SignedNumberText(p.NumVelOverrides) + "    " + p.ElevScale + "   " + p.HorizScale + "   " +
               p.TimeScale + p.Datum1ElevText + " " + p.Datum1XLocText + " " + p.Datum2ElevText + " " +
               p.Datum2XLocText + p.BLimText + " " + p.TLimText + " " + p.Trace + " " + p.OffSP + " " + p.LDip);
    Add(t, " ");
    if (!overrides.empty()) {
      Add(h, "VELOCITY OVERRIDES FOR VERTICAL (VV) AND HORIZONTAL (VH) VELOCITIES");
      Add(h, Lines(72));
      std::string spreads = "        Spread " + sp.SpreadSymbol(1), heads = " L      VV     VH",
                  dashes = " -   -----  ----- ";
      for (int s = 2; s <= p.NumSpreads; ++s) {
        spreads += "       Spread " + sp.SpreadSymbol(s);
        heads += "      VV     VH";
        dashes += "  -----  ----- ";
      }
      Add(t, spreads);
      Add(t, heads);
      Add(t, dashes);
      for (const int layer : overrides) {
        std::string row = SignedNumberText(layer);
        for (int s = 1; s <= p.NumSpreads; ++s) {
          const real vv = p.Vv(s, layer), vh = p.Vh(s, layer);
          row += vv == kNoValue ? std::string(8, ' ') : Num(8, 0, 0, std::trunc(vv + 0.5f));
          row += vh == kNoValue ? std::string(7, ' ') : Num(7, 0, 0, std::trunc(vh + 0.5f));
        }
        Add(v, row);
      }
    }
    PrintAt(24, 9, sh().screen.ColorBarFore, sh().screen.ColorBarBack,
            "Please wait.  Computer is busy preparing the rest of this table.");
    for (int s = 1; s <= p.NumSpreads; ++s) {
      d.SpreadIndex = static_cast<int16>(s);
      const int sps = sp.NumSps(s);
      std::string shift = SignedNumberText(sp.XShift(s));
      Add(t, " ");
      Add(h, "SHOTPOINT AND GEOPHONE DATA");
      Add(h, Lines(27));
      Add(v, "Spread " + sp.SpreadSymbol(s) + ", " + SignedNumberText(sps) + (sps == 1 ? " SP, " : " SP's, ") +
                 SignedNumberText(sp.NumGeos(s)) + " Geo's,  X-Shift =" + FixDecimals(1, shift) +
                 ",  X-True = " + sp.XTrue(s));
      Add(t, " ");
      Add(t, " SP   Elev    X-Loc    Y-Loc    Depth  Uphole T  Fudge T  End SP");
      Add(t, " --   ----    -----    -----    -----  --------  -------  ------");
      for (int k = 1; k <= sps; ++k)
        Add(v, " " + sp.SpSymbol(k, s) + Num(8, 1, 1, sp.SpElev(k, s)) + Loc(8, 1, sp.SpXLoc(k, s)) +
                   Num(8, 1, 1, sp.SpYLoc(k, s)) + Num(8, 1, 1, sp.ShotDepth(k, s)) + " " +
                   Num(8, 1, 1, sp.UpholeTime(k, s)) + Num(8, 1, 1, sp.FudgeTime(k, s)) + "    " + sp.EndSp(k, s));
      Add(t, " ");
      Add(h, "ARRIVAL TIMES + FUDGE T AND LAYERS REPRESENTED");
      Add(h, Lines(46));
      std::string heads = "Geo  Elev   X-Loc  Y-Loc", dashes = "---  ----   -----  -----";
      for (int k = 1; k <= sps; ++k) {
        heads += "  SP " + sp.SpSymbol(k, s) + "  ";
        dashes += "  -----L";
      }
      Add(t, heads);
      Add(t, dashes);
      for (int g = 1; g <= sp.NumGeos(s); ++g) {
        std::string row = sh().GeoNumberText(g) + " " + Num(6, 1, 1, sp.GeoElev(g, s)) + " " +
                          Loc(6, 1, sp.GeoXLoc(g, s)) + Num(6, 0, 1, sp.GeoYLoc(g, s));
        for (int k = 1; k <= sps; ++k)
          row += " " + Num(5, 0, std::max<int>(1, sp.TimeDecimals(k, s)), sp.ArrivalTime(g, k, s)) +
                 SignedNumberText(sp.LayerNo(g, k, s));
        Add(v, row);
      }
    }
  }

  void ScrollHint() {
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 1, &ScreenItems::ColorHint,
            "Use " + sh().text.ArrowUp + " " + sh().text.ArrowDown +
                " arrows, Home/End, PgUp/Dn keys to scroll table. ");
    PrintIn(sh(), 24, 57, &ScreenItems::ColorPrompt, "Press Esc when finished.");
  }

  void Scroll() {
    const KeyTexts& k = sh().keys;
    const ScreenItems& c = sh().screen;
    // Text attribute byte: background in the high bits, the low four bits of the foreground, and
    // 128 for blinking when the foreground is 16 or more. Background 1 with foreground 23 gives 16
    // + 7 + 128 = 151.
    const int attribute = c.ColorBack * 16 + (c.ColorText & 15) + (c.ColorText >= 16 ? 128 : 0);
    // Whenever a key is awaited, last is first + 21, even if the table is shorter than that. The
    // limit tests below rely on it, so both must move together.
    int first = 1, last = kWindowRows;
    auto redraw = [&] {
      for (int r = 1; r <= kWindowRows; ++r) PrintLine(r, first + r - 1);
    };
    auto home = [&] { first = 1; last = kWindowRows; redraw(); };
    auto end = [&] {
      last = total;
      first = total - kWindowRows + 1;
      // A table shorter than the window would put first below 1, so it falls back to the top
      // position.
      if (first < 1) { first = 1; last = kWindowRows; }
      redraw();
    };
    ScrollHint();
    for (;;) {
      std::string key;
      WaitKey(key);
      if (key == k.KeyEsc) return;
      if (key == k.KeyDown) {
        // At the end of the table the key is ignored, without a redraw or Peep; the other movement
        // keys do the same at their limit.
        if (last >= total) continue;
        // The 21 rows that stay in view are moved up by one, so only the bottom row has to be
        // printed.
        ScrollRegion(0, 2, 1, 80, kWindowRows - 1, 1, 1, ' ', attribute);
        ++first;
        ++last;
        PrintLine(kWindowRows, last);
      } else if (key == k.KeyUp) {
        if (first <= 1) continue;
        ScrollRegion(0, 1, 1, 80, kWindowRows - 1, 2, 1, ' ', attribute);
        --first;
        --last;
        PrintLine(1, first);
      } else if (key == k.KeyPgDn) {
        if (last >= total) continue;
        last += kPageStep;
        if (last <= total) { first += kPageStep; redraw(); }
        else end();
      } else if (key == k.KeyPgUp) {
        if (first <= 1) continue;
        // Going back from 38-59 gives 18-39; another press would put first at -2, so home() resets
        // both bounds.
        first -= kPageStep;
        if (first >= 1) { last -= kPageStep; redraw(); }
        else home();
      } else if (key == k.KeyHome) {
        if (first <= 1) continue;
        home();
      } else if (key == k.KeyEnd) {
        if (last >= total) continue;
        end();
      } else {
        Peep(sh());
      }
      ScrollHint();
    }
  }
};

}  // namespace

void ReviewData(EditorData& d) {
  RecountKeptLayers(d);
  ReformatControlTexts(d);
  ClearScreen(d.shared);
  Review review{d};
  review.Build();
  review.Scroll();
  // Clears all slots, not just those up to total, so no review text stays behind in the display
  // items.
  for (int i = 1; i <= kFileListSlots; ++i) d.display.FileList(i).clear();
}

}  // namespace zel::editor
