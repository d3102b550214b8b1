// The problem control screen: the recount on entry, typed entries only
// tested, the counts it refuses and where it sends the user, its help.
#include "editor/screens/control_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

// Down to field f (1..16) from field 1.
std::vector<Typed> To(int f) { return std::vector<Typed>(static_cast<std::size_t>(f - 1), Down); }

// Passes the keys on one at a time, because the list from To has a length known only at run time
// and cannot be written as a braced list.
void Type(const std::vector<Typed>& keys) {
  for (const Typed& k : keys) TypeKeys({k});
}

// Puts one kept arrival on layer 4 and two dropped ones on layer 5. If either dropped arrival were
// counted, the result would be 5 instead of 4.
TEST(ControlScreen, RecountOnEntryKeepsOnlyArrivalsZelmoReads) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  SpreadItems& s = d->spreads;
  s.LayerNo(3, 1, 2) = 4;          // a kept arrival on layer 4
  s.LayerNo(4, 1, 1) = 5;          // layer 5, but its time deleted
  s.ArrivalTime(4, 1, 1) = 0;
  s.LayerNo(6, 2, 1) = 5;          // layer 5, time 2.25 ms less the 2 ms fudge: kept
  s.ArrivalTime(6, 2, 1) = 1.5f;   // now 1.5 - 2 < 0: zelmo drops it
  pc->Type(Esc);
  EditControlData(*d);
  EXPECT_EQ(d->problem.NumLayers, 4);
}

// The scale labels name the units of the file read: a metric file's mark
// after its title makes them metres, as its review and plot are.
TEST(ControlScreen, ScaleLabelsFollowTheFilesUnits) {
  for (const bool metric : {false, true}) {
    std::string text = ExampleText("flat2.dat");
    if (metric) text.insert(text.find('\r'), "\xFE");
    auto d = DataSetOf(text);
    pc::MemoryMachineScope pc;
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
    EXPECT_EQ(RowText(11).substr(1, 19), metric ? "Elev Scale,   m/col" : "Elev Scale,  ft/col");
    EXPECT_EQ(RowText(12).substr(1, 19), metric ? "Horiz Scale,  m/row" : "Horiz Scale, ft/row");
  }
}

// Holds two values a typed entry could not have, -9 for the exit number and 1000 for TLim, to show
// that the range tests leave passed fields alone. The texts "1" and "0.0" must also keep their
// stored form.
TEST(ControlScreen, FieldsPassedWithoutTypingKeepTheirValues) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.ExitNumber = -9;  // beyond the range, as a file may hold it
  // Fifteen Enters lead from field 1 to field 16, so each field is offered once before Esc.
  for (int i = 0; i < 15; ++i) pc->Type(Enter);
  pc->Type(Esc);
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  EXPECT_FLOAT_EQ(d->problem.BLim, 0.25f);
  EXPECT_FLOAT_EQ(d->problem.TLim, 1000);
  EXPECT_EQ(d->problem.ExitNumber, -9);
  EXPECT_EQ(d->problem.ElevScale, "1");
  EXPECT_EQ(d->problem.Datum1ElevText, "0.0");
  // BLim is shown as it is held.
  EXPECT_EQ(RowText(18).substr(23, 5), "  .25");
}

// Most limits are tried on both sides, such as 15000 stored and 15000.1 refused. The lone "."
// checks that a flag is judged by its text.
TEST(ControlScreen, TypedEntries) {
  const struct Case {
    int field;
    std::string typed;
    bool stored;
    std::string message;  // on the field's row from column 32 when refused
  } cases[] = {
      {2, "-6", true, ""},
      {2, "7", false, "Exit Number must be between -6 and +6."},
      {5, "0", true, ""},
      {5, "-1", false, "Elev Scale must be \xF2 0."},
      {8, "15000", true, ""},
      {8, "15000.1", false, "Elev must be between -1,000 and 15,000."},
      {9, "100001", false, "X-Loc must be between -10,000 and 100,000."},
      {12, "100", true, ""},
      {12, "100.1", false, "BLim must be between 0 and 100."},
      {13, "999", true, ""},
      {13, "1001", false, "TLim must be between 0 and 999."},
      {14, "1", true, ""},
      {14, "2", false, "Trace must be either 0 or 1."},
      {16, ".", false, "LDip  must be either 0 or 1."},
  };
  // Each case gets a new machine and survey, so the refused cases can be compared with the
  // survey's starting values.
  for (const Case& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    Type(To(c.field));
    TypeKeys({c.typed, Esc});
    const bool ended = RunUntilKeysRunOut([&] { EditControlData(*d); });
    const ProblemItems& p = d->problem;
    // Esc leaves after a stored entry. After a refused one it is dropped and the message waits for
    // a key that never comes, so the run ends by running out of keys.
    EXPECT_EQ(ended, c.stored) << c.field << " " << c.typed;
    if (c.stored) {
      switch (c.field) {
        case 2: EXPECT_EQ(p.ExitNumber, -6); break;
        case 5: EXPECT_EQ(p.ElevScale, "0"); break;
        // The number and the text of a datum point must both change.
        case 8: EXPECT_FLOAT_EQ(p.DatumPoints(1), 15000); EXPECT_EQ(p.Datum1ElevText, "15000"); break;
        case 12: EXPECT_FLOAT_EQ(p.BLim, 100); break;
        case 13: EXPECT_FLOAT_EQ(p.TLim, 999); break;
        case 14: EXPECT_EQ(p.Trace, "1"); break;
      }
    } else {
      // Field f stands on row f + 6, and index 31 of the row text is screen column 32, where
      // messages start.
      EXPECT_EQ(RowText(c.field + 6).substr(31, c.message.size()), c.message) << c.field;
      EXPECT_EQ(RowText(24).substr(31, 26), "Press any key to continue.");
      EXPECT_EQ(p.ExitNumber, 3);
      EXPECT_FLOAT_EQ(p.BLim, 0.25f);
      EXPECT_FLOAT_EQ(p.TLim, 1000);
      EXPECT_EQ(p.Trace + p.LDip, "00");
    }
  }
}

