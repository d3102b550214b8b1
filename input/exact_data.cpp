// The exact-data screen of the SPs, the X-Locs, the order check and the end
// SPs.
#include "input/exact_data.h"

#include <algorithm>
#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "interactive/shots/sp_ground.h"
#include "input/input_helpers.h"
#include "input/ruler.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::PrintAt;

namespace {

// Runs the screen on which the distance, elevation, Y-offset, depth, uphole time and fudge time of
// each SP are typed, in a box below a window of up to eight geophones. Run lets EditField store
// one entry and hand back the key that ended it; MoveKey then picks the next field or SP, while
// Esc goes to CheckAndFinish. Distances live in SpreadWork and the other values in InputSpreads,
// each with its text. The reference geophone, side and ruler position of each SP and the geophone
// spacings must be set beforehand. On leaving, the distances become X-Locs, and from these the end
// SPs are marked.
constexpr int kDistRow = 15, kLastRow = 20;
// As wide as the seven blanks that clear the cell, and enough for "-1000.0" or "15000.0".
constexpr int kEntryLength = 7;
// The largest Dist for an SP outside the spread, where no next geophone limits it.
constexpr real kBeyondEnds = 99999;
// Stands in the Dist cell while the distance is still kNoValue.
constexpr const char* kUnset = "____";

// The fields of the SP box, rows 15 to 20.
struct Field {
  const char* label;
  real low, high;
  const char* message;
  int messageColumn;
};
// Indexed by screen row minus kDistRow, so the entries must stay in row order: Depth on row 18 is
// entry 3. Of the first entry only the message column is used.
constexpr Field kFields[] = {
    {"", 0, 0, "", 15},  // Dist: label and limit per SP
    {"Elev at surface:", -1000, 15000,
     " Elevation MUST be in the range -1000 to 15000. Please try again. ", 8},
    {"Y-offset:", -1000, 1000, " Y-offset MUST be in the range -1,000 to 1,000. Please try again. ",
     8},
    {"Depth of shot:", -10, 1000,
     " Depth MUST be in the range -10 (air shot) to 1,000. Please try again. ", 3},
    {"Uphole time:", 0, 1000, " Uphole time MUST be in the range 0-1,000. Please try again. ", 9},
    {"Fudge time:", -1000, 1000,
     " Fudge time MUST be in the range -1,000 to 1,000. Please try again. ", 7},
};

class ExactData {
 public:
  explicit ExactData(InputData& d)
      : d_(d), s_(d.shared), c_(d.shared.screen), w_(d.work), sp_(d.spreads), own_(d.inputSpreads),
        spread_(d.SpreadIndex), n_(d.spreads.NumGeos(d.SpreadIndex)),
        count_(d.spreads.NumSps(d.SpreadIndex)) {}
  void Run();

 private:
  real& Value(int field, int k);
  std::string& Text(int field, int k);
  std::string DistLabel(int k) const;
  std::string ShownText(int field, int k);
  int Column(int q) const { return RulerColumn(q, first_); }
  // Tells which geophone values row 7 shows beside the field: 0 the spacings, 2 the Y-offsets, 1
  // the elevations.
  int Group(int field) const { return field == kDistRow ? 0 : field == 17 ? 2 : 1; }
  void DrawFixed();
  void DrawWindow();
  void DrawCurrent();
  void DrawBox();
  void Place(int start);
  bool EditField(std::string& key);
  void MoveKey(const std::string& key);
  bool CheckAndFinish();

