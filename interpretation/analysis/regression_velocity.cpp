// Regression velocity of a refractor: one time-distance line per SP side,
// averaged as point-weighted harmonic means per SP, spread and problem.
#include <string>

#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/line_fit.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

// Fits a straight time-distance line to each side of each SP and reduces the fits to one velocity
// for a refractor layer. RegressionVelocities walks spreads and SPs, gets both sides from FitSide,
// and adds their points and N/V weights to spread and problem sums, so a mean is always summed
// points over summed weights. The result is stored in the Model for the layer, with its point
// count. The table is written along the way, in report mode only, and Model's LineCount carries
// the screen position from one writer to the next pause test.
constexpr int kHeaderPause = 18;  // before the screen copy of a spread header
constexpr int kRowPause = 22;     // after an SP row
constexpr int kFooterPause = 21;  // after a spread footer and at the end
constexpr int16 kTitleLines = 3;

// The line fit of one side of an SP: geophone range, velocity (length unit
// per ms), intercept time (ms), weight N/V (ms per length unit) and points.
struct SideFit {
  // Zero means no geophone range was found; the row then prints 0 for both ends.
  int16 first = 0;
  int16 last = 0;
  real velocity = 0;
  real interceptTime = 0;
  real weight = 0;
  real points = 0;
};

// Fits the arrivals of `layer` from SP k on geophones g1..g2 against their
// offsets. The side counts only with two or more points and a positive
// velocity (a no-slope fallback to a zero or negative layer velocity gives
// nothing to weight).
SideFit FitSide(Model& m, int16 layer, int16 s, int16 k, int16 g1, int16 g2) {
  SideFit side;
  FindLayerRange(m, layer, s, k, g1, g2, side.first, side.last);
  if (side.first == 0) return side;
  // FitDistance is indexed by geophone alone, so it must be refilled for this SP right before the
  // fit that follows.
  for (int16 g = side.first; g <= side.last; ++g) m.FitDistance(g) = m.Offset(g, k, s);
  real velocity = 0, halfIntercept = 0, points = 0;
  FitTimeDistanceLine(m, side.first, side.last, k, s, layer, velocity, halfIntercept, points,
                      kFitArrivalTimes);
  // A rejected side keeps its geophone range but has zero points and weight, so its row still
  // shows which geophones were tried while the sums stay unchanged.
  if (points > 1.0f && velocity > 0) {
    side.velocity = velocity;
    side.interceptTime = 2 * halfIntercept;
    // Weighting by N/V makes the means harmonic: 4 points at 1.0 and 6 at 2.0 weigh 4 and 3,
    // giving 10 / 7 = 1.43 rather than the arithmetic 1.6.
    side.weight = points / velocity;
    side.points = points;
  }
  return side;
}

void PauseTest(Model& m, int threshold) {
  PauseIfDue(m, threshold, {m.ScreenOutput, m.ShowTables});
}

void WriteTitle(Model& m, int16 layer) {
  const std::string title = " Layer" + FormatInt(layer, 2) +
                            " Velocity V and Intercept time Ti computed by regression:";
  WriteReportLine(m, "", m.ShowVelocityTables);
  WriteReportLine(m, title, m.ShowVelocityTables);
}

// Spread header: printer copy, pause test, screen copy.
void WriteSpreadHeader(Model& m, int16 s) {
  const std::string lines[] = {
      "",
      Blanks(4) + "Spread " + FormatText(std::string(1, m.SpreadSymbol(s)), 1),
      Blanks(5) + "V     Ti    Geos   SP" + Blanks(5) + "Geos   Ti      V" + Blanks(9) +
          "Avg V  Avg Ti   Pts",
      "  ------  ---- " + std::string(" -----   ---   -----  ----  ------") + Blanks(6) +
          "------  ------   ---",
  };
  for (const std::string& line : lines) WritePrinterLine(m, line);
  // The pause test comes before the screen copy so that a pause falls ahead of the header and not
  // inside it.
  PauseTest(m, kHeaderPause);
  if (SwitchOn(m.ShowVelocityTables))
    for (const std::string& line : lines) WriteScreenLine(m, line);
  m.LineCount += 3;
}

std::string SpRow(const Model& m, int16 s, int16 k, const SideFit& left, const SideFit& right,
                  real averageVelocity, real averageTime, real points) {
  // The right side mirrors the left around the SP symbol. Velocities are kept per ms and converted
  // only here, so 1.0 prints as 1000.
  return " " + FormatReal(VelocityPerSecond(left.velocity), 7, 0) +
         FormatReal(left.interceptTime, 6, 1) + " " + FormatInt(left.first, 3) +
         FormatInt(left.last, 3) + Blanks(4) + FormatText(std::string(1, m.SpSymbol(k, s)), 1) +
         Blanks(3) + FormatInt(right.first, 3) + FormatInt(right.last, 3) +
         FormatReal(right.interceptTime, 6, 1) + FormatReal(VelocityPerSecond(right.velocity), 8, 0) +
         FormatReal(VelocityPerSecond(averageVelocity), 12, 0) + FormatReal(averageTime, 8, 1) +
         FormatReal(points, 6, 0);
}

