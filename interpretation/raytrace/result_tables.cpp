// Result tables of the finished depth model: ray end points below every
// geophone and SP, depth and elevation of every boundary below them, and
// the layer velocities used; first on the printer file, then behind two
// questions on the screen; then the depth-plot question and the plot.
#include <algorithm>
#include <string>

#include "interpretation/raytrace/plot_line.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr real kPerSecond = 1000;  // velocities are held per ms, printed per s
constexpr int kSideRight = 1;      // shooting toward increasing X
constexpr int kSideLeft = 2;

constexpr const char* kShowEndPoints =
    " Ray End Points Below SPs & Geos? (Press Enter to Display, S to Suppress): ";
constexpr const char* kShowDepths =
    " Depth and Elev beneath SPs & Geos? (Press Enter to Display, S to Suppress): ";
constexpr const char* kShowDepthPlot = " Depth Plot? (Press Enter to Display, S to Suppress): ";

// A one-character field (A1).
std::string Char(char c) { return std::string(1, c); }

// Depth (length unit) of a boundary below a surface point; 0 where the
// boundary elevation is not known.
real DepthBelow(real surface, real boundaryElev) {
  return boundaryElev == 0 ? real{0} : surface - boundaryElev;
}

// SP range of the depth tables.
int FirstTableSp(const Model& m, int s) { return m.OffSP != 0 ? 1 : std::max<int>(m.LeftEndSp(s), 1); }
int LastTableSp(const Model& m, int s) { return m.OffSP != 0 ? m.NumSps(s) : m.RightEndSp(s); }

// A screen line of the tables (its first column is carriage control).
void Screen(Model& m, const std::string& line) { WriteScreenLine(m, line); }

// Screen pause of the result tables once LineCount exceeds `threshold` lines.
void PauseTest(Model& m, int threshold) {
  PauseIfDue(m, threshold, {m.ScreenOn, m.ScreenOutput, m.ShowTables});
}

// Counts screen lines written toward the next pause.
void AddLines(Model& m, int lines) { m.LineCount = static_cast<int16>(m.LineCount + lines); }

// Enter shows the tables ('t'); any other answer suppresses them.
char AskShow(Model& m, const char* question) {
  return AskChar(m, question) == m.BlankChar ? m.LetterT : m.BlankChar;
}

// --- Printer file ---

// Printer table of spread s: ray end points (X, elevation, length unit)
// below every geophone, with layer and mark, and the SP entry points.
void PrintEndPoints(Model& m, int s) {
  for (int k = 0; k < 3; ++k) WritePrinterLine(m, "");
  WritePrinterLine(m, TitleLine(m));
  WritePrinterLine(m, "");
  WritePrinterLine(m, " Spread " + Char(m.SpreadSymbol(s)) + Blanks(8) + "Ray end points below geophones");
  WritePrinterLine(m, "");
  const int sps = m.NumSps(s);
  std::string heading = "  Geo" + Blanks(14);
  std::string rule = "  ---" + Blanks(17);
  for (int p = 1; p <= sps; ++p) {
    heading += Blanks(8) + "SP " + Char(m.SpSymbol(p, s));
    rule += "    ------L ";
  }
  WritePrinterLine(m, heading);
  WritePrinterLine(m, rule);
  ReportLine& line = m.io.composedLine;
  for (int g = 1; g <= m.NumGeos(s); ++g) {
    line.Clear();
    line += ' ';
    AppendInt(line, g, 3);
    AppendBlanks(line, 13);
    line += "X-Loc";
    for (int p = 1; p <= sps; ++p) {
      AppendReal(line, m.EndPointX(g, p, s), 9, 1);
      AppendInt(line, m.LayerNo(g, p, s), 2);
      line += ' ';
    }
    WritePrinterLine(m, line);
    line.Clear();
    AppendBlanks(line, 18);
    line += "Elev";
    for (int p = 1; p <= sps; ++p) {
      AppendReal(line, m.EndPointElev(g, p, s), 9, 1);
      line += ' ';
      line += m.ArrivalMark(g, p, s);
      line += ' ';
    }
    WritePrinterLine(m, line);
    WritePrinterLine(m, " ");
  }
  WritePrinterLine(m, " Spread " + Char(m.SpreadSymbol(s)) + Blanks(8) + "Ray end points below shotpoints");
  for (int layer = 2; layer <= m.NumLayers; ++layer) {
    const int b = layer - 1;
    for (int side : {kSideRight, kSideLeft}) {
      std::string xLine = " L=" + FormatInt(layer, 1) + Blanks(4) +
                          (side == kSideRight ? "Right" + Blanks(4) + "X-Loc" : "Left" + Blanks(7) + "Pos");
      std::string elevLine = Blanks(18) + "Elev";
      for (int p = 1; p <= sps; ++p) {
        xLine += FormatReal(m.SpEndPointX(p, s, b, side), p == 1 ? 9 : 12, 1);
        elevLine += FormatReal(m.SpEndPointElev(p, s, b, side), 9, 1) + " " +
                    Char(m.SpPointMark(p, s, b, side)) + " ";
      }
      WritePrinterLine(m, "");
      WritePrinterLine(m, xLine);
      WritePrinterLine(m, elevLine);
    }
  }
}

