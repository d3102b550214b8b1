// The start-up pass of zelnu: the title page, the title and spread-count
// entries with their step back, the exit question, the good-bye with
// ZEL.PRM written, and the programs's refusal to run without graphics.
#include "input/startup_pass.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interactive/startup/goodbye.h"
#include "interactive/testing/test_screen.h"
#include "input/written_records.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

struct Pass {
  std::unique_ptr<InputData> d = std::make_unique<InputData>();
  StepStatus status = StepStatus::kOn;
  int exitCode = -1;
  bool ended = false, programEnds = false;
};

// One pass of SetupAndTitle on the machine installed, ZEL.PRM and the
// font in C:\ unless told otherwise.
Pass RunPass(pc::MemoryMachine& pc, const std::string& script, bool withPrm = true) {
  if (withPrm) pc.WriteHostFile("ZEL.PRM", kQuietPrm);
  pc.WriteHostFile("EGA80.FON", "font");
  TypeScript(pc, script);
  Pass p;
  p.ended = interactive::RunUntilKeysRunOut(
      [&] { p.programEnds = SetupAndTitle(*p.d, p.status, p.exitCode); });
  return p;
}

TEST(StartupPass, TitlePage) {
  pc::MemoryMachineScope pc;
  const Pass p = RunPass(*pc, "");
  ASSERT_FALSE(p.ended);
  ExpectInputScreen("title_page.txt");
  // The title field at row 10, column 2, in PromptAttribute (14 on 1).
  EXPECT_EQ(pc->video.cursor.row, 10);
  EXPECT_EQ(pc->video.cursor.column, 2);
  EXPECT_EQ(interactive::SpanAttribute(22, 3, 45), 0x1D);  // ColorHint
  EXPECT_EQ(interactive::SpanAttribute(22, 50, 29), 0x1E);  // ColorPrompt
  EXPECT_EQ(interactive::SpanAttribute(6, 36, 11), 0x1A);  // ColorHeading
  // The control defaults of a new data set.
  EXPECT_EQ(p.d->problem.ExitNumber, 6);
  EXPECT_EQ(p.d->problem.BLimText, "    .5");
  EXPECT_EQ(p.d->inputProblem.Vv(3), kNoValue);
  EXPECT_EQ(p.d->labels.RulerCaretDashes(3), "^---");
  EXPECT_EQ(p.d->labels.GeoColumnLabel(9), " 9      ");
  EXPECT_EQ(p.d->shared.PikPath, "C:\\");
}

// The title field takes 78 characters however many are typed, so the title
// as written keeps all it holds and the metric mark within 79 columns.
TEST(StartupPass, TitleFieldLimitsWhatIsTyped) {
  std::string typed;
  for (int i = 0; i < 82; ++i) typed += static_cast<char>('a' + i % 26);
  for (const std::string& text : {typed.substr(0, 77), typed.substr(0, 78), typed}) {
    pc::MemoryMachineScope pc;
    const Pass p = RunPass(*pc, text + "{Enter}{Enter}");
    ASSERT_TRUE(p.ended) << text;
    const std::string kept = text.substr(0, 78);
    EXPECT_EQ(p.d->problem.Title, " " + kept + " ") << text;
    EXPECT_EQ(p.d->TitleColumn, 1) << text;
    for (bool metric : {false, true}) {
      const std::string w = WrittenTitle(p.d->problem.Title, metric);
      EXPECT_NE(w.find(kept), std::string::npos) << text << (metric ? ", metric" : "");
      EXPECT_LE(w.size() + (metric ? 1 : 0), 79u) << text;
    }
  }
}