void WriteSpreadFooter(Model& m, real velocity, real points) {
  const std::string rule = Blanks(55) + "------" + Blanks(11) + "---";
  const std::string average = Blanks(49) + "Avg =" + FormatReal(VelocityPerSecond(velocity), 7, 0) +
                              Blanks(4) + "for" + FormatReal(points, 7, 0) + " Pts";
  WritePrinterLine(m, rule);
  WritePrinterLine(m, average);
  if (SwitchOn(m.ShowVelocityTables)) {
    WriteScreenLine(m, rule);
    WriteScreenLine(m, average);
    // Counted before the pause test, so that the test sees these two lines.
    m.LineCount += 2;
    PauseTest(m, kFooterPause);
  }
}

}  // namespace

void RegressionVelocities(Model& m, int16 layer, int16 negativeExit) {
  // A nonzero negativeExit suppresses all output and pauses; the results are still computed and
  // stored.
  const bool report = negativeExit == 0;
  if (report) {
    // This pause does not depend on LineCount, which restarts below once the title is out.
    if (SwitchOn(m.PauseOn) && SwitchOn(m.ScreenOutput) && SwitchOn(m.ShowTables))
      PauseScreen(m);
    WriteTitle(m, layer);
    m.LineCount = kTitleLines;
  }

  real problemWeight = 0;
  real problemPoints = 0;
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    real spreadWeight = 0;
    real spreadPoints = 0;
    bool headerDone = false;
    for (int16 k = 1; k <= m.NumSps(s); ++k) {
      // An SP between geophones 4 and 5 of 10 gives the ranges 1..4 and 5..10.
      const SideFit left = FitSide(m, layer, s, k, 1, m.GeoLeftOfSp(k, s));
      const SideFit right = FitSide(m, layer, s, k, m.GeoRightOfSp(k, s), m.NumGeos(s));
      const real weight = left.weight + right.weight;
      const real points = left.points + right.points;
      spreadWeight += weight;
      spreadPoints += points;
      problemWeight += weight;
      problemPoints += points;
      // Past this point at least one side counted, so weight is positive and the division below
      // cannot be by zero.
      if (points == 0) continue;

      real averageTime = left.interceptTime + right.interceptTime;
      // Halved only when both sides have a time: 5 and 5 give 5, while 0 and 4 give 4.
      if (left.interceptTime != 0 && right.interceptTime != 0) averageTime /= 2;
      // The header waits for the first usable SP, so a spread without one prints neither header
      // nor footer.
      if (!headerDone) {
        headerDone = true;
        if (report) WriteSpreadHeader(m, s);
      }
      const real averageVelocity = points / weight;
      if (report) {
        WriteReportLine(m, SpRow(m, s, k, left, right, averageVelocity, averageTime, points),
                        m.ShowVelocityTables);
        m.LineCount += 1;
        PauseTest(m, kRowPause);
      }
    }
    // headerDone also guarantees a nonzero spreadWeight for this division.
    if (headerDone && report) WriteSpreadFooter(m, spreadPoints / spreadWeight, spreadPoints);
  }

  if (problemPoints != 0) {
    // Taken from the sums over all SPs, not from the spread averages, so larger spreads count for
    // more.
    m.RegressionVelocity(layer) = problemPoints / problemWeight;
    m.RegressionPoints(layer) = problemPoints;
    // With a single spread the footer has already shown this same average.
    if (m.NumSpreads != 1 && report) {
      WriteReportLine(m, "", m.ShowVelocityTables);
      WriteReportLine(m,
                      Blanks(3) + "Avg of all regression velocities:" +
                          FormatReal(VelocityPerSecond(m.RegressionVelocity(layer)), 7, 0) +
                          " for" + FormatReal(problemPoints, 5, 0) + " points in Layer" +
                          FormatInt(layer, 2) + ".",
                      m.ShowVelocityTables);
      m.LineCount += 2;
    }
  } else {
    // Clears values left from an earlier call, so zero points marks a layer without a regression
    // velocity.
    m.RegressionVelocity(layer) = 0;
    m.RegressionPoints(layer) = 0;
    if (report) {
      const std::string none = "--None--";
      for (int i = 0; i < 2; ++i) WriteReportLine(m, "", m.ShowVelocityTables);
      WritePrinterLine(m, none);
      // Other screen lines lose their first column; this one is written whole to keep its leading
      // hyphen.
      if (SwitchOn(m.ShowVelocityTables)) WriteScreenLineWhole(m, none);
      m.LineCount += 3;
    }
  }
  if (report) PauseTest(m, kFooterPause);
}

}  // namespace zel
