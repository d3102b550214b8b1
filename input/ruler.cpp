// The shotpoint placement ruler. Ruler position 8g is geophone g; the seven
// positions between two geophones split their gap; positions 1-7 lie left
// of geophone 1 and 8n + 1 .. 8n + 7 right of geophone n.
#include "input/ruler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interactive/helpers.h"
#include "interactive/screen_io.h"
#include "input/input_helpers.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::PrintAt;

namespace {


// Ruler entries in the order made; each carries its SP's own data.
class Ruler {
 public:
  // Binds to the spread selected now and reads its geophone count once, so neither may change
  // while the object is in use.
  explicit Ruler(InputData& d)
      : d_(d), s_(d.shared), c_(d.shared.screen), w_(d.work), sp_(d.spreads),
        spread_(d.SpreadIndex), n_(d.spreads.NumGeos(d.SpreadIndex)) {}
  void PlaceImported();
  bool AskForMore();
  void RunScreen();
  void Number();
  void TakeAsPlaced();

 private:
  void AddEntry(const std::string& sym, bool right, int pos, int geo, real xloc, real dist,
                int decimals, const Table<real, kGeoLimit>& times);
  void RemoveEntry(int e);
  void DrawFixed();
  void DrawWindow();
  void DrawCursor();
  // With geophone 9 leading, position 72 gives 72 - 65 + 10 = 17, the column of that geophone's
  // caret.
  int Column(int q) const { return RulerColumn(q, first_); }
  // The input:: qualifier is needed because this member hides the free function of the same name.
  int CaretColumn(int g) const { return input::CaretColumn(g, first_); }
  // Rederives geophone and side from p_; the single-step moves call it before testing whether the
  // window must page.
  void Follow() {
    geo_ = ReferenceGeophone(p_, n_);
    right_ = RightSide(p_, n_);
  }
  int PageRight(int geoBefore);
  int PageLeft(int geoBefore);
  void Home();
  void End();
  void Symbol(const std::string& key);
  void Delete();