TEST(StartupPass, TitleAndSpreadCount) {
  const struct {
    const char* script;
    const char* title;
    int column, spreads;
  } cases[] = {
      {"{Enter}{Enter}", "  ", 40, 1},  // an empty title is two blanks, centred
      {"Mystery Crater{Enter}3", " Mystery Crater ", 33, 3},
      {"Abc{Enter}{PgUp}{Enter}2", " Abc ", 38, 2},     // PgUp keeps the title typed
      {"Ab{F1}c{Enter}{Enter}", " Abc ", 38, 1},        // a stray key keeps it too
      {"Abc{Enter}7x4", " Abc ", 38, 4},                // out of range, then a letter
      {"{Esc}n{Enter}5", "  ", 40, 5},                  // N to the exit question
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Pass p = RunPass(*pc, c.script);
    ASSERT_TRUE(p.ended) << c.script;
    EXPECT_FALSE(p.programEnds) << c.script;
    EXPECT_EQ(p.status, StepStatus::kOn);
    EXPECT_EQ(p.d->problem.Title, c.title) << c.script;
    EXPECT_EQ(p.d->TitleColumn, c.column) << c.script;
    EXPECT_EQ(p.d->problem.NumSpreads, c.spreads) << c.script;
  }
}

TEST(StartupPass, SpreadCountOutOfRange) {
  pc::MemoryMachineScope pc;
  const Pass p = RunPass(*pc, "Mystery Crater{Enter}7");
  ASSERT_FALSE(p.ended);
  ExpectInputScreen("spread_count.txt");
  EXPECT_EQ(interactive::SpanAttribute(20, 12, 55), 0x0F);  // bright white on black
}

TEST(StartupPass, WaysOut) {
  // No ZEL.PRM: the parameter screen; Esc there says good-bye at once and
  // still writes ZEL.PRM.
  {
    pc::MemoryMachineScope pc;
    const Pass p = RunPass(*pc, "{Esc}", false);
    ASSERT_TRUE(p.ended);
    EXPECT_TRUE(p.programEnds);
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_NE(Row(2).find("GOOD-BYE ZELNU!"), std::string::npos);
    EXPECT_NE(Row(15).find("RETURNED TO DOS * Note: Graphics screen mode was 12"),
              std::string::npos);
    EXPECT_NE(pc->ReadHostFile("ZEL.PRM").find("ZEL"), std::string::npos)
        << "the good-bye writes ZEL.PRM";
  }
  // Esc on the title page and Y to the exit question.
  {
    pc::MemoryMachineScope pc;
    const Pass p = RunPass(*pc, "{Esc}y");
    EXPECT_TRUE(p.programEnds);
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_NE(Row(2).find("GOOD-BYE ZELNU!"), std::string::npos);
  }
}

TEST(StartupPass, PrmWriteFailureIsReportedAndTheProgramEnds) {
  pc::MemoryMachineScope pc;
  std::filesystem::create_directory(pc->DriveCRoot() + "/ZEL.PRM");
  const Pass p = RunPass(*pc, "{Esc}", false);
  ASSERT_TRUE(p.programEnds);
  EXPECT_EQ(p.exitCode, 0);
  EXPECT_EQ(Row(1).substr(1, 23), "Can't write ZEL.PRM in ");
  EXPECT_NE(Row(2).find("GOOD-BYE ZELNU!"), std::string::npos);
}

TEST(StartupPass, NoGraphicsAdapter) {
  for (int brief : {0, 1}) {
    pc::MemoryMachineScope pc({.display = "mono", .environment = {}});
    std::string prm = kQuietPrm;
    prm[1] = static_cast<char>('0' + brief);
    pc->WriteHostFile("ZEL.PRM", prm);
    const Pass p = RunPass(*pc, "", false);
    ASSERT_TRUE(p.programEnds) << brief;
    EXPECT_EQ(Row(10), std::string(9, ' ') +
                           "Sorry, ZELNU can't do screen plots without a graphics adapter." +
                           std::string(9, ' '));
    EXPECT_NE(Row(15).find("RETURNED TO DOS * Note: Graphics screen mode was 0"),
              std::string::npos);
    EXPECT_EQ(p.exitCode, brief == 1 ? interactive::kAbnormalStop : 0) << brief;
    EXPECT_EQ(pc->ReadHostFile("ZEL.PRM"), prm) << "a fatal failure writes nothing";
  }
}

}  // namespace
}  // namespace zel::input
