// The spread control screen: typed entries only tested, counts that clear
// and rebuild, insertion and deletion of spreads, the page golden.
#include "editor/screens/spread_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"
#include "editor/screens/spread_slots.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;
const std::string Y = "Y", N = "N";

// The first Del starts the procedure, the second picks the spread under the cursor, which is
// spread 1, and the answer follows. Once A is deleted, B has moved into the first slot.
TEST(SpreadScreen, DeletesASpreadOnlyOnY) {
  const struct { std::string answer; int spreads; } cases[] = {{"N", 2}, {"X", 2}, {" ", 2}, {"Y", 1}, {"y", 1}};
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    TypeKeys({Del, Del, c.answer});
    if (c.answer == " ") TypeKeys({Enter});  // a blank only peeps; Enter keeps the offered N
    TypeKeys({Esc});
    // The result is true when the screen returned by itself, here through Esc, and false when it
    // was still waiting as the keys ran out.
    EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); })) << c.answer;
    EXPECT_EQ(d->problem.NumSpreads, c.spreads) << c.answer;
    EXPECT_EQ(d->spreads.SpreadSymbol(1), c.spreads == 1 ? "B" : "A") << c.answer;
  }
}

TEST(SpreadScreen, UntypedFieldsKeepTheirValuesAndEscLeaves) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  // The entry offers this shift with one decimal, so reading the offered text back into the spread
  // would lose the second one.
  d->spreads.XShift(1) = 12.25f;
  d->spreads.XTrue(1) = "";  // as an emptied slot holds it
  // Four Enters walk from the symbol to X-True, and Esc is pressed there. The empty X-True would
  // fail the 0 or 1 test if untyped values were checked.
  TypeKeys({Enter, Enter, Enter, Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  EXPECT_FLOAT_EQ(d->spreads.XShift(1), 12.25f);
  EXPECT_EQ(d->spreads.XTrue(1), "");
  EXPECT_EQ(d->spreads.NumGeos(1), 6);
}

TEST(SpreadScreen, TypedEntries) {
  const struct {
    int field;  // 1 symbol .. 5 X-True, spread 1
    std::string typed;
    std::string message;  // row 24, from its column; empty when accepted
    int column;
  } cases[] = {
      {1, "B", "Sorry, but you have already used the symbol B.  Please try again.", 8},
      {1, "A", "", 0},
      {2, "8", "Number of SP's must be between 1 and 7.", 21},
      {2, "0", "Number of SP's must be between 1 and 7.", 21},
      {2, "7", "", 0},
      {3, "5", "Number of Geos must be between 6 and 50.", 21},
      {3, "51", "Number of Geos must be between 6 and 50.", 21},
      {3, "50", "", 0},
      {4, "-90001", "X-Shift must be between -90,000 and 90,000.", 19},
      {4, "90000", "", 0},
      {5, "2", "X-True must be either 0 OR 1.", 26},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    for (int f = 1; f < c.field; ++f) TypeKeys({Right});
    TypeKeys({c.typed});
    if (c.field == 3 || c.field == 4) TypeKeys({Enter});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
    if (!c.message.empty()) {
      EXPECT_EQ(RowText(24).substr(c.column - 1, c.message.size()), c.message) << c.typed;
      continue;
    }
    const SpreadItems& s = d->spreads;
    if (c.field == 2) {
      EXPECT_EQ(s.NumSps(1), 7);
    }
    if (c.field == 3) {
      EXPECT_EQ(s.NumGeos(1), 50);
      EXPECT_EQ(d->MostGeos, 50);
      EXPECT_EQ(s.GeoXLoc(50, 1), kNoValue);  // given by the user later
    }
    if (c.field == 4) {
      EXPECT_FLOAT_EQ(s.XShift(1), 90000);
    }
  }
}

// One mistyped count loses nothing: SPs and geophones a lowered count drops
// come back whole when it is raised again; places that never held data
// come empty (no symbol, no X-Loc), shown as blanks.
TEST(SpreadScreen, CountsLoweredAndRaisedAgainLoseNothing) {
  pc::MemoryMachineScope pc;
  auto d = DataSetOf(ExampleText("flat2.dat"));
  const std::string line4 = d->display.GeoLines(54);
  // flat2: SPs 3 -> 2 -> 4, geophones 12 -> 8 -> 12.
  TypeKeys({Right, std::string("2"), Right, Left, std::string("4"), Right, std::string("8"), Enter, Left,
            std::string("12"), Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  const SpreadItems& s = d->spreads;
  EXPECT_EQ(s.NumSps(1), 4);
  EXPECT_EQ(s.NumGeos(1), 12);
  EXPECT_EQ(s.SpSymbol(3, 1), "C");
  EXPECT_FLOAT_EQ(s.SpXLoc(3, 1), 115);
  EXPECT_EQ(s.EndSp(3, 1), "2");
  for (int g = 1; g <= 12; ++g) EXPECT_EQ(s.LayerNo(g, 3, 1), g <= 6 ? 2 : 1) << g;
  EXPECT_FLOAT_EQ(s.ArrivalTime(12, 3, 1), 5);
  EXPECT_FLOAT_EQ(s.GeoXLoc(12, 1), 110);
  EXPECT_FLOAT_EQ(s.ArrivalTime(12, 1, 1), 76);
  EXPECT_EQ(s.SpSymbol(4, 1), " ");
  EXPECT_EQ(s.SpXLoc(4, 1), kNoValue);
  EXPECT_FLOAT_EQ(s.ArrivalTime(1, 4, 1), 0);
  // The display line: the kept cells as before, the new SP's empty.
  EXPECT_EQ(d->display.GeoLines(54).substr(0, 56), line4.substr(0, 48) + "   0.0 0");
  EXPECT_EQ(RowText(11).substr(31, 1), "4");
}

TEST(SpreadScreen, RaisedGeophoneCountBringsPlacesWithoutValues) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  TypeKeys({Right, Right, std::string("8"), Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  EXPECT_EQ(d->spreads.NumGeos(1), 8);
  EXPECT_EQ(d->spreads.GeoXLoc(7, 1), kNoValue);
  // No X-Loc is shown as blanks, never as a number.
  EXPECT_EQ(d->display.GeoLines(57).substr(0, 24), " 7     0.0           0.0");
}

TEST(SpreadScreen, InsertsASpreadWhereTheArrowStands) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  TypeKeys({Ins, Home, Ins, std::string("A")});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  EXPECT_EQ(RowText(24).substr(7, 46), "Sorry, but you have already used the symbol A.");
  EXPECT_EQ(d->problem.NumSpreads, 2);
  EXPECT_TRUE(pc->video.cursor.visible);  // the symbol is asked with the text cursor shown
  EXPECT_EQ(pc->video.cursor.row, 20);

  TypeKeys({Ins, Home, Ins, Enter /* offered C */, std::string("2"), std::string("12"), Enter, Enter,
            std::string("1"), Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  const SpreadItems& s = d->spreads;
  EXPECT_EQ(d->problem.NumSpreads, 3);
  EXPECT_EQ(s.SpreadSymbol(1) + s.SpreadSymbol(2) + s.SpreadSymbol(3), "CAB");
  EXPECT_EQ(s.NumSps(1), 2);
  EXPECT_EQ(s.NumGeos(1), 12);
  EXPECT_EQ(s.XTrue(1), "1");
  EXPECT_EQ(d->MostGeos, 12);
  EXPECT_EQ(d->display.GeoLines(62).substr(0, 2), "12");
  EXPECT_FLOAT_EQ(s.ArrivalTime(1, 2, 2), 52.25f);
  // The new spread's empty times have one decimal, not the two of the
  // SP 2 that held its slot.
  EXPECT_EQ(s.TimeDecimals(2, 1), 1);
  EXPECT_EQ(d->display.GeoLines(51).substr(32, 8), "   0.0 0");
}

TEST(SpreadScreen, InsAndDelAbandonedOrRefused) {
  // Esc or "?" at any prompt of the insertion: nothing changed; Esc leaves
  // the screen, "?" shows the help page.
  const struct {
    std::initializer_list<Typed> answers;  // after Ins, Home, Ins
    bool leaves;
  } abandoned[] = {
      {{Esc}, true},                                            // at the symbol
      {{Enter, Esc}, true},                                     // at No. SP's
      {{Enter, Enter, Esc}, true},                              // at No. Geos
      {{Enter, Enter, Enter, Esc}, true},                       // at X-Shift
      {{Enter, Enter, Enter, std::string("12"), Enter, Esc}, true},  // at X-True
      {{Enter, Enter, std::string("?")}, false},                // help at No. Geos
  };
  for (const auto& c : abandoned) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    const std::string before = WrittenForm(*d);
    TypeKeys({Ins, Home, Ins});
    TypeKeys(c.answers);
    EXPECT_EQ(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }), c.leaves) << c.answers.size();
    EXPECT_EQ(WrittenForm(*d), before) << c.answers.size();
    if (!c.leaves) {
      EXPECT_EQ(RowText(2).substr(22, 35), "HELP SCREEN FOR SPREAD CONTROL DATA");
    }
  }
  {  // Del with one spread.
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->problem.NumSpreads = 1;
    TypeKeys({Del});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
    EXPECT_EQ(RowText(20).substr(18, 43), "Each problem must have at least one spread.");
  }
  {  // Ins with five spreads.
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    for (const char* sym : {"C", "D", "E"}) InsertSpreadSlot(*d, d->problem.NumSpreads + 1, sym);
    TypeKeys({Ins});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
    EXPECT_EQ(RowText(20).substr(6, 67),
              "There are already 5 spreads in this data set (maximum number is 5).");
  }
}

TEST(SpreadScreen, PageGolden) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  // A negative shift with four digits before the point checks that the table's shift column shows
  // all its characters.
  d->spreads.XShift(2) = -1234.5f;
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  ExpectScreenGolden("spread_control.txt");
}

}  // namespace
}  // namespace zel::editor
