// The screen, keyboard and sound helpers of both interactive programs.
#include "interactive/helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "interactive/startup/tune.h"
#include "platform/machine.h"

namespace zel::interactive {

namespace {

constexpr int kPeepHertz = 900;
constexpr int kClockTickMs = 55;  // one tick of the PC clock, 1/18.2 s
constexpr int kChoiceWidth = 3;

}  // namespace

void PrintAt(int row, int column, int fore, int back, const std::string& text) {
  LocateCursor(row, column);
  WriteAtCursor(text, Attribute(fore, back));
}

void PrintOnBack(const ScreenItems& s, int row, int column, int fore, const std::string& text) {
  PrintAt(row, column, fore, s.ColorBack, text);
}

void ClearLine(const SharedItems& d, int row) {
  PrintAt(row, 1, d.screen.ColorBack, d.screen.ColorBack, std::string(kScreenColumns, ' '));
}

void ClearToEol(const SharedItems& d, int row, int column) {
  PrintAt(row, column, d.screen.ColorBack, d.screen.ColorBack,
          std::string(kScreenColumns - column, ' '));
}

void ClearScreen(const SharedItems& d) {
  ClearPageZero(Attribute(d.screen.ColorBack, d.screen.ColorBack));
}

void WaitKey(std::string& key) { key = ReadKeyText(); }

void Pause(double seconds) {
  pc::Current().SleepMs(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

void Peep(const SharedItems& d) {
  if (d.install.SoundMode == -1) return;
  pc::Current().PlayTone(kPeepHertz, kClockTickMs);
}

void ErrorSound(const SharedItems& d) {
  if (d.install.SoundMode == 1) {
    PlayTune(kErrorTune);
  } else if (d.install.SoundMode == 0) {
    Peep(d);
  }
}

void WarningSound(const SharedItems& d) {
  if (d.install.SoundMode == 1) {
    PlayTune(kWarningTune);
  } else if (d.install.SoundMode == 0) {
    Peep(d);
  }
}

void PlayTune(const std::string& text) {
  const Tune tune = ParseTune(text);
  std::vector<pc::Tone> tones;
  auto ms = [](double seconds) { return static_cast<int>(std::lround(seconds * 1000)); };
  for (const TuneNote& note : tune.notes) {
    if (note.soundSeconds > 0)
      tones.push_back({static_cast<int>(std::lround(note.hertz)), ms(note.soundSeconds)});
    if (note.silentSeconds > 0) tones.push_back({0, ms(note.silentSeconds)});
  }
  if (tune.background) {
    pc::Current().sound().PlayBackground(tones);
  } else {
    pc::Current().sound().Play(tones);
  }
}

bool IsExitKey(const KeyTexts& k, const std::string& key) {
  for (const std::string* exit :
       {&k.KeyEnter, &k.KeyEsc, &k.KeyUp, &k.KeyDown, &k.KeyRight, &k.KeyLeft, &k.KeyPgDn,
        &k.KeyPgUp, &k.KeyHome, &k.KeyEnd, &k.KeyHelp, &k.KeyIns, &k.KeyDel, &k.KeyCtrlIns})
    if (key == *exit) return true;
  return false;
}

namespace {

// Only a typed letter is upper-cased: the scan code of an extended key stays,
// so Ctrl-Left (scan code "s") never reads as Del ("S").
std::string UpperCased(std::string key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
  return key;
}

bool Printable(const std::string& key) {
  return key.size() == 1 && key[0] >= '!' && key[0] <= '~';
}

}  // namespace

void InputChoice(SharedItems& d, int row, int column, int mode, std::string& answer,
                 std::string& key) {
  InputChoiceEndingOn(d, row, column, mode, answer, key, IsExitKey);
}

void InputChoiceEndingOn(SharedItems& d, int row, int column, int mode, std::string& answer,
                         std::string& key, ChoiceEnds ends) {
  const ScreenItems& s = d.screen;
  const bool bare = key == "1";
  const int barAttribute = Attribute(s.ColorBarFore, s.ColorBarBack);
  const int typedAttribute = Attribute(s.ColorPrompt, s.ColorBack);
  auto draw = [&](const std::string& shown, int attribute) {
    LocateCursor(row, column);
    WriteAtCursor(bare ? shown : " " + shown + " ", attribute);
  };
  draw(answer, barAttribute);
  std::string typed;
  for (;;) {
    LocateCursor(row, column);
    const std::string k = UpperCased(ReadKeyText());
    if (ends(d.keys, k)) {
      if (bare) draw(answer, barAttribute);
      if (mode == 1 && answer != d.text.AnswerYes && answer != d.text.AnswerNo) {
        Peep(d);
        continue;
      }
      key = k;
      return;
    }
    if (!Printable(k)) {
      Peep(d);
      continue;
    }
    if (mode <= 2) {
      answer = k;
      draw(answer, typedAttribute);
      key = k;
      return;
    }
    if (typed.empty()) draw(std::string(kChoiceWidth, ' '), typedAttribute);
    typed += k;
    answer = typed;
    draw(answer, typedAttribute);
    if (static_cast<int>(typed.size()) >= kChoiceWidth) {
      key = k;
      return;
    }
  }
}

void EditNumber(SharedItems& d, int row, int right, int width, int decimals, real& value,
                std::string& text, std::string& key) {
  const ScreenItems& s = d.screen;
  const int typedAttribute = Attribute(s.ColorPrompt, s.ColorBack);
  PrintAt(row, right - width, s.ColorBack, s.ColorBack, std::string(width, ' '));
  if (text.empty()) text = NumberText(value);
  int start = std::max(1, right - static_cast<int>(text.size()));
  PrintAt(row, start, s.ColorBarFore, s.ColorBarBack, text);
  ShowCursor(s.LineCursorStart, s.LineCursorStop);
  auto show = [&](const std::string& shown) {
    LocateCursor(row, start);
    WriteAtCursor(width > 1 ? shown + " " : shown, typedAttribute);
  };
  const NumberEntry e = EnterNumber(
      d, {.width = width,
          .decimals = decimals,
          .decimalsLimit = DecimalsLimit::kPointFromEnd,
          .signs = width != 1 ? Signs::kFirstOnly : Signs::kNever,
          .offered = text,
          .ends = [&](const std::string& k) { return IsExitKey(d.keys, k); },
          .show = [&](const std::string& entry, EntryChange change) {
            if (change == EntryChange::kTyped) {
              // Blanks after the entry up to the field's end; a longer entry
              // grows to the left.
              const int gap = right - start - static_cast<int>(entry.size());
              if (gap < 0 && start > 1) --start;
              LocateCursor(row, start);
              WriteAtCursor(entry + std::string(std::max(gap, 0), ' '), typedAttribute);
            } else {
              show(entry);
            }
            LocateCursor(row, start + static_cast<int>(entry.size()));
          }});
  if (e.typed) text = e.text;
  if (text == "-") text = "0";
  value = ReadNumber(text);
  // The entry grew from the left of the field: blank it all before the
  // number is shown right-aligned, so no typed digit is left beside it.
  const int first = std::max(1, std::min(start, right - width));
  PrintAt(row, first, s.ColorBack, s.ColorBack, std::string(right - first, ' '));
  start = right - static_cast<int>(text.size());
  show(text);
  key = e.key;
}

}  // namespace zel::interactive
