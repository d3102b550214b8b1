// The spread parameters with their step backs and refusals, the change
// menu and the per-geophone editors.
#include "input/geometry.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

struct Geometry {
  std::unique_ptr<InputData> d;
  StepStatus status = StepStatus::kOn;
  // True when EnterSpreadGeometry returned by itself, false when the script ran out while it was
  // still waiting for a key.
  bool ended = false;
};

Geometry RunGeometry(pc::MemoryMachine& pc, const std::string& script, int soundMode = -1) {
  Geometry g;
  g.d = ReadyData(soundMode);
  TypeScript(pc, script);
  g.ended = interactive::RunUntilKeysRunOut([&] { EnterSpreadGeometry(*g.d, g.status); });
  return g;
}

TEST(SpreadGeometry, ParametersStepBackAndRefusals) {
  const struct {
    const char* script;
    bool ended;
    StepStatus status;
    int numGeos;
    float spacing, elevation;
    int messageRow;
    const char* message;
  } cases[] = {
      {"{Up}", true, StepStatus::kBackToImport, 24, 0, 0, 0, ""},                      // back to the import
      {"{Enter}{Enter}{Enter}n", true, StepStatus::kBackToImport, 24, 20, 0, 0, ""},   // parameters rejected
      {"{Enter}{Up}{Up}", true, StepStatus::kBackToImport, 24, 20, 0, 0, ""},          // spacing, count, import
      {"6.9{Enter}{Enter}", false, StepStatus::kOn, 6, 20, 0, 0, ""},        // truncated to 6
      {"5{Enter}", false, StepStatus::kOn, 24, 0, 0, 20,
       " Number MUST be in the range 6 to 48. Please try again. "},
      {"48.5{Enter}", false, StepStatus::kOn, 24, 0, 0, 20,
       " Number MUST be in the range 6 to 48. Please try again. "},
      {"{Enter}0{Enter}", false, StepStatus::kOn, 24, 20, 0, 20,
       " Spacing MUST be in the range 0 to 1000. Please try again. "},
      {"{Enter}25{Up}", false, StepStatus::kOn, 24, 25, 0, 0, ""},           // stored, then back
      {"{Enter}{Enter}15001{Enter}", false, StepStatus::kOn, 24, 20, 0, 20,
       " Elevation MUST be in the range -1000 to 15000. Please try again. "},
      {"{Enter}{Enter}-12.5{Up}", false, StepStatus::kOn, 24, 20, -12.5f, 0, ""},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Geometry g = RunGeometry(*pc, c.script);
    EXPECT_EQ(g.ended, c.ended) << c.script;
    EXPECT_EQ(g.status, c.status) << c.script;
    EXPECT_EQ(g.d->spreads.NumGeos(1), c.numGeos) << c.script;
    EXPECT_FLOAT_EQ(g.d->CurrentSpacing, c.spacing) << c.script;
    EXPECT_FLOAT_EQ(g.d->CurrentElevation, c.elevation) << c.script;
    if (c.messageRow != 0) {
      const std::string row = Row(c.messageRow);
      EXPECT_NE(row.find(c.message), std::string::npos) << c.script << ": " << row;
    }
  }
}

TEST(SpreadGeometry, ParameterScreen) {
  pc::MemoryMachineScope pc;
  const Geometry g = RunGeometry(*pc, "");
  ASSERT_FALSE(g.ended);
  ExpectInputScreen("spread_parameters.txt");
  EXPECT_EQ(interactive::SpanAttribute(8, 14, 49), 0x0F);  // the prompt asked: ColorPrompt
  EXPECT_EQ(interactive::SpanAttribute(6, 14, 49), 0x07);  // the symbol's: ColorText
  EXPECT_EQ(interactive::SpanAttribute(8, 64, 4), 0x70);   // the offer in the bar colours
}

