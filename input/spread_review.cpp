// The spread review table: its rows, their merge by X-Loc, the cell and
// end-SP entries, the re-sort of the SPs and the end-SP check.
#include "input/spread_review.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "input/input_helpers.h"

namespace zel::input {

using interactive::Repeat;

namespace {

// Every geophone (48 typed and 2 inserted at the ends) and every SP has a row.
constexpr int kMaxRows = kGeoLimit + kSpLimit;
constexpr int kWindow = 16;
constexpr int kPage = 10;
constexpr int kTableColumn = 7;
constexpr char kV = '\xBA', kBar = '\xB3', kH = '\xCD';

std::string Ten(real v) {
  std::string text = interactive::NumberText(v);
  return interactive::FormatNumberTrailWithin(10, 1, 1, text);
}

struct FieldRule {
  int right, width;
  real low, high;
  int column;
  const char* message;
};
constexpr FieldRule kFields[4] = {
    {29, 7, -1000, 15000, 7, " Elevation MUST be in the range -1,000 to 15,000. Please try again. "},
    {40, 7, -10000, 100000, 6, " Distance MUST be in the range -10,000 and 100,000. Please try again. "},
    {51, 7, -1000, 1000, 7, " Y-Offset MUST be in the range -1,000 to 1,000. Please try again. "},
    {62, 6, -10, 1000, 5, " Depth must be in the range -10 (air shot) to 1,000. Please try again. "}};

void SwapSps(InputData& d, int s, int a, int b) {
  SpreadItems& p = d.spreads;
  InputSpreads& own = d.inputSpreads;
  using std::swap;
  swap(p.SpSymbol(a, s), p.SpSymbol(b, s));
  for (auto* t : {&p.SpElev, &p.SpXLoc, &p.SpYLoc, &p.ShotDepth, &p.UpholeTime, &p.FudgeTime})
    swap((*t)(a, s), (*t)(b, s));
  for (auto* t : {&own.SpElevText, &own.SpXLocText, &own.SpYLocText, &own.ShotDepthText, &own.UpholeTimeText,
                  &own.FudgeTimeText})
    swap((*t)(a, s), (*t)(b, s));
  swap(p.TimeDecimals(a, s), p.TimeDecimals(b, s));
  swap(d.work.PikTimeDecimals(a), d.work.PikTimeDecimals(b));
  for (int g = 1; g <= kGeoLimit; ++g) {
    swap(p.ArrivalTime(g, a, s), p.ArrivalTime(g, b, s));
    swap(p.LayerNo(g, a, s), p.LayerNo(g, b, s));
    swap(own.ArrivalTimeText(g, a), own.ArrivalTimeText(g, b));
    swap(own.LayerNoText(g, a), own.LayerNoText(g, b));
  }
  for (auto* end : {&own.LeftEndSp(s), &own.RightEndSp(s)}) {
    if (*end == a) *end = static_cast<int16>(b);
    else if (*end == b) *end = static_cast<int16>(a);
  }
}

class SpreadTable {
 public:
  explicit SpreadTable(InputData& d)
      : d_(d), c_(d.shared.screen), k_(d.shared.keys), sp_(d.spreads), own_(d.inputSpreads), s_(d.SpreadIndex),
        numSps_(sp_.NumSps(s_)), numGeos_(sp_.NumGeos(s_)),
        rows_(std::clamp(numGeos_ + numSps_, 1, kMaxRows)) {}

  void Run() {
    for (int g = 1; g <= numGeos_; ++g) MakeGeoTexts(g);
    for (int k = 1; k <= numSps_; ++k) MakeSpTexts(k);
    Merge(0, 0);
    DrawScreen();
    row_ = 1;
    field_ = 1;
    SetWindow(1);
    bool hints = false;
    for (;;) {
      // A message on row 25 stays until the next entry has ended.
      const bool showing = message_;
      message_ = false;
      if (!showing && !hints) {
        interactive::ClearLine(d_.shared, 25);
        Print(25, 1, c_.ColorHint, "Use arrow keys, PgUp, PgDn, Home or End to move cursor. ");
        Print(25, 57, c_.ColorPrompt, "Press Esc when finished.");
        hints = true;
      }
      const int kind = d_.GeoLineKind(row_);
      if (kind > 0) field_ = std::min(field_, 3);
      std::string key;
      if (kind < 0 && field_ == 5) {
        hints = false;
        key = EndSpEntry(-kind, showing);
      } else if (!EditCell(kind, key)) {
        hints = false;
        message_ = true;
        continue;
      }
      if (key == k_.KeyEsc) {
        if (EndSpCheck()) return;
        hints = false;
        message_ = true;
        continue;
      }
      Move(key, kind);
    }
  }

