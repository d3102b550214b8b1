// Reading the tune notation into notes with pitch and length.
#include "interactive/startup/tune.h"

#include <cctype>
#include <cmath>

namespace zel::interactive {

double NoteHertz(int noteNumber) {
  if (noteNumber < 1 || noteNumber > 84) return 0;
  const int octave = (noteNumber - 1) / 12;
  const int semitone = (noteNumber - 1) % 12;  // 0 = C, 9 = A
  // A of octave 6 is 440 x 16 Hz; octave 6 in whole hertz, halved downward.
  const double octave6 = std::round(440.0 * 16 * std::pow(2.0, (semitone - 9) / 12.0));
  return octave6 / std::pow(2.0, 6 - octave);
}

namespace {

// Reads the number at text[at...]; `found` says whether there was one.
int ReadCount(const std::string& text, std::size_t& at, bool& found) {
  int value = 0;
  found = false;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at++] - '0');
    found = true;
  }
  return value;
}

}  // namespace

Tune ParseTune(const std::string& text) {
  Tune tune;
  int tempo = 120, length = 4, octave = 4;
  bool staccato = false;
  // Semitones of C D E F G A B above C.
  static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a..g
  auto add = [&](double hertz, int ofWhole, bool dotted) {
    if (ofWhole <= 0) return;
    double seconds = 4.0 / ofWhole * 60.0 / tempo;
    if (dotted) seconds *= 1.5;
    if (hertz == 0) {
      tune.notes.push_back({0, 0, seconds});
      return;
    }
    const double sounding = seconds * (staccato ? 0.75 : 0.875);
    tune.notes.push_back({hertz, sounding, seconds - sounding});
  };
  std::size_t at = 0;
  bool found = false;
  while (at < text.size()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
    if (c == 'M' && at < text.size()) {
      const char mode = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
      if (mode == 'F') tune.background = false;
      if (mode == 'B') tune.background = true;
      if (mode == 'S') staccato = true;
    } else if (c == 'T') {
      const int n = ReadCount(text, at, found);
      if (found && n > 0) tempo = n;
    } else if (c == 'L') {
      const int n = ReadCount(text, at, found);
      if (found && n > 0) length = n;
    } else if (c == 'O') {
      const int n = ReadCount(text, at, found);
      if (found && n <= 6) octave = n;
    } else if (c >= 'A' && c <= 'G') {
      const int n = ReadCount(text, at, found);
      bool dotted = false;
      if (at < text.size() && text[at] == '.') {
        dotted = true;
        ++at;
      }
      add(NoteHertz(octave * 12 + kLetterSemitone[c - 'A'] + 1), found ? n : length, dotted);
    } else if (c == 'N') {
      const int n = ReadCount(text, at, found);
      if (found && n <= 84) add(NoteHertz(n), length, false);
    } else if (c == 'P') {
      const int n = ReadCount(text, at, found);
      if (found) add(0, n, false);
    }
  }
  return tune;
}

}  // namespace zel::interactive
