// zelnu's answer field, number field and fixed-width number texts.
#include "input/input_helpers.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

TEST(InputChoice, EndsOnEightKeysOnly) {
  // script, mode, offered answer -> answer, key text, peeps
  const struct {
    const char* script;
    int mode;
    const char* offered;
    const char* answer;
    std::string key;
    int peeps;
  } cases[] = {
      {"{PgUp}", 0, "1", "1", std::string("\0I", 2), 0},
      {"{Home}{Enter}", 0, "1", "1", "\r", 1},       // Home is refused
      {"{Del}{F1}x", 0, "1", "X", "X", 2},          // Del and F1 too; letters upper-cased
      {"?", 1, "Y", "?", "?", 0},                   // "?" is an answer in a Y/N field
      {"{Esc}", 1, "Y", "Y", "\x1b", 0},
      {"{CtrlLeft}n", 0, "Y", "N", "N", 1},         // Ctrl-Left stays an extended key
      {"ab{Enter}", 3, "ZEL", "AB", "\r", 0},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = ReadyData(0);
    TypeScript(*pc, c.script);
    std::string answer = c.offered, key;
    InputChoice(d->shared, 10, 20, c.mode, answer, key);
    EXPECT_EQ(answer, c.answer) << c.script;
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.script;
  }
}

TEST(EditNumber, SevenCharactersOneDecimalEnterOrUp) {
  const struct {
    const char* script;
    float before, after;
    std::string key;
    int peeps;
  } cases[] = {
      {"{Enter}", 24, 24, "\r", 0},               // nothing typed keeps the value
      {"12345678{Enter}", 0, 1234567, "\r", 0},   // the eighth character is refused silently
      {"12.34{Enter}", 0, 12.3f, "\r", 0},        // a second decimal digit too
      {"1-{Enter}", 0, 1, "\r", 1},               // a sign only first
      {"-3.5{Up}", 0, -3.5f, std::string("\0H", 2), 0},
      {"{Bksp}{Bksp}{Enter}", 20, 0, "\r", 0},    // every character removed stores 0
      {"{Bksp}{Enter}", 125, 12, "\r", 0},        // Backspace works on the shown value
      {"{Esc}{Right}x5{Enter}", 1, 5, "\r", 3},   // no other key ends the field
      {"1.2.{Bksp}5{Enter}", 0, 1.5f, "\r", 0},  // a point after the decimal refused silently
      {"1..{Bksp}5{Enter}", 0, 1.5f, "\r", 0},   // a second point before it is taken
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = ReadyData(0);
    TypeScript(*pc, c.script);
    float value = c.before;
    std::string key;
    EditNumber(d->shared, 8, 64, value, key);
    EXPECT_FLOAT_EQ(value, c.after) << c.script;
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.script;
  }
}

TEST(EditNumber, ShowsThePrintFormInTheBarColours) {
  pc::MemoryMachineScope pc;
  auto d = ReadyData();
  float value = 24;
  std::string key;
  EXPECT_FALSE(interactive::RunUntilKeysRunOut([&] { EditNumber(d->shared, 8, 64, value, key); }));
  EXPECT_EQ(Row(8).substr(63, 4), " 24 ");
  EXPECT_EQ(interactive::SpanAttribute(8, 64, 4), 0x70);  // monochrome bar: 0 on 7
}

TEST(NumberTexts, CellTexts) {
  const struct { float value; const char* cell; } cells[] = {
      {0, "    0   "}, {20, "   20   "}, {0.5f, "   .5   "}, {-3.5f, "  -3.5  "},
      {1000, "  1000  "}, {-1000, " -1000  "}, {12345.6f, " 12345.6"}, {-12345.6f, "-12345.6"},
  };
  for (const auto& c : cells) EXPECT_EQ(CellText(c.value), c.cell) << c.value;
  EXPECT_EQ(StoredText(12), "    12.0");
  EXPECT_EQ(StoredText(-0.25f), "     -.2");
  EXPECT_EQ(OneDecimalText(100), "100.0");
}

}  // namespace
}  // namespace zel::input
