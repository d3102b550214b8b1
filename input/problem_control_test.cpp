// Problem control, overrides and the slope question, and the review of the
// new data set, typed on the in-memory PC.
#include "input/problem_control.h"

#include <gtest/gtest.h>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "interactive/testing/test_screen.h"
#include "input/written_records.h"
#include "input/review.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// One spread of 6 geophones and one SP whose arrivals are on layers 1..3
// (geophone 6's on layer 3), unless a layer of 4 is given at a zero time.
std::unique_ptr<InputData> Surveyed() {
  auto d = ReadyData();
  SpreadItems& s = d->spreads;
  s.NumGeos(1) = 6;
  s.NumSps(1) = 1;
  for (int g = 1; g <= 6; ++g) {
    s.GeoXLoc(g, 1) = 10.0f * g;
    s.ArrivalTime(g, 1, 1) = 5.0f * g;
    s.LayerNo(g, 1, 1) = static_cast<int16>(g <= 2 ? 1 : g <= 5 ? 2 : 3);
  }
  return d;
}

// The script after Esc on the X-shift screen (one spread, no overlap).
bool Runs(pc::MemoryMachine& pc, InputData& d, const std::string& script) {
  TypeScript(pc, "{Esc}" + script);
  return interactive::RunUntilKeysRunOut([&] { EnterProblemControl(d); });
}

TEST(ProblemControl, LayersRecountedAndNeverBelowTheAssigned) {
  const struct {
    const char* script;
    bool returns;
    int layers;
    int row;              // the field's row, f + 7
    const char* message;  // there from column 32
  } cases[] = {
      {"NNY", true, 3, 0, ""},                                            // defaults kept
      {"Y{Down}5{Esc}NY", true, 5, 0, ""},                                // 5 accepted and kept
      {"Y{Down}2{Enter}", false, 3, 9, "No. of Layers must be between 3 and 5."},  // below the plots' 3
      {"Y{Down}{Down}4{Enter}", false, 3, 10, "No. of Vel Overrides must be \xF3 No. of Layers."},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    d->spreads.LayerNo(1, 1, 1) = 0;
    d->spreads.ArrivalTime(1, 1, 1) = 0;  // an empty arrival's layer is not counted
    d->spreads.LayerNo(1, 1, 1) = 4;
    EXPECT_EQ(Runs(*pc, *d, c.script), c.returns) << c.script;
    EXPECT_EQ(d->problem.NumLayers, c.layers) << c.script;
    if (c.row != 0) {
      EXPECT_EQ(Row(c.row).substr(31, std::string(c.message).size()), c.message) << c.script;
    }
  }
}

// The form's number field: a second point peeps and is refused; a sign
// typed first where none may stand peeps and takes the offer away, so the
// empty entry is checked (and refused) like a typed one.
TEST(ProblemControl, FormFieldKeys) {
  const struct {
    const char* script;  // after "Y" to the question
    const char* elevScale;
    int layers;
    bool refused;  // No. of Layers' message on its row
    int peeps;
  } cases[] = {
      {"{Down}{Down}{Down}1..5{Enter}", "1.5", 3, false, 1},
      {"{Down}-{Enter}", " 0.0", 3, true, 2},
      {"{Down}x{Enter}", " 0.0", 3, false, 1},  // a key of no number leaves the offer
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    d->shared.install.SoundMode = 0;  // every refusal one peep
    EXPECT_FALSE(Runs(*pc, *d, std::string("Y") + c.script)) << c.script;
    EXPECT_EQ(d->problem.ElevScale, c.elevScale) << c.script;
    EXPECT_EQ(d->problem.NumLayers, c.layers) << c.script;
    EXPECT_EQ(Row(9).substr(31, 38),
              c.refused ? "No. of Layers must be between 3 and 5." : std::string(38, ' ')) << c.script;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.script;
  }
}

// The scale labels are in the survey's units, as the review's are: on the
// question's form and on the form drawn again after a help page.
TEST(ProblemControl, ScaleLabelsFollowTheUnits) {
  for (const char* unit : {" ft", " m "})
    for (const char* keys : {"", "Y?x"}) {
      pc::MemoryMachineScope pc;
      auto d = Surveyed();
      d->shared.UnitLabel = unit;
      EXPECT_FALSE(Runs(*pc, *d, keys));
      const bool metric = std::string(unit) == " m ";
      EXPECT_EQ(Row(11).substr(1, 19), metric ? "Elev Scale,   m/col" : "Elev Scale,  ft/col") << keys;
      EXPECT_EQ(Row(12).substr(1, 19), metric ? "Horiz Scale,  m/row" : "Horiz Scale, ft/row") << keys;
      EXPECT_EQ(Row(13).substr(1, 19), "Time Scale,  ms/col") << keys;
    }
}

