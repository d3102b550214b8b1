// The plot's keys on the in-memory PC: digits set one arrival's layer and
// its display-line digit, arrows move, Esc leaves; both forms; no graphics.
#include <gtest/gtest.h>

#include <vector>

#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/td_plot.h"
#include "interactive/plot/test_plot_survey.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

using pc::Key;
namespace keys = pc::keys;

Key Char(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

struct Layers {
  std::vector<int> layer;
  std::vector<std::string> lines;
};
Layers LayersOf(const EditorData& d, int s = 1) {
  Layers l;
  for (int g = 1; g <= d.spreads.NumGeos(s); ++g) {
    for (int k = 1; k <= d.spreads.NumSps(s); ++k) l.layer.push_back(d.spreads.LayerNo(g, k, s));
    l.lines.push_back(d.display.GeoLines(kGeoLimit * s + g));
  }
  return l;
}

// The (geophone, SP) pairs whose layer differs, and the number of display
// line characters that differ.
std::vector<std::pair<int, int>> ChangedLayers(const Layers& a, const Layers& b, int numSps) {
  std::vector<std::pair<int, int>> changed;
  for (std::size_t i = 0; i < a.layer.size(); ++i)
    if (a.layer[i] != b.layer[i])
      changed.push_back({static_cast<int>(i) / numSps + 1, static_cast<int>(i) % numSps + 1});
  return changed;
}
int ChangedCharacters(const Layers& a, const Layers& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    const std::string &x = a.lines[i], &y = b.lines[i];
    n += static_cast<int>(x.size() > y.size() ? x.size() - y.size() : y.size() - x.size());
    for (std::size_t c = 0; c < std::min(x.size(), y.size()); ++c) n += x[c] != y[c];
  }
  return n;
}

struct DigitCase {
  const char* what;
  std::vector<Key> moves;  // typed before the digit
  int g, k;                // the arrival that must take it
};

TEST(TdPlotKeys, ADigitChangesOneLayerAndOneDisplayCharacter) {
  const std::vector<DigitCase> cases = {
      {"the start point: geophone 1 of the leftmost plotted SP", {}, 1, 1},
      {"Right", {keys::Right}, 2, 1},
      {"Up to the next later curve", {keys::Up}, 1, 2},
      {"Up, Right past SP 2's hole", {keys::Up, keys::Right, keys::Right}, 4, 2},
      {"End, then PgDn to the earliest curve there", {keys::End, keys::PgDn}, 12, 3},
      {"Up into the hole at geophone 3 goes right", {keys::Right, keys::Right, keys::Up}, 4, 1},
  };
  for (const DigitCase& c : cases) {
    pc::MemoryMachineScope pc;
    EditorData d = test::PlotSurvey();
    const Layers before = LayersOf(d);
    for (const Key& k : c.moves) pc->Type(k);
    pc->Type(Char('4'));
    pc->Type(keys::Esc);
    ShowTdPlot(d, TdPlotForm::EverySpread);
    const Layers after = LayersOf(d);
    EXPECT_EQ(ChangedLayers(before, after, 3), (std::vector<std::pair<int, int>>{{c.g, c.k}}))
        << c.what;
    EXPECT_EQ(ChangedCharacters(before, after), 1) << c.what;
    EXPECT_EQ(d.display.GeoLines(kGeoLimit + c.g)[8 * c.k + 23], '4') << c.what;
    EXPECT_EQ(d.problem.NumLayers, 4) << c.what;
    EXPECT_EQ(pc->KeysLeft(), 0u) << c.what;
  }
}

TEST(TdPlotKeys, AShortDisplayLineIsLengthenedToHoldTheDigit) {
  // A line left at the length of fewer SPs than the spread now has.
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  d.display.GeoLines(kGeoLimit + 1) = " 1   100.0";
  pc->Type(Char('3'));
  pc->Type(keys::Esc);
  ShowTdPlot(d);
  EXPECT_EQ(d.display.GeoLines(kGeoLimit + 1), " 1   100.0" + std::string(21, ' ') + "3");
}

TEST(TdPlotKeys, OtherKeysPeepAndChangeNothing) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  const Layers before = LayersOf(d);
  pc->Type(Char('7'));
  pc->Type(Char('a'));
  pc->Type(keys::Down);  // on the earliest curve: no move, no sound
  pc->Type(keys::Esc);
  ShowTdPlot(d);
  EXPECT_EQ(ChangedCharacters(before, LayersOf(d)), 0);
  EXPECT_TRUE(ChangedLayers(before, LayersOf(d), 3).empty());
  EXPECT_EQ(pc->Tones(), (std::vector<pc::Tone>{{900, 55}, {900, 55}}));
  EXPECT_EQ(d.problem.NumLayers, 2);
  EXPECT_EQ(d.SpreadIndex, 2);
}