// One row of boundary depths and elevations (printer widths 2X,2F8.1 or
// screen widths 2F7.1), storing each depth in BoundaryDepth.
std::string BoundaryColumns(Model& m, real surface, auto boundaryElev, bool printer) {
  std::string columns;
  for (int b = 1; b <= m.NumBoundaries; ++b) {
    const real elev = boundaryElev(b);
    m.BoundaryDepth(b) = DepthBelow(surface, elev);
    if (printer)
      columns += "  " + FormatReal(m.BoundaryDepth(b), 8, 1) + FormatReal(elev, 8, 1);
    else
      columns += FormatReal(m.BoundaryDepth(b), 7, 1) + FormatReal(elev, 7, 1);
  }
  return columns;
}

// Printer table of spread s: depth and elevation (length unit) of every
// boundary below each SP and geophone.
void PrintDepths(Model& m, int s) {
  for (int k = 0; k < 3; ++k) WritePrinterLine(m, "");
  WritePrinterLine(m, TitleLine(m));
  WritePrinterLine(m, "");
  WritePrinterLine(m, " Spread " + Char(m.SpreadSymbol(s)) + Blanks(6) +
                          "Depth and Elev of layers directly beneath SPs and Geos");
  WritePrinterLine(m, "");
  std::string layers = Blanks(15) + "Surface ";
  for (int layer = 2; layer <= m.NumLayers; ++layer) layers += Blanks(11) + "Layer" + FormatInt(layer, 2);
  std::string heading = "  SP      X-Loc       Elev";
  std::string rule = "  ---     -----       ----";
  for (int b = 1; b <= m.NumBoundaries; ++b) {
    heading += " " + Blanks(5) + "Depth   Elev";
    rule += Blanks(4) + "  -----  -----";
  }
  WritePrinterLine(m, layers);
  WritePrinterLine(m, heading);
  WritePrinterLine(m, rule);
  for (int p = FirstTableSp(m, s); p <= LastTableSp(m, s); ++p)
    WritePrinterLine(m, Blanks(3) + Char(m.SpSymbol(p, s)) + FormatReal(m.SpXLoc(p, s), 11, 1) +
                            FormatReal(m.SpElev(p, s), 11, 1) +
                            BoundaryColumns(m, m.SpElev(p, s), [&](int b) { return m.SpBoundaryElev(p, s, b); },
                                            true));
  WritePrinterLine(m, "  Geo");
  WritePrinterLine(m, "  ---");
  for (int g = 1; g <= m.NumGeos(s); ++g)
    WritePrinterLine(m, " " + FormatInt(g, 3) + FormatReal(m.GeoXLoc(g, s), 11, 1) +
                            FormatReal(m.GeoElev(g, s), 11, 1) +
                            BoundaryColumns(m, m.GeoElev(g, s),
                                            [&](int b) { return m.GeoBoundaryElev(g, s, b); }, true));
}

