// The T-D plot's two forms: the editor's, over every spread on one time
// scale, and the data-input program's, over the current spread alone.
#include "interactive/plot/td_plot.h"


#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "interactive/files/data_set_to_file.h"
#include "interactive/plot/graphics_screen.h"
#include "interactive/plot/td_plot_spread.h"

namespace zel::interactive {

namespace {

// The palette the plot sets in each graphics mode: attribute and colour
// value, for the all-bright monochrome screens and for the others.
struct PaletteEntry {
  int attribute;
  long value;
};
struct ModePalette {
  int mode;
  std::vector<PaletteEntry> bright, other;
};
const std::vector<ModePalette>& PlotPalettes() {
  static const std::vector<ModePalette> table = {
      {8, {{0, 0}, {12, 8}}, {{0, 1}, {12, 12}}},
      {9, {{0, 0}, {12, 15}}, {{0, 1}, {12, 12}}},
      {-9, {{0, 0}, {1, 7}, {2, 63}, {3, 63}}, {{0, 1}, {1, 62}, {2, 23}, {3, 52}}},
      {10, {{0, 0}, {1, 4}, {2, 4}, {3, 8}}, {{0, 0}, {1, 4}, {2, 4}, {3, 8}}},
      {11, {{0, 0}, {1, 0x3F3F3F}}, {{0, 0x330000}, {1, 0x363636}}},
      {12, {{0, 0}, {1, 0x3F3F3F}}, {{0, 0x330000}, {12, 0x10103F}}},
  };
  return table;
}

void SetPlotPalette(const SurveyData& d) {
  const int mode = d.shared.install.ScreenMode;
  for (const ModePalette& m : PlotPalettes()) {
    if (m.mode != mode) continue;
    const auto& entries = d.shared.install.MonitorType == -1 ? m.bright : m.other;
    for (const PaletteEntry& e : entries)
      graphics::SetPaletteEntry(*TheGraphicsScreen().frame, e.attribute, e.value);
  }
}

// Graphics mode, chart screen, palette and font. False when the adapter
// refuses the mode (nothing changed then).
bool EnterPlotScreen(const SurveyData& d) {
  const int mode = std::abs(d.shared.install.ScreenMode);
  if (!OpenGraphicsScreen(d.shared.install.ScreenMode)) return false;
  GraphicsScreen& g = TheGraphicsScreen();
  graphics::SetChartScreen(g.toolbox, mode);
  SetPlotPalette(d);
  // The font is opened from the folder where the start-up found it.
  const ScreenItems& screen = d.shared.screen;
  graphics::RegisterFontFile(g.toolbox, screen.FontDirectory, screen.FontFileName);
  graphics::LoadFontsBySpec(g.toolbox, "t " + screen.FontFileName);
  graphics::SetGraphicTextDirection(g.toolbox, 0);
  return true;
}

// A spread the plot can draw: it has SPs and geophones.
bool Plottable(const SurveyData& d, int s) {
  return d.spreads.NumSps(s) >= 1 && d.spreads.NumGeos(s) >= 1;
}

// The current spread's layer numbers to 0 and its display lines to blanks.
void ClearSpreadLayers(SurveyData& d, int s) {
  const int numSps = std::min<int>(d.spreads.NumSps(s), kSpLimit);
  for (int g = 1; g <= std::min<int>(d.spreads.NumGeos(s), kGeoLimit); ++g) {
    for (int k = 1; k <= numSps; ++k) d.spreads.LayerNo(g, k, s) = 0;
    d.display.GeoLines(kGeoLimit * s + g) = std::string(8 * numSps + 25, ' ');
  }
}

}  // namespace

void ShowTdPlot(SurveyData& d, TdPlotForm form) {
  if (d.shared.install.ScreenMode == 0) return;
  const bool every = form == TdPlotForm::EverySpread;
  std::vector<int> spreads;
  if (every) {
    for (int s = 1; s <= std::min<int>(d.problem.NumSpreads, kSpreadLimit); ++s)
      if (Plottable(d, s)) spreads.push_back(s);
  } else if (d.SpreadIndex >= 1 && d.SpreadIndex <= kSpreadLimit && Plottable(d, d.SpreadIndex)) {
    spreads.push_back(d.SpreadIndex);
  }
  if (!EnterPlotScreen(d)) return;
  if (!every && !spreads.empty()) ClearSpreadLayers(d, spreads.front());

  // Tables of every plotted spread; the largest time and the widest frame
  // set the scales they share.
  std::vector<PlottedSpread> plotted;
  real largest = 0, maxSpan = 0;
  for (int s : spreads) {
    PlottedSpread p;
    p.s = s;
    p.times = TimesOfSpread(d, s);
    p.frame = FrameOfSpread(p.times);
    largest = std::max(largest, p.frame.largest);
    maxSpan = std::max(maxSpan, p.frame.span);
    plotted.push_back(std::move(p));
  }
  const PlotScales scales = ScalesOf(largest, maxSpan);
  const PlotScreen screen = PlotScreenOf(d);
  for (PlottedSpread& p : plotted) {
    if (every) d.SpreadIndex = static_cast<int16>(p.s);
    p.xf = TransformOf(scales, p.frame, screen);
    DrawPlottedSpread(d, scales, p);
    p.order = BuildCurveOrder(p.times);
    RunPlotCursor(d, p);
  }
  CloseGraphicsScreen();
  if (every) {
    d.SpreadIndex = static_cast<int16>(d.problem.NumSpreads + 1);
    RecountLayers(d);
  }
}

}  // namespace zel::interactive
