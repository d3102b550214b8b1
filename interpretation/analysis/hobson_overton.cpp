// Hobson-Overton velocity of a refractor: for every pair of SPs shooting
// into the geophones between them from opposite sides, the time difference
// at each common geophone is regressed on the offset difference.
#include <cmath>
#include <string>

#include "interpretation/analysis/analysis.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

constexpr int kPauseThreshold = 20;
constexpr int kPrinterRanks = 5;  // highest residuals listed on the printer file
constexpr int kScreenRanks = 4;   // and on the screen
constexpr int16 kTitleLines = 2;
constexpr int16 kHeaderLines = 4;

struct Residual {
  real eps = 0;  // ms, with its sign
  int16 geo = 0;
};

// Result of one SP pair over its common geophones g1..g2.
struct PairFit {
  int16 g1 = 0;
  int16 g2 = 0;
  real velocity = 0;        // length unit per ms
  real meanDelayDiff = 0;   // Avg dTi, ms
  real standardError = 0;   // root-mean-square residual, ms
  real points = 0;          // 0 = the pair has no result
  Residual highest[kPrinterRanks];
};

void PauseTest(Model& m) { PauseIfDue(m, kPauseThreshold, {m.ScreenOutput, m.ShowTables}); }

std::string Symbol(char c) { return FormatText(std::string(1, c), 1); }

// Regression of dT = dX / V + Avg dTi over the geophones g1..g2 where both
// SPs' arrivals carry the layer. No result with fewer than two points or
// when the points fix no slope (a zero denominator or numerator).
PairFit FitPair(const Model& m, int16 layer, int16 s, int16 k1, int16 k2, int16 g1, int16 g2) {
  PairFit fit;
  fit.g1 = g1;
  fit.g2 = g2;
  real dX[kGeoLimit + 1] = {};
  real dT[kGeoLimit + 1] = {};
  real eps[kGeoLimit + 1] = {};
  bool isPoint[kGeoLimit + 1] = {};
  real sx = 0, sxx = 0, st = 0, sxt = 0, n = 0;
  for (int16 g = g1; g <= g2; ++g) {
    if (m.LayerNo(g, k1, s) != layer || m.LayerNo(g, k2, s) != layer) continue;
    isPoint[g] = true;
    dX[g] = std::fabs(m.Offset(g, k1, s)) - std::fabs(m.Offset(g, k2, s));
    dT[g] = m.ArrivalTime(g, k1, s) - m.ArrivalTime(g, k2, s);
    sx += dX[g];
    sxx += dX[g] * dX[g];
    st += dT[g];
    sxt += dX[g] * dT[g];
    n += 1.0f;
  }
  if (n <= 1.0f) return fit;
  const real denominator = sxt - sx * st / n;
  if (denominator == 0) return fit;
  const real velocity = (sxx - sx * sx / n) / denominator;
  if (velocity == 0 || !std::isfinite(velocity)) return fit;

  const real meanDelayDiff = (st - sx / velocity) / n;
  real sumSquares = 0;
  for (int16 g = g1; g <= g2; ++g) {
    if (!isPoint[g]) continue;
    eps[g] = dT[g] - dX[g] / velocity - meanDelayDiff;
    sumSquares += eps[g] * eps[g];
  }
  fit.velocity = velocity;
  fit.meanDelayDiff = meanDelayDiff;
  fit.standardError = std::sqrt(sumSquares / n);
  fit.points = n;

  // Highest residuals by magnitude; ties go to the lower geophone.
  for (Residual& rank : fit.highest) {
    for (int16 g = g1; g <= g2; ++g) {
      if (std::fabs(eps[g]) > std::fabs(rank.eps)) {
        rank.eps = eps[g];
        rank.geo = g;
      }
    }
    if (rank.geo != 0) eps[rank.geo] = 0;
  }
  return fit;
}

std::string PairRow(const Model& m, int16 s, int16 k1, int16 k2, const PairFit& fit, int ranks) {
  std::string row = "  " + Symbol(m.SpSymbol(k1, s)) + " " + Symbol(m.SpSymbol(k2, s)) +
                    FormatInt(fit.g1, 3) + FormatInt(fit.g2, 3) + " " +
                    FormatReal(VelocityPerSecond(fit.velocity), 7, 0) +
                    FormatReal(fit.meanDelayDiff, 6, 1) + FormatReal(fit.standardError, 7, 3);
  for (int j = 0; j < ranks; ++j)
    row += FormatReal(fit.highest[j].eps, 8, 3) + FormatInt(fit.highest[j].geo, 4);
  return row;
}

