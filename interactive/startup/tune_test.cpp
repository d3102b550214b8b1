// The four tunes read into pitches and lengths. The expected pitches are
// octave 6 of equal temperament (A = 7040 Hz) in whole hertz, halved per
// octave below; lengths are 4/n quarter notes of 60/T s.
#include "interactive/startup/tune.h"

#include <gtest/gtest.h>

namespace zel::interactive {
namespace {

void ExpectNotes(const char* tuneText, bool background, const std::vector<TuneNote>& want) {
  const Tune tune = ParseTune(tuneText);
  EXPECT_EQ(tune.background, background) << tuneText;
  ASSERT_EQ(tune.notes.size(), want.size()) << tuneText;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_DOUBLE_EQ(tune.notes[i].hertz, want[i].hertz) << tuneText << " note " << i;
    EXPECT_DOUBLE_EQ(tune.notes[i].soundSeconds, want[i].soundSeconds) << tuneText << " " << i;
    EXPECT_DOUBLE_EQ(tune.notes[i].silentSeconds, want[i].silentSeconds) << tuneText << " " << i;
  }
}

TEST(Tune, ErrorAndWarningTunes) {
  // L64 at tempo 120: 1/32 s, seven eighths sounding; L4: 0.5 s.
  auto s = [](double hz) { return TuneNote{hz, 0.02734375, 0.00390625}; };
  const TuneNote longNote{0, 0.4375, 0.0625};
  ExpectNotes(kErrorTune, true,
              {s(830.625), s(784), s(740), s(698.5), s(659.25), s(622.25), s(587.375),
               s(554.375), s(523.25), s(493.875), {466.1875, longNote.soundSeconds,
                                                   longNote.silentSeconds}});
  ExpectNotes(kWarningTune, true,
              {s(349.25), s(329.625), s(311.125), s(293.6875), s(277.1875), s(261.625),
               s(246.9375), s(233.09375), s(220), s(207.65625), {196, 0.4375, 0.0625}});
}

TEST(Tune, StartAndGoodbyeTunes) {
  // Staccato: three quarters sound. Start: tempo 120, L16 = 0.125 s, L8 = 0.25 s.
  ExpectNotes(kStartTune, true,
              {{784, 0.09375, 0.03125}, {1046.5, 0.09375, 0.03125}, {1318.5, 0.09375, 0.03125},
               {1568, 0.09375, 0.03125}, {0, 0, 0.125}, {1318.5, 0.09375, 0.03125},
               {1568, 0.1875, 0.0625}});
  // Good-bye: tempo 160, L16 = 0.09375 s, L8 = 0.1875 s, in the foreground.
  ExpectNotes(kGoodbyeTune, false,
              {{1046.5, 0.0703125, 0.0234375}, {0, 0, 0.09375}, {784, 0.0703125, 0.0234375},
               {784, 0.0703125, 0.0234375}, {880, 0.140625, 0.046875}, {784, 0.140625, 0.046875},
               {0, 0, 0.1875}, {987.75, 0.140625, 0.046875}, {1046.5, 0.140625, 0.046875}});
}

TEST(Tune, OwnLengthsDotsCaseAndSilence) {
  // c8 has its own length, "." makes it half as long again, N0 is silence,
  // lower case reads as upper case, and unknown characters are passed over.
  ExpectNotes("mbo2 c8 c4. n0 x a", true,
              {{261.625, 0.21875, 0.03125}, {261.625, 0.65625, 0.09375}, {0, 0, 0.5},
               {440, 0.4375, 0.0625}});
  EXPECT_DOUBLE_EQ(NoteHertz(1), 4186.0 / 64);
  EXPECT_DOUBLE_EQ(NoteHertz(84), 7902);
  EXPECT_EQ(NoteHertz(0), 0);
}

}  // namespace
}  // namespace zel::interactive
