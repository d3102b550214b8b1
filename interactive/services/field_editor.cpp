// The one-line field editor of paths, file names and titles.
#include "interactive/services/field_editor.h"

#include "interactive/services/screen_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

constexpr int kMaxWidth = 255;
// A scrolling field holds a path of this machine, up to its longest.
constexpr int kMaxScrolledWidth = 4096;
constexpr int kMaxPage = 3;
constexpr std::uint8_t kEnter = 13, kEsc = 27, kBackspace = 8;
// The keypad's characters with Num Lock on, by scan code from 47h (Home).
constexpr char kKeypad[] = "789-456+1230.";
constexpr std::uint8_t kFirstKeypadScan = 0x47, kLastKeypadScan = 0x53;
constexpr std::uint8_t kCtrlBreakScan = 0;

// The field being edited: positions 1..width, the cursor 1..width + 1.
struct Field {
  std::string text;  // width characters
  int width = 0;
  int cursor = 1;
  char pad = ' ';
  char& at(int position) { return text[position - 1]; }
  bool Blank(int position) { return at(position) == ' ' || at(position) == pad; }

  // Removes the character at `position`; the last position gets the pad.
  void DeleteAt(int position) {
    if (position > width) return;
    text.erase(position - 1, 1);
    text += pad;
  }
  // The last position that is neither blank nor pad, 0 when none.
  int LastFilled() {
    for (int p = width; p >= 1; --p)
      if (!Blank(p)) return p;
    return 0;
  }
};

// The columns of the field on the screen: `shown` of its positions from
// `first` on (all of them when the field is not scrolled).
struct Window {
  int shown = 0;
  int first = 1;
  bool scrolls = false;  // fewer columns shown than the field holds
  // Moves the window so the cursor stands in it; true when it moved. A
  // field shown whole never moves (its cursor may stand one past its end).
  bool Follow(const Field& f) {
    if (!scrolls) return false;
    const int before = first;
    if (f.cursor < first) first = f.cursor;
    if (f.cursor > first + shown - 1) first = f.cursor - shown + 1;
    return first != before;
  }
};

// Writes the field's shown positions in the field's attribute.
void Redraw(const Field& f, const Window& w, int page, int row, int column, int attribute) {
  std::string shown = f.text.substr(static_cast<std::size_t>(w.first - 1), static_cast<std::size_t>(w.shown));
  shown.resize(static_cast<std::size_t>(w.shown), f.pad);  // the column after a full field
  pc::Current().video.PutText(page, row, column, shown, static_cast<std::uint8_t>(attribute));
}

// Moves the hardware cursor to the field's position (past column 80 it goes
// on in the next row) with the shape of the current mode.
void PlaceCursor(const Field& f, const Window& w, int row, int column, std::uint16_t shape) {
  pc::CursorState& cursor = pc::Current().video.cursor;
  int c = column + f.cursor - w.first;
  cursor.row = row + (c - 1) / pc::kColumns;
  cursor.column = (c - 1) % pc::kColumns + 1;
  cursor.shape = shape;
  cursor.visible = true;  // a shape set through the BIOS shows the cursor
}

// Word right: past the characters to just after the next blank, or onto
// the first pad; never past the last position; nothing on a pad.
void CtrlRight(Field& f) {
  if (f.cursor > f.width || f.at(f.cursor) == f.pad) return;
  int p = f.cursor;
  while (p < f.width) {
    if (f.at(p) == ' ') {
      ++p;  // just after the first blank
      break;
    }
    if (f.at(p) == f.pad) break;
    ++p;
  }
  f.cursor = p > f.width ? f.width : p;
}

// Word left: to the start of the word before the cursor, onto a pad (two
// pads in a row: the later becomes a blank, the cursor stops after it), or
// to position 1.
void CtrlLeft(Field& f) {
  if (f.cursor <= 1) return;
  int p = f.cursor - 1;
  for (;;) {
    if (f.at(p) == f.pad) {
      if (p > 1 && f.at(p - 1) == f.pad) {
        f.at(p) = ' ';
        f.cursor = p + 1;
      } else {
        f.cursor = p;
      }
      return;
    }
    if (p == 1 || f.at(p - 1) == ' ') break;  // the start of the word
    --p;
  }
  f.cursor = p;
}


// Edits the field with one key; true when the key ends the edit.
struct Editing {
  Field& f;
  bool insert;
  bool anyExtendedKeyEnds, ctrlKeyEnds, controlCharsAsText;
  bool keepWhole = false;  // refuse a character that would push the last one out
  bool replaceOffered = false;  // the first character typed replaces the text
  bool changed = false;

  bool Extended(const pc::Key& key) {
    const int width = f.width;
    switch (key.scan) {
      case pc::scan::kHome:
        f.cursor = 1;
        return false;
      case pc::scan::kLeft:
        if (f.cursor > 1) --f.cursor;
        return false;
      case pc::scan::kRight:
        if (f.cursor < width) {
          ++f.cursor;
          if (f.at(f.cursor) == f.pad) {
            f.at(f.cursor) = ' ';
            changed = true;
          }
        } else {
          ErrorBeep();
        }
        return false;
      case pc::scan::kEnd:
        if (int last = f.LastFilled()) {
          f.cursor = last + 1;
          if (f.cursor <= width) {
            f.at(f.cursor) = ' ';
            changed = true;
          }
        }
        return false;
      case pc::scan::kCtrlRight:
        CtrlRight(f);
        return false;
      case pc::scan::kCtrlLeft: {
        std::string before = f.text;
        CtrlLeft(f);
        changed = f.text != before;
        return false;
      }
      case pc::scan::kCtrlEnd:
        for (int p = f.cursor; p <= width; ++p) f.at(p) = f.pad;
        changed = true;
        return false;
      default:
        return true;  // Up, Down, PgUp, PgDn, function and Alt keys end the edit
    }
  }

