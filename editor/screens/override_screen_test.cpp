// The velocity override screen: the list derived by the writer's rule,
// entries, insertion, deletion and the spread-1 check on Esc.
#include "editor/screens/override_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

// No keys are typed, so the screen draws its table and the run stops at the first wait for a key;
// RunUntilKeysRunOut gives false when the keys end before the screen does.
TEST(OverrideScreen, ListIsWhatTheWriterWrites) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.NumLayers = 3;
  d->problem.NumVelOverrides = 3;   // the file said 3; only two layers hold velocities
  d->problem.Vv(2, 3) = 1200;       // layer 3: spread 2 only, the writer writes it
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  // The stale 3 gives way to the number of rows found: layer 2 from the survey and layer 3 from
  // its spread 2 value alone.
  EXPECT_EQ(d->problem.NumVelOverrides, 2);
  EXPECT_EQ(RowText(10).substr(3, 2), " 2");
  EXPECT_EQ(RowText(12).substr(3, 2), " 3");
  // Four cells of six characters, Vv and Vh of spread 1 and then of spread 2: 1200 fills the
  // third, and cells without a value stay blank.
  EXPECT_EQ(RowText(12).substr(8, 24), "              1200      ");
  ExpectScreenGolden("overrides.txt");
}

// Both ends of the range are tried: 50000 is stored, while 50001 is refused and leaves the old 900
// in place.
TEST(OverrideScreen, Entries) {
  const struct {
    std::initializer_list<Typed> keys;  // from Vv of spread 1, layer 2
    real vv1, vh1, vv2;
    std::string message;                // row 22 from column 12
  } cases[] = {
      {{Right, Right, std::string("0"), Esc}, 900, 950, 1000, ""},       // spread 2 Vv 0 over 1000
      {{Right, Right, Right, std::string("0"), Esc}, 900, 950, 1000, ""},  // 0 into an empty Vh
      {{std::string("50000"), Esc}, 50000, 950, 1000, ""},
      {{std::string("50001"), Enter}, 900, 950, 1000, " Velocity must be between 0 and 50,000.  Please try again. "},
      {{Right, Enter, Enter, Esc}, 900, 950, 1000, ""},                  // passed over: kept
  };
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    TypeKeys(c.keys);
    // A case with a message ends with the screen still waiting for a better entry, so only the
    // cases without one leave by Esc.
    const bool ended = RunUntilKeysRunOut([&] { EditVelOverrides(*d); });
    EXPECT_EQ(ended, c.message.empty()) << n;
    EXPECT_FLOAT_EQ(d->problem.Vv(1, 2), c.vv1) << n;
    EXPECT_FLOAT_EQ(d->problem.Vh(1, 2), c.vh1) << n;
    // Case 1 overwrites this value, so its 1000 in the table is the value before typing and 0 is
    // expected instead.
    EXPECT_FLOAT_EQ(d->problem.Vv(2, 2), n == 1 ? 0 : c.vv2) << n;
    // In case 2 a 0 typed into the empty cell leaves it empty, unlike the 0 typed over 1000 in
    // case 1, which is stored.
    EXPECT_EQ(d->problem.Vh(2, 2), kNoValue) << n;
    if (!c.message.empty()) {
      EXPECT_EQ(RowText(22).substr(11, c.message.size()), c.message);
    }
  }
}

// Two upper bounds are told apart: 4 lies within 1 to 5 but beyond the 3 layers set here, so it
// gets a message of its own.
TEST(OverrideScreen, InsertionOffersTheFirstMissingLayerAndChecksTheAnswer) {
  const struct { std::string typed; std::string row20; int column; } cases[] = {
      {"4", "Layer number exceeds number of layers shown on T-D Plot!  Please try again.", 3},
      {"0", " Layer number must be between 1 and 5.  Please try again! ", 8},
      {"2", " There is already a Velocity Override for Layer 2.  Please try again! ", 6},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->problem.NumLayers = 3;
    // The first run stops at the prompt. Its offer of layer 1 must not be stored, because the
    // second run starts from the same data.
    TypeKeys({Ins});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
    EXPECT_EQ(RowText(12).substr(3, 3), " 1 ");  // layer 1 offered on the next free row
    TypeKeys({Ins, c.typed});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
    EXPECT_EQ(RowText(20).substr(c.column - 1, c.row20.size()), c.row20) << c.typed;
  }
  // Layer 3 is taken; Esc then refuses until spread 1 has a Vv for it.
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.NumLayers = 3;
  // The digit is taken without Enter, so the Esc after it meets the spread 1 check and not the
  // layer prompt.
  TypeKeys({Ins, std::string("3"), Esc});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  EXPECT_EQ(RowText(12).substr(3, 2), " 3");
  const std::string refusal = " You must assign a non-zero Vv to Spread 1, Layer 3, or delete the override. ";
  EXPECT_EQ(RowText(22).substr(2, refusal.size()), refusal);
  // The refusal puts the cursor on the row of the layer at fault, the second one, since table rows
  // are two screen rows apart.
  EXPECT_EQ(pc->video.cursor.row, 12) << pc->video.cursor.column;
  // Layer 3 is still listed in this second run although it has no Vv yet, so Down reaches it.
  TypeKeys({Down, std::string("700"), Esc});  // the screen anew: on its first row
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  EXPECT_FLOAT_EQ(d->problem.Vv(1, 3), 700);
  EXPECT_EQ(d->problem.NumVelOverrides, 2);
}

TEST(OverrideScreen, InsRefusedWhenEveryLayerHasAnOverride) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  // Layer 2 has its override from the survey; this one takes the last free layer, so Ins has
  // nothing to offer.
  d->problem.Vv(1, 1) = 500;
  TypeKeys({Ins});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  EXPECT_EQ(RowText(20).substr(8, 62), "There is a Vel Override for every layer shown on the T-D Plot.");
}

TEST(OverrideScreen, DeletionOnlyOnYLeavesNoRowOfTheLayer) {
  // Q stands for any answer that is neither Y nor N and must keep the override just as N does.
  for (const std::string answer : {"N", "Q", "Y"}) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    TypeKeys({Del, Del, answer});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
    if (answer != "Y") {
      EXPECT_FLOAT_EQ(d->problem.Vv(1, 2), 900);
      EXPECT_EQ(RowText(10).substr(3, 2), " 2");
      continue;
    }
    // Every spread is checked up to the limit, since a value left in any one of them would list
    // the layer again when the table is next built.
    for (int s = 1; s <= kSpreadLimit; ++s) EXPECT_EQ(d->problem.Vv(s, 2), kNoValue);
    EXPECT_EQ(d->problem.Vh(1, 2), kNoValue);
    EXPECT_EQ(d->problem.NumVelOverrides, 0);
    EXPECT_EQ(RowText(20).substr(15, 49), "There are no Velocity Overrides in this data set.");
    // With no layer listed, the spread 1 check has nothing to refuse and Esc leaves.
    TypeKeys({Esc});
    EXPECT_TRUE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  }
}

TEST(OverrideScreen, InsAbandonedByEscLeavesTheScreen) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.NumLayers = 3;
  // One Esc both drops the insertion and ends the screen; the layer 1 on offer gets no value and
  // is not counted.
  TypeKeys({Ins, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditVelOverrides(*d); }));
  EXPECT_EQ(d->problem.Vv(1, 1), kNoValue);
  EXPECT_EQ(d->problem.NumVelOverrides, 1);
}

}  // namespace
}  // namespace zel::editor