 private:
  void MakeGeoTexts(int g) {
    own_.GeoElevText(g, s_) = Ten(sp_.GeoElev(g, s_));
    own_.GeoXLocText(g, s_) = Ten(sp_.GeoXLoc(g, s_));
    own_.GeoYLocText(g, s_) = Ten(sp_.GeoYLoc(g, s_));
    d_.TimeRowText(g) = std::string(1, kV) + Repeat(' ', 5) + kBar + " " + d_.shared.GeoNumberText(g) + "  " + kV +
                        own_.GeoElevText(g, s_) + kBar + own_.GeoXLocText(g, s_) + kBar + own_.GeoYLocText(g, s_) +
                        kBar + Repeat(' ', 10) + kBar + Repeat(' ', 8) + kV;
  }

  void MakeSpTexts(int k) {
    own_.SpElevText(k, s_) = Ten(sp_.SpElev(k, s_));
    own_.SpXLocText(k, s_) = Ten(sp_.SpXLoc(k, s_));
    own_.SpYLocText(k, s_) = Ten(sp_.SpYLoc(k, s_));
    own_.ShotDepthText(k, s_) = Ten(sp_.ShotDepth(k, s_));
    const std::string mark = k == own_.LeftEndSp(s_)    ? d_.labels.LeftText
                             : k == own_.RightEndSp(s_) ? d_.labels.RightText
                                                       : Repeat(' ', 8);
    spRow_[k - 1] = std::string(1, kV) + "  " + sp_.SpSymbol(k, s_) + "  " + kBar + Repeat(' ', 5) + kV +
                    own_.SpElevText(k, s_) + kBar + own_.SpXLocText(k, s_) + kBar + own_.SpYLocText(k, s_) + kBar +
                    own_.ShotDepthText(k, s_) + kBar + mark + kV;
  }

  // Geophones and SPs in X-Loc order: an SP before the last geophone goes
  // above a geophone at its X-Loc, one at or beyond it below.
  void Merge(int followGeo, int followSp) {
    // j is the first SP at or beyond the last geophone; from there on a tie puts the geophone
    // first. With geophones at 0, 100 and 200 and SPs at 100 and 200, j is 2 and the rows run Geo
    // 1, SP 1, Geo 2, Geo 3, SP 2.
    int j = numSps_;
    for (int k = 1; k <= numSps_; ++k)
      if (sp_.SpXLoc(k, s_) >= sp_.GeoXLoc(numGeos_, s_)) {
        j = k;
        break;
      }
    int g = 1, k = 1;
    // Both lists must already be in X-Loc order, as only their front items are compared. The
    // follow numbers take the cursor row along with its item; 0 matches none and leaves row_
    // alone.
    for (int r = 1; r <= rows_; ++r) {
      bool takeSp;
      if (g > numGeos_) takeSp = true;
      else if (k > numSps_) takeSp = false;
      else if (k < j) takeSp = sp_.SpXLoc(k, s_) <= sp_.GeoXLoc(g, s_);
      else takeSp = !(sp_.GeoXLoc(g, s_) <= sp_.SpXLoc(k, s_));
      if (takeSp) {
        d_.GeoLines(r) = spRow_[k - 1];
        d_.GeoLineKind(r) = static_cast<int16>(-k);
        if (k == followSp) row_ = r;
        ++k;
      } else {
        d_.GeoLines(r) = d_.TimeRowText(g);
        d_.GeoLineKind(r) = static_cast<int16>(g);
        if (g == followGeo) row_ = r;
        ++g;
      }
    }
  }

  std::string Rule(char first, char cross, char join, char last) const {
    std::string row = std::string(1, first) + Repeat(kH, 5) + cross + Repeat(kH, 5) + join;
    for (int i = 0; i < 4; ++i) row += Repeat(kH, 10) + cross;
    return row + Repeat(kH, 8) + last;
  }