TEST(SpreadGeometry, OffersAfterAnImportAndAnAcceptedElevation) {
  pc::MemoryMachineScope pc;
  auto d = ReadyData();
  d->OfferedGeoCount = 12;  // as the import leaves them
  d->CurrentSpacing = 5;
  d->spreads.NumSps(1) = 1;
  d->spreads.TimeDecimals(1, 1) = 0;  // picked to whole milliseconds
  d->work.ImportedGeos = 12;
  TypeScript(*pc, "{Enter}{Enter}100{Enter}");
  StepStatus status = StepStatus::kOn;
  EXPECT_FALSE(interactive::RunUntilKeysRunOut([&] { EnterSpreadGeometry(*d, status); }));
  EXPECT_EQ(d->spreads.NumGeos(1), 12);
  EXPECT_FLOAT_EQ(d->CurrentSpacing, 5);
  EXPECT_EQ(d->shared.SessionStage, 2);
  EXPECT_EQ(Row(10).substr(63, 5), "5 ft ");
  EXPECT_EQ(Row(12).substr(63, 6), "100 ft");
  EXPECT_EQ(Row(20).substr(18, 39), "Are spread parameters OK so far? (Y/N):");
}

TEST(SpreadGeometry, ChangeMenu) {
  pc::MemoryMachineScope pc;
  const Geometry g = RunGeometry(*pc, "{Enter}{Enter}100{Enter}{Enter}");
  ASSERT_FALSE(g.ended);
  ExpectInputScreen("change_menu.txt");
  EXPECT_EQ(interactive::SpanAttribute(11, 18, 47), 0x70);  // the offered option under the bar
  // The fill: every geophone and SP slot takes the common values.
  const InputData& d = *g.d;
  EXPECT_FLOAT_EQ(d.spreads.GeoElev(24, 1), 100);
  EXPECT_EQ(d.inputSpreads.GeoElevText(24, 1), "   100  ");
  EXPECT_EQ(d.inputSpreads.GeoYLocText(3, 1), "    0   ");
  EXPECT_EQ(d.work.GapText(23), "   20   ");
  EXPECT_EQ(d.inputSpreads.SpElevText(7, 1), "100.0");
  EXPECT_EQ(d.inputSpreads.FudgeTimeText(1, 1), "0.0");
  EXPECT_EQ(d.work.SpDist(1), kNoValue);
}

TEST(SpreadGeometry, ImportedLocationsOfAnIrregularSpreadKeepTheirGaps) {
  for (float spacing : {10.0f, 12.0f}) {
    pc::MemoryMachineScope pc;
    auto d = ReadyData();
    d->spreads.NumGeos(1) = 6;
    const float x[] = {0, 10, 20, 35, 45, 55};
    for (int g = 1; g <= 6; ++g) d->spreads.GeoXLoc(g, 1) = x[g - 1];
    d->work.ImportedGeos = 6;
    d->work.ImportedSpacing = 10;
    EXPECT_EQ(FillSpread(*d, spacing, 0), spacing == 10) << spacing;
    // Kept while the offered spacing is kept; a spacing typed anew is uniform.
    EXPECT_FLOAT_EQ(d->work.GeoSpacing(3), spacing == 10 ? 15 : 12) << spacing;
    EXPECT_FLOAT_EQ(d->work.GeoSpacing(4), spacing) << spacing;
    EXPECT_EQ(d->work.GapText(3), spacing == 10 ? "   15   " : "   12   ") << spacing;
    // The change menu says which spacings will be used.
    d->OfferedGeoCount = 6;
    d->CurrentSpacing = 10;
    TypeScript(*pc, spacing == 10 ? "{Enter}{Enter}{Enter}{Enter}" : "{Enter}12{Enter}{Enter}{Enter}");
    StepStatus status = StepStatus::kOn;
    EXPECT_FALSE(interactive::RunUntilKeysRunOut([&] { EnterSpreadGeometry(*d, status); }));
    EXPECT_EQ(Row(5).substr(34, 20), spacing == 10 ? "Spacing: as imported" : "Spacing: 12         ") << spacing;
  }
}

