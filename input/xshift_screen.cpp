// The X-shift screen: table, spread diagram with its scale, overlap check
// and the entry of each spread's X-shift.
#include "input/xshift_screen.h"

#include <algorithm>
#include <cmath>

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/plot/xshift_diagram.h"
#include "input/input_helpers.h"
#include "input/problem_control.h"

namespace zel::input {

using interactive::Repeat;

namespace {

// Shows where each spread lies before and after its X-shift and lets the user type the shifts
// until Esc. Run draws the table and the diagram, then loops: edit one spread's shift, check its
// range, store it, redraw, and act on the key that ended the entry. Shifted positions are worked
// out from the stored shift at each drawing, so a new value has to be stored before the diagram is
// redrawn. One overlap check serves both the notes beside the table and the decision whether Esc
// may leave. Table rows are counted back from n_, so the last spread sits on row 10 whatever the
// count.
constexpr real kShiftLimit = 90000;
const char kH = '\xC4', kBar = '\xB3';

std::string Field(int width, int trail, real v) {
  std::string text = interactive::NumberText(v);
  return interactive::FormatNumberTrailWithin(width, trail, 1, text);
}

class XShiftScreen {
 public:
  explicit XShiftScreen(InputData& d)
      : d_(d), c_(d.shared.screen), k_(d.shared.keys), sp_(d.spreads), n_(d.problem.NumSpreads) {}

  void Run() {
    mostGeos_ = 0;
    for (int s = 1; s <= n_; ++s) mostGeos_ = std::max<int>(mostGeos_, sp_.NumGeos(s));
    interactive::ClearScreen(d_.shared);
    if (n_ == 1)
      Print(13, 13, c_.ColorHeading, "X-Shift is not required for 1-spread problems.");
    if (n_ < 5) Print(n_ == 4 ? 1 : 2, d_.TitleColumn, c_.ColorHint, d_.problem.Title);
    DrawTable();
    DrawDiagram();
    int s = n_ > 1 ? 2 : 1;
    bool typedOnce = false, warned = false, message = false;
    for (;;) {
      // A refusal stays on row 24 while the X-shift is edited again.
      if (!message) DrawHints(typedOnce);
      message = false;
      std::string offered = interactive::NumberText(sp_.XShift(s));
      interactive::FixDecimals(1, offered);
      Print(10 - n_ + s, 13, c_.ColorText, Repeat(' ', 7));
      const FormEntry e = EditFormNumber(d_, 10 - n_ + s, 20, 7, 1, true, offered);
      // Nothing typed, or no digit ("-", "."), keeps the X-shift.
      if (e.typed && e.text.find_first_of("0123456789") != std::string::npos) {
        if (e.value < -kShiftLimit || e.value > kShiftLimit) {
          interactive::WarningSound(d_.shared);
          interactive::ClearLine(d_.shared, 24);
          interactive::PrintAt(24, 9, 15, 0, " X-Shift MUST be between -90,000 and 90,000. Please try again. ");
          message = true;
          continue;
        }
        sp_.XShift(s) = e.value;
        typedOnce = true;
        DrawDiagram();
      }
      DrawRow(s);
      const std::string& key = e.key;
      if (key != k_.KeyEsc) warned = false;
      if (key == k_.KeyEnter || key == k_.KeyDown) s = std::min(s + 1, n_);
      else if (key == k_.KeyUp) s = std::max(s - 1, 1);
      else if (key == k_.KeyHome) s = 1;
      else if (key == k_.KeyEnd) s = n_;
      else if (key == k_.KeyEsc) {
        const int first = n_ > 1 ? OverlapCheck() : 0;
        if (first == 0 || warned) return;
        interactive::WarnOfOverlap(d_.shared);
        s = first;
        warned = true;
        message = true;
        continue;
      } else {
        interactive::Peep(d_.shared);
      }
    }
  }

 private:
  real X1(int s) const { return sp_.GeoXLoc(1, s) + sp_.XShift(s); }
  real Xn(int s) const { return sp_.GeoXLoc(sp_.NumGeos(s), s) + sp_.XShift(s); }

  void DrawRow(int s) {
    Print(10 - n_ + s, 1, c_.ColorText,
          std::string(1, kBar) + " " + interactive::SignedNumberText(s) + "    " + sp_.SpreadSymbol(s) +
              Field(11, 1, sp_.XShift(s)) + kBar + Field(7, 0, sp_.GeoXLoc(1, s)) +
              Field(9, 0, sp_.GeoXLoc(sp_.NumGeos(s), s)) + " " + kBar + Field(7, 0, X1(s)) + Field(9, 0, Xn(s)) +
              " " + kBar);
  }