  void DrawScreen() {
    interactive::ClearScreen(d_.shared);
    Print(1, d_.TitleColumn, c_.ColorText, d_.problem.Title);
    Print(2, 31, c_.ColorPrompt,
          " Spread " + sp_.SpreadSymbol(s_) + "  (" + std::to_string(s_) + " of" +
              interactive::SignedNumberText(d_.problem.NumSpreads) + ") ");
    Print(3, kTableColumn, c_.ColorText, Rule('\xC9', '\xD1', '\xCB', '\xBB'));
    Print(4, kTableColumn, c_.ColorText,
          std::string(1, kV) + " SP  " + kBar + " Geo " + kV + "   Elev   " + kBar + "   X-Loc  " + kBar +
              "   Y-Loc  " + kBar + "Shot Depth" + kBar + " End SP " + kV);
    Print(5, kTableColumn, c_.ColorText, Rule('\xCC', '\xD8', '\xCE', '\xB9'));
    Print(std::min(rows_ + 6, 22), kTableColumn, c_.ColorText, Rule('\xC8', '\xCF', '\xCA', '\xBC'));
    Print(24, 16, c_.ColorHeading, "Please review and edit SP and Geophone data above.");
    Print(25, 1, c_.ColorPrompt, "Use arrow keys, PgUp, PgDn, Home or End to move cursor. ");
    Print(25, 57, c_.ColorHint, "Press Esc when finished.");
  }

  // The window from `top`, kept around the cursor row, drawn.
  void SetWindow(int top) {
    top_ = std::clamp(top, 1, std::max(1, rows_ - kWindow + 1));
    // Moving by one row never gets here, but a merge can carry the cursor out of the window. With
    // 40 rows, top 1 and the cursor now on row 30, the window becomes rows 25 to 40.
    if (row_ > top_ + kWindow - 1) top_ = std::max(1, std::min(row_ + 10, rows_) - kWindow + 1);
    if (row_ < top_) top_ = std::max(1, row_ - 10);
    bottom_ = std::min(rows_, top_ + kWindow - 1);
    for (int r = top_; r <= bottom_; ++r) Print(6 + r - top_, kTableColumn, c_.ColorText, d_.GeoLines(r));
    Print(23, 33, c_.ColorText, bottom_ < rows_ ? " (More)" : "       ");
  }

  real& Item(int kind, int field) {
    if (kind > 0) {
      real* items[3] = {&sp_.GeoElev(kind, s_), &sp_.GeoXLoc(kind, s_), &sp_.GeoYLoc(kind, s_)};
      return *items[field - 1];
    }
    const int k = -kind;
    real* items[4] = {&sp_.SpElev(k, s_), &sp_.SpXLoc(k, s_), &sp_.SpYLoc(k, s_), &sp_.ShotDepth(k, s_)};
    return *items[field - 1];
  }

  void Refuse(int column, const std::string& message) {
    interactive::ErrorSound(d_.shared);
    interactive::ClearLine(d_.shared, 25);
    interactive::PrintAt(25, column, 15, 0, message);
  }

  // A geophone's X-Loc must keep the geophones in order.
  bool OutOfOrder(int g, real x) {
    // Equal X-Locs pass. The first and last geophone have one neighbour each, so the message names
    // the geophone itself for the open side, such as between Geo 1 and Geo 2 for Geo 1.
    const bool below = g > 1 && x < sp_.GeoXLoc(g - 1, s_);
    const bool above = g < numGeos_ && x > sp_.GeoXLoc(g + 1, s_);
    if (!below && !above) return false;
    Refuse(3, " X-Loc of Geo " + std::to_string(g) + " must lie between Geo " + std::to_string(g > 1 ? g - 1 : g) +
                  " and Geo " + std::to_string(g < numGeos_ ? g + 1 : g) + ". Please try again. ");
    return true;
  }

