// The arrival-time table with its direction hint and SP marker, and the
// stages of a spread's arrival times.
#include "input/arrival_times.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/plot/td_plot.h"
#include "input/input_helpers.h"
#include "input/spread_review.h"

namespace zel::input {

using interactive::Repeat;

namespace {

constexpr int kWindow = 12;
constexpr int kCellWidth = 6;  // the characters of a typed time
constexpr int kInheritedDecimalsCap = 2;
constexpr char kV = '\xBA', kH = '\xCD';
// Six characters, the width of a formatted time, so the columns of a row stay in place.
const std::string kBlankCell = " _____";

// The largest time decimals of the spread's SPs (1 when none has any).
int LargestDecimals(const InputData& d) {
  const int s = d.SpreadIndex;
  int largest = 0;
  for (int k = 1; k <= d.spreads.NumSps(s); ++k) largest = std::max<int>(largest, d.spreads.TimeDecimals(k, s));
  // Without any decimals to go by, the spread counts as having one.
  return largest == 0 ? 1 : largest;
}

std::string CellOf(real t, int decimals) {
  std::string text = interactive::NumberText(t);
  return interactive::FormatNumberTrailWithin(6, 0, decimals, text);
}

class TimeTable {
 public:
  explicit TimeTable(InputData& d)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), sp_(d.spreads), own_(d.inputSpreads),
        spread_(d.SpreadIndex), numSps_(sp_.NumSps(spread_)), numGeos_(sp_.NumGeos(spread_)),
        left_(39 - 4 * numSps_) {}

  void Run() {
    BuildRows();
    // Every SP without decimals now takes the spread's (capped) largest.
    const int inherited = std::min(LargestDecimals(d_), kInheritedDecimalsCap);
    for (int k = 1; k <= numSps_; ++k)
      if (sp_.TimeDecimals(k, spread_) == 0) sp_.TimeDecimals(k, spread_) = static_cast<int16>(inherited);
    Draw();
    top_ = 1;
    bottom_ = std::min(numGeos_, kWindow);
    g_ = 1;
    k_sp_ = 1;
    DrawWindow();
    DrawHint();
    bool redrawHints = false;
    for (;;) {
      if (redrawHints) {
        interactive::ClearLine(d_.shared, 24);
        Print(24, 5, s_.ColorHint, "Use arrow keys; enter arrival Times in table.");
        Print(24, 52, s_.ColorPrompt, "Press Esc when finished.");
      }
      interactive::ClearToEol(d_.shared, 23, left_);
      if (bottom_ < numGeos_) Print(23, left_ + 8 * k_sp_, s_.ColorText, " (More)");
      std::string key;
      if (!EditCell(key)) {
        redrawHints = false;  // the message stays while the cell is edited again
        continue;
      }
      redrawHints = true;
      if (key == k_.KeyEsc) {
        if (TwoTimesEach()) return;
        redrawHints = false;
      } else {
        Move(key);
      }
    }
  }

 private:
  int Decimals(int k) const { return std::max<int>(1, sp_.TimeDecimals(k, spread_)); }

  void BuildRows() {
    for (int g = 1; g <= numGeos_; ++g) {
      std::string row = std::string(1, kV) + "  " + d_.shared.GeoNumberText(g) + "  " + kV;
      for (int k = 1; k <= numSps_; ++k) {
        const int dec = sp_.TimeDecimals(k, spread_);
        own_.ArrivalTimeText(g, k) = dec == 0 ? kBlankCell : CellOf(sp_.ArrivalTime(g, k, spread_), dec);
        if (k > 1) row += kV;
        row += own_.ArrivalTimeText(g, k) + " ";
      }
      d_.TimeRowText(g) = row + kV;
    }
  }

  std::string RuleRow(char first, char cross, char fill, char last) const {
    std::string row = std::string(1, first) + Repeat(kH, 6);
    for (int k = 1; k <= numSps_; ++k) row += std::string(1, cross) + Repeat(fill, 7);
    return row + last;
  }