// The four header lines of a spread's table with `ranks` residual columns.
void WriteSpreadHeader(Model& m, int16 s, int ranks, bool printer) {
  std::string columns = "  SPs  Geos     V    AdTi  SE Ep";
  std::string rules = "  --- -----  ------  ----  -----";
  for (int j = 0; j < ranks; ++j) {
    columns += Blanks(4) + "Eps  Geo";
    rules += Blanks(3) + "---------";
  }
  const std::string lines[] = {
      "",
      "  Spread " + Symbol(m.SpreadSymbol(s)) + Blanks(26) + FormatInt(ranks, 1) + " Highest Eps",
      columns,
      rules,
  };
  for (const std::string& line : lines) {
    if (printer)
      WritePrinterLine(m, line);
    else
      WriteScreenLine(m, line);
  }
}

}  // namespace

void HobsonOvertonVelocities(Model& m, int16 layer, int16 negativeExit) {
  const bool report = negativeExit == 0;
  const std::string title = " Layer" + FormatInt(layer, 2) +
                            " Velocity V, Avg dTi and Eps computed by" + " Hobson-Overton method:";
  if (report) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, title);
  }
  if (SwitchOn(m.ShowVelocityTables)) {
    WriteScreenLine(m, "");
    WriteScreenLine(m, title);
    m.LineCount += kTitleLines;
  }

  real problemSum = 0;     // sum of V * N over the counted spreads
  real problemPoints = 0;  // sum of N
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    real spreadSum = 0;
    real spreadPoints = 0;
    bool headerDone = false;
    for (int16 k1 = 1; k1 <= m.NumSps(s) - 1; ++k1) {
      int16 a1 = 0, a2 = 0;
      FindLayerRange(m, layer, s, k1, m.GeoRightOfSp(k1, s), m.NumGeos(s), a1, a2);
      if (a1 == 0) continue;
      for (int16 k2 = k1 + 1; k2 <= m.NumSps(s); ++k2) {
        int16 b1 = 0, b2 = 0;
        FindLayerRange(m, layer, s, k2, 1, m.GeoLeftOfSp(k2, s), b1, b2);
        const int16 g1 = a1 > b1 ? a1 : b1;
        const int16 g2 = a2 < b2 ? a2 : b2;
        if (b1 == 0 || g2 <= g1) continue;
        const PairFit fit = FitPair(m, layer, s, k1, k2, g1, g2);
        if (fit.points == 0) continue;
        spreadSum += fit.velocity * fit.points;
        spreadPoints += fit.points;
        if (report) {
          if (SwitchOn(m.PrinterOn)) {
            if (!headerDone) WriteSpreadHeader(m, s, kPrinterRanks, true);
            WritePrinterLine(m, PairRow(m, s, k1, k2, fit, kPrinterRanks));
          }
          if (SwitchOn(m.ShowVelocityTables)) {
            if (!headerDone) {
              WriteSpreadHeader(m, s, kScreenRanks, false);
              m.LineCount += kHeaderLines;
            }
            WriteScreenLine(m, PairRow(m, s, k1, k2, fit, kScreenRanks));
            m.LineCount += 1;
            PauseTest(m);
          }
        }
        headerDone = true;
      }
    }
    if (spreadPoints == 0) continue;

    if (report) {
      WriteReportLine(m, Blanks(13) + "------", m.ShowVelocityTables);
      WriteReportLine(m,
                      Blanks(7) + "Avg =" +
                          FormatReal(VelocityPerSecond(spreadSum / spreadPoints), 7, 0) + " for" +
                          FormatReal(spreadPoints, 4, 0) + " Pts",
                      m.ShowVelocityTables);
    }
    m.LineCount += 2;
    if (report) PauseTest(m);
    if (spreadSum < 0) {
      const std::string notice = Blanks(3) + "Negative Hobson-Overton velocity not used.";
      WriteScreenLine(m, "");
      WriteScreenLine(m, notice);
      m.LineCount += 2;
      if (report) PauseTest(m);
      WritePrinterLine(m, "");
      WritePrinterLine(m, notice);
    } else {
      problemSum += spreadSum;
      problemPoints += spreadPoints;
    }
  }

  real velocity = 0;
  if (problemPoints != 0) {
    velocity = problemSum / problemPoints;
    if (m.NumSpreads != 1 && report) {
      WriteReportLine(m, "", m.ShowVelocityTables);
      WriteReportLine(m,
                      Blanks(3) + "Avg of all Hobson-Overton velocities:" +
                          FormatReal(VelocityPerSecond(velocity), 7, 0) + " for" +
                          FormatReal(problemPoints, 5, 0) + " points in Layer" +
                          FormatInt(layer, 2) + ".",
                      m.ShowVelocityTables);
      m.LineCount += 2;
    }
  } else {
    WriteReportLine(m, " Not enough points.", m.ShowVelocityTables);
    m.LineCount += 1;
  }
  if (report) PauseTest(m);
  m.HobsonOvertonVelocity(layer) = velocity;
  m.HobsonOvertonPoints(layer) = problemPoints;
}

}  // namespace zel