TEST(SpreadGeometry, PerGeophoneEditors) {
  const struct {
    const char* script;
    int geo;
    float elevation, yOffset, spacing;
    const char* option4;
    int offered;
  } cases[] = {
      // Elevations: geophone 1, then End to 24, then a refused value kept out.
      {"1" "5{End}7{Esc}", 24, 7, 0, 20, " 4. No more changes", 2},
      {"1" "12.34{Esc}", 1, 12.3f, 0, 20, " 4. No more changes", 2},
      {"1" "{Bksp}{Bksp}{Bksp}{Esc}", 1, 0, 0, 20, " 4. No more changes", 2},
      {"1" "20000{Enter}{Esc}", 1, 100, 0, 20, " 4. No more changes", 2},
      // Y-offsets: PgDn pages to geophone 9.
      {"3" "{PgDn}-4{Esc}", 9, 100, -4, 20, " 4. No more changes", 1},
      // A gap may be 0 in the spacing editor.
      {"2" "{Right}0{Esc}", 2, 100, 0, 0, " 4. No more changes", 1},
      {"2" "{PgDn}5{Esc}", 9, 100, 0, 5, " 4. No more changes", 1},    // gaps page by 8
      {"2" "{End}3{Esc}", 23, 100, 0, 3, " 4. No more changes", 1},    // the last gap
      // Esc without a change still counts the editor as used.
      {"1" "{Esc}", 1, 100, 0, 20, " 4. No more changes", 2},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Geometry g = RunGeometry(*pc, std::string("{Enter}{Enter}100{Enter}{Enter}") + c.script);
    ASSERT_FALSE(g.ended) << c.script;
    const InputData& d = *g.d;
    EXPECT_FLOAT_EQ(d.spreads.GeoElev(c.geo, 1), c.elevation) << c.script;
    EXPECT_FLOAT_EQ(d.spreads.GeoYLoc(c.geo, 1), c.yOffset) << c.script;
    EXPECT_FLOAT_EQ(d.work.GeoSpacing(c.geo), c.spacing) << c.script;
    EXPECT_EQ(Row(17).substr(17, 19), c.option4) << c.script;
    EXPECT_EQ(interactive::SpanAttribute(2 * c.offered + 9, 18, 10), 0x70) << c.script;
  }
}

// Geophone 1's elevation: Up and Down do not end the field, keys of no
// number peep ("?" among them), a point after the decimal is ignored.
TEST(SpreadGeometry, EditorFieldKeys) {
  const struct { const char* script; float elevation; int peeps; } cases[] = {
      {"5{Up}{Down}6{Esc}", 56, 2},
      {"1?x2{Esc}", 12, 2},
      {"1.2.{Bksp}5{Esc}", 1.5f, 0},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Geometry g = RunGeometry(*pc, std::string("{Enter}{Enter}100{Enter}{Enter}1") + c.script, 0);
    ASSERT_FALSE(g.ended) << c.script;
    EXPECT_FLOAT_EQ(g.d->spreads.GeoElev(1, 1), c.elevation) << c.script;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.script;
  }
}

TEST(SpreadGeometry, EditorRefusalAndItsMessage) {
  pc::MemoryMachineScope pc;
  // The 3 opens the Y-offset editor, and 1001 is one above its upper limit. Right tries to leave
  // the field, which brings up the message, and the stored offset stays 0.
  const Geometry g = RunGeometry(*pc, "{Enter}{Enter}100{Enter}{Enter}3" "1001{Right}");
  ASSERT_FALSE(g.ended);
  EXPECT_EQ(Row(23).substr(7, 66),
            " Y-offset MUST be in the range -1,000 to 1,000. Please try again. ");
  EXPECT_FLOAT_EQ(g.d->spreads.GeoYLoc(1, 1), 0);
  EXPECT_EQ(Row(13).substr(0, 11), "Y-offset   ");
  EXPECT_EQ(Row(17).substr(0, 16), "        -------^");
}

}  // namespace
}  // namespace zel::input
