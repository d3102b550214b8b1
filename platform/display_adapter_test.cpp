// The emulated display cards: names, the graphics modes each offers, the
// mode switch and the Hercules driver's answer.
#include "platform/display_adapter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/memory_machine.h"

namespace zel::pc {
namespace {

// The start-up tries the modes in this order and takes the first that works.
int FirstModeOffered(Machine& pc) {
  // The call that succeeds also leaves the machine in that mode, and the tests below rely on this
  // when they read GraphicsMode afterwards.
  for (int mode : {12, 11, 9, 10, 8, 3, 2})
    if (pc.SetGraphicsMode(mode)) return mode;
  // Zero is the number of the text mode, so a card without graphics gives the same value here as
  // GraphicsMode does.
  return 0;
}

TEST(DisplayAdapter, EachCardOffersItsModes) {
  struct Case {
    const char* display;
    int firstMode;
    std::vector<int> refused;
  };
  const Case table[] = {
      {"vga", 12, {3, 10}},       {"vga-mono", 11, {12, 9, 3}}, {"ega", 9, {12, 11, 3}},
      {"ega-64k", 9, {12, 11}},   {"ega-mono", 10, {12, 9, 8, 2}}, {"cga", 2, {12, 9, 8, 3}},
      {"hercules", 3, {12, 2}},   {"hercules-nodriver", 3, {2}}, {"mono", 0, {12, 11, 9, 10, 8, 3, 2}},
  };
  for (const Case& c : table) {
    MemoryMachineScope pc(MemoryMachineOptions{c.display, {}});
    EXPECT_EQ(FirstModeOffered(*pc), c.firstMode) << c.display;
    EXPECT_EQ(pc->GraphicsMode(), c.firstMode) << c.display;
    // The refusals run while the card's first mode is set, so a failed switch that dropped back to
    // text would show. Only the text-only card starts this loop in mode 0.
    for (int mode : c.refused) {
      EXPECT_FALSE(pc->SetGraphicsMode(mode)) << c.display << " mode " << mode;
      EXPECT_EQ(pc->GraphicsMode(), c.firstMode) << "a refused switch changes nothing";
    }
    pc->SetTextMode();
    EXPECT_EQ(pc->GraphicsMode(), 0);
  }
}

TEST(DisplayAdapter, HerculesDriverAnswersOnlyWhenLoaded) {
  for (auto [display, dx] : {std::pair{"hercules", 0x0000}, {"hercules-nodriver", 0x00FF},
                             {"vga", 0x00FF}}) {
    MemoryMachineScope pc(MemoryMachineOptions{display, {}});
    // The value starts at 00FFh, so the 0 expected with the driver loaded cannot be left over from
    // before the call.
    std::uint16_t value = 0x00FF;
    pc->QueryHerculesDriver(value);
    EXPECT_EQ(value, dx) << display;
  }
}

TEST(DisplayAdapter, NamesAndSizes) {
  EXPECT_EQ(AdapterNamed("")->name, "vga");
  EXPECT_EQ(AdapterNamed("vga")->egaMemoryKB, 256);
  // Names must match exactly, letter case included.
  EXPECT_FALSE(AdapterNamed("VGA").has_value());
  EXPECT_FALSE(AdapterNamed("svga").has_value());
  // The environment belongs to the whole process, so the variable is removed again before the
  // default is checked and before other tests run.
  setenv("ZEL_DISPLAY", "herc", 1);
  std::string error;
  EXPECT_FALSE(AdapterFromEnvironment(error).has_value());
  // A search from the end limited to position 0 finds the text only at the very start, so this
  // tests how the message begins.
  EXPECT_EQ(error.rfind("ZEL_DISPLAY=herc is not a display this program knows (vga, ", 0), 0u);
  unsetenv("ZEL_DISPLAY");
  EXPECT_EQ(AdapterFromEnvironment(error)->name, "vga");
  struct Size {
    int mode, width, height, colours;
  };
  for (Size s : {Size{12, 640, 480, 16}, {11, 640, 480, 2}, {9, 640, 350, 16}, {10, 640, 350, 4},
                 {8, 640, 200, 16}, {3, 720, 348, 2}, {2, 640, 200, 2}}) {
    auto g = GeometryOfMode(s.mode);
    // An assertion that ends the test is needed here because the lines below read through the
    // optional.
    ASSERT_TRUE(g.has_value()) << s.mode;
    EXPECT_EQ(g->width, s.width);
    EXPECT_EQ(g->height, s.height);
    EXPECT_EQ(g->colours, s.colours);
  }
  EXPECT_FALSE(GeometryOfMode(0).has_value());
}

}  // namespace
}  // namespace zel::pc