  // The cell of the cursor: a typed value range-tested and stored, its
  // row rebuilt and, for an X-Loc, the rows merged again. Returns false
  // when the value was refused.
  bool EditCell(int kind, std::string& key) {
    const FieldRule& rule = kFields[field_ - 1];
    const int screenRow = 6 + row_ - top_;
    real& item = Item(kind, field_);
    std::string shown = interactive::NumberText(item);
    interactive::FixDecimals(1, shown);
    Print(screenRow, rule.right - rule.width, c_.ColorText, Repeat(' ', rule.width));
    interactive::PrintAt(screenRow, std::max(1, rule.right - static_cast<int>(shown.size())), c_.ColorBarFore,
                    c_.ColorBarBack, shown);
    const interactive::NumberEntry e = interactive::EnterNumber(
        d_.shared, {.width = rule.width,
                    .decimals = 1,
                    .secondPoint = interactive::SecondPoint::kIgnored,
                    .peepOnRefused = false,
                    .offered = shown,
                    .ends = [&](const std::string& k) { return EndsCell(k_, k); },
                    .show = [&](const std::string& typed, interactive::EntryChange) {
                      std::string echo = typed;
                      if (static_cast<int>(echo.size()) < rule.width) echo.insert(0, rule.width - echo.size(), ' ');
                      Print(screenRow, rule.right - rule.width, c_.ColorPrompt, echo);
                    }});
    key = e.key;
    std::string typed = e.text;
    const bool any = e.typed;
    if (!typed.empty() && typed.back() == '.') typed.pop_back();
    if (any && !typed.empty() && typed != "-" && typed != "+") {
      const real v = interactive::ReadNumber(typed);
      if (v < rule.low || v > rule.high) {
        Refuse(rule.column, rule.message);
        return false;
      }
      if (kind > 0 && field_ == 2 && OutOfOrder(kind, v)) return false;
      item = v;
      Stored(kind);
    }
    Print(6 + row_ - top_, kTableColumn, c_.ColorText, d_.GeoLines(row_));  // the row may have moved
    return true;
  }

  // The row of a stored value rebuilt; an X-Loc merges the rows again.
  void Stored(int kind) {
    if (kind > 0) {
      MakeGeoTexts(kind);
      if (field_ == 2) Merge(kind, 0);
      else d_.GeoLines(row_) = d_.TimeRowText(kind);
    } else {
      int k = -kind;
      if (field_ == 2) {
        // The place is found while the other SPs are still in order. The move then renumbers the
        // SPs in between, and as spRow_ goes by SP number, all texts are rebuilt before Merge
        // copies them.
        const int place = ResortedPlace(d_, s_, k);
        MoveSp(d_, s_, k, place);
        for (int i = 1; i <= numSps_; ++i) MakeSpTexts(i);
        k = place;
        Merge(0, k);
      } else {
        MakeSpTexts(k);
        d_.GeoLines(row_) = spRow_[k - 1];
      }
    }
    SetWindow(top_);
  }

  // The end-SP mark of SP k: L, R or Del, until a navigation key.
  std::string EndSpEntry(int k, bool messageShowing) {
    if (!messageShowing) {
      interactive::ClearLine(d_.shared, 25);
      Print(25, 11, c_.ColorPrompt, "Type L for Left, R for Right, or Del key to delete END SP.");
    }
    for (;;) {
      const std::string mark = k == own_.LeftEndSp(s_) ? "L" : k == own_.RightEndSp(s_) ? "R" : " ";
      interactive::PrintAt(6 + row_ - top_, 65, c_.ColorBarFore, c_.ColorBarBack, mark);
      std::string key;
      interactive::WaitKey(key);
      if (EndsCell(k_, key)) return key;
      std::string upper = key;
      if (upper.size() == 1) upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
      if (upper == "L") {
        own_.LeftEndSp(s_) = static_cast<int16>(k);
        if (own_.RightEndSp(s_) == k) own_.RightEndSp(s_) = 0;
      } else if (upper == "R") {
        own_.RightEndSp(s_) = static_cast<int16>(k);
        if (own_.LeftEndSp(s_) == k) own_.LeftEndSp(s_) = 0;
      } else if (key == k_.KeyDel) {
        if (own_.LeftEndSp(s_) == k) own_.LeftEndSp(s_) = 0;
        if (own_.RightEndSp(s_) == k) own_.RightEndSp(s_) = 0;
      } else {
        interactive::Peep(d_.shared);
        continue;
      }
      for (int i = 1; i <= numSps_; ++i) MakeSpTexts(i);
      Merge(0, k);
      SetWindow(top_);
    }
  }

