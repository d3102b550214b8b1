// The review table of the new data set and its scrolling keys.
#include "input/review.h"

#include <algorithm>

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"
#include "input/input_helpers.h"

namespace zel::input {
namespace {

// Builds a table of coloured text lines in the input data and, when asked, shows it in a window of
// 22 rows moved by keys. Build makes the lines in a fixed order, from the title to the last
// spread, and passes each to Add, which stores it and may draw it at once. Scroll then reads the
// stored lines back through PrintLine, so it needs a finished Build on the same object, whose line
// count it shares. Formatting a spread also leaves the formatted texts in the spread data, whether
// or not anything is shown.
constexpr int kWindowRows = 22;
constexpr int kPageStep = 20;
const std::string kLine(1, '\xC4');  // horizontal line character

// Callers pass the length by hand, such as 27 under "SHOTPOINT AND GEOPHONE DATA", so a reworded
// heading needs a new count. Zero or less gives an empty string.
std::string Lines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kLine;
  return out;
}

// An integer with its sign place: a blank before a value not negative.
std::string Signed(int v) { return (v < 0 ? "" : " ") + std::to_string(v); }

// A number with d decimals (surplus cut), right-aligned in width - trail
// columns and trail blanks.
std::string Field(int width, int trail, int decimals, real v) {
  std::string text = interactive::NumberText(v);
  return interactive::FormatNumberTrailWithin(width, trail, decimals, text);
}

// A velocity as the writer writes it: the value typed (a tenth kept, as
// the file holds it); "0" when none.
std::string Velocity(int width, real v) {
  return interactive::RightAligned(interactive::NumberText(v == kNoValue ? 0 : v), width);
}

class Review {
 public:
  explicit Review(InputData& d) : d_(d), s_(d.shared.screen) {}

  int Build(bool show) {
    show_ = show;
    count_ = 0;
    const ProblemItems& p = d_.problem;
    const int heading = s_.ColorHeading, text = s_.ColorText, prompt = s_.ColorPrompt;
    Add(heading, "TITLE FOR ZELx INPUT DATA SET");
    Add(heading, Lines(29));
    std::string title = p.Title;  // only the shown copy is trimmed
    Add(prompt, interactive::TrimText(title));
    Add(text, " ");
    Add(heading, "PROBLEM CONTROL DATA");
    Add(heading, Lines(20));
    const std::string u = interactive::ScaleUnitText(d_.shared);
    Add(text, "S     L  V   PRINTER PLOT SCALES   D A T U M    O V E R R I D E            T O");
    Add(text, "p  E  a  O                                                                 r f L");
    Add(text, "r  x  y  v   Elev   Horiz  Time    P o i n t  1    P o i n t  2            a f D");
    Add(text, "d  i  r  e                                                                 c S i");
    Add(text, "s  t  s  r  " + u + "/col " + u + "/row ms/col   Elev   X-Loc    Elev   X-Loc  BLim TLim e P p");
    Add(text, "-  -  -  -  ------ ------ ------   ----   -----    ----   -----  ---- ---- - - -");
    Add(prompt, std::to_string(p.NumSpreads) + " " + Signed(p.ExitNumber) + " " + Signed(p.NumLayers) + " " +
                    Signed(p.NumVelOverrides) + "    " + p.ElevScale + "   " + p.HorizScale + "   " +
                    p.TimeScale + p.Datum1ElevText + " " + p.Datum1XLocText + " " + p.Datum2ElevText + " " +
                    p.Datum2XLocText + p.BLimText + " " + p.TLimText + " " + p.Trace + " " + p.OffSP + " " +
                    p.LDip);
    Add(text, " ");
    const int n = p.NumSpreads;
    if (p.NumVelOverrides != 0) {
      const SpreadItems& q = d_.spreads;
      Add(heading, "VELOCITY OVERRIDES FOR VERTICAL (VV) AND HORIZONTAL (VH) VELOCITIES");
      Add(heading, Lines(72));
      std::string spreads = "        Spread " + q.SpreadSymbol(1), names = " L      VV     VH",
                  dashes = " -   -----  ----- ";
      for (int s = 2; s <= n; ++s) {
        spreads += "       Spread " + q.SpreadSymbol(s);
        names += "      VV     VH";
        dashes += "  -----  ----- ";
      }
      Add(text, spreads);
      Add(text, names);
      Add(text, dashes);
      const InputProblem& layers = d_.inputProblem;
      for (int l = 1; l <= p.NumLayers; ++l) {
        if (layers.Vv(l) == kNoValue && layers.Vh(l) == kNoValue) continue;
        std::string row = Signed(l);
        for (int s = 1; s <= n; ++s) row += Velocity(8, layers.Vv(l)) + Velocity(7, layers.Vh(l));
        Add(prompt, row);
      }
    }
    if (show_) interactive::PrintAt(24, 9, s_.ColorBarFore, s_.ColorBarBack,
                               "Please wait.  Computer is busy preparing the rest of this table.");
    for (int s = 1; s <= n; ++s) AddSpread(s);
    return count_;
  }