  InputData& d_;
  interactive::SharedItems& s_;
  const interactive::ScreenItems& c_;
  SpreadWork& w_;
  SpreadItems& sp_;
  InputSpreads& own_;  // zelnu's own items of the spreads
  int spread_, n_, count_;
  // field_ is a screen row, 15 to 20, not an index into kFields. first_ and last_ are the
  // geophones at the window's edges, and left_ is the column of the box's left border.
  int k_ = 1, field_ = kDistRow, first_ = 1, last_ = 1, left_ = 1;
  // Set when a message on row 23 must outlive the next pass of Run; EditField clears it once the
  // hints have been skipped.
  bool keepMessage_ = false;
};

real& ExactData::Value(int field, int k) {
  const int s = spread_;
  switch (field) {
    case 15: return w_.SpDist(k);
    case 16: return sp_.SpElev(k, s);
    case 17: return sp_.SpYLoc(k, s);
    case 18: return sp_.ShotDepth(k, s);
    case 19: return sp_.UpholeTime(k, s);
    default: return sp_.FudgeTime(k, s);
  }
}

std::string& ExactData::Text(int field, int k) {
  const int s = spread_;
  switch (field) {
    case 16: return own_.SpElevText(k, s);
    case 17: return own_.SpYLocText(k, s);
    case 18: return own_.ShotDepthText(k, s);
    case 19: return own_.UpholeTimeText(k, s);
    default: return own_.FudgeTimeText(k, s);
  }
}

std::string ExactData::DistLabel(int k) const {
  return "Dist " + w_.SpSide(k) + " of Geo" + interactive::SignedNumberText(w_.SpRefGeo(k)) + ":";
}

std::string ExactData::ShownText(int field, int k) {
  if (field == kDistRow) return w_.SpDist(k) == kNoValue ? kUnset : OneDecimalText(w_.SpDist(k));
  std::string t = Text(field, k);
  return interactive::TrimText(t);
}

void ExactData::DrawFixed() {
  interactive::ClearScreen(s_);
  PrintAt(2, 22, c_.ColorPrompt, c_.ColorBack, "Enter EXACT shotpoint location data.");
  PrintAt(4, 8, c_.ColorText, c_.ColorBack,
          "Use " + s_.text.ArrowLeft + " " + s_.text.ArrowRight +
              " arrows, Home or End keys to move the window from SP to SP.");
  PrintAt(25, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
}

void ExactData::DrawWindow() {
  const int s = spread_;
  const int group = Group(field_);
  std::string row7 = group == 0 ? "Geo Spacing     " : group == 2 ? "Geo Y-offset" : "Geo Elev    ";
  for (int g = first_; g <= last_; ++g) {
    if (group == 0) {
      if (g < last_) row7 += w_.GapText(g);
    } else {
      row7 += group == 2 ? own_.GeoYLocText(g, s) : own_.GeoElevText(g, s);
    }
  }
  DrawGeoWindow(d_, s, first_, last_, 7, row7);
}

// The current SP's geophone, its stretch of the ruler, its symbol and arrow.
void ExactData::DrawCurrent() {
  // This wipes the box as well as the old arrow, so DrawBox must follow each call. It also needs
  // the left_ that is set below.
  for (int row = 13; row <= 21; ++row) ClearLine(s_, row);
  const int g = w_.SpRefGeo(k_);
  const int column = Column(w_.SpRulerPos(k_));
  MarkRulerPosition(d_, first_, 7, g, column, c_.ColorText);
  PrintAt(12, column, c_.ColorPrompt, c_.ColorBack, sp_.SpSymbol(k_, spread_));
  PrintAt(13, column, c_.ColorPrompt, c_.ColorBack, s_.text.ArrowUp);
  // Centres the 31-column box on the arrow: column 40 gives 25, so the box spans 25 to 55. The
  // upper bound of 50 keeps the right border at column 80.
  left_ = std::clamp(column - 15, 1, 50);
}

void ExactData::DrawBox() {
  const std::string v(1, char(179));
  const std::string line = std::string(8, char(196));
  PrintAt(14, left_, c_.ColorText, c_.ColorBack,
          std::string(1, char(218)) + line + " SHOTPOINT " + sp_.SpSymbol(k_, spread_) + " " + line +
              std::string(1, char(191)));
  for (int f = kDistRow; f <= kLastRow; ++f) {
    const std::string label = f == kDistRow ? DistLabel(k_) : kFields[f - kDistRow].label;
    const std::string value = ShownText(f, k_);
    // Fills the 29 columns between the borders, so values end at left_ + 29, where EditField
    // aligns its entry too. The lower bound of 0 matters because a negative count would turn into
    // a huge string length.
    const int gap = std::max(0, 29 - static_cast<int>(label.size() + value.size()));
    PrintAt(f, left_, c_.ColorText, c_.ColorBack, v + label + std::string(gap, ' ') + value + v);
  }
  PrintAt(15, left_ + 6, c_.ColorPrompt, c_.ColorBack, w_.SpSide(k_));
  PrintAt(21, left_, c_.ColorText, c_.ColorBack,
          std::string(1, char(192)) + std::string(29, char(196)) + std::string(1, char(217)));
}

// The window moved by whole pages of 8 geophones until the current SP's
// reference geophone and ruler position are in it.
void ExactData::Place(int start) {
  if (start > 0) first_ = 1;
  // The last full window: 17 to 24 for 24 geophones, or from 1 when there are fewer than eight.
  if (start < 0) first_ = std::max(1, n_ - 7);
  const int pos = w_.SpRulerPos(k_), g = w_.SpRefGeo(k_);
  // Bounds the search, so that it ends even if no window holds both the geophone and the position.
  for (int guard = 0; guard < 16; ++guard) {
    last_ = std::min(first_ + 7, n_);
    // The ruler has 8 positions per geophone, and a window reaches halfway to the neighbouring
    // one. Windows 1-8 and 9-16 both take in position 68, so none falls between them; the outer
    // windows also cover the stretch beyond the spread's ends.
    const int low = first_ == 1 ? 1 : 8 * first_ - 4;
    const int high = last_ == n_ ? 8 * last_ + 7 : 8 * last_ + 4;
    if (g > last_ || pos > high) {
      first_ += 8;
      // The last page is pulled back to stay full: with 20 geophones the starts are 1, 9 and then
      // 13 instead of 17.
      if (first_ + 7 > n_) first_ = std::max(1, n_ - 7);
    } else if (g < first_ || pos < low) {
      first_ -= 8;
      if (first_ < 1) first_ = 1;
    } else {
      return;
    }
  }
  // The loop may have run out just after moving first_, which leaves last_ behind.
  last_ = std::min(first_ + 7, n_);
}

// Edits field_ of SP k_; false when the entry was refused.
bool ExactData::EditField(std::string& key) {
  const interactive::KeyTexts& keys = s_.keys;
  const int f = field_;
  const std::string label = f == kDistRow ? DistLabel(k_) : kFields[f - kDistRow].label;
  PrintAt(f, left_ + 1, c_.ColorPrompt, c_.ColorBack, label);
  if (!keepMessage_) {
    if (f == 19) {
      ClearLine(s_, 23);
      PrintAt(23, 3, c_.ColorHeading, c_.ColorBack,
              "Vertical time (ms) from shot to surface Geo. If not measured use default 0.0");
    } else if (f == 20) {
      PrintAt(23, 1, c_.ColorHeading, c_.ColorBack,
              " ZELx adds Fudge time (ms) to arrivals: corrects hole fatigue, TB errors, etc.  ");
    }
  }
  keepMessage_ = false;
  const int end = left_ + 29;
  PrintAt(f, left_ + 23, c_.ColorBack, c_.ColorBack, std::string(7, ' '));
  const std::string shown = ShownText(f, k_);
  int start = end - static_cast<int>(shown.size()) + 1;
  PrintAt(f, start, c_.ColorBarFore, c_.ColorBarBack, shown);
  interactive::LocateCursor(f, start);
  // Backspace edits the shown value; an unset distance has none to edit.
  const interactive::NumberEntry typedEntry = interactive::EnterNumber(
      s_, {.width = kEntryLength,
           .decimals = 1,
           .offered = shown == kUnset ? std::nullopt : std::optional<std::string>(shown),
           .ends = [&](const std::string& k) {
             return k == keys.KeyRight || k == keys.KeyLeft || k == keys.KeyHome || k == keys.KeyEnd ||
                    k == keys.KeyUp || k == keys.KeyDown || k == keys.KeyPgUp || k == keys.KeyPgDn ||
                    k == keys.KeyEnter || k == keys.KeyEsc;
           },
           .show = [&](const std::string& entry, interactive::EntryChange) {
             const int length = static_cast<int>(entry.size());
             if (start + length - 1 > end) start = end - length + 1;
             PrintAt(f, left_ + 23, c_.ColorBack, c_.ColorBack, std::string(7, ' '));
             PrintAt(f, start, c_.ColorPrompt, c_.ColorBack, entry);
           }});
  key = typedEntry.key;
  std::string entry = typedEntry.text;
  const bool typed = typedEntry.typed;
  if (!entry.empty() && entry.back() == '.') entry.pop_back();
  const bool given = typed && !entry.empty() && entry != "-";
  real value = Value(f, k_);
  if (given) value = interactive::ReadNumber(entry);
  if (f == kDistRow && value == kNoValue && !given) {
    DrawBox();
    return true;
  }
  const real low = f == kDistRow ? 0 : kFields[f - kDistRow].low;
  const real high = f == kDistRow ? DistLimit(d_, k_) : kFields[f - kDistRow].high;
  if (given && (value < low || value > high)) {
    interactive::ErrorSound(s_);
    ClearLine(s_, 23);
    const std::string message =
        f == kDistRow ? " Dist MUST be in the range 0 to" + interactive::SignedNumberText(high) +
                            ". Please try again. "
                      : kFields[f - kDistRow].message;
    PrintAt(23, kFields[f - kDistRow].messageColumn, kWhiteOnBlack, 0, message);
    keepMessage_ = true;
    return false;
  }
  Value(f, k_) = value;
  if (f != kDistRow) Text(f, k_) = StoredText(value);
  DrawBox();
  return true;
}

void ExactData::MoveKey(const std::string& key) {
  const interactive::KeyTexts& k = s_.keys;
  const int groupBefore = Group(field_);
  const int before = k_;
  int start = 0;
  if ((key == k.KeyDown || key == k.KeyEnter) && field_ < kLastRow) ++field_;
  if (key == k.KeyUp && field_ > kDistRow) --field_;
  if ((key == k.KeyRight || key == k.KeyPgDn) && k_ < count_) ++k_;
  if ((key == k.KeyLeft || key == k.KeyPgUp) && k_ > 1) --k_;
  if (key == k.KeyHome) k_ = 1, start = 1;
  if (key == k.KeyEnd) k_ = count_, start = -1;
  if (k_ != before || start != 0) {
    Place(start);
    DrawWindow();
    DrawCurrent();
    DrawBox();
  } else if (Group(field_) != groupBefore) {
    DrawWindow();
    DrawCurrent();
    DrawBox();
  }
}

bool ExactData::CheckAndFinish() {
  ClearLine(s_, 23);
  for (int k = 1; k <= count_; ++k) {
    if (w_.SpDist(k) != kNoValue) continue;
    interactive::WarningSound(s_);
    PrintAt(23, 12, kWhiteOnBlack, 0,
            " Sorry, but you can't Esc until you enter Dist at every SP. ");
    keepMessage_ = true;
    k_ = k;
    field_ = kDistRow;
    return false;
  }
  const int k = ComputeXLocs(d_);
  if (k != 0) {
    const std::string a = sp_.SpSymbol(k - 1, spread_), b = sp_.SpSymbol(k, spread_);
    interactive::WarningSound(s_);
    ClearLine(s_, 25);
    PrintAt(24, 10, kWhiteOnBlack, 0,
            " Dist of SP " + a + " and SP " + b + " are NOT consistent with SP positions. ");
    interactive::Pause(1);
    PrintAt(25, 16, c_.ColorPrompt, c_.ColorBarBack,
            "You MUST change the Dist of either SP " + a + " or SP " + b + ".");
    k_ = k;
    field_ = kDistRow;
    return false;
  }
  interactive::ClearScreen(s_);
  MarkEndShotpoints(d_);
  return true;
}

void ExactData::Run() {
  // Comes before the first drawing so that the box shows these elevations, which replace those
  // held until then.
  DefaultSpElevations(d_);
  DrawFixed();
  k_ = 1;
  field_ = kDistRow;
  Place(1);
  DrawWindow();
  DrawCurrent();
  DrawBox();
  for (;;) {
    if (!keepMessage_) {
      ClearLine(s_, 23);
      PrintAt(23, 7, c_.ColorHint, c_.ColorBack,
              "Use " + s_.text.ArrowDown + " " + s_.text.ArrowUp +
                  " arrows to move the cursor UP or DOWN to other SP parameters.");
    }
    std::string key;
    // After a refusal the same field is edited again, and the key that ended the entry is ignored.
    if (!EditField(key)) continue;
    PrintAt(field_, left_ + 1, c_.ColorText, c_.ColorBack,
            field_ == kDistRow ? DistLabel(k_) : kFields[field_ - kDistRow].label);
    if (key == s_.keys.KeyEsc) {
      const int before = k_;
      if (CheckAndFinish()) return;
      if (k_ != before) {
        // The check may have moved to an SP outside the window.
        Place(0);
        DrawWindow();
        DrawCurrent();
        DrawBox();
      } else {
        DrawWindow();
        DrawCurrent();
        DrawBox();
      }
      continue;
    }
    MoveKey(key);
  }
}

}  // namespace

real DistLimit(const InputData& d, int k) {
  const int n = d.spreads.NumGeos(d.SpreadIndex);
  const int g = d.work.SpRefGeo(k);
  const bool right = d.work.SpSide(k) == "RIGHT";
  // GeoSpacing(i) lies between geophones i and i + 1. An SP RIGHT of Geo 3 is therefore limited by
  // spacing 3, and one LEFT of it by spacing 2. LEFT of the first or RIGHT of the last geophone
  // there is no neighbour.
  const bool between = (g >= 2 && g <= n - 1) || (g == 1 && right) || (g == n && !right);
  if (!between) return kBeyondEnds;
  return d.work.GeoSpacing(right ? g : g - 1);
}

void DefaultSpElevations(InputData& d) {
  SpreadItems& sp = d.spreads;
  const int s = d.SpreadIndex, n = sp.NumGeos(s);
  for (int k = 1; k <= sp.NumSps(s); ++k) {
    const interactive::SpReference at{d.work.SpRefGeo(k), d.work.SpSide(k) == "RIGHT"};
    const real elevation = interactive::GroundElevationAtSp(n, at, [&](int g) { return sp.GeoElev(g, s); });
    sp.SpElev(k, s) = elevation;
    d.inputSpreads.SpElevText(k, s) = OneDecimalText(elevation);
  }
}

int ComputeXLocs(InputData& d) {
  SpreadItems& sp = d.spreads;
  const int s = d.SpreadIndex, n = sp.NumGeos(s);
  for (int g = 2; g <= n; ++g) sp.GeoXLoc(g, s) = sp.GeoXLoc(g - 1, s) + d.work.GeoSpacing(g - 1);
  for (int k = 1; k <= sp.NumSps(s); ++k) {
    const real at = sp.GeoXLoc(d.work.SpRefGeo(k), s);
    sp.SpXLoc(k, s) = d.work.SpSide(k) == "RIGHT" ? at + d.work.SpDist(k) : at - d.work.SpDist(k);
  }
  for (int k = 2; k <= sp.NumSps(s); ++k)
    if (sp.SpXLoc(k - 1, s) > sp.SpXLoc(k, s)) return k;
  return 0;
}

void MarkEndShotpoints(InputData& d) {
  SpreadItems& sp = d.spreads;
  const int s = d.SpreadIndex, n = sp.NumGeos(s), count = sp.NumSps(s);
  d.inputSpreads.LeftEndSp(s) = 0;
  d.inputSpreads.RightEndSp(s) = 0;
  auto x = [&](int k) { return sp.SpXLoc(k, s); };
  auto geo = [&](int g) { return sp.GeoXLoc(g, s); };
  bool leftOfNextToLast = false, rightOfSecond = false;
  for (int k = 1; k <= count; ++k) {
    leftOfNextToLast = leftOfNextToLast || x(k) < geo(n - 1);
    rightOfSecond = rightOfSecond || x(k) > geo(2);
  }
  if (leftOfNextToLast) {
    for (int k = 1; k <= count; ++k)
      if (x(k) <= geo(1)) d.inputSpreads.LeftEndSp(s) = static_cast<int16>(k);
    if (d.inputSpreads.LeftEndSp(s) == 0)
      for (int k = 1; k <= count; ++k)
        if (x(k) <= geo(2)) d.inputSpreads.LeftEndSp(s) = static_cast<int16>(k);
  }
  if (rightOfSecond) {
    for (int k = count; k >= 1; --k)
      if (x(k) >= geo(n)) d.inputSpreads.RightEndSp(s) = static_cast<int16>(k);
    if (d.inputSpreads.RightEndSp(s) == 0)
      for (int k = count; k >= 1; --k)
        if (x(k) >= geo(n - 1)) d.inputSpreads.RightEndSp(s) = static_cast<int16>(k);
  }
}

void EnterExactShotpointData(InputData& d) {
  ExactData screen(d);
  screen.Run();
}

}  // namespace zel::input
