// The screens' test survey and key scripts.
#include "editor/screens/test_survey.h"

#include "interactive/files/data_set_from_file.h"
#include "interactive/startup/startup.h"
#include "interactive/testing/test_screen.h"
#include "interactive/startup/text_constants.h"
#include "editor/screens/survey_rules.h"
#include "platform/memory_machine.h"

namespace zel::editor {

std::unique_ptr<EditorData> SmallSurvey() {
  auto data = std::make_unique<EditorData>();
  EditorData& d = *data;
  BuildTextConstants(d.shared);
  d.shared.install.MonitorType = 0;
  d.shared.install.SoundMode = 0;
  d.shared.install.ScreenMode = 12;
  SetColours(d.shared);
  d.shared.UnitLabel = " ft";
  d.shared.BigValue = kBigValue;
  d.shared.NoValue = kNoValue;
  d.DataFileName = "C:\\SURVEY\\LINE7.ZEL";
  ResetSpreadSlots(d);
  ProblemItems& p = d.problem;
  p.Title = "LINE 7  ";
  p.TitleAsRead = p.Title;
  p.NumSpreads = 2;
  p.ExitNumber = 3;
  p.NumLayers = 2;
  p.ElevScale = "1";
  p.HorizScale = "2";
  p.TimeScale = "3";
  p.Datum1ElevText = p.Datum1XLocText = p.Datum2ElevText = p.Datum2XLocText = "0.0";
  p.BLim = 0.25f;
  p.TLim = 1000;
  p.Trace = p.OffSP = p.LDip = "0";
  // The indices are spread, then layer. Spread 2 gets a Vv but no Vh, so tests can tell a copied
  // velocity from a missing one.
  p.Vv(1, 2) = 900;
  p.Vh(1, 2) = 950;
  p.Vv(2, 2) = 1000;
  // Counts layers, not spreads: both spreads override layer 2, which makes one.
  p.NumVelOverrides = 1;
  SpreadItems& s = d.spreads;
  const char* symbols[] = {"A", "B"};
  for (int t = 1; t <= 2; ++t) {
    s.SpreadSymbol(t) = symbols[t - 1];
    s.NumGeos(t) = 6;
    s.XTrue(t) = "1";
    for (int g = 1; g <= 6; ++g) {
      s.GeoElev(g, t) = static_cast<real>(100 + g);
      // Spread B lies 60 further on, so its geophones run from 60 to 110, following A's 0 to 50.
      s.GeoXLoc(g, t) = static_cast<real>(10 * (g - 1) + (t == 2 ? 60 : 0));
      s.GeoYLoc(g, t) = 0;
    }
  }
  s.NumSps(1) = 2;
  s.NumSps(2) = 1;
  s.SpSymbol(1, 1) = "1";
  s.SpXLoc(1, 1) = 0;
  s.EndSp(1, 1) = "1";
  s.SpSymbol(2, 1) = "2";
  s.SpXLoc(2, 1) = 50;
  s.FudgeTime(2, 1) = -2;
  s.TimeDecimals(2, 1) = 2;
  s.EndSp(2, 1) = "2";
  s.SpSymbol(1, 2) = "3";
  s.SpXLoc(1, 2) = 60;
  for (int g = 1; g <= 6; ++g) {
    // Times grow away from SP 1 at X 0: 10 at geophone 1, 60 at geophone 6.
    s.ArrivalTime(g, 1, 1) = static_cast<real>(10 * g);
    s.LayerNo(g, 1, 1) = 1;
    // Times fall towards SP 2 at X 50: 52.25 at geophone 1, 2.25 at geophone 6. The quarter is
    // exact in binary, so it compares without rounding.
    s.ArrivalTime(g, 2, 1) = static_cast<real>(62 - 10 * g) + 0.25f;
    s.LayerNo(g, 2, 1) = 2;
    s.ArrivalTime(g, 1, 2) = static_cast<real>(5 * g);
    s.LayerNo(g, 1, 2) = 1;
  }
  // Comes after the counts and arrivals, from which the lines are built; places 7 and up get their
  // label only.
  RebuildSpreadLines(d, 1);
  RebuildSpreadLines(d, 2);
  SetControlLabels(d);
  // Matches what RecountMostGeos would find, as both spreads have 6.
  d.MostGeos = 6;
  d.shared.SessionStage = 1;
  return data;
}

void TypeKeys(std::initializer_list<Typed> keys) {
  // The cast is unchecked, so the test must have made a MemoryMachine the current machine
  // beforehand.
  pc::MemoryMachine& pc = static_cast<pc::MemoryMachine&>(pc::Current());
  for (const Typed& k : keys) {
    if (const auto* key = std::get_if<pc::Key>(&k)) pc.Type(*key);
    else pc.TypeText(std::get<std::string>(k));
  }
}

void ExpectScreenGolden(const std::string& name) { ExpectScreen("../../../editor/screens/testdata/" + name); }

std::string RowText(int row) { return pc::Current().video.RowText(0, row); }

}  // namespace zel::editor
