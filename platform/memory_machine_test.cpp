// The in-memory PC: a key script in, cells, cursor, tones and files out,
// and a clock that moves only when waited on.
#include "platform/memory_machine.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"

namespace zel::pc {
namespace {

TEST(MemoryMachine, KeysComeInScriptOrderAndCellsReadBack) {
  MemoryMachineScope pc;
  pc->TypeText("aZ");
  pc->Type(keys::Enter);
  EXPECT_EQ(Current().ReadKey(), (Key{'a', 0x1E, 0}));
  EXPECT_EQ(Current().ReadKey(), (Key{'Z', 0x2C, kShiftHeld}));
  EXPECT_EQ(Current().ReadKey(), keys::Enter);
  EXPECT_THROW(Current().ReadKey(), KeyScriptExhausted);

  Current().video.PutText(0, 25, 79, Cp437FromUtf8("╔═╗"), 0x1E);
  EXPECT_EQ(Current().video.At(0, 25, 79), (Cell{201, 0x1E}));
  EXPECT_EQ(Current().video.At(0, 25, 80), (Cell{205, 0x1E}));
  // Past the last cell of the screen the text is dropped, not wrapped to the top.
  EXPECT_EQ(Current().video.At(0, 1, 1), (Cell{' ', 0x07}));
  EXPECT_EQ(Current().video.PageText(0).substr(0, 80), std::string(80, ' '));
}

TEST(MemoryMachine, TerminalBytesGoThroughTheKeyDecoder) {
  MemoryMachineScope pc;
  pc->TypeTerminalBytes("a\x1b[D\x1bOP\x1b[99~\x1b");
  EXPECT_EQ(Current().ReadKey(), (Key{'a', 0x1E, 0}));
  EXPECT_EQ(Current().ReadKey(), keys::Left);
  EXPECT_EQ(Current().ReadKey(), keys::F(1));
  EXPECT_EQ(Current().ReadKey(), keys::Esc);  // the unknown key was dropped
  EXPECT_EQ(pc->KeysLeft(), 0u);
}

TEST(MemoryMachine, TimeoutsAdvanceTheFakeClockWithoutSleeping) {
  MemoryMachineScope pc;
  pc->TypeAfter(500, keys::Esc);
  std::int64_t start = pc->clock().NowMs();
  EXPECT_FALSE(Current().ReadKeyWithin(200).has_value());
  EXPECT_EQ(pc->clock().NowMs() - start, 200);
  EXPECT_FALSE(Current().KeyAvailable());
  EXPECT_EQ(Current().ReadKeyWithin(1000), keys::Esc);
  EXPECT_EQ(pc->clock().NowMs() - start, 500);
}

TEST(MemoryMachine, TonesAreRecordedInOrderAndAdvanceTheClock) {
  MemoryMachineScope pc;
  Current().PlayTone(900, 55);
  Current().sound().PlayBackground({{440, 100}, {0, 20}});
  EXPECT_EQ(pc->Tones(), (std::vector<Tone>{{900, 55}, {440, 100}, {0, 20}}));
  EXPECT_EQ(pc->clock().NowMs(), 175);
}

TEST(MemoryMachine, InsKeyTogglesTheBiosInsertState) {
  MemoryMachineScope pc;
  pc->Type(keys::Ins);
  pc->Type(keys::Ins);
  Current().ReadKey();
  EXPECT_TRUE(Current().LockOn(lock::kInsert));
  Current().ReadKey();
  EXPECT_FALSE(Current().LockOn(lock::kInsert));
}

TEST(MemoryMachine, StartsInTheFolderAskedForWithItsOwnEnvironment) {
  MemoryMachineOptions options;
  options.environment = {{"PATH", "/opt/fonts"}};
  MemoryMachineScope pc(options);
  pc->StartIn("Surveys/Valley");
  EXPECT_EQ(pc->files().CurrentPath(), "C:\\Surveys\\Valley");
  EXPECT_EQ(pc->Environment("PATH"), "/opt/fonts");
  EXPECT_FALSE(pc->Environment("HOME").has_value());
  pc->WriteHostFile("Surveys/Valley/LINE.ZEL", "x");
  std::string text;
  EXPECT_EQ(pc->files().ReadWholeFile("line.zel", text), 0);
  EXPECT_EQ(text, "x");
}

// A graphics frame is shown only in graphics mode, the first after the mode
// switch whole; back in text mode the text screen is repainted whole.
TEST(MemoryMachine, GraphicsFramesAreRecordedAndTheTextScreenComesBackWhole) {
  MemoryMachineScope pc;
  std::vector<bool> whole;
  pc->onGraphicsFrame = [&](const graphics::Framebuffer&, bool w) { whole.push_back(w); };
  graphics::Framebuffer fb = *graphics::MakeFramebuffer(12);
  Current().PresentGraphics(fb);  // text mode: not shown
  EXPECT_EQ(pc->graphicsFrameCount(), 0);
  ASSERT_TRUE(Current().SetGraphicsMode(12));
  Current().PresentGraphics(fb);
  graphics::DrawPoint(fb, 3, 4, 15);
  Current().PresentGraphics(fb);
  EXPECT_EQ(whole, (std::vector<bool>{true, false}));
  ASSERT_NE(pc->LastGraphicsFrame(), nullptr);
  EXPECT_EQ(graphics::PixelAt(*pc->LastGraphicsFrame(), 3, 4), 15);
  const int repaints = pc->wholeRepaintCount();
  Current().SetTextMode();
  EXPECT_EQ(pc->wholeRepaintCount(), repaints + 1);
  ASSERT_TRUE(Current().SetGraphicsMode(12));
  Current().PresentGraphics(fb);
  EXPECT_EQ(whole.back(), true);
}

}  // namespace
}  // namespace zel::pc