  // An end SP at the wrong end of the spread keeps the table open.
  bool EndSpCheck() {
    const int left = own_.LeftEndSp(s_), right = own_.RightEndSp(s_);
    int fault = 0;
    const int second = std::max(1, numGeos_ - 1);
    if (left != 0 && !(sp_.SpXLoc(left, s_) < sp_.GeoXLoc(second, s_))) fault = left;
    else if (right != 0 && !(sp_.SpXLoc(right, s_) > sp_.GeoXLoc(std::min(2, numGeos_), s_))) fault = right;
    else if (left != 0 && right != 0 && !(sp_.SpXLoc(left, s_) < sp_.SpXLoc(right, s_))) fault = right;
    if (fault == 0) return true;
    Merge(0, fault);
    SetWindow(top_);
    interactive::ErrorSound(d_.shared);
    interactive::ClearLine(d_.shared, 25);
    interactive::PrintAt(25, 1, 15, 0,
                    "  You can't Esc until you move this End SP to other end of spread or delete it. ");
    field_ = 5;
    return false;
  }

  void Move(const std::string& key, int kind) {
    const int fields = kind > 0 ? 3 : 5;
    if (key == k_.KeyEnter || key == k_.KeyDown) {
      if (row_ < rows_ && ++row_ > bottom_) SetWindow(top_ + 1);
    } else if (key == k_.KeyUp) {
      if (row_ > 1 && --row_ < top_) SetWindow(top_ - 1);
    } else if (key == k_.KeyRight) {
      field_ = std::min(field_ + 1, fields);
    } else if (key == k_.KeyLeft) {
      field_ = std::max(field_ - 1, 1);
    } else if (key == k_.KeyPgUp) {
      if (top_ > 1) {
        const int step = std::min(kPage, top_ - 1);
        row_ -= step;
        SetWindow(top_ - step);
      }
    } else if (key == k_.KeyPgDn) {
      if (bottom_ < rows_) {
        // Cursor and window move by the same step, so the cursor keeps its place on the screen.
        // With 40 rows and the bottom at 36 the step is 4 instead of 10.
        const int step = std::min(kPage, rows_ - bottom_);
        row_ += step;
        SetWindow(top_ + step);
      }
    } else if (key == k_.KeyHome) {
      if (row_ != 1) {
        row_ = 1;
        SetWindow(1);
      }
    } else if (key == k_.KeyEnd) {
      if (row_ != rows_) {
        row_ = rows_;
        SetWindow(rows_ - kWindow + 1);
      }
    }
  }

  InputData& d_;
  const interactive::ScreenItems& c_;
  const interactive::BackPrinter Print{c_};
  const interactive::KeyTexts& k_;
  SpreadItems& sp_;
  InputSpreads& own_;  // zelnu's own items of the spreads
  // Members are initialised in the order declared, so sp_ and s_ must stand before the counts, and
  // the counts before rows_. They are read once, so the counts must not change while the table
  // runs.
  const int s_, numSps_, numGeos_, rows_;
  std::string spRow_[kSpLimit];
  int row_ = 1, field_ = 1, top_ = 1, bottom_ = 1;
  bool message_ = false;  // a refusal has just been put on row 25
};

}  // namespace

void MoveSp(InputData& d, int s, int from, int to) {
  // Each swap carries the SP one place on: from 2 to 5 swaps 2-3, 3-4 and 4-5, which leaves the
  // old 3, 4 and 5 as 2, 3 and 4. When the places are equal neither loop runs.
  for (; from < to; ++from) SwapSps(d, s, from, from + 1);
  for (; from > to; --from) SwapSps(d, s, from, from - 1);
}

int ResortedPlace(const InputData& d, int s, int k) {
  const SpreadItems& p = d.spreads;
  const int n = p.NumSps(s);
  const real x = p.SpXLoc(k, s);
  if (k > 1 && x < p.SpXLoc(k - 1, s)) {
    int place = k;
    while (place > 1 && p.SpXLoc(place - 1, s) >= x) --place;
    return place;
  }
  if (k < n && x > p.SpXLoc(k + 1, s)) {
    int place = k;
    while (place < n && p.SpXLoc(place + 1, s) <= x) ++place;
    return place;
  }
  return k;
}

void ReviewSpread(InputData& d) {
  // Merge and EndSpCheck read the X-Loc of the last geophone, so a spread without geophones gets
  // no table.
  if (d.spreads.NumGeos(d.SpreadIndex) < 1) return;
  SpreadTable(d).Run();
}

}  // namespace zel::input