// The velocity table of one spread, per second: the vertical velocities of
// the layers above each boundary and the horizontal ones of the refractors.
struct VelocityWidths {
  int lead, layerGap, ruleLead, ruleGap, firstWidth, width;
  const char* vertical;
  const char* horizontal;
};

constexpr VelocityWidths kPrinterVelocities{7, 11, 8, 10, 9, 18, "        Vertical",
                                            "      Horizontal         "};
constexpr VelocityWidths kScreenVelocities{2, 7, 3, 6, 7, 14, " Vertical", " Horizontal     "};

void WriteVelocities(Model& m, int s, const VelocityWidths& w, bool printer) {
  auto put = [&](const std::string& line) { printer ? WritePrinterLine(m, line) : Screen(m, line); };
  put("");
  put("");
  put(" Velocities used, Spread " + Char(m.SpreadSymbol(s)));
  put("");
  std::string layers = Blanks(w.lead);
  std::string rule = Blanks(w.ruleLead);
  for (int layer = 1; layer <= m.NumLayers; ++layer) {
    layers += Blanks(w.layerGap) + "Layer" + FormatInt(layer, 2);
    rule += Blanks(w.ruleGap) + "------- ";
  }
  put(layers);
  put(rule);
  std::string vertical = w.vertical;
  for (int layer = 1; layer <= m.NumLayers - 1; ++layer)
    vertical += FormatReal(m.Vv(s, layer) * kPerSecond, layer == 1 ? w.firstWidth : w.width, 0);
  std::string horizontal = w.horizontal;
  for (int layer = 2; layer <= m.NumLayers; ++layer)
    horizontal += FormatReal(m.Vh(s, layer) * kPerSecond, w.width, 0);
  put(vertical);
  put(horizontal);
}

// --- Screen ---

// Screen table of spread s: ray end points below geophones and SPs.
void ShowEndPoints(Model& m, int s) {
  const int sps = m.NumSps(s);
  Screen(m, "");
  Screen(m, " Spread " + Char(m.SpreadSymbol(s)) + "  Ray end pts below geophones");
  Screen(m, "");
  std::string heading = "  G   ";
  std::string rule = "  -" + Blanks(5);
  for (int p = 1; p <= sps; ++p) {
    heading += Blanks(5) + "SP " + Char(m.SpSymbol(p, s));
    rule += "  ------L";
  }
  Screen(m, heading);
  Screen(m, rule);
  AddLines(m, 6);
  PauseTest(m, 21);
  for (int g = 1; g <= m.NumGeos(s); ++g) {
    std::string xLine = " " + FormatInt(g, 2) + Blanks(4) + "X";
    std::string elevLine = Blanks(6) + "El ";
    for (int p = 1; p <= sps; ++p) {
      xLine += FormatReal(m.EndPointX(g, p, s), 7, 0) + FormatInt(m.LayerNo(g, p, s), 2);
      elevLine += FormatReal(m.EndPointElev(g, p, s), 7, 1) + " " + Char(m.ArrivalMark(g, p, s));
    }
    Screen(m, "");
    Screen(m, xLine);
    Screen(m, elevLine);
    AddLines(m, 3);
    PauseTest(m, 22);
  }
  PauseTest(m, 20);
  Screen(m, " ");
  Screen(m, " Spread " + Char(m.SpreadSymbol(s)) + "  Ray end pts below shotpoints");
  AddLines(m, 2);
  for (int layer = 2; layer <= m.NumLayers; ++layer) {
    const int b = layer - 1;
    for (int side : {kSideRight, kSideLeft}) {
      std::string xLine = " L" + FormatInt(layer, 1) + (side == kSideRight ? " Rt X" : " Lf X");
      std::string elevLine = Blanks(6) + "El ";
      for (int p = 1; p <= sps; ++p) {
        xLine += FormatReal(m.SpEndPointX(p, s, b, side), 7, 0) + "  ";
        elevLine += FormatReal(m.SpEndPointElev(p, s, b, side), 7, 1) + " " + Char(m.SpPointMark(p, s, b, side));
      }
      Screen(m, "");
      Screen(m, xLine);
      Screen(m, elevLine);
    }
    AddLines(m, 6);
    PauseTest(m, 21);
  }
}