  void DrawTable() {
    const std::string geo = d_.shared.GeoNumberText(std::max(1, mostGeos_));
    const int t = c_.ColorText;
    Print(6 - n_, 1, t, "\xDA" + Repeat(kH, 19) + "\xC2" + Repeat(kH, 17) + "\xC2" + Repeat(kH, 17) + "\xBF");
    Print(7 - n_, 1, t, std::string(1, kBar) + Repeat(' ', 6) + "Spread" + Repeat(' ', 7) + kBar +
                            " Unshifted X-Loc " + kBar + "  Shifted X-Loc  " + kBar);
    Print(8 - n_, 1, t, std::string(1, kBar) + " " + Repeat(kH, 17) + " " + kBar + " " + Repeat(kH, 15) + " " +
                            kBar + " " + Repeat(kH, 15) + " " + kBar);
    Print(9 - n_, 1, t, std::string(1, kBar) + " No.  Sym  X-Shift " + kBar + "  Geo 1   Geo " + geo + " " + kBar +
                            "  Geo 1   Geo " + geo + " " + kBar);
    std::string rule = std::string(1, kBar) + " " + Repeat(kH, 3) + "  " + Repeat(kH, 3) + "  " + Repeat(kH, 7) +
                       " " + kBar;
    for (int i = 0; i < 2; ++i) rule += " " + Repeat(kH, 6) + "  " + Repeat(kH, 7) + " " + kBar;
    Print(10 - n_, 1, t, rule);
    for (int s = 1; s <= n_; ++s) DrawRow(s);
    Print(11, 1, t, "\xC0" + Repeat(kH, 19) + "\xC1" + Repeat(kH, 17) + "\xC1" + Repeat(kH, 17) + "\xD9");
  }

  void DrawDiagram() {
    const int t = c_.ColorText;
    Print(17 - n_, 1, t, "\xDA" + Repeat(kH, 78) + "\xBF");
    for (int row = 18 - n_; row <= 21; ++row) Print(row, 1, t, std::string(1, kBar) + Repeat(' ', 78) + kBar);
    Print(22, 1, t, "\xC0" + Repeat(kH, 78) + "\xD9");
    Print(18 - n_, 2, t, n_ > 1 ? "Spread Positions" : "Spread Position");
    real xMin = 99999.0f, xMax = -99999.0f;
    for (int s = 1; s <= n_; ++s) {
      xMin = std::min(xMin, X1(s));
      xMax = std::max(xMax, Xn(s));
    }
    const interactive::XShiftScale sc = interactive::ScaleOf(xMin, xMax);
    for (int s = 1; s <= n_; ++s)
      Print(19 - n_ + s, 3, c_.ColorPrompt,
            interactive::XShiftBarLine(d_.shared.GeoNumberText(s), X1(s),
                                  sp_.GeoXLoc(sp_.NumGeos(s), s) - sp_.GeoXLoc(1, s), sc));
    std::string ruler;
    for (int i = 0; i < 7; ++i) ruler += "+" + Repeat('-', 9);
    Print(20, 6, c_.ColorHeading, ruler + "+");
    Print(21, 2, c_.ColorHeading, interactive::XShiftTickLabels(sc));
    if (n_ > 1) OverlapCheck();
  }

  // The first spread that begins within a tenth of the spread before it
  // of that spread's start (0: none); each gets its note.
  int OverlapCheck() {
    int first = 0;
    for (int s = 2; s <= n_; ++s) {
      Print(10 - n_ + s, 59, c_.ColorText, Repeat(' ', 19));
      const real before = X1(s - 1) + (sp_.GeoXLoc(sp_.NumGeos(s - 1), s - 1) - sp_.GeoXLoc(1, s - 1)) / 10;
      if (before > X1(s)) {
        Print(10 - n_ + s, 59, c_.ColorPrompt, "\x1B Overlaps Spread" + interactive::SignedNumberText(s - 1));
        if (first == 0) first = s;
      }
    }
    return first;
  }

  void DrawHints(bool typedOnce) {
    interactive::ClearLine(d_.shared, 24);
    if (n_ == 1) {
      Print(24, 29, c_.ColorPrompt, "Press Esc when finished.");
      return;
    }
    Print(24, 11, typedOnce ? c_.ColorHint : c_.ColorPrompt,
          "Use \x18 \x19 arrow keys to select spread.");
    Print(24, 48, typedOnce ? c_.ColorPrompt : c_.ColorHint, "Press Esc when finished.");
  }

  InputData& d_;
  const interactive::ScreenItems& c_;
  const interactive::BackPrinter Print{c_};
  const interactive::KeyTexts& k_;
  SpreadItems& sp_;
  const int n_;
  int mostGeos_ = 0;
};

}  // namespace

void EnterXShifts(InputData& d) { XShiftScreen(d).Run(); }

}  // namespace zel::input
