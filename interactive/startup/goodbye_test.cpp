// The end of a run: the good-bye page, its tune, the return line, the start
// folder made current again, and the abnormal stop of brief running.
#include "interactive/startup/goodbye.h"

#include <gtest/gtest.h>

#include "interactive/helpers.h"
#include "interactive/startup/startup.h"
#include "interactive/testing/test_screen.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

TEST(Goodbye, EscOnTheParameterScreenEndsWithTheGoodbyePage) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("work/keep", "");
  pc->Type(pc::keys::Esc);
  SharedItems d;
  SetupStatus status = SetupStatus::kDone;
  ASSERT_TRUE(RunUntilKeysRunOut([&] { RunStartup(d, ProgramTexts{}, status); }));
  ASSERT_EQ(status, SetupStatus::kGoodbye);
  pc::Current().files().ChangeDirectory("C:\\WORK");
  pc->sound().ClearPlayed();
  const auto before = pc->fakeClock().NowMs();
  ClearScreen(d);
  SayGoodbye(d, "ZELFIX");
  EXPECT_EQ(ReturnToDos(d, status), 0);
  ExpectScreen("goodbye.txt");
  EXPECT_EQ(SpanAttribute(3, 2, 78), d.screen.PromptAttribute);
  EXPECT_EQ(SpanAttribute(2, 33, 16), 0x1D);  // ColorHint on ColorBack
  EXPECT_EQ(SpanAttribute(15, 15, 51), 0x07);
  EXPECT_EQ(pc::Current().files().CurrentPath(), "C:\\");
  // The good-bye tune sounded to its end (9 notes, 7 with their silence),
  // then the pause of 0.7 s.
  const auto tones = pc->Tones();
  ASSERT_EQ(tones.size(), 16u);
  EXPECT_EQ(tones.front(), (pc::Tone{1047, 70}));
  EXPECT_GE(pc->fakeClock().NowMs() - before, 1312 + 700);  // 1.3125 s of tune
}

TEST(Goodbye, FatalFailureInBriefRunningIsAnAbnormalStop) {
  const struct { int brief; SetupStatus status; int code; SetupStatus statusAfter; } cases[] = {
      {1, SetupStatus::kFatal, kAbnormalStop, SetupStatus::kDone},
      {0, SetupStatus::kFatal, 0, SetupStatus::kFatal},
      {1, SetupStatus::kGoodbye, 0, SetupStatus::kGoodbye},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    SharedItems d;
    d.StartDir = "C:\\";
    d.install.BriefMode = static_cast<int16>(c.brief);
    SetupStatus status = c.status;
    EXPECT_EQ(ReturnToDos(d, status), c.code) << c.brief << " " << static_cast<int>(c.status);
    EXPECT_EQ(status, c.statusAfter);
  }
}

}  // namespace
}  // namespace zel::interactive