TEST(TdPlotKeys, AKeyTypedInEitherBlinkPhaseIsTaken) {
  // Each phase lasts 110 ms: keys due at 50 ms (box blank) and 170 ms
  // (digit shown) of a blink are both taken where they were typed.
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  pc->TypeAfter(50, Char('3'));
  pc->TypeAfter(170, keys::Right);
  pc->TypeAfter(1000, Char('5'));
  pc->Type(keys::Esc);
  const std::int64_t start = pc->clock().NowMs();
  ShowTdPlot(d);
  EXPECT_EQ(d.spreads.LayerNo(1, 1, 1), 3);
  EXPECT_EQ(d.spreads.LayerNo(2, 1, 1), 5);
  EXPECT_LT(pc->clock().NowMs() - start, 1000 + 50 + 220 + 220);
}

TEST(TdPlotKeys, NumLayersCountsOnlyArrivalsTheInterpretationKeeps) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  // SP 3's own geophone: time 2 with fudge -2 leaves no arrival for the
  // interpretation, so its layer 5 must not raise the count.
  d.spreads.FudgeTime(3, 1) = -2;
  d.spreads.LayerNo(12, 3, 1) = 5;
  d.spreads.LayerNo(6, 2, 1) = 3;
  pc->Type(keys::Esc);
  ShowTdPlot(d);
  EXPECT_EQ(d.problem.NumLayers, 3);
}

TEST(TdPlotKeys, EverySpreadInTurnOnOneTimeScale) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  // Spread 2: a copy of spread 1 with every time 20 ms later.
  d.problem.NumSpreads = 2;
  d.spreads.SpreadSymbol(2) = "B";
  d.spreads.NumGeos(2) = 12;
  d.spreads.NumSps(2) = 3;
  for (int g = 1; g <= 12; ++g) {
    d.spreads.GeoXLoc(g, 2) = d.spreads.GeoXLoc(g, 1);
    d.display.GeoLines(kGeoLimit * 2 + g) = d.display.GeoLines(kGeoLimit + g);
    for (int k = 1; k <= 3; ++k) {
      d.spreads.SpXLoc(k, 2) = d.spreads.SpXLoc(k, 1);
      d.spreads.SpSymbol(k, 2) = d.spreads.SpSymbol(k, 1);
      d.spreads.ArrivalTime(g, k, 2) = d.spreads.ArrivalTime(g, k, 1) + 20;
    }
  }
  pc->Type(keys::Esc);
  pc->Type(Char('2'));
  pc->Type(keys::Esc);
  ShowTdPlot(d);
  EXPECT_EQ(d.SpreadIndex, 3);
  EXPECT_EQ(d.spreads.LayerNo(1, 1, 1), 1);
  EXPECT_EQ(d.spreads.LayerNo(1, 1, 2), 2);
  // The largest time is 52 ms (spread 2): the top of the time scale is 55
  // for both spreads, so the time origin is -55 / 8.
  EXPECT_FLOAT_EQ(d.shared.screen.PlotTransform(3), -55.0f / 8);
  EXPECT_EQ(pc->GraphicsMode(), 0);
}

TEST(TdPlotKeys, CurrentSpreadFormClearsItsLayersAndReturnsOnEsc) {
  pc::MemoryMachineScope pc;
  EditorData d = test::PlotSurvey();
  d.SpreadIndex = 1;
  pc->Type(keys::Right);
  pc->Type(Char('2'));
  pc->Type(keys::Esc);
  ShowTdPlot(d, TdPlotForm::CurrentSpread);
  for (int g = 1; g <= 12; ++g) {
    std::string expected(8 * 3 + 25, ' ');
    if (g == 2) expected[8 * 1 + 23] = '2';
    EXPECT_EQ(d.display.GeoLines(kGeoLimit + g), expected) << g;
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(d.spreads.LayerNo(g, k, 1), g == 2 && k == 1 ? 2 : 0) << g << " " << k;
  }
  EXPECT_EQ(d.problem.NumLayers, 2);  // not recounted in this form
  EXPECT_EQ(d.SpreadIndex, 1);
}

TEST(TdPlotKeys, WithoutGraphicsNothingIsDrawnAndNothingChanges) {
  for (TdPlotForm form : {TdPlotForm::EverySpread, TdPlotForm::CurrentSpread}) {
    pc::MemoryMachineScope pc;
    EditorData d = test::PlotSurvey();
    d.shared.install.ScreenMode = 0;
    d.SpreadIndex = 1;
    d.problem.NumLayers = 5;
    const Layers before = LayersOf(d);
    pc->Type(keys::Esc);
    ShowTdPlot(d, form);
    EXPECT_EQ(pc->graphicsFrameCount(), 0);
    EXPECT_EQ(pc->KeysLeft(), 1u);
    EXPECT_EQ(ChangedCharacters(before, LayersOf(d)), 0);
    EXPECT_TRUE(ChangedLayers(before, LayersOf(d), 3).empty());
    EXPECT_EQ(d.problem.NumLayers, 5);
    EXPECT_EQ(d.SpreadIndex, 1);
  }
}

}  // namespace
}  // namespace zel::interactive
