// The per-geophone editors of the change menu: elevations and Y-offsets of
// single geophones, spacings of single gaps, edited in place under a
// window of at most 8 geophones (9 for the gaps).
#include <algorithm>
#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "input/geometry.h"
#include "input/input_helpers.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::PrintAt;

namespace {

// The most characters one entry may hold, sign and point included: "-1000.5" just fits.
constexpr int kEntryLength = 7;

struct EditorText {
  const char* valueLabel;
  const char* numberLabel;
  // Both bounds are themselves accepted. Zero has to lie within them, because an emptied field
  // stores 0 without a range test.
  real low, high;
  const char* message;
  int messageColumn;
};
constexpr EditorText kElevationText{
    "Elevation  ", "Geo Number    ", -1000, 15000,
    " Elevation MUST be in the range -1000 to 15000. Please try again. ", 8};
constexpr EditorText kYOffsetText{
    "Y-offset   ", "Geo Number    ", -1000, 1000,
    " Y-offset MUST be in the range -1,000 to 1,000. Please try again. ", 8};
constexpr EditorText kSpacingText{"Spacing     ", "Geo Number ", 0, 1000,
                                  " Spacing MUST be in the range 0 to 1000. Please try again. ",
                                  13};

// One editor: the items (geophones or gaps), the window and the cursor.
class GeoEditor {
 public:
  // The window is counted in geophones: nine carets enclose eight gaps, so both kinds show up to
  // eight values. A spread of n geophones has n - 1 gaps. The initializers use gaps_ and n_ for
  // width_ and items_, so those members must stay declared first.
  GeoEditor(InputData& d, GeoEditorKind kind)
      : d_(d), s_(d.shared), c_(d.shared.screen), kind_(kind),
        text_(kind == GeoEditorKind::Spacing    ? kSpacingText
              : kind == GeoEditorKind::YOffset ? kYOffsetText
                                               : kElevationText),
        n_(d.spreads.NumGeos(d.SpreadIndex)), gaps_(kind == GeoEditorKind::Spacing),
        width_(gaps_ ? 9 : 8), items_(gaps_ ? n_ - 1 : n_) {}
  void Run();

 private:
  real& Value(int i);
  std::string& Text(int i);
  void DrawFixed();
  void DrawWindow();
  void MarkCursor(int colour);
  int CentreColumn() const {
    return gaps_ ? 8 * (cursor_ - first_) + 18 : 8 * (cursor_ - first_ + 2) + 1;
  }
  // Gap g lies between geophones g and g + 1, so a window ending at geophone 9 ends with gap 8.
  int LastShownItem() const { return gaps_ ? last_ - 1 : last_; }
  void Home();
  void End();
  int PageRight();
  int PageLeft();
  void Move(const std::string& key);
  bool EditField(std::string& key);  // false: out of range, edit again