  void Draw() {
    interactive::ClearScreen(d_.shared);
    Print(1, d_.TitleColumn, s_.ColorText, d_.problem.Title);
    Print(4, 32, s_.ColorPrompt, "Spread " + sp_.SpreadSymbol(spread_));
    Print(4, 42, s_.ColorText,
          "(" + std::to_string(spread_) + " of" + interactive::SignedNumberText(d_.problem.NumSpreads) + ")");
    Print(5, left_, s_.ColorText, RuleRow('\xC9', '\xCB', kH, '\xBB'));
    std::string six = std::string(1, kV) + Repeat(' ', 6), seven = std::string(1, kV) + "  Geo ",
                eight = six;
    for (int k = 1; k <= numSps_; ++k) {
      six += std::string(1, kV) + "  SP " + sp_.SpSymbol(k, spread_) + " ";
      seven += std::string(1, '\xC7') + Repeat('\xC4', 7);
      eight += std::string(1, kV) + "  Time ";
    }
    Print(6, left_, s_.ColorText, six + kV);
    Print(7, left_, s_.ColorText, seven + '\xB6');
    Print(8, left_, s_.ColorText, eight + kV);
    Print(9, left_, s_.ColorText, RuleRow('\xCC', '\xCE', kH, '\xB9'));
    Print(std::min(numGeos_, kWindow) + 10, left_, s_.ColorText, RuleRow('\xC8', '\xCA', kH, '\xBC'));
    Print(24, 5, s_.ColorPrompt, "Use arrow keys; enter arrival Times in table.");
    Print(24, 52, s_.ColorHint, "Press Esc when finished.");
  }

  void DrawWindow() {
    for (int g = top_; g <= bottom_; ++g) Print(g - top_ + 10, left_, s_.ColorText, d_.TimeRowText(g));
  }

  // The hint of the direction the times of the current SP grow in, and
  // the marker pointing from the SP to its place in the table.
  void DrawHint() {
    for (int row = 8; row <= 23; ++row) Print(row, 1, s_.ColorText, Repeat(' ', left_ - 1));
    const std::string sym = sp_.SpSymbol(k_sp_, spread_);
    const real x = sp_.SpXLoc(k_sp_, spread_);
    const std::string box = Repeat('\xC4', 6);
    const std::string symbolLine = std::string(1, '\xB3') + " SP " + sym + " " + '\xB3';
    auto last2 = [&](int n) {
      std::string t = interactive::SignedNumberText(n);
      return t.substr(t.size() - 2);
    };
    std::string hint;
    const int col = left_ - 10;
    if (x <= sp_.GeoXLoc(1, spread_)) {
      hint = "Times should INCREASE DOWNWARD because SP " + sym + " is above Geo 1 in the table.   ";
      Print(8, col, s_.ColorPrompt, "\xDA" + box + "\xC2\xC4\x10");
      Print(9, col, s_.ColorPrompt, symbolLine);
      Print(10, col, s_.ColorPrompt, "\xC0" + box + "\xD9");
    } else if (x >= sp_.GeoXLoc(numGeos_, spread_)) {
      hint = " Times should INCREASE UPWARD because SP " + sym + " is below Geo " + last2(numGeos_) +
             " in the table.   ";
      Print(21, col, s_.ColorPrompt, "\xDA" + box + "\xBF");
      Print(22, col, s_.ColorPrompt, symbolLine);
      Print(23, col, s_.ColorPrompt, "\xC0" + box + "\xC1\xC4\x10");
    } else {
      int b = 1;
      while (b <= numGeos_ && sp_.GeoXLoc(b, spread_) <= x) ++b;
      const int a = b - 1;
      hint = "    Times should INCREASE AWAY FROM SP " + sym + " which is between Geo " + last2(a) + " and " +
             last2(b) + ".    ";
      const int r = std::clamp(a - top_ + 9, 8, 21);
      Print(r, col, s_.ColorPrompt, "\xDA" + box + "\xBF");
      Print(r + 1, col, s_.ColorPrompt, symbolLine + "__");
      Print(r + 2, col, s_.ColorPrompt, "\xC0" + box + "\xD9");
    }
    Print(2, 3, s_.ColorHeading, hint);
  }