  void Scroll() {
    int first = 1, last = kWindowRows;
    const int total = count_;
    const interactive::KeyTexts& k = d_.shared.keys;
    const int attribute = s_.ColorBack * 16 + (s_.ColorText & 15) + (s_.ColorText >= 16 ? 128 : 0);
    for (;;) {
      interactive::ClearLine(d_.shared, 24);
      interactive::PrintAt(24, 1, s_.ColorHint, s_.ColorBack,
                      "Use " + d_.shared.text.ArrowUp + " " + d_.shared.text.ArrowDown +
                          " arrows, Home/End, PgUp/Dn keys to scroll table. ");
      interactive::PrintAt(24, 57, s_.ColorPrompt, s_.ColorBack, "Press Esc when finished.");
      std::string key;
      interactive::WaitKey(key);
      if (key == k.KeyEsc) return;
      if (key == k.KeyDown) {
        if (last < total) {
          ScrollRegion(0, 2, 1, 80, 21, 1, 1, ' ', attribute);
          ++first;
          ++last;
          PrintLine(22, last);
        }
      } else if (key == k.KeyUp) {
        if (first > 1) {
          ScrollRegion(0, 1, 1, 80, 21, 2, 1, ' ', attribute);
          --first;
          --last;
          PrintLine(1, first);
        }
      } else if (key == k.KeyPgDn || key == k.KeyEnd) {
        if (last < total) {
          last += kPageStep;
          if (key == k.KeyPgDn && last <= total) first += kPageStep;
          else {
            last = total;
            first = std::max(1, total - kWindowRows + 1);
            if (first == 1) last = kWindowRows;
          }
          Redraw(first);
        }
      } else if (key == k.KeyPgUp || key == k.KeyHome) {
        if (first > 1) {
          first -= kPageStep;
          if (key == k.KeyPgUp && first >= 1) last -= kPageStep;
          else {
            first = 1;
            last = kWindowRows;
          }
          Redraw(first);
        }
      } else {
        interactive::Peep(d_.shared);
      }
    }
  }

 private:
  void Add(int colour, const std::string& text) {
    // Lines beyond the table's capacity are dropped silently, which keeps count_ a valid index.
    if (count_ >= kReviewRows) return;
    ++count_;
    d_.GeoLines(count_) = text;
    d_.GeoLineKind(count_) = static_cast<int16>(colour);
    if (show_ && count_ <= kWindowRows) PrintLine(count_, count_);
  }

  void PrintLine(int row, int line) {
    interactive::ClearLine(d_.shared, row);
    if (line >= 1 && line <= count_)
      interactive::PrintAt(row, 1, d_.GeoLineKind(line), s_.ColorBack, d_.GeoLines(line));
  }

  void Redraw(int first) {
    for (int row = 1; row <= kWindowRows; ++row) PrintLine(row, first + row - 1);
  }

