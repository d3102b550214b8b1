// The short-answer field, the number field, the waits and the sounds, typed
// into the in-memory PC.
#include "interactive/helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "interactive/startup/startup.h"
#include "interactive/testing/test_screen.h"
#include "interactive/startup/text_constants.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

using pc::Key;
namespace keys = pc::keys;

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

// Shared items as the start-up leaves them on a colour VGA.
SharedItems ColourItems() {
  SharedItems d;
  BuildTextConstants(d);
  d.install.MonitorType = 0;
  d.install.ScreenMode = 12;
  d.install.SoundMode = 0;  // peeps, so every refusal is one 900 Hz tone
  SetColours(d);
  return d;
}

int Peeps(pc::MemoryMachine& m) {
  const auto tones = m.Tones();
  return static_cast<int>(std::count(tones.begin(), tones.end(), pc::Tone{900, 55}));
}

TEST(InputChoice, AnswersAndEndingKeys) {
  const struct {
    const char* what;
    int mode;
    std::string answer, key;  // on entry
    std::vector<Key> script;
    std::string answerOut, keyOut;
    int peeps;
  } cases[] = {
      {"mode 0: the first printable key ends it, upper-cased", 0, "C", "", {Ch('m')}, "M", "M", 0},
      {"mode 0: Backspace and blank only peep", 0, "C", "", {keys::Backspace, Ch(' '), Ch('x')},
       "X", "X", 2},
      {"mode 0: Enter keeps the answer", 0, "C", "", {keys::Enter}, "C", "\r", 0},
      {"mode 0: Ctrl-Left is no Del, it peeps", 0, "C", "", {keys::CtrlLeft, keys::Del}, "C",
       std::string("\0S", 2), 1},
      {"mode 0: a letter key with scan code only peeps", 0, "C", "", {keys::F(1), keys::PgDn},
       "C", std::string("\0Q", 2), 1},
      {"mode 1: Enter with the offered Y", 1, "Y", "", {keys::Enter}, "Y", "\r", 0},
      {"mode 1: Esc with the offered Y", 1, "Y", "", {keys::Esc}, "Y", "\x1b", 0},
      {"mode 1: q is returned as Q", 1, "Y", "", {Ch('q')}, "Q", "Q", 0},
      {"mode 1: an exit key with neither Y nor N peeps", 1, "Q", "", {keys::Enter, Ch('n')}, "N",
       "N", 1},
      {"mode 3: three letters, the third is the key", 3, "ZEL", "1", {Ch('a'), Ch('b'), Ch('c')},
       "ABC", "C", 0},
      {"mode 3: one letter and Enter", 3, "ZEL", "1", {Ch('d'), keys::Enter}, "D", "\r", 0},
      {"mode 3: Enter alone keeps the offer", 3, "ZEL", "1", {keys::Enter}, "ZEL", "\r", 0},
      {"mode 3: Backspace is no exit key", 3, "ZEL", "", {keys::Backspace, keys::Up}, "ZEL",
       std::string("\0H", 2), 1},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    for (const Key& k : c.script) pc->Type(k);
    SharedItems d = ColourItems();
    std::string answer = c.answer, key = c.key;
    ASSERT_TRUE(RunUntilKeysRunOut([&] { InputChoice(d, 12, 67, c.mode, answer, key); }))
        << c.what;
    EXPECT_EQ(answer, c.answerOut) << c.what;
    EXPECT_EQ(key, c.keyOut) << c.what;
    EXPECT_EQ(Peeps(*pc), c.peeps) << c.what;
  }
  // Every one of the 14 exit keys ends the field.
  const SharedItems d = ColourItems();
  int exits = 0;
  for (const std::string* k :
       {&d.keys.KeyEnter, &d.keys.KeyEsc, &d.keys.KeyUp, &d.keys.KeyDown, &d.keys.KeyRight,
        &d.keys.KeyLeft, &d.keys.KeyPgDn, &d.keys.KeyPgUp, &d.keys.KeyHome, &d.keys.KeyEnd,
        &d.keys.KeyHelp, &d.keys.KeyIns, &d.keys.KeyDel, &d.keys.KeyCtrlIns})
    exits += IsExitKey(d.keys, *k);
  EXPECT_EQ(exits, 14);
  EXPECT_FALSE(IsExitKey(d.keys, d.keys.KeyBksp));
}

TEST(InputChoice, FieldIsDrawnPaddedInTheBarThenInThePromptColours) {
  {
    // Waiting for the key: " C " under the bar (14 on 5), cursor on the field.
    pc::MemoryMachineScope pc;
    SharedItems d = ColourItems();
    std::string answer = "C", key;
    ASSERT_FALSE(RunUntilKeysRunOut([&] { InputChoice(d, 12, 67, 0, answer, key); }));
    EXPECT_EQ(pc::Current().video.RowText(0, 12).substr(66, 3), " C ");
    EXPECT_EQ(SpanAttribute(12, 67, 3), 0x5E);
    EXPECT_EQ(pc::Current().video.cursor.column, 67);
  }
  {
    // After the typed answer: " M " in ColorPrompt on ColorBack.
    pc::MemoryMachineScope pc;
    pc->TypeText("m");
    SharedItems d = ColourItems();
    std::string answer = "C", key;
    ASSERT_TRUE(RunUntilKeysRunOut([&] { InputChoice(d, 12, 67, 0, answer, key); }));
    EXPECT_EQ(pc::Current().video.RowText(0, 12).substr(66, 3), " M ");
    EXPECT_EQ(SpanAttribute(12, 67, 3), 0x1E);
  }
}

