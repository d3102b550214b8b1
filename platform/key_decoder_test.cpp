// The key decoder: what every common terminal sends for the keys the
// programs use, and how incomplete and unknown sequences are decided.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::pc {
namespace {

struct Sequence {
  const char* terminal;
  std::string bytes;
  Key key;
};

constexpr std::uint8_t C = kCtrlHeld, S = kShiftHeld, A = kAltHeld;

TEST(KeyDecoder, DecodesEveryEncodingOfTheProgramsKeys) {
  const std::vector<Sequence> table = {
      // Cursor keys: normal (CSI) and application (SS3) mode.
      {"xterm", "\x1b[A", keys::Up},
      {"xterm", "\x1b[B", keys::Down},
      {"xterm", "\x1b[C", keys::Right},
      {"xterm", "\x1b[D", keys::Left},
      {"xterm app", "\x1bOA", keys::Up},
      {"xterm app", "\x1bOD", keys::Left},
      // Home and End in each encoding.
      {"xterm", "\x1b[H", keys::Home},
      {"xterm", "\x1b[F", keys::End},
      {"xterm app", "\x1bOH", keys::Home},
      {"xterm app", "\x1bOF", keys::End},
      {"vt220 / screen / tmux", "\x1b[1~", keys::Home},
      {"vt220 / screen / tmux", "\x1b[4~", keys::End},
      {"rxvt", "\x1b[7~", keys::Home},
      {"rxvt", "\x1b[8~", keys::End},
      // Editing keys.
      {"vt220", "\x1b[2~", keys::Ins},
      {"vt220", "\x1b[3~", keys::Del},
      {"vt220", "\x1b[5~", keys::PgUp},
      {"vt220", "\x1b[6~", keys::PgDn},
      // Function keys.
      {"xterm", "\x1bOP", keys::F(1)},
      {"xterm", "\x1bOS", keys::F(4)},
      {"vt220 / rxvt", "\x1b[11~", keys::F(1)},
      {"vt220 / rxvt", "\x1b[14~", keys::F(4)},
      {"linux console", "\x1b[[A", keys::F(1)},
      {"linux console", "\x1b[[E", keys::F(5)},
      {"xterm", "\x1b[15~", keys::F(5)},
      {"xterm", "\x1b[17~", keys::F(6)},
      {"xterm", "\x1b[21~", keys::F(10)},
      // Ctrl with cursor and editing keys.
      {"xterm", "\x1b[1;5D", keys::CtrlLeft},
      {"xterm", "\x1b[1;5C", keys::CtrlRight},
      {"xterm", "\x1b[1;5F", keys::CtrlEnd},
      {"xterm", "\x1b[2;5~", keys::CtrlIns},
      {"vt220 modifiers", "\x1b[4;5~", keys::CtrlEnd},
      {"older xterm", "\x1b[5D", keys::CtrlLeft},
      {"putty app", "\x1bO5C", keys::CtrlRight},
      {"rxvt", "\x1bOd", keys::CtrlLeft},
      {"rxvt", "\x1bOc", keys::CtrlRight},
      {"rxvt", "\x1b[8^", keys::CtrlEnd},
      {"rxvt", "\x1b[2^", keys::CtrlIns},
      {"F11, the second Ctrl-Ins (linux console has none)", "\x1b[23~", keys::CtrlIns},
      {"rxvt shift", "\x1b[2$", Key{0, 0x52, S}},
      {"xterm ctrl-home", "\x1b[1;5H", Key{0, 0x77, C}},
      {"xterm ctrl-pgup", "\x1b[5;5~", Key{0, 0x84, C}},
      {"xterm alt-up", "\x1b[1;3A", Key{0, 0x98, A}},
      {"xterm shift-F1", "\x1b[1;2P", Key{0, 0x54, S}},
      {"xterm ctrl-F10", "\x1b[21;5~", Key{0, 0x67, C}},
      {"shift-tab", "\x1b[Z", Key{0, 0x0F, S}},
      // Plain keys and control codes.
      {"any", "\r", keys::Enter},
      {"any", "\t", keys::Tab},
      {"any", "\x7f", keys::Backspace},
      {"any", "\b", keys::Backspace},
      {"any", "\x03", keys::CtrlC},
      {"any", "a", Key{'a', 0x1E, 0}},
      {"any", "Q", Key{'Q', 0x10, S}},
      {"any", "7", Key{'7', 0x08, 0}},
      {"any", "?", Key{'?', 0x35, S}},
      {"any", " ", Key{' ', 0x39, 0}},
      {"alt-x", "\x1bx", Key{0, 0x2D, A}},
      // The application keypad, as a PC keypad with Num Lock on.
      {"keypad", "\x1bOw", Key{'7', 0x47, 0}},
      {"keypad", "\x1bOm", Key{'-', 0x4A, 0}},
      {"keypad", "\x1bOk", Key{'+', 0x4E, 0}},
      {"keypad", "\x1bOM", keys::Enter},
      // UTF-8 characters that code page 437 has.
      {"utf-8", "\xc2\xb1", Key{241, 0, 0}},  // ±
      {"utf-8", "\xc3\xa9", Key{130, 0, 0}},  // é
  };
  for (const Sequence& s : table) {
    SCOPED_TRACE(std::string(s.terminal) + " " + s.bytes.substr(1));
    DecodedKey d = DecodeKey(s.bytes, false);
    ASSERT_EQ(d.status, DecodedKey::kKey);
    EXPECT_EQ(d.key, s.key);
    EXPECT_EQ(d.consumed, s.bytes.size());
    // Followed by another key, the sequence still takes only its own bytes.
    DecodedKey followed = DecodeKey(s.bytes + "z", false);
    EXPECT_EQ(followed.key, s.key);
    EXPECT_EQ(followed.consumed, s.bytes.size());
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceUntilTheTimeout) {
  for (std::string prefix : {"\x1b", "\x1b[", "\x1b[1;", "\x1b[1;5", "\x1bO", "\xc2"}) {
    SCOPED_TRACE(prefix.substr(1));
    EXPECT_EQ(DecodeKey(prefix, false).status, DecodedKey::kNeedMore);
  }
  // Once the wait is over, a lone ESC is the Esc key.
  DecodedKey esc = DecodeKey("\x1b", true);
  EXPECT_EQ(esc.status, DecodedKey::kKey);
  EXPECT_EQ(esc.key, keys::Esc);
  // ESC ESC: the first is Esc, the second starts anew.
  DecodedKey twice = DecodeKey("\x1b\x1b[A", false);
  EXPECT_EQ(twice.key, keys::Esc);
  EXPECT_EQ(twice.consumed, 1u);
  // A cut-off sequence after the wait: Esc, the rest decoded on its own.
  DecodedKey cut = DecodeKey("\x1b[", true);
  EXPECT_EQ(cut.key, keys::Esc);
  EXPECT_EQ(cut.consumed, 1u);
}

TEST(KeyDecoder, SkipsWhatThePcHasNoKeyFor) {
  struct Skipped {
    std::string bytes;
    std::size_t consumed;
  };
  const std::vector<Skipped> table = {
      {"\x1b[99~", 5},       // no such key number
      {"\x1b[?1;2c", 7},     // a terminal's answer, not a key
      {"\x1bOz", 3},         // unknown SS3 key
      {"\xe4\xb8\x80", 3},   // a character code page 437 lacks
      {"\x80", 1},           // a stray continuation byte
  };
  for (const Skipped& s : table) {
    DecodedKey d = DecodeKey(s.bytes + "a", false);
    EXPECT_EQ(d.status, DecodedKey::kSkip) << s.bytes.substr(1);
    EXPECT_EQ(d.consumed, s.consumed) << s.bytes.substr(1);
  }
}

}  // namespace
}  // namespace zel::pc
