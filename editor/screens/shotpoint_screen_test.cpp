// The shotpoint screen typed into the in-memory PC on the flat2 survey:
// one spread F, SPs A (-5, end mark 1), B (55) and C (115, end mark 2),
// 12 geophones. The layout is checked against the rows and columns the
// screen must show; the edge cases as key scripts with the data read back.
#include "editor/screens/shotpoint_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datafile/record_reader.h"
#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"

namespace zel::editor {
namespace {

// An 80-column row with the texts at their columns (counted from 1).
std::string Line(const std::vector<std::pair<int, std::string>>& texts) {
  std::string row(80, ' ');
  for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

class Shotpoints : public ::testing::Test {
 protected:
  void SetUp() override { d_ = DataSetOf(ExampleText("flat2.dat")); }
  bool Run(const std::string& script) {
    TypeKeys(*pc_, script);
    return RunUntilKeysRunOut([&] { EditShotpoints(*d_); });
  }
  SpreadItems& p() { return d_->spreads; }
  std::string Symbols() {
    std::string out;
    for (int k = 1; k <= p().NumSps(1); ++k) out += p().SpSymbol(k, 1);
    return out;
  }
  std::string Marks() {
    std::string out;
    for (int k = 1; k <= p().NumSps(1); ++k) out += p().EndSp(k, 1);
    return out;
  }
  pc::MemoryMachineScope pc_;
  std::unique_ptr<EditorData> d_;
};

TEST_F(Shotpoints, LayoutOnEntry) {
  EXPECT_FALSE(Run(""));
  const std::string sp = "    0.0";  // a number cell of 0
  const std::vector<std::string> want = {
      Line({}),
      Line({{2, "SHOTPOINT DATA SCREEN for C:\\FLAT2.DAT"}, {63, "Type ? for HELP."}}),
      Line({}),
      Line({{2, "Edit SP data, Spread F"}, {44, "Press Ins to import a `PIK' file,"}}),
      Line({{45, "Ctrl-Ins to insert a SP manually,"}}),
      Line({{50, "Del to delete an existing SP."}}),
      Line({{45, "(F11 does as Ctrl-Ins)"}}),
      Line({{10, "  SP      Surf       Locations      Shot  Uphole   Fudge   End"}}),
      Line({{10, "Symbol    Elev     X-Loc   Y-Loc   Depth    Time    Time    SP"}}),
      Line({{10, "------    ----     -----   -----   -----   -----   -----   ---"}}),
      // Symbol at 12-14, then cells ending at 23, 33, 41, 49, 57, 65; mark at 70.
      Line({{12, " A "}, {17, "  100.0"}, {27, "   -5.0"}, {35, sp}, {43, sp}, {51, sp}, {59, sp}, {70, "1"}}),
      Line({{12, " B "}, {17, "  100.0"}, {27, "   55.0"}, {35, sp}, {43, sp}, {51, sp}, {59, sp}}),
      Line({{12, " C "}, {17, "  100.0"}, {27, "  115.0"}, {35, sp}, {43, sp}, {51, sp}, {59, sp}, {70, "2"}}),
  };
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(ScreenRow(row), want[row - 1]) << "row " << row;
  for (int row = 14; row <= 23; ++row) EXPECT_EQ(ScreenRow(row), Line({})) << "row " << row;
  EXPECT_EQ(ScreenRow(24), Line({{25, "Press Esc to return to MAIN MENU."}}));
  // The field being edited (SP A's symbol) in the bar colours.
  const ScreenItems& s = d_->shared.screen;
  EXPECT_EQ(SpanAttribute(11, 12, 3), 16 * s.ColorBarBack + s.ColorBarFore);
}

TEST_F(Shotpoints, XLocTypedBeforeTheSpBeforeItResortsTheSps) {
  // C's X-Loc typed as -10: C moves to the first row with everything of its
  // own, its end mark 2 included; the cursor follows it on the X-Loc field
  // (the next entry is C's X-Loc again and keeps the order). With C's mark
  // 2 now before A's 1, Esc is refused.
  p().TimeDecimals(3, 1) = 2;
  p().ArrivalTime(45, 3, 1) = 9.25f;  // beyond the 12 geophones
  EXPECT_FALSE(Run("{Down}{Down}{Right}{Right}-10{Enter}-7{Enter}{Esc}"));
  EXPECT_EQ(ScreenRow(24), Line({{8, " You can't Esc until you put End SPs 1 and 2 in proper sequence. "}}));
  EXPECT_EQ(ScreenRow(11).substr(11, 23), " C     100.0      -7.0 ");
  EXPECT_EQ(Symbols(), "CAB");
  EXPECT_EQ(Marks(), "21 ");
  EXPECT_FLOAT_EQ(p().SpXLoc(1, 1), -7.0f);
  EXPECT_EQ(p().TimeDecimals(1, 1), 2);
  EXPECT_FLOAT_EQ(p().ArrivalTime(45, 1, 1), 9.25f);
  EXPECT_FLOAT_EQ(p().ArrivalTime(1, 1, 1), 76.0f);
  EXPECT_EQ(p().LayerNo(1, 1, 1), 2);
  EXPECT_EQ(d_->display.GeoLines(51).substr(24, 24), " 76.00 2   5.0 1  55.0 1");
}

TEST_F(Shotpoints, FieldsPassedWithoutTypingKeepTheirValues) {
  p().SpElev(1, 1) = 12.25f;      // shown as 12.2
  p().SpXLoc(2, 1) = kNoValue;    // B has no X-Loc yet: opens empty
  p().FudgeTime(3, 1) = -1.75f;
  p().SpXLoc(3, 1) = 150000;      // beyond the field's range, as read from a file
  ASSERT_TRUE(Run("{Right}{Right}{Right}{Down}{Left}{Down}{Right}{Right}{Right}{Right}{Right}{Esc}"));
  EXPECT_FLOAT_EQ(p().SpElev(1, 1), 12.25f);
  EXPECT_EQ(p().SpXLoc(2, 1), kNoValue);
  EXPECT_FLOAT_EQ(p().SpXLoc(3, 1), 150000.0f);
  EXPECT_FLOAT_EQ(p().FudgeTime(3, 1), -1.75f);
  EXPECT_EQ(Symbols(), "ABC");
}

TEST_F(Shotpoints, RefusedEntries) {
  const struct {
    const char* what;
    std::string script;
    std::string message;  // row 22
    int column;
  } cases[] = {
      {"elevation above 15,000", "{Right}20000{Enter}", "Elev must be between -1,000 and 15,000.", 22},
      {"X-Loc below -10,000", "{Right}{Right}-20000{Enter}", "X-Loc must be between -10,000 and 100,000.", 20},
      {"Y-Loc above 1,000", "{Right}{Right}{Right}1001{Enter}", "Y-Loc of SP must be between -1,000 and 1,000.", 20},
      {"depth below -10", "{End}{Left}{Left}{Left}-11{Enter}",
       "Depth of shot must be between -10 (air shot) and 1,000.", 14},
      {"negative uphole time", "{End}{Left}{Left}-1{Enter}", "Uphole time must be between 0 and 1,000.", 21},
      {"fudge time beyond 1,000", "{End}{Left}1000.5{Enter}", "Fudge time must be between -1,000 and 1,000.", 19},
      {"a symbol another SP uses", "b", "SP Symbol B has already been used.  Please enter a different symbol.", 7},
      {"an end mark other than 0, 1, 2", "{End}3", "End SP must be specified as 1, 2, or 0.", 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string before = WrittenForm(*d_);
    EXPECT_FALSE(Run(c.script));
    EXPECT_EQ(ScreenRow(22), Line({{c.column, c.message}}));
    EXPECT_EQ(WrittenForm(*d_), before);
  }
}

TEST_F(Shotpoints, SymbolsAndEndMarks) {
  // A lower-case symbol is stored in capitals; the same symbol as an SP of
  // another spread would be fine, one of this spread is refused.
  ASSERT_TRUE(Run("x{Esc}"));
  EXPECT_EQ(Symbols(), "XBC");
  // "1" on B takes the mark from A; "0" on C clears it.
  SetUp();
  ASSERT_TRUE(Run("{Down}{End}1{Down}0{Esc}"));
  EXPECT_EQ(Marks(), " 1 ");
  // "2" on A, with C holding 2, moves it to A; then "1" on B is after a 2:
  // the warning shows, the mark stays, and Esc is refused until mended.
  SetUp();
  EXPECT_FALSE(Run("{End}2{Down}1{Down}{Esc}"));
  EXPECT_EQ(Marks(), "21 ");
  EXPECT_EQ(ScreenRow(24), Line({{8, " You can't Esc until you put End SPs 1 and 2 in proper sequence. "}}));
  SetUp();
  ASSERT_TRUE(Run("{End}2{Down}1{Down}{Esc}0{Up}{Up}1{Down}2{Esc}"));
  EXPECT_EQ(Marks(), "12 ");
  SetUp();
  EXPECT_FALSE(Run("{End}2{Down}1"));
  EXPECT_EQ(ScreenRow(22), Line({{20, "Warning: End SP 1 and 2 are out of sequence."}}));
}

TEST_F(Shotpoints, OneSpreadPeepsAtPgDn) {
  ASSERT_TRUE(Run("{PgDn}{PgUp}{Esc}"));
  EXPECT_EQ(pc_->Tones().size(), 2u);
}

TEST_F(Shotpoints, DeletionOfAnSpAndOfTheLastOne) {
  // Deleting B (SP 2 of 3) moves C into place 2 and clears place 3 at all
  // 50 geophone places.
  p().ArrivalTime(50, 3, 1) = 3.5f;
  ASSERT_TRUE(Run("{Del}{Down}{Del}Y{Enter}{Esc}"));
  EXPECT_EQ(Symbols(), "AC");
  EXPECT_EQ(Marks(), "12");
  EXPECT_FLOAT_EQ(p().ArrivalTime(1, 2, 1), 76.0f);
  EXPECT_FLOAT_EQ(p().ArrivalTime(50, 2, 1), 3.5f);
  for (int g = 1; g <= kGeoLimit; ++g) {
    EXPECT_EQ(p().ArrivalTime(g, 3, 1), 0.0f);
    EXPECT_EQ(p().LayerNo(g, 3, 1), 0);
  }
  EXPECT_EQ(p().SpXLoc(3, 1), kNoValue);
  EXPECT_EQ(d_->display.GeoLines(51).substr(24, 16), "   5.0 1  76.0 2");
  // N (offered) keeps the SPs; Esc during the choice abandons and leaves.
  SetUp();
  ASSERT_TRUE(Run("{Del}{Del}{Enter}{Del}{Esc}"));
  EXPECT_EQ(Symbols(), "ABC");
  // A spread of one SP refuses.
  SetUp();
  p().NumSps(1) = 1;
  EXPECT_FALSE(Run("{Del}"));
  EXPECT_EQ(ScreenRow(20), Line({{22, "Each spread must have at least one SP."}}));
}

TEST_F(Shotpoints, ManualInsertion) {
  // Symbol offered: D. X-Loc 55 equals B's: the new SP goes after B.
  ASSERT_TRUE(Run("{CtrlIns}{Enter}{Enter}55{Enter}{Enter}{Enter}{Enter}2.5{Enter}{Esc}"));
  EXPECT_EQ(Symbols(), "ABDC");
  EXPECT_EQ(Marks(), "1  2");
  EXPECT_FLOAT_EQ(p().FudgeTime(3, 1), 2.5f);
  EXPECT_FLOAT_EQ(p().ArrivalTime(12, 3, 1), 1.0f);
  EXPECT_FLOAT_EQ(p().ArrivalTime(13, 3, 1), 0.0f);
  EXPECT_EQ(p().LayerNo(12, 3, 1), 0);
  EXPECT_FLOAT_EQ(p().ArrivalTime(12, 4, 1), 5.0f);  // C's times moved with it
  EXPECT_EQ(d_->display.GeoLines(62).substr(40, 16), "   1.0 0   5.0 1");
  EXPECT_EQ(d_->shared.MenuChoice, 6);
  // A symbol in use is asked again; an entry out of range too.
  SetUp();
  EXPECT_FALSE(Run("{CtrlIns}a"));
  EXPECT_EQ(ScreenRow(22), Line({{7, "SP Symbol A has already been used.  Please enter a different symbol."}}));
  SetUp();
  EXPECT_FALSE(Run("{CtrlIns}{Enter}16000{Enter}"));
  EXPECT_EQ(ScreenRow(24), Line({{22, "Elev must be between -1,000 and 15,000."}}));
}

TEST_F(Shotpoints, ManualInsertionAbandonedAtAnyPrompt) {
  // Esc at any prompt leaves the screen, "?" shows the help page; no SP is
  // inserted and nothing of the data set changes.
  const struct {
    const char* script;
    bool leaves;
  } cases[] = {
      {"{CtrlIns}{Esc}", true},                                              // at the symbol
      {"{CtrlIns}{Enter}{Esc}", true},                                       // at Surf Elev
      {"{CtrlIns}{Enter}{Enter}55{Esc}", true},                              // at X-Loc, typed
      {"{CtrlIns}{Enter}{Enter}55{Enter}{Enter}{Enter}{Enter}2.5{Esc}", true},  // at Fudge Time
      {"{CtrlIns}{Enter}{Enter}16000{Enter}{Esc}", true},                    // after a refusal
      {"{CtrlIns}{Enter}{Enter}55{Enter}?", false},                          // help at Y-Loc
  };
  for (const auto& c : cases) {
    SetUp();
    const std::string before = WrittenForm(*d_);
    EXPECT_EQ(Run(c.script), c.leaves) << c.script;
    EXPECT_EQ(Symbols(), "ABC") << c.script;
    EXPECT_EQ(WrittenForm(*d_), before) << c.script;
    if (!c.leaves) {
      EXPECT_EQ(ScreenRow(1).substr(25, 30), "HELP SCREEN FOR SHOTPOINT DATA") << c.script;
    }
  }
}

TEST_F(Shotpoints, SevenSpsRefuseInsAndCtrlIns) {
  p().NumSps(1) = 7;
  for (int k = 4; k <= 7; ++k) {
    p().SpSymbol(k, 1) = std::string(1, static_cast<char>('A' + k - 1));
    p().SpXLoc(k, 1) = 200.0f + static_cast<float>(k);
  }
  for (const char* key : {"{Ins}", "{CtrlIns}"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Run(key));
    EXPECT_EQ(ScreenRow(20), Line({{10, "There are already 7 SP's in this data set (maximum number is 7)."}}));
    EXPECT_EQ(ScreenRow(22), Line({{16, "You must delete a SP before you can add a new one."}}));
  }
  // The seventh SP inserted by hand leaves the reminder on row 20; the
  // refusal of an eighth replaces it whole.
  SetUp();
  p().NumSps(1) = 6;
  for (int k = 4; k <= 6; ++k) {
    p().SpSymbol(k, 1) = std::string(1, static_cast<char>('A' + k - 1));
    p().SpXLoc(k, 1) = 200.0f + static_cast<float>(k);
  }
  EXPECT_FALSE(Run("{CtrlIns}{Enter}{Enter}300{Enter}{Enter}{Enter}{Enter}{Enter}{CtrlIns}"));
  EXPECT_EQ(p().NumSps(1), 7);
  EXPECT_EQ(ScreenRow(20), Line({{10, "There are already 7 SP's in this data set (maximum number is 7)."}}));
}

TEST_F(Shotpoints, ImportHandsOverToTheGeophoneItem) {
  for (const char* name : {"flat2d.pik", "flat2e.pik"})
    pc_->WriteHostFile(std::string("PIKS/") + name, ExampleText(name));
  EXPECT_FALSE(Run("{Ins}{Enter}PIKS{Enter}FLAT2D{Enter}{Enter}FLAT2E{Enter}N{Enter}{Enter}{Enter}"));
  EXPECT_EQ(Symbols(), "ADEBC");
  EXPECT_EQ(Marks(), "1   2");
  EXPECT_EQ(d_->shared.MenuChoice, 6);
  EXPECT_EQ(ScreenRow(20), Line({{3, "REMINDER: Edit SP data on this screen; Geo data on Geophone Data Screen (6)."}}));
  EXPECT_EQ(ScreenRow(12).substr(11, 3), " D ");
  // Backing out at the drive prompt: the screen starts over, nothing added.
  SetUp();
  EXPECT_FALSE(Run("{Ins}{PgUp}"));
  EXPECT_EQ(Symbols(), "ABC");
  EXPECT_EQ(d_->shared.MenuChoice, 0);
}

TEST_F(Shotpoints, HelpShowsTheCurrentFieldsParagraph) {
  EXPECT_FALSE(Run("{Right}{Right}?"));
  EXPECT_EQ(ScreenRow(1), Line({{26, "HELP SCREEN FOR SHOTPOINT DATA"}}));
  EXPECT_EQ(ScreenRow(7), Line({{3, "X-Loc (inline coordinate of the SP) increases from left to right, and is"}}));
  EXPECT_EQ(ScreenRow(25).substr(27, 26), "Press any key to continue.");
  const ScreenItems& s = d_->shared.screen;
  EXPECT_EQ(pc::Current().video.At(0, 7, 3).attr, 16 * s.ColorBack + s.ColorPrompt);
  EXPECT_EQ(pc::Current().video.At(0, 3, 3).attr, 16 * s.ColorBack + s.ColorText);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(ScreenRow(row).back(), ' ') << "row " << row << " reaches column 80";
}

}  // namespace
}  // namespace zel::editor

namespace zel::editor {
namespace {

TEST(ShotpointSpreads, PgUpAndPgDnWrapOverTheSpreads) {
  pc::MemoryMachineScope pc;
  auto d = DataSetOf(ExampleText("valley.dat"));  // spreads A, B, C
  // PgUp on spread A wraps to C; PgDn there wraps back to A, then to B.
  TypeKeys(*pc, "{PgUp}");
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditShotpoints(*d); }));
  EXPECT_EQ(d->SpreadIndex, 3);
  // " X " cells at 2s + 22 (so the symbols stand at 25, 27, 29), the
  // current one in the bar colours, the arrow at 2s + 23 under it, "Spread C"
  // at row 11.
  EXPECT_EQ(ScreenRow(4).substr(0, 32), " Edit SP data, Spreads  A B C   ");
  EXPECT_EQ(ScreenRow(5).substr(22, 10), "      \x18   ");
  EXPECT_EQ(ScreenRow(11).substr(0, 9), " Spread C");
  EXPECT_EQ(ScreenRow(22), std::string(14, ' ') + "Use PgDn or PgUp keys to select a different spread." +
                               std::string(15, ' '));
  const ScreenItems& s = d->shared.screen;
  EXPECT_EQ(SpanAttribute(4, 28, 3), 16 * s.ColorBarBack + s.ColorBarFore);
  // Every visit starts on spread A; PgDn on C wraps to A.
  TypeKeys(*pc, "{PgDn}{PgDn}{PgDn}");
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditShotpoints(*d); }));
  EXPECT_EQ(d->SpreadIndex, 1);
}

TEST(ShotpointFudge, TheWholeRangeOfTheFudgeTimeReadsBackFromTheFile) {
  // -1000 and -999.9 in the five columns of the SP record read back as typed.
  pc::MemoryMachineScope pc;
  auto d = DataSetOf(ExampleText("flat2.dat"));
  TypeKeys(*pc, "{End}{Left}-1000{Down}-999.9{Down}1000{Up}{Esc}");
  ASSERT_TRUE(RunUntilKeysRunOut([&] { EditShotpoints(*d); }));
  const std::string written = WrittenForm(*d);
  const datafile::ReadOutcome read = datafile::ReadDataFile(written.substr(0, written.find("|units")));
  ASSERT_TRUE(read.Ok()) << read.Message();
  EXPECT_FLOAT_EQ(read.records.spreads[0].sps[0].FudgeT, -1000.0f);
  EXPECT_FLOAT_EQ(read.records.spreads[0].sps[1].FudgeT, -999.9f);
  EXPECT_FLOAT_EQ(read.records.spreads[0].sps[2].FudgeT, 1000.0f);
}

}  // namespace
}  // namespace zel::editor
