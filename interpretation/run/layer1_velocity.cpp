// Layer-1 velocity: the velocity of the layer the direct arrivals travel
// through, from distance over time of every direct arrival, with its
// tables; then the completion of the override velocities across spreads.
#include <cmath>
#include <string>

#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kPauseThreshold = 22;
constexpr real kDefaultVelocityFeet = 1.0f;    // 1000 ft/s, in ft/ms
constexpr real kDefaultVelocityMetres = 0.3f;  // 300 m/s, in m/ms
constexpr real kMsPerSecond = 1000.0f;

// Velocity in length unit per second, as the reports print it.
real PerSecond(real velocityPerMs) { return velocityPerMs * kMsPerSecond; }

std::string Symbol(char c) { return FormatText(std::string(1, c), 1); }

std::string Rule() {
  std::string line = " ----";
  for (int i = 0; i < 7; ++i) line += "------";
  return line;
}

// One line of the velocity tables: printer copy first, then the screen
// copy when the tables are shown there.
void WriteTableLine(Model& m, const std::string& text) {
  WriteReportLine(m, text, m.ShowVelocityTables);
}

// Adds screen lines to the paging count and pauses when a screenful is due.
void CountScreenLines(Model& m, int lines) {
  if (!SwitchOn(m.ShowVelocityTables)) return;
  m.LineCount = static_cast<int16>(m.LineCount + lines);
  PauseIfDue(m, kPauseThreshold, {m.ShowVelocityTables});
}

// "Velocity Analysis Tables?": Enter shows the tables on the screen, any
// other answer keeps them to the printer file.
void AskForTables(Model& m) {
  m.ShowVelocityTables = ' ';
  if (m.NegativeExit == 1 || !SwitchOn(m.ScreenOn)) return;
  WriteScreenLine(m, "");
  WriteScreenLine(m, "");
  const char answer = AskChar(m,
                              " Velocity Analysis Tables? (Press Enter to Display,"
                              " S to Suppress): ");
  if (answer == ' ') {
    m.ShowVelocityTables = 't';
    m.ShowTables = 't';
  } else {
    m.ShowVelocityTables = ' ';
    m.ShowTables = ' ';
  }
  if (SwitchOn(m.ShowVelocityTables)) {
    WriteScreenLine(m, "");
    WriteScreenLine(m, "");
  }
}

// Distance (length unit) and velocity (length unit per ms) of every direct
// arrival of spread s, with the mean of each SP; CountSpread holds the
// number of direct arrivals counted in the spread.
void MeasureDirectArrivals(Model& m, int s) {
  m.CountSpread = 0;
  for (int p = 1; p <= m.NumSps(s); ++p) {
    m.SumSp = 0;
    m.CountSp = 0;
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      if (m.LayerNo(g, p, s) != 1) continue;
      const real de = m.GeoElev(g, s) - m.ShotElev(p, s);
      const real dx = m.GeoXLoc(g, s) - m.SpXLoc(p, s);
      const real dy = m.GeoYLoc(g, s) - m.SpYLoc(p, s);
      const real squared = de * de + dx * dx + dy * dy;
      m.Offset(g, p, s) = std::sqrt(squared);
      // A geophone at the shot, or a direct arrival without a positive
      // time, gives no velocity and is not counted.
      if (m.Offset(g, p, s) == 0 || !(m.ArrivalTime(g, p, s) > 0)) continue;
      m.DirectVelocity(g, p, s) = m.Offset(g, p, s) / m.ArrivalTime(g, p, s);
      m.SumSp += m.DirectVelocity(g, p, s);
      m.SumAll += m.DirectVelocity(g, p, s);
      m.CountSp += 1;
      m.CountSpread += 1;
      m.CountAll += 1;
    }
    m.SpDirectVelocity(p) = m.CountSp > 0 ? m.SumSp / m.CountSp : 0;
  }
}

// Table of the direct arrivals of spread s: distance DD and velocity V per
// arrival, and the mean velocity of each SP.
void WriteSpreadTable(Model& m, int s) {
  WriteTableLine(m, "");
  WriteTableLine(m, "   Spread " + Symbol(m.SpreadSymbol(s)) + Blanks(5) +
                        "SP  Geo     DD      V     Avg V");
  WriteTableLine(m, Blanks(16) + "--  ---" + "  ------" + "  ------" + "  ------");
  CountScreenLines(m, 3);
  if (m.CountSpread == 0) {
    WriteTableLine(m, "   No points");
    CountScreenLines(m, 1);
    return;
  }
  for (int p = 1; p <= m.NumSps(s); ++p) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      if (!(m.DirectVelocity(g, p, s) > 0)) continue;
      WriteTableLine(m, Blanks(17) + Symbol(m.SpSymbol(p, s)) + FormatInt(g, 5) +
                            FormatReal(m.Offset(g, p, s), 8, 1) +
                            FormatReal(PerSecond(m.DirectVelocity(g, p, s)), 8, 0));
      CountScreenLines(m, 1);
    }
    if (m.SpDirectVelocity(p) != 0) {
      WriteTableLine(m, Blanks(39) + FormatReal(PerSecond(m.SpDirectVelocity(p)), 8, 0));
      CountScreenLines(m, 1);
    }
  }
}