TEST(EditNumber, EntriesAndWhatTheyReadAs) {
  const struct {
    const char* what;
    int width, decimals;
    std::string text;  // offered
    real value;
    std::vector<Key> script;
    std::string textOut;
    real valueOut;
    int peeps;
  } cases[] = {
      {"offered from the value, typed over, one decimal at most", 6, 1, "", 12.5f,
       {Ch('3'), Ch('4'), Ch('.'), Ch('5'), Ch('6'), keys::Enter}, "34.5", 34.5f, 0},
      {"Enter alone keeps the text", 6, 1, "12.5", 0, {keys::Enter}, "12.5", 12.5f, 0},
      {"width 1 refuses the signs", 1, 0, "", 3, {Ch('-'), Ch('+'), Ch('7'), keys::Down}, "7",
       7, 2},
      {"a lone minus is 0", 5, 1, "", 3, {Ch('-'), keys::Enter}, "0", 0, 0},
      {"a sign only first", 5, 1, "", 3, {Ch('1'), Ch('-'), keys::Enter}, "1", 1, 1},
      {"Backspace works on the offered text", 6, 1, "12.5", 12.5f,
       {keys::Backspace, keys::Backspace, keys::Enter}, "12", 12, 0},
      {"Backspace past the start leaves an empty entry", 6, 1, "", 3,
       {Ch('5'), keys::Backspace, keys::Backspace, keys::Esc}, "", 0, 0},
      {"no more characters than the width", 3, 0, "", 0,
       {Ch('1'), Ch('2'), Ch('3'), Ch('4'), keys::PgDn}, "123", 123, 0},
      {"letters peep", 6, 1, "", 0, {Ch('a'), Ch('9'), keys::Up}, "9", 9, 1},
      {"two decimals", 7, 2, "", 0, {Ch('-'), Ch('.'), Ch('2'), Ch('5'), Ch('9'), keys::Enter},
       "-.25", -0.25f, 0},
      {"a point after the last decimal is ignored too", 6, 1, "", 0,
       {Ch('1'), Ch('.'), Ch('2'), Ch('.'), keys::Backspace, Ch('5'), keys::Enter}, "1.5", 1.5f, 0},
      {"a second point is taken while a decimal may follow", 6, 1, "", 0,
       {Ch('1'), Ch('.'), Ch('.'), keys::Enter}, "1..", 1, 0},
      {"a sign refused in a width of 1 keeps the offer", 1, 0, "3", 3, {Ch('-'), keys::Enter}, "3", 3,
       1},
      {"Del ends the field", 6, 1, "", 0, {Ch('4'), keys::Del}, "4", 4, 0},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    for (const Key& k : c.script) pc->Type(k);
    SharedItems d = ColourItems();
    real value = c.value;
    std::string text = c.text, key;
    ASSERT_TRUE(RunUntilKeysRunOut(
        [&] { EditNumber(d, 10, 40, c.width, c.decimals, value, text, key); }))
        << c.what;
    EXPECT_EQ(text, c.textOut) << c.what;
    EXPECT_EQ(value, c.valueOut) << c.what;
    EXPECT_EQ(Peeps(*pc), c.peeps) << c.what;
  }
}

TEST(EditNumber, FieldEndsAtTheColumnBeforeRight) {
  pc::MemoryMachineScope pc;
  pc->TypeText("7");
  pc->Type(keys::Enter);
  SharedItems d = ColourItems();
  real value = 1234.5f;
  std::string text, key;
  pc::Current().video.PutText(0, 10, 30, "XXXXXXXXXXXXXXXX", 0x07);
  ASSERT_TRUE(RunUntilKeysRunOut([&] { EditNumber(d, 10, 40, 6, 1, value, text, key); }));
  // Columns 34..39 were blanked; the result stands right-aligned before
  // column 40 with one blank after it.
  EXPECT_EQ(pc::Current().video.RowText(0, 10).substr(29, 16), "XXXX     7 XXXXX");
  EXPECT_EQ(value, 7.0f);
}

TEST(Helpers, PauseSleepsOnTheClockAndSoundsFollowSoundMode) {
  pc::MemoryMachineScope pc;
  const auto before = pc->fakeClock().NowMs();
  Pause(0.7);
  EXPECT_GE(pc->fakeClock().NowMs() - before, 700);
  SharedItems d = ColourItems();
  // Quiet: nothing; peeps: one peep each; tunes: 11 notes each, every note
  // a tone and its silence.
  const struct { int soundMode; int tones; } cases[] = {{-1, 0}, {0, 2}, {1, 2 * 11 * 2}};
  for (const auto& c : cases) {
    pc->sound().ClearPlayed();
    d.install.SoundMode = static_cast<int16>(c.soundMode);
    ErrorSound(d);
    WarningSound(d);
    pc->sound().WaitUntilQuiet();
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.tones) << c.soundMode;
  }
  d.install.SoundMode = -1;
  pc->sound().ClearPlayed();
  Peep(d);
  EXPECT_TRUE(pc->Tones().empty());
}

}  // namespace
}  // namespace zel::interactive
