// The refractor analysis: velocities of the layers below layer 1, phantoming
// of the off-the-end SPs, then the first model of boundary 1 and the
// removal of layer 1 from the arrival times.
#include <string>

#include "interpretation/analysis/analysis.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kPauseThreshold = 22;
constexpr int16 kPhantomedPlot = 3;
constexpr real kHobsonOvertonWeight = 2.0f;  // a Hobson-Overton point counts twice
constexpr int kStopTrailingLines = 4;
constexpr char kAlways = 'x';  // a screen switch that is always on

bool ReportsSuppressed(const Model& m) { return m.NegativeExit == 1; }

void PauseTest(Model& m) { PauseIfDue(m, kPauseThreshold, {m.ScreenOutput, m.ShowTables}); }

// Layer velocity (length unit per ms) weighted from the Hobson-Overton and
// regression results of `layer`.
real WeightedVelocity(const Model& m, int16 layer) {
  const real hv = m.HobsonOvertonVelocity(layer), hn = m.HobsonOvertonPoints(layer);
  const real rv = m.RegressionVelocity(layer), rn = m.RegressionPoints(layer);
  return (hv * hn * kHobsonOvertonWeight + rv * rn) / (hn * kHobsonOvertonWeight + rn);
}

// Stores the computed velocity in every spread unless spread 1 carries an
// override for the layer; OverrideAssigned tells which.
void AssignComputedVelocity(Model& m, int16 layer, real velocity) {
  m.OverrideAssigned = 1;
  if (m.Vv(1, layer) != 0) return;
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    m.Vv(s, layer) = velocity;
    m.Vh(s, layer) = velocity;
  }
  m.OverrideAssigned = 0;
}

std::string HyphenLine() { return " " + std::string(46, '-'); }

void WriteWeightedVelocity(Model& m, int16 layer, real velocity) {
  const std::string lines[] = {
      "",
      HyphenLine(),
      " Wtd Avg Velocity computed for" + std::string(" Layer") + FormatInt(layer, 2) + " =" +
          FormatReal(VelocityPerSecond(velocity), 7, 0),
      HyphenLine(),
  };
  for (const std::string& line : lines) WriteReportLine(m, line, m.ShowVelocityTables);
}

// The two override lines; the screen copy first when screenFirst.
void WriteOverride(Model& m, int16 layer, bool screenFirst) {
  const std::string lines[] = {
      " Override Velocity assigned to Layer" + FormatInt(layer, 2) + " =" +
          FormatReal(VelocityPerSecond(m.Vv(1, layer)), 7, 0),
      " " + std::string(72, '-'),
  };
  const bool screen = SwitchOn(m.ShowVelocityTables);
  if (screenFirst && screen)
    for (const std::string& line : lines) WriteScreenLine(m, line);
  for (const std::string& line : lines) WritePrinterLine(m, line);
  if (!screenFirst && screen)
    for (const std::string& line : lines) WriteScreenLine(m, line);
}

// A stop message: to the screen always, to the printer file when it is on.
void WriteStopMessage(Model& m, const std::string& text) {
  WriteReportLine(m, "", kAlways);
  WriteReportLine(m, text, kAlways);
  for (int i = 0; i < kStopTrailingLines; ++i) WriteReportLine(m, "", kAlways);
}

// A layer without regression points and without an override ends the
// problem (silently when the report is suppressed).
void NotEnoughPointsStop(Model& m) {
  m.StopAnalysis = 'y';
  if (ReportsSuppressed(m)) return;
  WriteStopMessage(m, " Not enough pts to compute Vel for Layer" + FormatInt(m.CurLayer, 2) +
                          ". Add a velocity override and re-run.");
}

// When the regression found points for `layer`: its Hobson-Overton
// analysis, the weighted velocity (length unit per ms) and its assignment
// to every spread without an override. False when there were no points.
bool ComputeLayerVelocity(Model& m, int16 layer, real& velocity) {
  if (m.RegressionPoints(layer) <= 0) return false;
  HobsonOvertonVelocities(m, layer, m.NegativeExit);
  velocity = WeightedVelocity(m, layer);
  AssignComputedVelocity(m, layer, velocity);
  return true;
}

// Velocity of layer 2 from its regression and Hobson-Overton analyses, or
// its override. False when the problem stops.
bool SettleLayer2Velocity(Model& m) {
  constexpr int16 layer = 2;
  RegressionVelocities(m, layer, m.NegativeExit);
  m.OverrideAssigned = 1;
  real velocity = 0;
  const bool computed = ComputeLayerVelocity(m, layer, velocity);
  if (!computed && m.Vv(1, layer) == 0) {
    NotEnoughPointsStop(m);
    return false;
  }
  if (ReportsSuppressed(m)) return true;
  if (computed) {
    WriteWeightedVelocity(m, layer, velocity);
    m.LineCount += 5;
  }
  if (m.OverrideAssigned == 1) {
    WriteOverride(m, layer, true);
    m.LineCount += 2;
  }
  return true;
}