// Layer-1 velocity of every spread: the override of spread 1 when given,
// else the problem mean, else the default of 1000 ft/s or 300 m/s.
void AssignLayer1Velocity(Model& m, real mean) {
  m.RegressionVelocity(1) = mean;
  m.OverrideAssigned = 0;
  if (m.RegressionVelocity(1) <= 0) {
    const bool metres = m.UnitLabel(1) == ' ' && m.UnitLabel(2) == ' ' && m.UnitLabel(3) == 'm';
    m.RegressionVelocity(1) = metres ? kDefaultVelocityMetres : kDefaultVelocityFeet;
    m.OverrideAssigned = 1;
  }
  if (m.Vv(1, 1) == 0) {
    for (int s = 1; s <= m.NumSpreads; ++s) m.Vv(s, 1) = m.RegressionVelocity(1);
  } else {
    m.OverrideAssigned = 1;
    for (int s = 2; s <= m.NumSpreads; ++s)
      if (m.Vv(s, 1) == 0) m.Vv(s, 1) = m.Vv(1, 1);
  }
}

// Override velocities of layers 2 and deeper: a missing horizontal velocity
// takes the vertical one of its spread, then a spread without an override
// takes the one of the spread before it.
void CompleteDeeperOverrides(Model& m) {
  for (int l = 2; l <= m.NumLayers && l <= kLayerLimit; ++l)
    for (int s = 1; s <= m.NumSpreads; ++s)
      if (m.Vv(s, l) != 0 && m.Vh(s, l) == 0) m.Vh(s, l) = m.Vv(s, l);
  if (m.NumSpreads <= 1) return;
  for (int l = 2; l <= m.NumLayers && l <= kLayerLimit; ++l) {
    for (int s = 2; s <= m.NumSpreads; ++s) {
      if (m.Vv(s, l) == 0) m.Vv(s, l) = m.Vv(s - 1, l);
      if (m.Vh(s, l) == 0) m.Vh(s, l) = m.Vh(s - 1, l);
    }
  }
}

// The five lines of the table of assigned layer-1 velocities (per second).
std::string OverrideTableLine(const Model& m, int line) {
  std::string text;
  switch (line) {
    case 1:
      return " Override Velocity assigned to Layer 1";
    case 2:
      text = Blanks(6) + "Spread";
      for (int s = 1; s <= m.NumSpreads; ++s) text += Blanks(7) + Symbol(m.SpreadSymbol(s));
      return text;
    case 3:
      text = Blanks(15);
      for (int s = 1; s <= m.NumSpreads; ++s) text += "  -----" + Blanks(1);
      return text;
    case 4:
      text = Blanks(14);
      for (int s = 1; s <= m.NumSpreads; ++s) text += FormatReal(PerSecond(m.Vv(s, 1)), 8, 0);
      return text;
    default:
      text = Blanks(1);
      for (int i = 0; i < 9; ++i) text += "--------";
      return text;
  }
}

constexpr int kOverrideTableLines = 5;

void WriteOverrideTable(Model& m) {
  if (SwitchOn(m.ShowVelocityTables)) {
    for (int line = 1; line <= kOverrideTableLines; ++line)
      WriteScreenLine(m, OverrideTableLine(m, line));
    m.LineCount = static_cast<int16>(m.LineCount + kOverrideTableLines);
    PauseIfDue(m, kPauseThreshold, {m.ShowVelocityTables});
  }
  for (int line = 1; line <= kOverrideTableLines; ++line)
    WritePrinterLine(m, OverrideTableLine(m, line));
}

}  // namespace

// Layer-1 velocity (length unit per ms) of every spread from the direct
// arrivals, with the velocity tables, and completion of the override
// velocities of the deeper layers.
void Layer1Velocity(Model& m) {
  AskForTables(m);
  const bool report = m.NegativeExit != 1;

  if (report) {
    WriteTableLine(m, "");
    WriteTableLine(m, "");
    WriteTableLine(m,
                   " Layer 1 Velocity V for direct rays and direct"
                   " distances DD");
  }
  m.LineCount = 1;

  m.SumAll = 0;
  m.CountAll = 0;
  for (int s = 1; s <= m.NumSpreads; ++s) {
    MeasureDirectArrivals(m, s);
    if (report) WriteSpreadTable(m, s);
  }

  const real mean = m.CountAll > 0 ? m.SumAll / m.CountAll : 0;
  if (report) {
    if (m.CountAll != 0) {
      WriteTableLine(m, "");
      WriteTableLine(m, Rule());
      WriteTableLine(m, " Wtd Avg Velocity computed for Layer 1 =" +
                            FormatReal(PerSecond(mean), 7, 0));
      // The block counts 4 lines, its closing rule included; the pause
      // test comes before that rule is written.
      CountScreenLines(m, 4);
    }
    WriteTableLine(m, Rule());
  }

  AssignLayer1Velocity(m, mean);
  CompleteDeeperOverrides(m);
  if (m.OverrideAssigned == 1 && report) WriteOverrideTable(m);
}

}  // namespace zel
