// Datum correction: a straight datum line along the profile and the
// correction of every arrival but the direct ones to it, through layer 1
// at each geophone and below each buried SP between the end SPs.
#include <string>

#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kDatumPlot = 2;  // TdPlotType of the datum-corrected T-D plot

// Least-squares line through the elevations of all geophones of all
// spreads. When every geophone has the same X-Loc no slope can be fitted,
// and the datum is horizontal at their mean elevation.
void FitDatumToGeophones(Model& m) {
  m.PointCount = 0;
  m.SumAll = 0;     // sum of X-Locs
  m.SumSpread = 0;  // sum of elevations
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      m.PointCount += 1;
      m.SumAll += m.GeoXLoc(g, s);
      m.SumSpread += m.GeoElev(g, s);
    }
  }
  if (m.PointCount == 0) {
    m.Slope = 0;
    m.Intcpt = 0;
    return;
  }
  m.MeanX = m.SumAll / m.PointCount;
  m.MeanElev = m.SumSpread / m.PointCount;

  m.SumAll = 0;     // sum of Elev * (X - MeanX)
  m.SumSpread = 0;  // sum of (X - MeanX)^2
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      m.DeltaX = m.GeoXLoc(g, s) - m.MeanX;
      m.SumAll += m.GeoElev(g, s) * m.DeltaX;
      m.SumSpread += m.DeltaX * m.DeltaX;
    }
  }
  m.Slope = m.SumSpread != 0 ? m.SumAll / m.SumSpread : 0;
  m.Intcpt = m.MeanElev - m.Slope * m.MeanX;
}

// The datum line Datum Elev = Intcpt + Slope * X (length unit): the
// control record's equation, else its two datum points, else a fit.
void ChooseDatumLine(Model& m) {
  if (m.Slope != 0 || m.Intcpt != 0) return;
  if (m.Datum1XLoc != 0 || m.Datum2XLoc != 0) {
    m.Slope = 0;
    const real dx = m.Datum2XLoc - m.Datum1XLoc;
    if (dx != 0) m.Slope = (m.Datum2Elev - m.Datum1Elev) / dx;
    m.Intcpt = m.Datum1Elev - m.Slope * m.Datum1XLoc;
    return;
  }
  FitDatumToGeophones(m);
}

// Datum elevation (length unit) below every geophone and SP.
void SetDatumElevations(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g)
      m.GeoDatumElev(g, s) = m.GeoXLoc(g, s) * m.Slope + m.Intcpt;
    for (int p = 1; p <= m.NumSps(s); ++p)
      m.SpDatumElev(p, s) = m.SpXLoc(p, s) * m.Slope + m.Intcpt;
  }
}

// Geophone terms (ms) of spread s: layer-1 travel time from the geophone
// to the datum, positive where the datum lies above the geophone; and SP
// terms (ms) of its buried SPs between the end SPs, at the uphole velocity
// when an uphole time is given, else at V1.
void SetTimeTerms(Model& m, int s) {
  const real v1 = m.Vv(s, 1);
  m.UpperVelocity = v1;
  // The layer-1 velocity is never 0 after the layer-1 stage; without one
  // no term can be formed and the times stay as read.
  const bool haveVelocity = v1 != 0;
  for (int g = 1; g <= m.NumGeos(s); ++g)
    m.GeoDatumCorr(g) = haveVelocity ? (m.GeoDatumElev(g, s) - m.GeoElev(g, s)) / v1 : 0;
  for (int p = 1; p <= m.NumSps(s); ++p) {
    m.SpDatumCorr(p) = 0;
    const bool between = m.LeftEndSp(s) <= p && p <= m.RightEndSp(s);
    if (!between || m.ShotDepth(p, s) == 0 || !haveVelocity) continue;
    m.SpDatumCorr(p) = (m.SpDatumElev(p, s) - m.ShotElev(p, s)) / v1;
    if (m.UpholeTime(p, s) != 0) {
      const real product = m.UpholeTime(p, s) * m.SpDatumCorr(p) * v1;
      m.SpDatumCorr(p) = product / m.ShotDepth(p, s);
    }
  }
}

