// A small survey for the plot's tests: one spread of 12 geophones 10 ft
// apart (X-Loc 0 .. 110), SP 1 off the left end at -10, SP 2 in the middle
// at 55, SP 3 at the last geophone; times 2 ms + 0.25 ms per foot from the
// SP, SP 2 without an arrival at geophone 3; every arrival on layer 1. Its
// display lines hold "." in every column but the layer digits.
#pragma once

#include <cmath>
#include <string>

#include "interactive/data_set.h"

namespace zel::interactive::test {

inline constexpr real kSurveySpX[] = {-10, 55, 110};

inline real SurveyTime(real geoX, real spX) { return 2 + 0.25f * std::fabs(geoX - spX); }

struct PlotMode {
  int screenMode;
  const char* display;  // the emulated adapter (ZEL_DISPLAY)
  const char* fontFile;
  real geometry[5];
  int colours[7];       // PlotColors, entry 1 first
};
inline const PlotMode kMode12 = {12, "vga", "EGA80.FON", {639, 479, 8, 14, 9},
                                 {0, 11, 13, 7, 12, 15, 14}};
inline const PlotMode kMode3 = {3, "hercules", "HERCULES.FON", {719, 347, 9, 14, 10},
                                {0, 7, 7, 7, 7, 7, 7}};
// The other modes, each on an adapter that offers it, with the start-up's
// font, geometry and colours for a colour monitor.
inline const PlotMode kMode11 = {11, "vga", "EGA80.FON", {639, 479, 8, 14, 9},
                                 {0, 1, 1, 1, 1, 1, 1}};
inline const PlotMode kMode9 = {9, "ega", "EGA80.FON", {639, 349, 8, 14, 9},
                                {0, 11, 13, 7, 12, 15, 14}};
inline const PlotMode kModeMinus9 = {-9, "ega-64k", "EGA80.FON", {639, 349, 8, 14, 9},
                                     {0, 2, 2, 2, 2, 1, 1}};
inline const PlotMode kMode10 = {10, "ega-mono", "EGA80.FON", {639, 349, 8, 14, 9},
                                 {0, 3, 3, 2, 2, 3, 3}};
inline const PlotMode kMode8 = {8, "ega", "CGA80.FON", {639, 199, 8, 8, 7},
                                {0, 11, 13, 7, 12, 15, 14}};
inline const PlotMode kMode2 = {2, "cga", "CGA80.FON", {639, 199, 8, 8, 7},
                                {0, 7, 7, 7, 7, 7, 7}};
// Mode 12 on an all-bright monochrome monitor.
inline const PlotMode kMode12Bright = {12, "vga", "EGA80.FON", {639, 479, 8, 14, 9},
                                       {0, 7, 7, 7, 7, 15, 15}};

inline void SetPlotMode(EditorData& d, const PlotMode& m) {
  d.shared.install.ScreenMode = static_cast<int16>(m.screenMode);
  d.shared.install.MonitorType = 0;
  d.shared.install.SoundMode = 0;
  d.shared.screen.FontFileName = m.fontFile;
  d.shared.screen.FontDirectory = ZEL_BINARY_DIR;
  for (int i = 1; i <= 5; ++i) d.shared.screen.PlotScreenGeometry(i) = m.geometry[i - 1];
  for (int i = 1; i <= 7; ++i) d.shared.screen.PlotColors(i) = static_cast<int16>(m.colours[i - 1]);
}

inline EditorData PlotSurvey(const PlotMode& mode = kMode12) {
  EditorData d;
  SetPlotMode(d, mode);
  d.shared.UnitLabel = " ft";
  d.problem.NumSpreads = 1;
  d.problem.NumLayers = 2;
  const int s = 1;
  d.spreads.SpreadSymbol(s) = "A";
  d.spreads.NumGeos(s) = 12;
  d.spreads.NumSps(s) = 3;
  for (int g = 1; g <= 12; ++g) d.spreads.GeoXLoc(g, s) = static_cast<real>(10 * (g - 1));
  for (int k = 1; k <= 3; ++k) {
    d.spreads.SpSymbol(k, s) = std::string(1, static_cast<char>('0' + k));
    d.spreads.SpXLoc(k, s) = kSurveySpX[k - 1];
    for (int g = 1; g <= 12; ++g) {
      if (k == 2 && g == 3) continue;
      d.spreads.ArrivalTime(g, k, s) = SurveyTime(d.spreads.GeoXLoc(g, s), kSurveySpX[k - 1]);
      d.spreads.LayerNo(g, k, s) = 1;
    }
  }
  for (int g = 1; g <= 12; ++g) {
    std::string line(24 + 8 * 3, '.');
    for (int k = 1; k <= 3; ++k) line[8 * k + 23] = d.spreads.LayerNo(g, k, s) ? '1' : ' ';
    d.display.GeoLines(kGeoLimit * s + g) = line;
  }
  return d;
}

}  // namespace zel::interactive::test