  InputData& d_;
  interactive::SharedItems& s_;
  const interactive::ScreenItems& c_;
  SpreadWork& w_;
  SpreadItems& sp_;
  int spread_, n_;
  // Entries 1 to entries_ of the work tables are in use; imported and typed SPs share them.
  int entries_ = 0;
  // p_ runs from 1 to 8n + 7, geo_ is its reference geophone, and first_ to last_ is the window of
  // at most eight geophones.
  int p_ = 1, geo_ = 1, first_ = 1, last_ = 1;
  // right_ is the side of geo_ on which the cursor lies; rightward_ is the direction Enter moves
  // in.
  bool right_ = false, rightward_ = true;
  // alreadyUsed_ is set after a duplicate symbol and makes RunScreen refuse Esc until another key
  // is pressed.
  bool alreadyUsed_ = false, limitReached_ = false;
  int shownGeo_ = 0;  // geophone whose number and caret are marked
};

// Does not check the limit, so callers must leave room. The data is copied into the entry, which
// lets Number overwrite the spread's own tables later without losing any of it.
void Ruler::AddEntry(const std::string& sym, bool right, int pos, int geo, real xloc, real dist,
                     int decimals, const Table<real, kGeoLimit>& times) {
  const int e = ++entries_;
  w_.RulerSym(e) = sym;
  w_.RulerSide(e) = right ? "RIGHT" : "LEFT";
  w_.RulerPos(e) = static_cast<int16>(pos);
  w_.RulerGeo(e) = static_cast<int16>(geo);
  w_.EntryXLoc(e) = xloc;
  w_.EntryDist(e) = dist;
  w_.EntryDecimals(e) = static_cast<int16>(decimals);
  for (int g = 1; g <= kGeoLimit; ++g) w_.EntryTimes(g, e) = times(g);
}

// The entry goes with all its data; the later ones move up one place.
void Ruler::RemoveEntry(int e) {
  // Going upwards, each place is overwritten only after it has been copied. The order made is
  // kept, which Number relies on for equal positions.
  for (int i = e; i < entries_; ++i) {
    w_.RulerSym(i) = w_.RulerSym(i + 1);
    w_.RulerSide(i) = w_.RulerSide(i + 1);
    w_.RulerPos(i) = w_.RulerPos(i + 1);
    w_.RulerGeo(i) = w_.RulerGeo(i + 1);
    w_.EntryXLoc(i) = w_.EntryXLoc(i + 1);
    w_.EntryDist(i) = w_.EntryDist(i + 1);
    w_.EntryDecimals(i) = w_.EntryDecimals(i + 1);
    for (int g = 1; g <= kGeoLimit; ++g) w_.EntryTimes(g, i) = w_.EntryTimes(g, i + 1);
  }
  w_.RulerSym(entries_) = " ";
  --entries_;
}

void Ruler::PlaceImported() {
  const int s = spread_;
  // X-Locs are running sums from geophone 1, needed before any SP can be compared: 0 with spacings
  // 10 and 10 gives 0, 10, 20.
  for (int g = 2; g <= n_; ++g) sp_.GeoXLoc(g, s) = sp_.GeoXLoc(g - 1, s) + w_.GeoSpacing(g - 1);
  // The full length is laid out at once because symbols are then written by index.
  w_.SpRuler = std::string(kRulerLength, ' ');
  for (int k = 1; k <= sp_.NumSps(s); ++k) {
    const real x = sp_.SpXLoc(k, s);
    // Becomes the first geophone at or beyond the SP, and stays 0 when the SP lies right of them
    // all.
    int m = 0;
    for (int g = 1; g <= n_ && m == 0; ++g)
      if (sp_.GeoXLoc(g, s) >= x) m = g;
    int pos = 0, geo = 0;
    bool right = false;
    if (m == 0) {
      // Within a gap or beyond an end, the SP's number k picks the position, not its distance, so
      // SPs sharing a stretch do not collide. With 24 geophones, SP 2 beyond the end gets 194.
      pos = 8 * n_ + k, geo = n_, right = true;
    } else if (m == 1) {
      pos = x == sp_.GeoXLoc(1, s) ? 8 : k, geo = 1, right = false;
    } else if (x == sp_.GeoXLoc(m - 1, s)) {
      pos = 8 * (m - 1), geo = m - 1, right = true;
    } else if (x == sp_.GeoXLoc(m, s)) {
      pos = 8 * m, geo = m, right = true;
    } else {
      // The split at 4 agrees with ReferenceGeophone. For m = 4, SP 2 gets position 26, right of
      // geophone 3, and SP 6 gets position 30, left of geophone 4.
      pos = 8 * (m - 1) + k;
      geo = k <= 4 ? m - 1 : m;
      right = k <= 4;
    }
    // The distance carries no sign; the side tells its direction.
    const real dist = std::fabs(x - sp_.GeoXLoc(geo, s));
    Table<real, kGeoLimit> times;
    for (int g = 1; g <= kGeoLimit; ++g) times(g) = sp_.ArrivalTime(g, k, s);
    AddEntry(sp_.SpSymbol(k, s), right, pos, geo, x, dist, w_.PikTimeDecimals(k), times);
    // Positions count from 1 and the string from 0. Two SPs at the same geophone share one mark,
    // the later one's, but both keep their entries.
    w_.SpRuler[pos - 1] = sp_.SpSymbol(k, s)[0];
    // The results are stored here too, because Number does not run when the user adds no more SPs.
    w_.SpRefGeo(k) = static_cast<int16>(geo);
    w_.SpSide(k) = right ? "RIGHT" : "LEFT";
    w_.SpRulerPos(k) = static_cast<int16>(pos);
    w_.SpDist(k) = dist;
  }
}

bool Ruler::AskForMore() {
  if (sp_.NumSps(spread_) >= kSpLimit) return false;
  interactive::ClearScreen(s_);
  PrintAt(12, 5, c_.ColorPrompt, c_.ColorBack,
          "Do you want to enter additional SP's & arrival times manually? (Y/N):");
  std::string answer = "N", key;
  input::InputChoice(s_, 12, 74, 1, answer, key);
  return answer == "Y";
}

void Ruler::DrawFixed() {
  interactive::ClearScreen(s_);
  PrintAt(2, 14, c_.ColorHeading, c_.ColorBack,
          "Put SHOTPOINTS where they belong in the spread below.");
  PrintAt(3, 14, c_.ColorHeading, c_.ColorBack,
          "Enter RELATIVE positions now;  EXACT locations later.");
  PrintAt(6, 4, c_.ColorText, c_.ColorBack,
          "Use " + s_.text.ArrowLeft + " " + s_.text.ArrowRight +
              " arrows, PgUp, PgDn, Home or End keys to put cursor on SP location.");
  PrintAt(8, 5, c_.ColorHint, c_.ColorBack,
          "Type SP symbol (any keyboard character); move the cursor to the next SP.");
  PrintAt(23, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
}

// Redraws the rows from 11 to 16 that depend on the window and leaves the fixed texts alone. Since
// nothing is marked afterwards, shownGeo_ goes back to 0 and DrawCursor has nothing to restore.
void Ruler::DrawWindow() {
  std::string gaps = "Geo Spacing     ";
  for (int g = first_; g < last_; ++g) gaps += w_.GapText(g);
  DrawGeoWindow(d_, spread_, first_, last_, 11, gaps);
  shownGeo_ = 0;
}

void Ruler::DrawCursor() {
  if (shownGeo_ != 0 && shownGeo_ >= first_ && shownGeo_ <= last_) {
    const int old = CaretColumn(shownGeo_);
    PrintAt(13, old - 1, c_.ColorText, c_.ColorBack, s_.GeoNumberText(shownGeo_));
    PrintAt(15, old - 7, c_.ColorText, c_.ColorBack, "-------^-------");
  }
  const int cursor = Column(p_);
  MarkRulerPosition(d_, first_, 11, geo_, cursor, c_.ColorPrompt);
  shownGeo_ = geo_;
  interactive::LocateCursor(16, cursor);
  interactive::ShowCursor(c_.BlockCursorStart, c_.BlockCursorStop);
}

// Returns how many geophones the window was pushed back at the end. With 20 geophones, 9-16 would
// become 17-24; it is set to 13-20 and 4 is returned, so the real shift is 8 - 4.
int Ruler::PageRight(int geoBefore) {
  int overflow = 0;
  first_ += 8;
  last_ = first_ + 7;
  if (last_ > n_) {
    overflow = last_ - n_;
    last_ = n_;
    first_ = std::max(1, n_ - 7);
  }
  // Enter keeps going right unless the cursor's geophone was already the last.
  rightward_ = geoBefore != n_;
  return overflow;
}

// The mirror of PageRight: a window 5-12 would become -3 to 4, is set to 1-8, and 4 is returned.
int Ruler::PageLeft(int geoBefore) {
  int overflow = 0;
  first_ -= 8;
  last_ = first_ + 7;
  if (first_ < 1) {
    overflow = 1 - first_;
    first_ = 1;
    last_ = std::min(8, n_);
  }
  rightward_ = geoBefore == 1;
  return overflow;
}

// Like End, changes only the state; RunScreen redraws if the window moved. Enter is turned to lead
// back into the spread.
void Ruler::Home() {
  first_ = 1;
  last_ = std::min(8, n_);
  p_ = 1, geo_ = 1, right_ = false, rightward_ = true;
}

void Ruler::End() {
  first_ = std::max(1, n_ - 7);
  last_ = n_;
  p_ = 8 * n_ + 7, geo_ = n_, right_ = true, rightward_ = false;
}

void Ruler::Delete() {
  alreadyUsed_ = limitReached_ = false;
  const char under = w_.SpRuler[p_ - 1];
  if (under == ' ') return;
  w_.SpRuler[p_ - 1] = ' ';
  for (int e = 1; e <= entries_; ++e)
    if (w_.RulerSym(e) == std::string(1, under)) {
      // The search stops after the first match, as RemoveEntry has moved the later entries and
      // lowered the count.
      RemoveEntry(e);
      break;
    }
  // Needed here because RunScreen redraws only when the window has moved.
  DrawWindow();
}

void Ruler::Symbol(const std::string& key) {
  ClearLine(s_, 21);
  PrintAt(21, 13, c_.ColorHint, c_.ColorBack,
          "Use the Del key to DELETE a shotpoint under the cursor.");
  PrintAt(23, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
  if (key.size() != 1 || key[0] < '!' || key[0] > '~') return;
  const char under = w_.SpRuler[p_ - 1];
  if (under == key[0]) return;
  if (under != ' ') {
    interactive::ErrorSound(s_);
    ClearLine(s_, 21);
    PrintAt(21, 3, kWhiteOnBlack, 0,
            " You MUST delete SP " + std::string(1, under) +
                " before you enter a different symbol at this location. ");
    return;
  }
  for (int e = 1; e <= entries_; ++e)
    if (w_.RulerSym(e) == key) {
      interactive::WarningSound(s_);
      ClearLine(s_, 21);
      PrintAt(21, 3, kWhiteOnBlack, 0,
              " Sorry, but you've already used this symbol. Please enter a different one. ");
      alreadyUsed_ = true;
      return;
    }
  if (entries_ >= kSpLimit) {
    ClearLine(s_, 21);
    ClearLine(s_, 23);
    interactive::WarningSound(s_);
    PrintAt(21, 10, kWhiteOnBlack, 0,
            " Sorry, but you've already entered 7 shotpoints (the limit). ");
    PrintAt(23, 4, c_.ColorText, c_.ColorBack,
            "(You may delete a shotpoint entered earlier, then enter another one now.)");
    interactive::WarningSound(s_);
    limitReached_ = true;
    return;
  }
  w_.SpRuler[p_ - 1] = key[0];
  Table<real, kGeoLimit> none;
  AddEntry(key, right_, p_, geo_, 0, kNoValue, 0, none);
  DrawWindow();
  PrintAt(16, Column(p_), c_.ColorPrompt, c_.ColorBack, key);
}

void Ruler::RunScreen() {
  const interactive::KeyTexts& k = s_.keys;
  d_.inputSpreads.ManualEntry(spread_) = 1;
  alreadyUsed_ = limitReached_ = false;
  DrawFixed();
  Home();
  DrawWindow();
  for (;;) {
    DrawCursor();
    std::string key;
    interactive::WaitKey(key);
    // Only a typed letter is upper-cased: an extended key keeps its scan code.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
    if (alreadyUsed_) {
      if (key == k.KeyEsc) {
        interactive::ErrorSound(s_);
        continue;
      }
      alreadyUsed_ = false;
    }
    const int firstBefore = first_;
    std::string move = key;
    if (move == k.KeyEnter) move = rightward_ ? k.KeyRight : k.KeyLeft;
    if (move == k.KeyRight) {
      if (p_ < 8 * n_ + 7) {
        ++p_;
        rightward_ = true;
        Follow();
        if (geo_ > last_) PageRight(geo_);
      }
    } else if (move == k.KeyLeft) {
      if (p_ > 1) {
        --p_;
        rightward_ = false;
        Follow();
        if (geo_ < first_) PageLeft(geo_);
      }
    } else if (key == k.KeyHome) {
      Home();
    } else if (key == k.KeyEnd) {
      End();
    } else if (key == k.KeyPgDn) {
      if (last_ == n_) {
        End();
      } else {
        const int steps = 8 - PageRight(geo_);
        geo_ = std::min(n_, geo_ + steps);
        p_ = std::min(8 * n_ + 7, p_ + 8 * steps);
        if (geo_ == n_ && p_ >= 8 * n_) right_ = true;
      }
    } else if (key == k.KeyPgUp) {
      if (first_ == 1) {
        Home();
      } else {
        const int steps = 8 - PageLeft(geo_);
        geo_ = std::max(1, geo_ - steps);
        p_ = std::max(1, p_ - 8 * steps);
        if (geo_ == 1 && p_ <= 8) right_ = false;
      }
    } else if (key == k.KeyDel) {
      Delete();
    } else if (key == k.KeyEsc) {
      interactive::ShowCursor(c_.LineCursorStart, c_.LineCursorStop);
      if (entries_ > 0) {
        sp_.NumSps(spread_) = static_cast<int16>(entries_);
        Number();
        return;
      }
      ClearLine(s_, 21);
      interactive::ErrorSound(s_);
      PrintAt(21, 15, kWhiteOnBlack, 0, " Sorry, but you MUST enter at least one shotpoint! ");
    } else {
      Symbol(key);
    }
    if (first_ != firstBefore) DrawWindow();
  }
}

// The entries in increasing order of ruler position (of equal positions
// the earlier entry first) become SPs 1, 2, ...
void Ruler::Number() {
  const int s = spread_;
  std::vector<int> order;
  for (int e = 1; e <= entries_; ++e) order.push_back(e);
  // Entry numbers are sorted, not the entries. Positions 40, 12, 40 give the order 2, 1, 3.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return w_.RulerPos(a) < w_.RulerPos(b); });
  // Runs over all SP places, so those after the last SP are cleared of earlier data. For them e is
  // 0 and is never used as an index.
  for (int k = 1; k <= kSpLimit; ++k) {
    const bool used = k <= entries_;
    const int e = used ? order[k - 1] : 0;
    sp_.SpSymbol(k, s) = used ? w_.RulerSym(e) : " ";
    w_.SpSide(k) = used ? w_.RulerSide(e) : "";
    w_.SpRulerPos(k) = used ? w_.RulerPos(e) : 0;
    w_.SpRefGeo(k) = used ? w_.RulerGeo(e) : 0;
    w_.SpDist(k) = used ? w_.EntryDist(e) : kNoValue;
    sp_.SpXLoc(k, s) = used ? w_.EntryXLoc(e) : 0;
    sp_.TimeDecimals(k, s) = used ? w_.EntryDecimals(e) : 0;
    for (int g = 1; g <= kGeoLimit; ++g)
      sp_.ArrivalTime(g, k, s) = used && g <= n_ ? w_.EntryTimes(g, e) : 0;
  }
}

}  // namespace

void MarkRulerPosition(InputData& d, int first, int top, int g, int column, int leftFore) {
  const interactive::ScreenItems& c = d.shared.screen;
  const int caret = CaretColumn(g, first);
  PrintAt(top + 2, caret - 1, c.ColorPrompt, c.ColorBack, d.shared.GeoNumberText(g));
  PrintAt(top + 4, caret - 7, c.ColorText, c.ColorBack, "-------^-------");
  const int k = column - caret;
  if (k > 0) {
    PrintAt(top + 4, caret, c.ColorPrompt, c.ColorBack, d.labels.RulerCaretDashes(k));
  } else if (k < 0) {
    PrintAt(top + 4, column, leftFore, c.ColorBack, d.labels.RulerDashesCaret(-k));
  } else {
    PrintAt(top + 4, caret, c.ColorPrompt, c.ColorBack, "^");
  }
}

void DrawGeoWindow(InputData& d, int spread, int first, int last, int top, const std::string& topLine) {
  const interactive::ScreenItems& c = d.shared.screen;
  std::string numbers = "Geo Number     ", carets;
  for (int g = first; g <= last; ++g) {
    numbers += d.labels.GeoColumnLabel(g);
    carets += "-------^";
  }
  carets += "-------";
  for (int row : {top, top + 2, top + 4, top + 5}) ClearLine(d.shared, row);
  PrintAt(top, 1, c.ColorText, c.ColorBack, topLine);
  PrintAt(top + 2, 1, c.ColorText, c.ColorBack, numbers);
  PrintAt(top + 4, 1, c.ColorHeading, c.ColorBack, "Spread " + d.spreads.SpreadSymbol(spread) + " ");
  PrintAt(top + 4, kRulerColumn, c.ColorText, c.ColorBack, carets);
  const int from = 8 * first - 7, to = 8 * last + 7;
  PrintAt(top + 5, kRulerColumn, c.ColorHint, c.ColorBack, d.work.SpRuler.substr(from - 1, to - from + 1));
}

// The four positions after a caret belong to it and the next three to the following geophone: 12
// gives 1, 13 gives 2. Clamping gives the stretches outside the spread to geophones 1 and n, and
// needs n of at least 1.
int ReferenceGeophone(int p, int n) { return std::clamp((p + 3) / 8, 1, n); }

bool RightSide(int p, int n) {
  const int g = ReferenceGeophone(p, n);
  // A position on a caret counts as left, except on the last geophone: with 24 geophones, 184 is
  // left and 192 is right.
  return p > 8 * g || (g == n && p == 8 * n);
}

void PlaceShotpoints(InputData& d) {
  Ruler ruler(d);
  if (d.spreads.NumSps(d.SpreadIndex) >= 1) {
    ruler.PlaceImported();
    // A no leaves the imported SPs in their own order. Otherwise they remain as entries, and
    // RunScreen renumbers them together with the typed ones.
    if (!ruler.AskForMore()) return;
  }
  ruler.RunScreen();
}

}  // namespace zel::input