// Datum-corrected time (ms) of every arrival of spread s that has a time
// and is not a direct arrival.
void CorrectArrivalTimes(Model& m, int s) {
  for (int p = 1; p <= m.NumSps(s); ++p) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      if (m.LayerNo(g, p, s) == 1 || m.UncorrectedTime(g, p, s) == 0) continue;
      const real withSp = m.UncorrectedTime(g, p, s) + m.SpDatumCorr(p);
      m.ArrivalTime(g, p, s) = withSp + m.GeoDatumCorr(g);
    }
  }
}

std::string Symbol(char c) { return FormatText(std::string(1, c), 1); }

// Printer table of spread s: datum elevations and terms at every SP and
// geophone, and each arrival's corrected time T with its plot position X.
void WriteCorrectedTimes(Model& m, int s) {
  const int numSps = m.NumSps(s);
  std::string line = " Spread " + Symbol(m.SpreadSymbol(s)) + Blanks(8);
  for (int p = 1; p <= numSps; ++p) line += Blanks(10) + "SP " + Symbol(m.SpSymbol(p, s));
  WritePrinterLine(m, "");
  WritePrinterLine(m, line);

  line = Blanks(7) + "Elev . . . . .";
  for (int p = 1; p <= numSps; ++p) line += FormatReal(m.SpDatumElev(p, s), 10, 1) + Blanks(4);
  WritePrinterLine(m, "");
  WritePrinterLine(m, line);

  WritePrinterLine(m, Blanks(9) + ".");
  line = Blanks(9) + "." + Blanks(3) + "Corr T";
  for (int p = 1; p <= numSps; ++p) line += FormatReal(m.SpDatumCorr(p), 12, 1) + Blanks(2);
  WritePrinterLine(m, line);

  line = " Geo     ." + Blanks(10);
  for (int p = 1; p <= numSps; ++p) line += Blanks(1) + "---T-----X---";
  WritePrinterLine(m, line);

  ReportLine& row = m.io.composedLine;
  for (int g = 1; g <= m.NumGeos(s); ++g) {
    row.Clear();
    AppendBlanks(row, 1);
    AppendInt(row, g, 2);
    AppendReal(row, m.GeoDatumElev(g, s), 8, 1);
    AppendReal(row, m.GeoDatumCorr(g), 8, 1);
    AppendBlanks(row, 1);
    for (int p = 1; p <= numSps; ++p) {
      AppendReal(row, m.ArrivalTime(g, p, s), 7, 1);
      AppendReal(row, m.PlotDistance(g, p, s), 7, 1);
    }
    WritePrinterLine(m, row);
  }
}

}  // namespace

// Corrects the arrival times (ms) to a straight datum line through layer 1,
// writes the corrected-time tables to the printer file, and draws the
// datum T-D plot when it was chosen.
void CorrectToDatum(Model& m) {
  ChooseDatumLine(m);
  SetDatumElevations(m);

  const bool printTables = m.NegativeExit != 1 && SwitchOn(m.PrinterOn);
  if (printTables) {
    WritePrinterLine(m, "");
    WritePrinterLine(m, "");
    WritePrinterLine(m, " Arrival times T and distances X corrected to datum. (Datum Elev =" +
                            FormatReal(m.Intcpt, 8, 1) + " + " + FormatReal(m.Slope, 8, 4) +
                            "X)");
  }

  for (int s = 1; s <= m.NumSpreads; ++s) {
    SetTimeTerms(m, s);
    CorrectArrivalTimes(m, s);
    if (printTables) WriteCorrectedTimes(m, s);
  }

  if (m.TdPlotType == kDatumPlot) PlotTimeDistance(m);
}

}  // namespace zel