// Screen table of spread s: boundary depths and elevations below SPs and geophones.
void ShowDepths(Model& m, int s) {
  PauseTest(m, 22);
  Screen(m, "");
  Screen(m, " Spread " + Char(m.SpreadSymbol(s)) + "   Depth and Elev of layers directly beneath SPs and Geos");
  Screen(m, "");
  std::string layers = Blanks(7) + "Surface";
  for (int layer = 2; layer <= m.NumLayers; ++layer) layers += Blanks(7) + "Layer" + FormatInt(layer, 2);
  std::string heading = " SP    X    Elev";
  std::string rule = " --   ---   ----";
  for (int b = 1; b <= m.NumBoundaries; ++b) {
    heading += "   Depth  Elev";
    rule += "   ----- -----";
  }
  Screen(m, layers);
  Screen(m, heading);
  Screen(m, rule);
  AddLines(m, 6);
  PauseTest(m, 22);
  for (int p = FirstTableSp(m, s); p <= LastTableSp(m, s); ++p) {
    Screen(m, "  " + Char(m.SpSymbol(p, s)) + FormatReal(m.SpXLoc(p, s), 6, 0) + FormatReal(m.SpElev(p, s), 7, 1) +
                  BoundaryColumns(m, m.SpElev(p, s), [&](int b) { return m.SpBoundaryElev(p, s, b); }, false));
    AddLines(m, 1);
    PauseTest(m, 20);
  }
  Screen(m, " Geo");
  Screen(m, " ---");
  AddLines(m, 2);
  for (int g = 1; g <= m.NumGeos(s); ++g) {
    Screen(m, " " + FormatInt(g, 2) + FormatReal(m.GeoXLoc(g, s), 6, 0) + FormatReal(m.GeoElev(g, s), 7, 1) +
                  BoundaryColumns(m, m.GeoElev(g, s), [&](int b) { return m.GeoBoundaryElev(g, s, b); }, false));
    AddLines(m, 1);
    PauseTest(m, 21);
  }
}

}  // namespace

// The final model as tables on the printer file and, on request, the
// screen; then the depth plot. Ends the problem (StopAnalysis = 'y').
void PrintResultTables(Model& m) {
  if (SwitchOn(m.PrinterOn)) {
    for (int s = 1; s <= m.NumSpreads; ++s) PrintEndPoints(m, s);
    for (int s = 1; s <= m.NumSpreads; ++s) PrintDepths(m, s);
    for (int s = 1; s <= m.NumSpreads; ++s) WriteVelocities(m, s, kPrinterVelocities, true);
  }

  m.ShowTables = m.BlankChar;
  if (SwitchOn(m.ScreenOn)) {
    Screen(m, "");
    Screen(m, "");
    m.ShowTables = AskShow(m, kShowEndPoints);
    if (SwitchOn(m.ShowTables))
      for (int s = 1; s <= m.NumSpreads; ++s) ShowEndPoints(m, s);

    Screen(m, "");
    Screen(m, "");
    m.ShowTables = AskShow(m, kShowDepths);
    if (SwitchOn(m.ShowTables)) {
      m.LineCount = 0;
      for (int s = 1; s <= m.NumSpreads; ++s) ShowDepths(m, s);
      PauseTest(m, 17);
    }

    if (SwitchOn(m.ShowVelocityTables))
      for (int s = 1; s <= m.NumSpreads; ++s) WriteVelocities(m, s, kScreenVelocities, false);

    m.ScreenOn = m.BlankChar;
    Screen(m, " ");
    Screen(m, "");
    m.ScreenOn = AskShow(m, kShowDepthPlot);
  }

  if (SwitchOn(m.PrinterOn) || SwitchOn(m.ScreenOn)) PlotDepthSection(m);
  m.StopAnalysis = 'y';
}

}  // namespace zel