  InputData& d_;
  interactive::SharedItems& s_;
  const interactive::ScreenItems& c_;
  GeoEditorKind kind_;
  const EditorText& text_;
  int n_;
  bool gaps_;
  int width_;
  int items_;
  // first_ and last_ are geophone numbers even when gaps are edited; cursor_ is an item number, so
  // for gaps it stops at n_ - 1.
  int first_ = 1, last_ = 1, cursor_ = 1;
  // The way Enter moves; it turns round at either end of the items.
  bool rightward_ = true;
};

// Gives a reference that EditField writes through. The kinds tested here and in Text must agree,
// or a number and its displayed text would come from different items.
real& GeoEditor::Value(int i) {
  const int s = d_.SpreadIndex;
  if (kind_ == GeoEditorKind::Spacing) return d_.work.GeoSpacing(i);
  if (kind_ == GeoEditorKind::YOffset) return d_.spreads.GeoYLoc(i, s);
  return d_.spreads.GeoElev(i, s);
}

std::string& GeoEditor::Text(int i) {
  const int s = d_.SpreadIndex;
  if (kind_ == GeoEditorKind::Spacing) return d_.work.GapText(i);
  if (kind_ == GeoEditorKind::YOffset) return d_.inputSpreads.GeoYLocText(i, s);
  return d_.inputSpreads.GeoElevText(i, s);
}

void GeoEditor::DrawFixed() {
  interactive::ClearScreen(s_);
  PrintAt(2, d_.TitleColumn, c_.ColorHeading, c_.ColorBack, d_.problem.Title);
  PrintAt(4, 37, c_.ColorHeading, c_.ColorBack,
          "Spread " + d_.spreads.SpreadSymbol(d_.SpreadIndex));
  PrintAt(6, 4, c_.ColorText, c_.ColorBack,
          "Use " + s_.text.ArrowLeft + " " + s_.text.ArrowRight +
              " arrows, PgUp, PgDn, Home, or End keys to select value to change.");
  PrintAt(8, 4, c_.ColorPrompt, c_.ColorBack,
          "Type in new number (to nearest tenth), then select next value to change.");
  PrintAt(21, 11, c_.ColorHint, c_.ColorBack,
          "Use the backspace key (" + std::string(1, char(17)) + std::string(2, char(196)) +
              ") to erase digits from right to left.");
  PrintAt(23, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
}

void GeoEditor::DrawWindow() {
  std::string values = text_.valueLabel, numbers = text_.numberLabel;
  std::string carets(gaps_ ? 5 : 8, ' ');
  for (int g = first_; g <= last_; ++g) {
    numbers += d_.labels.GeoColumnLabel(g);
    carets += "-------^";
    // A gap's value is added only when its right-hand geophone is also in the window.
    if (!gaps_ || g < last_) values += Text(g);
  }
  if (!gaps_ || last_ == n_) carets += "-------";
  // A clamped window can be shorter than the one before it, so the old rows are wiped first.
  for (int row : {13, 15, 17}) ClearLine(s_, row);
  PrintAt(13, 1, c_.ColorText, c_.ColorBack, values);
  PrintAt(15, 1, c_.ColorText, c_.ColorBack, numbers);
  PrintAt(17, 1, c_.ColorText, c_.ColorBack, carets);
}

// The cursor geophone's caret and number (for a gap: both geophones and
// the stretch between their carets).
void GeoEditor::MarkCursor(int colour) {
  if (gaps_) {
    // The columns must match the caret row of DrawWindow: 5 blanks and 7 dashes put the first
    // caret in column 13, and the next is 8 further on. For geophones 8 blanks lead, which gives
    // 16.
    const int caret = 8 * (cursor_ - first_) + 13;
    PrintAt(17, caret, colour, c_.ColorBack, "^-------^");
    PrintAt(15, caret - 1, colour, c_.ColorBack, s_.GeoNumberText(cursor_));
    PrintAt(15, caret + 7, colour, c_.ColorBack, s_.GeoNumberText(cursor_ + 1));
  } else {
    const int caret = 8 * (cursor_ - first_) + 16;
    PrintAt(17, caret, colour, c_.ColorBack, "^");
    PrintAt(15, caret - 1, colour, c_.ColorBack, s_.GeoNumberText(cursor_));
  }
}

void GeoEditor::Home() {
  first_ = 1;
  last_ = std::min(width_, n_);
  cursor_ = 1;
  rightward_ = true;
}

void GeoEditor::End() {
  last_ = n_;
  first_ = std::max(1, n_ - 7);
  cursor_ = items_;
  rightward_ = false;
}

// One page right; gives the overflow of the clamping.
int GeoEditor::PageRight() {
  int overflow = 0;
  first_ += 8;
  last_ = first_ + width_ - 1;
  // The geophone window clamps when it reaches geophone n, the gaps' window
  // when it passes it.
  if (gaps_ ? last_ > n_ : last_ >= n_) {
    overflow = gaps_ ? std::max(0, first_ + 7 - n_) : last_ - n_;
    last_ = n_;
    first_ = std::max(1, n_ - 7);
  }
  // PgDn gets here before moving the cursor and only while geophones remain to the right, so Enter
  // then runs rightward. The arrow keys restore their own direction after the call.
  rightward_ = cursor_ != items_;
  return overflow;
}

// The mirror of PageRight: from first geophone 5 the window would start at -3, so it is set to 1
// with an overflow of 4, and PgUp moves the cursor back 4 items.
int GeoEditor::PageLeft() {
  int overflow = 0;
  first_ -= 8;
  last_ = first_ + width_ - 1;
  if (first_ < (gaps_ ? 1 : 2)) {
    overflow = 1 - first_;
    first_ = 1;
    last_ = std::min(width_, n_);
  }
  rightward_ = cursor_ == 1;
  return overflow;
}

void GeoEditor::Move(const std::string& key) {
  const interactive::KeyTexts& k = s_.keys;
  std::string move = key;
  if (move == k.KeyEnter) move = rightward_ ? k.KeyRight : k.KeyLeft;
  if (move == k.KeyRight) {
    if (cursor_ < items_) ++cursor_;
    if (cursor_ == items_) rightward_ = false;
    if (cursor_ > LastShownItem()) {
      const bool keep = rightward_;
      PageRight();
      rightward_ = keep;
    }
  } else if (move == k.KeyLeft) {
    if (cursor_ > 1) --cursor_;
    if (cursor_ == 1) rightward_ = true;
    if (cursor_ < first_) {
      const bool keep = rightward_;
      PageLeft();
      rightward_ = keep;
    }
  } else if (move == k.KeyHome) {
    Home();
  } else if (move == k.KeyEnd) {
    End();
  } else if (move == k.KeyPgDn) {
    if (last_ == n_) {
      End();
    } else {
      const int overflow = PageRight();
      cursor_ = std::min(items_, cursor_ + 8 - overflow);
    }
  } else if (move == k.KeyPgUp) {
    if (first_ == 1) {
      Home();
    } else {
      const int overflow = PageLeft();
      cursor_ = std::max(1, cursor_ - (8 - overflow));
    }
  }
}

// The cursor's value edited in place; key is the key that ended it.
bool GeoEditor::EditField(std::string& key) {
  const interactive::KeyTexts& k = s_.keys;
  const int centre = CentreColumn();
  const std::string shown = BareText(Value(cursor_));
  const int start = std::max(1, centre - static_cast<int>(std::floor(shown.size() / 2.0 + 1.5)));
  PrintAt(13, start, c_.ColorBarFore, c_.ColorBarBack, " " + shown + " ");
  interactive::LocateCursor(13, start + 1);
  const interactive::NumberEntry e = interactive::EnterNumber(
      s_, {.width = kEntryLength,
           .decimals = 1,
           .offered = shown,
           .ends = [&](const std::string& key_) {
             return key_ == k.KeyRight || key_ == k.KeyLeft || key_ == k.KeyHome || key_ == k.KeyEnd ||
                    key_ == k.KeyPgUp || key_ == k.KeyPgDn || key_ == k.KeyEnter || key_ == k.KeyEsc;
           },
           .show = [&](const std::string& entry, interactive::EntryChange change) {
             // Blanks after the entry: two after Backspace, the shown value's
             // width after the first character typed.
             std::size_t clear = 0;
             if (change == interactive::EntryChange::kBackspace) clear = 2;
             else if (entry.size() == 1) clear = shown.size() + 1;
             PrintAt(13, start + 1, c_.ColorPrompt, c_.ColorBack, entry + std::string(clear, ' '));
             interactive::LocateCursor(13, start + 1 + static_cast<int>(entry.size()));
           }});
  key = e.key;
  const std::string& entry = e.text;
  const bool typed = e.typed;
  if (!typed) return true;
  const real value = interactive::ReadNumber(entry);
  if (!entry.empty() && (value < text_.low || value > text_.high)) {
    interactive::ErrorSound(s_);
    ClearLine(s_, 23);
    PrintAt(23, text_.messageColumn, kWhiteOnBlack, 0, text_.message);
    DrawWindow();
    MarkCursor(c_.ColorPrompt);
    return false;
  }
  Value(cursor_) = entry.empty() ? 0 : value;
  Text(cursor_) = CellText(Value(cursor_));
  return true;
}

void GeoEditor::Run() {
  DrawFixed();
  Home();
  // No geophones, or a single one when gaps are edited, leaves nothing for the cursor to stand on.
  if (items_ < 1) return;
  DrawWindow();
  for (;;) {
    MarkCursor(c_.ColorPrompt);
    std::string key;
    // A refused entry also discards the key that ended it, so Esc does not leave with a bad value.
    // Going round before row 23 is cleared keeps the message in view.
    if (!EditField(key)) continue;
    ClearLine(s_, 23);
    PrintAt(23, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
    if (key == s_.keys.KeyEsc) return;
    Move(key);
    // Redrawing also removes the highlight and the bar from the item just left.
    DrawWindow();
  }
}

}  // namespace

// Edits go straight into d as each field is left, by Esc too, so there is no way to cancel.
// Changing a spacing does not recompute any X-Loc here.
void EditGeophoneValues(InputData& d, GeoEditorKind kind) {
  GeoEditor editor(d, kind);
  editor.Run();
}

}  // namespace zel::input