  // One spread: its heading, its SP table and its geophones with their
  // arrivals, every value as the writer will write it.
  void AddSpread(int s) {
    SpreadItems& q = d_.spreads;
    InputSpreads& own = d_.inputSpreads;
    const int heading = s_.ColorHeading, text = s_.ColorText, prompt = s_.ColorPrompt;
    const int numSps = q.NumSps(s), numGeos = q.NumGeos(s);
    Add(text, " ");
    Add(heading, "SHOTPOINT AND GEOPHONE DATA");
    Add(heading, Lines(27));
    std::string shift = interactive::SignedNumberText(q.XShift(s));
    Add(prompt, "Spread " + q.SpreadSymbol(s) + ", " + Signed(numSps) + (numSps == 1 ? " SP, " : " SP's, ") +
                    Signed(numGeos) + " Geo's,  X-Shift =" + interactive::FixDecimals(1, shift) +
                    ",  X-True = " + q.XTrue(s));
    Add(text, " ");
    Add(text, " SP   Elev    X-Loc    Y-Loc    Depth  Uphole T  Fudge T  End SP");
    Add(text, " --   ----    -----    -----    -----  --------  -------  ------");
    for (int k = 1; k <= numSps; ++k) {
      own.SpElevText(k, s) = Field(9, 1, 1, q.SpElev(k, s));
      own.SpXLocText(k, s) = Field(9, 1, 1, q.SpXLoc(k, s));
      own.SpYLocText(k, s) = Field(9, 1, 1, q.SpYLoc(k, s));
      own.ShotDepthText(k, s) = Field(9, 1, 1, q.ShotDepth(k, s));
      own.UpholeTimeText(k, s) = Field(9, 1, 1, q.UpholeTime(k, s));
      own.FudgeTimeText(k, s) = Field(9, 1, 1, q.FudgeTime(k, s));
      const std::string mark = k == own.LeftEndSp(s) ? "1" : k == own.RightEndSp(s) ? "2" : " ";
      Add(prompt, " " + q.SpSymbol(k, s) + own.SpElevText(k, s) + own.SpXLocText(k, s) + own.SpYLocText(k, s) +
                      own.ShotDepthText(k, s) + " " + own.UpholeTimeText(k, s) + own.FudgeTimeText(k, s) +
                      "    " + mark);
    }
    Add(text, " ");
    Add(heading, "ARRIVAL TIMES + FUDGE T AND LAYERS REPRESENTED");
    Add(heading, Lines(46));
    std::string names = "Geo  Elev   X-Loc  Y-Loc", dashes = "---  ----   -----  -----";
    for (int k = 1; k <= numSps; ++k) {
      names += "  SP " + q.SpSymbol(k, s) + "  ";
      dashes += "  -----L";
    }
    Add(text, names);
    Add(text, dashes);
    for (int g = 1; g <= numGeos; ++g) {
      own.GeoElevText(g, s) = Field(7, 1, 1, q.GeoElev(g, s));
      own.GeoXLocText(g, s) = Field(7, 1, 1, q.GeoXLoc(g, s));
      own.GeoYLocText(g, s) = Field(6, 0, 1, q.GeoYLoc(g, s));
      std::string row = d_.shared.GeoNumberText(g) + " " + own.GeoElevText(g, s) + " " + own.GeoXLocText(g, s) +
                        own.GeoYLocText(g, s);
      for (int k = 1; k <= numSps; ++k) {
        const int decimals = std::max<int>(1, q.TimeDecimals(k, s));
        own.ArrivalTimeText(g, k) = Field(5, 0, decimals, q.ArrivalTime(g, k, s));
        row += " " + own.ArrivalTimeText(g, k) + Signed(q.LayerNo(g, k, s));
      }
      Add(prompt, row);
    }
  }

  InputData& d_;
  const interactive::ScreenItems& s_;
  bool show_ = false;
  // Lines stored so far, and so the number of the last valid line, counted from 1.
  int count_ = 0;
};

}  // namespace

// A temporary object is enough, since the lines stay in d. Nothing is drawn.
int BuildReviewLines(InputData& d) { return Review(d).Build(false); }

void ReviewData(InputData& d) {
  interactive::ClearScreen(d.shared);
  Review review(d);
  review.Build(true);
  review.Scroll();
}

}  // namespace zel::input
