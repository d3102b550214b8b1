// The tune notation of the programs' sounds: a text of commands read left to
// right, upper or lower case. MF foreground (the caller waits), MB
// background (queued), MS staccato (3/4 of each note sounds, else 7/8),
// T n tempo in quarter notes a minute (120), L n length 1/n of a whole note
// (4), O n octave 0..6 (4), a..g a note of the octave (own length by a
// number, "." half as long again), N n note number 1..84 (0 silence), P n a
// pause of 1/n. Pitches: equal temperament, A of octave 2 at 440 Hz; octave 6
// taken to whole hertz, each octave below halves it.
#pragma once

#include <string>
#include <vector>

namespace zel::interactive {

// One note of a tune: its pitch (0 for a pause), how long it sounds and the
// silence after it, in seconds.
struct TuneNote {
  double hertz = 0;
  double soundSeconds = 0;
  double silentSeconds = 0;
};

struct Tune {
  bool background = false;  // MB: the caller goes on at once
  std::vector<TuneNote> notes;
};

// The notes of a tune text; commands it does not know are passed over.
Tune ParseTune(const std::string& text);

// Pitch of note number n (1 = C of octave 0, 12 a octave), Hz; 0 for n = 0.
double NoteHertz(int noteNumber);

// The programs' four tunes.
inline constexpr const char* kErrorTune = "MBL64N45N44N43N42N41N40N39N38N37N36L4N35";
inline constexpr const char* kWarningTune = "MBL64N30N29N28N27N26N25N24N23N22N21L4N20";
inline constexpr const char* kStartTune = "MBMSL16O3gO4cegP16eL8g";
inline constexpr const char* kGoodbyeTune = "MFT160MSL16O4cP16O3ggL8agP8bO4c";

}  // namespace zel::interactive