TEST(ProblemControl, HelpScreens) {
  pc::MemoryMachineScope pc;
  auto d = Surveyed();
  // "?" on Datum Pt 1 (field 7): help 1 with the datum lines in the prompt colour.
  EXPECT_FALSE(Runs(*pc, *d, "Y{Down}{Down}{Down}{Down}{Down}{Down}?"));
  EXPECT_EQ(Row(1).substr(18, 44), "HELP SCREEN 1 FOR PROBLEM CONTROL PARAMETERS");
  EXPECT_EQ(Row(22).substr(14, 65), "If Pts 1,2 are (0,0), datum is fitted automatically through Geos.");
  EXPECT_EQ(interactive::SpanAttribute(21, 2, 20), 0x0F);  // ColorPrompt (monochrome)
  EXPECT_EQ(interactive::SpanAttribute(13, 2, 20), 0x07);  // ColorText
  pc::MemoryMachineScope pc2;
  auto e = Surveyed();
  // "?" there: help 2; another key: the form again on the same field.
  EXPECT_FALSE(Runs(*pc2, *e, "Y{Down}{Down}{Down}{Down}{Down}{Down}??x"));
  EXPECT_EQ(Row(6).substr(1, 26), "PROBLEM CONTROL PARAMETERS");
  EXPECT_EQ(Row(3).substr(55, 19), "Press `?' for HELP.");
  pc::MemoryMachineScope pc3;
  auto f = Surveyed();
  EXPECT_FALSE(Runs(*pc3, *f, "Y{Down}{Down}{Down}{Down}{Down}{Down}??"));
  EXPECT_EQ(Row(1).substr(18, 44), "HELP SCREEN 2 FOR PROBLEM CONTROL PARAMETERS");
}

TEST(ProblemControl, DefaultsAndSlopeAnswer) {
  const struct { const char* script; const char* xTrue; } cases[] = {
      {"NNN", "1"}, {"NNY", "0"}, {"NN{PgUp}NY", "0"}, {"{PgUp}{Esc}NNN", "1"},  // PgUp at the slope: the overrides; at the question: the X-shifts
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    ASSERT_TRUE(Runs(*pc, *d, c.script)) << c.script;
    EXPECT_EQ(d->spreads.XTrue(1), c.xTrue) << c.script;
    EXPECT_EQ(d->problem.ExitNumber, 6);
    EXPECT_FLOAT_EQ(d->problem.BLim, 0.5f);
    EXPECT_FLOAT_EQ(d->problem.TLim, 10.0f);
    EXPECT_EQ(d->problem.NumVelOverrides, 0);
  }
}

TEST(ProblemControl, OverrideTable) {
  const struct {
    const char* script;
    real vv1, vh1, vv2;
    int count;
  } cases[] = {
      {"NY1500{Enter}{Enter}{Esc}Y", 1500, kNoValue, kNoValue, 1},  // Enter on an empty Vh leaves it
      {"NY{Enter}2000{Down}{Esc}Y", kNoValue, 2000, kNoValue, 1},   // Enter on an empty Vv moves on
      {"NY99999{Down}100000{Enter}-5{Enter}0{Esc}Y", 99999, kNoValue, kNoValue, 1},  // refused twice, 0 clears
      {"NY1500{Down}3000{Esc}Y", 1500, kNoValue, 3000, 2},          // Esc stores the typed velocity first
      {"NY1500{PgUp}NY{Esc}Y", 1500, kNoValue, kNoValue, 1},        // so does PgUp
      {"NY1500{PgUp}NNY", 1500, kNoValue, kNoValue, 0},             // then N: none (kept for a Y)
      {"NY1500{PgUp}NN{PgUp}Y{Esc}Y", 1500, kNoValue, kNoValue, 1}, // and Y again brings them back
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    ASSERT_TRUE(Runs(*pc, *d, c.script)) << c.script;
    EXPECT_FLOAT_EQ(d->inputProblem.Vv(1), c.vv1) << c.script;
    EXPECT_FLOAT_EQ(d->inputProblem.Vh(1), c.vh1) << c.script;
    EXPECT_FLOAT_EQ(d->inputProblem.Vv(2), c.vv2) << c.script;
    EXPECT_EQ(d->problem.NumVelOverrides, c.count) << c.script;
    // The file holds what the answers said, read back by zelmo's rules.
    const datafile::WrittenFile file = datafile::WriteDataFile(RecordsOfInputData(*d));
    ASSERT_TRUE(file.Ok()) << c.script;
    const datafile::ReadOutcome back = datafile::ReadDataFile(file.text);
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_EQ(back.records.overrides.size(), static_cast<std::size_t>(c.count)) << c.script;
    EXPECT_EQ(back.records.control.NumVelOverrides, c.count) << c.script;
  }
  // A refused velocity: the message on row 18, the same Vh again.
  pc::MemoryMachineScope pc;
  auto d = Surveyed();
  EXPECT_FALSE(Runs(*pc, *d, "NY{Enter}100000{Enter}"));
  EXPECT_EQ(Row(18).substr(9, 62), " Velocity must be in the range 0 to 99,999. Please try again. ");
  EXPECT_EQ(Row(20).substr(5, 36), "Enter horizontal velocity for Layer ");
}