// The first Esc ends the refused 9 and is dropped, Enter dismisses the message, and the second Esc
// finds the field untouched and leaves.
TEST(ControlScreen, RefusedEntryEndedWithEscKeepsTheScreenUntilAnUntypedEsc) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  Type(To(2));
  TypeKeys({std::string("9"), Esc, Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  EXPECT_EQ(d->problem.ExitNumber, 3);
}

// Left stores the 5 and sounds a tone; Right finds the same text offered again and sounds the
// second. Neither moves the cursor, and the extra Up at field 1 is silent, hence two tones.
TEST(ControlScreen, LeftAndRightPeepAndKeepTheField) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  TypeKeys({Down, std::string("5"), Left, Right, Up, Up});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  EXPECT_EQ(d->problem.ExitNumber, 5);
  EXPECT_EQ(pc->video.cursor.row, 7);  // Up twice from field 2: field 1, not beyond
  EXPECT_EQ(pc->Tones().size(), 2u);
}

TEST(ControlScreen, CountsNameTheMenuItemThatChangesThem) {
  const struct { int field; std::string typed; int menu; std::string message; } cases[] = {
      {1, "3", 4, "Add or delete Spreads on MAIN MENU Screen 4."},
      {3, "5", 8, "Change Layers on MAIN MENU Screen 8."},
      {4, "2", 3, "Change Vel Overrides on MAIN MENU Screen 3."},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    Type(To(c.field));
    TypeKeys({c.typed, Enter});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
    EXPECT_EQ(RowText(c.field + 6).substr(31, c.message.size()), c.message);
    EXPECT_EQ(d->shared.MenuChoice, c.menu);
    // The second run enters the screen afresh, so this Enter passes field 1 untyped and does not
    // answer the earlier message. The counts must still be those of the survey.
    TypeKeys({Enter});
    EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
    EXPECT_EQ(d->problem.NumSpreads, 2);
    EXPECT_EQ(d->problem.NumVelOverrides, 1);
  }
}

TEST(ControlScreen, FormAndHelpGoldens) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  // With no keys typed, the run stops at the first field, and the golden text holds the form as it
  // is first drawn.
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  ExpectScreenGolden("control.txt");
  // "?" on Datum Pt 1: help 1 with the datum lines in the prompt colour, "?"
  // switches to help 2 and back, any other key returns to the same field.
  Type(To(8));
  TypeKeys({std::string("?")});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  ExpectScreenGolden("control_help1.txt");
  const ScreenItems& c = d->shared.screen;
  // A text attribute holds the background in its upper four bits, hence the factor 16. Row 21
  // belongs to the datum paragraph and is highlighted; row 17, the elevation scale, is not.
  EXPECT_EQ(SpanAttribute(21, 2, 70), 16 * c.ColorBack + c.ColorPrompt);
  EXPECT_EQ(SpanAttribute(17, 2, 70), 16 * c.ColorBack + c.ColorText);
  Type(To(8));
  TypeKeys({std::string("??")});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  EXPECT_EQ(RowText(1).substr(18, 13), "HELP SCREEN 2");
  Type(To(8));
  TypeKeys({std::string("???")});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  EXPECT_EQ(RowText(1).substr(18, 13), "HELP SCREEN 1");
  Type(To(8));
  TypeKeys({std::string("?"), Enter});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditControlData(*d); }));
  // Row 14 is field 8. The Enter that closed the help is used up there and does not move the
  // cursor on to field 9.
  EXPECT_EQ(pc->video.cursor.row, 14);
}

}  // namespace
}  // namespace zel::editor