  bool Handle(pc::Key& key) {
    changed = false;
    // Keypad keys type their character only when it is the keypad's own
    // (Num Lock on, grey - and +); otherwise they are the cursor keys.
    if (key.scan >= kFirstKeypadScan && key.scan <= kLastKeypadScan &&
        key.ch != static_cast<std::uint8_t>(kKeypad[key.scan - kFirstKeypadScan]))
      key.ch = 0;
    if (key.scan == pc::scan::kCtrlLeft || key.scan == pc::scan::kCtrlRight ||
        key.scan == pc::scan::kCtrlEnd)
      key.ch = 0;
    if (key.shift & pc::kCtrlHeld) {
      if (ctrlKeyEnds) return true;
      if (key.scan == pc::scan::kC || key.scan == kCtrlBreakScan) {
        ErrorBeep();  // Ctrl-C and Ctrl-Break never stop an edit
        return false;
      }
    }
    if (key.ch == 0) {
      if (key.scan == pc::scan::kIns) {
        insert = !insert;
        return false;
      }
      if (key.scan == pc::scan::kDel) {
        if (f.cursor <= f.width) {
          f.DeleteAt(f.cursor);
          changed = true;
        }
        return false;
      }
      return anyExtendedKeyEnds ? true : Extended(key);
    }
    if (key.ch == kBackspace) {
      if (f.cursor > 1) {
        --f.cursor;
        f.DeleteAt(f.cursor);
        changed = true;
      }
      return false;
    }
    if (key.ch == kEnter || key.ch == kEsc) return true;
    if (key.ch < 32 && !controlCharsAsText) return false;
    if (replaceOffered) {
      f.text.assign(static_cast<std::size_t>(f.width), f.pad);
      f.cursor = 1;
      replaceOffered = false;
    }
    if (f.cursor > f.width || (keepWhole && insert && !f.Blank(f.width))) {
      ErrorBeep();
      return false;
    }
    if (insert) {
      f.text.insert(f.cursor - 1, 1, static_cast<char>(key.ch));
      f.text.pop_back();
    } else {
      f.at(f.cursor) = static_cast<char>(key.ch);
    }
    ++f.cursor;
    changed = true;
    return false;
  }
};

}  // namespace

FieldEdit FieldEditor(const FieldOptions& o) {
  FieldEdit edit;
  const int width = o.width;
  if (width <= 0 || width > (o.shown > 0 ? kMaxScrolledWidth : kMaxWidth)) {
    edit.cursor = kFieldBadWidth;
    return edit;
  }
  if (o.page < 0 || o.page > kMaxPage) {
    edit.cursor = kFieldBadPage;
    return edit;
  }
  if (static_cast<int>(o.initial.size()) > width) {
    edit.cursor = kFieldTextTooLong;
    return edit;
  }
  pc::Machine& pc = pc::Current();
  Field f;
  f.width = width;
  f.pad = o.pad;
  f.text = o.initial + std::string(width - o.initial.size(), f.pad);
  if (o.cursor == 0) {
    f.cursor = 1;
    for (int p = 1; p <= width; ++p)
      if (!f.Blank(p)) {
        f.cursor = p;
        break;
      }
  } else {
    f.cursor = o.cursor < 1 ? 1 : o.cursor > width + 1 ? width + 1 : o.cursor;
  }
  Editing editing{f, pc.LockOn(pc::lock::kInsert), o.anyExtendedKeyEnds, o.ctrlKeyEnds,
                  o.controlCharsAsText};
  Window window;
  window.shown = o.shown > 0 && o.shown < width ? o.shown : width;
  window.scrolls = editing.keepWhole = window.shown < width;
  window.Follow(f);
  pc::Key key;
  for (bool first = true;; first = false) {
    PlaceCursor(f, window, o.row, o.column,
                static_cast<std::uint16_t>(editing.insert ? o.insertCursor : o.overwriteCursor));
    key = pc.ReadKey();
    pc.video.cursor.shape = pc::kCursorOff;  // off while the key is handled
    editing.replaceOffered = first && o.replaceOnFirstKey;
    bool ends = editing.Handle(key);
    editing.replaceOffered = false;
    const bool scrolled = window.Follow(f);
    if (editing.changed || scrolled) Redraw(f, window, o.page, o.row, o.column, o.attribute);
    if (ends) break;
  }
  std::size_t end = f.text.find_last_not_of(std::string(" \0", 2) + f.pad);
  edit.text = end == std::string::npos ? std::string() : f.text.substr(0, end + 1);
  edit.cursor = f.cursor;
  edit.charCode = key.ch;
  edit.scanCode = key.scan;
  edit.shiftCode = key.shift;
  return edit;
}

std::string FieldWindow(const std::string& text, int shown) {
  std::string window = text.substr(0, static_cast<std::size_t>(shown));
  window.resize(static_cast<std::size_t>(shown), ' ');
  return window;
}

}  // namespace zel