// Velocity of a deeper layer (3..5); here an override stands in for
// missing points only when it is positive. False when the problem stops.
bool SettleDeeperLayerVelocity(Model& m, int16 layer) {
  if (SwitchOn(m.ShowVelocityTables)) {
    WriteScreenLine(m, "");
    WriteScreenLine(m, "");
    m.LineCount += 1;
  }
  RegressionVelocities(m, layer, m.NegativeExit);
  real velocity = 0;
  const bool computed = ComputeLayerVelocity(m, layer, velocity);
  if (!computed) {
    if (!(m.Vv(1, layer) > 0)) {
      m.CurLayer = layer;
      NotEnoughPointsStop(m);
      return false;
    }
    m.OverrideAssigned = 1;
  }
  if (ReportsSuppressed(m)) return true;
  if (computed) {
    WriteWeightedVelocity(m, layer, velocity);
    m.LineCount += 4;
    PauseTest(m);
  }
  if (m.OverrideAssigned == 1) {
    WriteOverride(m, layer, false);
    if (SwitchOn(m.ShowVelocityTables)) {
      m.LineCount += 2;
      PauseTest(m);
    }
  }
  return true;
}

// Negates the offsets of the end SP's geophones beyond it when the end SP
// lies inside the spread, so they count as shot from the other side.
void NegateOuterOffsets(Model& m, int16 s, int16 endSp, int16 side) {
  const int16 n = m.NumGeos(s);
  if (side == kOffLeftEnd) {
    if (m.SpXLoc(endSp, s) <= m.GeoXLoc(1, s)) return;
    for (int16 g = 1; g <= m.GeoLeftOfSp(endSp, s); ++g) m.Offset(g, endSp, s) = -m.Offset(g, endSp, s);
  } else {
    if (m.GeoXLoc(n, s) <= m.SpXLoc(endSp, s)) return;
    for (int16 g = m.GeoRightOfSp(endSp, s); g <= n; ++g)
      m.Offset(g, endSp, s) = -m.Offset(g, endSp, s);
  }
}

// Phantoms the off-the-end SPs of one end of spread s outwards from the
// end SP, each to its neighbour on the spread side.
void PhantomEnd(Model& m, int16 s, int16 side) {
  const int16 n = m.NumGeos(s);
  const bool left = side == kOffLeftEnd;
  const int16 endSp = left ? m.LeftEndSp(s) : m.RightEndSp(s);
  if (endSp < 1 || endSp > m.NumSps(s)) return;  // a spread without SPs
  NegateOuterOffsets(m, s, endSp, side);
  const int16 step = left ? -1 : 1;
  for (int16 a = endSp, b = endSp + step; b >= 1 && b <= m.NumSps(s); a = b, b += step) {
    m.PhantomDone = 0;
    for (int16 layer = 2; layer <= m.NumLayers; ++layer) {
      int16 first = 0, last = 0;
      if (left)
        FindLayerRange(m, layer, s, b, m.GeoRightOfSp(b, s), n, first, last);
      else
        FindLayerRange(m, layer, s, b, 1, m.GeoLeftOfSp(b, s), first, last);
      const int16 windowFirst = left ? m.GeoRightOfSp(a, s) : int16{1};
      const int16 windowLast = left ? n : m.GeoLeftOfSp(a, s);
      const int16 windowBound = left ? windowFirst : windowLast;
      if (first == 0 || windowBound == 0) continue;
      PhantomShift(m, layer, s, a, b, first, last, windowFirst, windowLast, n, side,
                   m.PhantomDone);
    }
  }
}

// From here on the analysis works on the times without datum correction.
void ReloadWorkingTimes(Model& m) {
  for (int16 s = 1; s <= m.NumSpreads; ++s)
    for (int16 p = 1; p <= m.NumSps(s); ++p)
      for (int16 g = 1; g <= m.NumGeos(s); ++g) m.ArrivalTime(g, p, s) = m.UncorrectedTime(g, p, s);
}

}  // namespace

void VelocityInversionStop(Model& m, int16 upperLayer, real upperVelocity, int16 lowerLayer,
                           real lowerVelocity) {
  WriteStopMessage(m, " Velocity inversion: Layer" + FormatInt(upperLayer, 2) + " =" +
                          FormatReal(VelocityPerSecond(upperVelocity), 6, 0) + ", Layer" +
                          FormatInt(lowerLayer, 2) + " =" +
                          FormatReal(VelocityPerSecond(lowerVelocity), 6, 0) +
                          "  Program terminated.");
  m.StopAnalysis = 'y';
}

// Layer velocities, phantoming and the first model of boundary 1 on the
// first entry; on a re-entry after ray tracing, straight to the rebuild of
// boundary 1 and the layer-1 removal.
void AnalyzeRefractors(Model& m) {
  if (m.IterateFlag == 'y') {
    m.IterateFlag = 'n';
    RemoveLayer1(m);
    return;
  }
  m.CurBoundary = 1;
  m.CurLayer = 2;

  if (!SettleLayer2Velocity(m)) return;
  for (int16 layer = 3; layer <= m.NumLayers; ++layer)
    if (!SettleDeeperLayerVelocity(m, layer)) return;

  if (m.OffSP == 0) {
    for (int16 s = 1; s <= m.NumSpreads; ++s) {
      PhantomEnd(m, s, kOffLeftEnd);
      PhantomEnd(m, s, kOffRightEnd);
    }
  }
  ReloadWorkingTimes(m);
  if (m.TdPlotType == kPhantomedPlot) PlotTimeDistance(m);

  FirstApproximation(m);
  if (m.StopAnalysis == 'y') return;
  RemoveLayer1(m);
}

}  // namespace zel