// Layer 1's row after the entries: the velocities in columns 31-35 and
// 55-59 and nothing else, whatever was typed, refused or cleared.
TEST(ProblemControl, OverrideTableLeavesNoFragments) {
  const auto row8 = [](const std::string& vv, const std::string& vh) {
    std::string row(80, ' ');
    row.replace(15, 2, " 1");
    row.replace(35 - vv.size(), vv.size(), vv);
    row.replace(59 - vh.size(), vh.size(), vh);
    return row;
  };
  const struct {
    const char* script;  // after the two questions; Down leaves layer 1
    std::string row;
  } cases[] = {
      {"0{Enter}{Down}", row8("_____", "_____")},
      {"100000{Enter}1500{Enter}{Down}", row8("1500", "_____")},  // refused first
      {"1500{Enter}{Left}0{Enter}{Down}", row8("_____", "_____")},  // cleared again
      {"{Enter}100000{Enter}{Enter}{Down}", row8("_____", "_____")},  // a refused Vh
      {"1234.5{Enter}{Down}", row8("1234.5", "_____")},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    EXPECT_FALSE(Runs(*pc, *d, std::string("NY") + c.script)) << c.script;
    EXPECT_EQ(Row(8), c.row) << c.script;
  }
}

TEST(ProblemControl, OverrideTablePage) {
  pc::MemoryMachineScope pc;
  auto d = Surveyed();
  d->inputProblem.Vv(1) = 1500;
  d->inputProblem.Vh(3) = 4200;
  Runs(*pc, *d, "NY");
  ExpectInputScreen("override_table.txt");  // made from the page's rows and columns
}

TEST(Review, ScrollingKeys) {
  // 33 lines: title and control 14, the spread 7, its SP 1, 5, 6 geophones.
  const struct { const char* keys; int first; } cases[] = {
      {"{Down}", 2}, {"{Down}{Up}{Up}", 1}, {"{End}", 12}, {"{End}{Home}", 1},
      {"{PgDn}", 12},  // 20 down would pass the end: the last 22 lines
      {"{End}{PgUp}", 1}, {"{End}{Down}", 12},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = Surveyed();
    TypeScript(*pc, c.keys);
    EXPECT_FALSE(interactive::RunUntilKeysRunOut([&] { ReviewData(*d); })) << c.keys;
    std::string want = d->GeoLines(c.first);
    want.resize(80, ' ');
    EXPECT_EQ(Row(1), want) << c.keys;
  }
}

TEST(Review, OverridesAsWrittenAndTheSpRows) {
  pc::MemoryMachineScope pc;
  auto d = Surveyed();
  ProblemItems& p = d->problem;
  p.NumSpreads = 1;
  p.NumLayers = 3;
  d->inputProblem.Vv(1) = 1499.6f;
  d->inputProblem.Vh(1) = kNoValue;
  d->inputProblem.Vv(3) = 3000;
  p.NumVelOverrides = 2;
  d->spreads.NumSps(1) = 2;
  d->spreads.SpSymbol(1, 1) = "A";
  d->spreads.SpSymbol(2, 1) = "B";
  d->spreads.SpXLoc(2, 1) = 12345.6f;
  d->spreads.TimeDecimals(2, 1) = 2;
  d->spreads.ArrivalTime(1, 2, 1) = 12.5f;
  d->inputSpreads.LeftEndSp(1) = 1;
  d->inputSpreads.RightEndSp(1) = 2;
  const int n = BuildReviewLines(*d);
  // title 4, control 10, overrides 5 + 2 rows, spread 7 + 2 SPs + 5 + 6 geophones
  ASSERT_EQ(n, 41);
  EXPECT_EQ(d->GeoLines(3), "Test line");  // shown trimmed...
  EXPECT_EQ(p.Title, " Test line ");        // ...and kept as typed
  EXPECT_EQ(d->GeoLines(20), " 1  1499.6      0");  // the value written, none as 0
  EXPECT_EQ(d->GeoLines(21), " 3    3000      0");
  // A blank, the symbol, Elev, X-Loc, Y-Loc and depth in 8 columns and a
  // blank each, a blank, uphole and fudge times alike, 4 blanks, the mark.
  const std::string zero = "     0.0 ";
  EXPECT_EQ(d->GeoLines(29), " A" + zero + zero + zero + zero + " " + zero + zero + "    1");
  EXPECT_EQ(d->GeoLines(30), " B" + zero + " 12345.6 " + zero + zero + " " + zero + zero + "    2");
  // Number, blank, Elev and X-Loc in 6 columns and a blank, a blank between,
  // Y-Loc in 6; per SP a blank, the time in 5 with its decimals, the layer.
  EXPECT_EQ(d->GeoLines(36), std::string(" 1") + " " + "   0.0 " + " " + "  10.0 " + "   0.0" + " " + "  5.0" +
                                 " 1" + " " + "12.50" + " 0");
}

}  // namespace
}  // namespace zel::input