  // The cell of (g, k): an entry tested and stored when typed. Returns
  // false when the entry was refused (the same cell is edited again).
  bool EditCell(std::string& key) {
    const int row = g_ - top_ + 10, right = left_ + 8 * k_sp_ + 6, dec = Decimals(k_sp_);
    const std::string shown = CellOf(sp_.ArrivalTime(g_, k_sp_, spread_), dec);
    interactive::PrintAt(row, right - kCellWidth, s_.ColorBarFore, s_.ColorBarBack, shown);
    std::string offered = shown;
    interactive::TrimText(offered);
    // Signs and points anywhere: a misplaced one is refused when the cell ends.
    const interactive::NumberEntry e = interactive::EnterNumber(
        d_.shared, {.width = kCellWidth,
                    .decimals = dec,
                    .decimalsLimit = interactive::DecimalsLimit::kDigitsAfterPoint,
                    .signs = interactive::Signs::kAnywhere,
                    .offered = offered,
                    .ends = [&](const std::string& k) { return EndsCell(k_, k); },
                    .show = [&](const std::string& typed, interactive::EntryChange) {
                      std::string echo = typed;
                      if (static_cast<int>(echo.size()) < kCellWidth)
                        echo.insert(0, static_cast<std::size_t>(kCellWidth) - echo.size(), ' ');
                      Print(row, right - kCellWidth, s_.ColorPrompt, echo);
                    }});
    key = e.key;
    const std::string& typed = e.text;
    const bool any = e.typed;
    real t = sp_.ArrivalTime(g_, k_sp_, spread_);
    const bool digits = std::any_of(typed.begin(), typed.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (any && digits) {
      const bool lateSign = typed.find_first_of("+-", 1) != std::string::npos;
      const bool twoPoints = std::count(typed.begin(), typed.end(), '.') > 1;
      if (lateSign || twoPoints) {
        interactive::Peep(d_.shared);
        return false;
      }
      t = interactive::ReadNumber(typed);
      // Only a typed time is range-tested: one stored may be larger.
      const double limit = 100000.0 / std::pow(10.0, dec);
      if (t < 0 || t >= limit) {
        interactive::ErrorSound(d_.shared);
        interactive::ClearLine(d_.shared, 24);
        interactive::PrintAt(24, 14, 15, 0,
                        " Time must be in the range 0" + interactive::NumberText(1 - limit) + " Please try again. ");
        return false;
      }
    }
    sp_.ArrivalTime(g_, k_sp_, spread_) = t;
    own_.ArrivalTimeText(g_, k_sp_) = CellOf(t, dec);
    d_.TimeRowText(g_).replace(static_cast<std::size_t>(8 * k_sp_), 6, own_.ArrivalTimeText(g_, k_sp_));
    Print(row, left_, s_.ColorText, d_.TimeRowText(g_));
    return true;
  }

  void SetWindow(int top) {
    // For 30 geophones top_ can't go beyond 19, which shows 19 to 30; with 12 or fewer it stays at
    // 1.
    top_ = std::clamp(top, 1, std::max(1, numGeos_ - kWindow + 1));
    bottom_ = std::min(numGeos_, top_ + kWindow - 1);
    DrawWindow();
    // The marker's row depends on top_, so it is drawn again with the window.
    DrawHint();
  }

  void Move(const std::string& key) {
    if (key == k_.KeyEnter || key == k_.KeyDown) {
      // The cursor steps first, and the window follows by one line only if the cursor has left it.
      // At the last geophone nothing moves.
      if (g_ < numGeos_ && ++g_ > bottom_) SetWindow(top_ + 1);
    } else if (key == k_.KeyUp) {
      if (g_ > 1 && --g_ < top_) SetWindow(top_ - 1);
    } else if (key == k_.KeyRight || key == k_.KeyLeft) {
      k_sp_ = std::clamp(k_sp_ + (key == k_.KeyRight ? 1 : -1), 1, numSps_);
      DrawHint();
    } else if (key == k_.KeyHome) {
      g_ = 1;
      if (top_ != 1) SetWindow(1);
    } else if (key == k_.KeyEnd) {
      g_ = numGeos_;
      if (bottom_ != numGeos_) SetWindow(numGeos_ - kWindow + 1);
    } else if (key == k_.KeyPgUp) {
      if (top_ == 1) g_ = 1;
      else {
        // Cursor and window go back by the same 12, so the cursor keeps its screen row unless the
        // start of the spread stops one of them.
        g_ = std::max(1, g_ - kWindow);
        SetWindow(top_ - kWindow);
      }
    } else if (key == k_.KeyPgDn) {
      if (bottom_ == numGeos_) g_ = numGeos_;
      else {
        g_ = std::min(numGeos_, g_ + kWindow);
        SetWindow(top_ + kWindow);
      }
    }
    // EditCell() works out its screen row from g_ - top_, so the cursor must lie within the
    // window.
    g_ = std::clamp(g_, top_, bottom_);
  }

  // Every SP must have two times above 0; at the first that has not, the
  // cursor goes to its first time not above 0.
  bool TwoTimesEach() {
    for (int k = 1; k <= numSps_; ++k) {
      int n = 0, firstZero = 0;
      for (int g = 1; g <= numGeos_; ++g) {
        if (sp_.ArrivalTime(g, k, spread_) > 0) ++n;
        else if (firstZero == 0) firstZero = g;
      }
      if (n >= 2) continue;
      interactive::ErrorSound(d_.shared);
      interactive::ClearLine(d_.shared, 24);
      interactive::PrintAt(24, 6, 15, 0, " You MUST enter at least TWO nonzero arrival times for each Shotpoint. ");
      k_sp_ = k;
      g_ = firstZero;
      if (g_ < top_) SetWindow(g_ - kWindow + 1);
      else if (g_ > bottom_) SetWindow(g_);
      else SetWindow(top_);
      return false;
    }
    return true;
  }

  InputData& d_;
  const interactive::ScreenItems& s_;
  const interactive::BackPrinter Print{s_};
  const interactive::KeyTexts& k_;
  SpreadItems& sp_;
  InputSpreads& own_;  // zelnu's own items of the spreads
  // Members are initialised in this order, and left_ needs numSps_, which in turn needs sp_ and
  // spread_; keep the order.
  const int spread_, numSps_, numGeos_, left_;
  int top_ = 1, bottom_ = 1, g_ = 1, k_sp_ = 1;
};

}  // namespace

void EnterTimeTable(InputData& d) { TimeTable(d).Run(); }

void EnterArrivalTimes(InputData& d) {
  const int s = d.SpreadIndex;
  SpreadItems& sp = d.spreads;
  // SPs without time decimals (placed by hand) start without times.
  for (int k = 1; k <= sp.NumSps(s); ++k)
    if (sp.TimeDecimals(k, s) == 0)
      for (int g = 1; g <= sp.NumGeos(s); ++g) sp.ArrivalTime(g, k, s) = 0;
  if (d.inputSpreads.ManualEntry(s) != 0) EnterTimeTable(d);
  OfferEndGeophones(d);
  ReviewSpread(d);
  // The T-D plot of this spread alone (its layer numbers cleared first).
  interactive::ShowTdPlot(d, interactive::TdPlotForm::CurrentSpread);
}

}  // namespace zel::input
