// Taking a data file's records into the editor's data set.
#include "interactive/files/data_set_from_file.h"

#include <algorithm>

#include "interactive/files/data_set_to_file.h"
#include "interactive/number_text.h"

namespace zel::interactive {
namespace {

constexpr int kLineColumns = 80;     // a display line built by the reader
constexpr int kBlankLineTail = 85;   // blanks after the label of an unused line
constexpr real kBLimDefault = 0.5f;  // a BLim read as 0
constexpr real kTLimDefault = 10.0f; // a TLim read as 0

// A number cell: the number text of v with d decimals in `width` columns
// (surplus decimals cut, a longer text keeps its first characters).
std::string Cell(int width, int trail, int decimals, real v) {
  std::string text = NumberText(v);
  return FormatNumberThenTrail(width, trail, decimals, text);
}


// The decimals of v's number text (0 for a whole number).
int DecimalsOf(real v) {
  const std::string text = NumberText(v);
  const auto point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string Flag(int16 v) { return v == 0 ? "0" : "1"; }

}  // namespace

void ResetSpreadSlots(EditorData& d) {
  SpreadItems& p = d.spreads;
  for (int s = 1; s <= kSpreadLimit; ++s) {
    p.SpreadSymbol(s) = " ";
    p.NumSps(s) = 0;
    p.NumGeos(s) = 0;
    p.XShift(s) = 0;
    p.XTrue(s) = "0";
    for (int g = 1; g <= kGeoLimit; ++g) {
      p.GeoElev(g, s) = 0;
      p.GeoYLoc(g, s) = 0;
      p.GeoXLoc(g, s) = kNoValue;
      d.display.GeoLines(kGeoLimit * s + g) = d.shared.GeoNumberText(g) + std::string(kBlankLineTail, ' ');
    }
    for (int l = 1; l <= kLayerLimit; ++l) {
      d.problem.Vv(s, l) = kNoValue;
      d.problem.Vh(s, l) = kNoValue;
    }
    for (int k = 1; k <= kSpLimit; ++k) {
      p.SpElev(k, s) = p.SpYLoc(k, s) = p.ShotDepth(k, s) = 0;
      p.UpholeTime(k, s) = p.FudgeTime(k, s) = 0;
      p.SpXLoc(k, s) = kNoValue;
      p.SpSymbol(k, s) = " ";
      p.EndSp(k, s) = " ";
      p.TimeDecimals(k, s) = 1;
      for (int g = 1; g <= kGeoLimit; ++g) {
        p.ArrivalTime(g, k, s) = 0;
        p.LayerNo(g, k, s) = 0;
      }
    }
  }
}

std::string TimeCell(int decimals, real t) {
  for (int d = decimals; d > 1; --d) {
    const std::string cell = Cell(6, 0, d, t);
    if (cell.size() == 6 && cell[0] == ' ') return cell;
  }
  const std::string cell = Cell(6, 0, 1, t);
  if (cell[0] == ' ') return cell;
  // A whole time of 1000 ms or more: its digits, without the decimal
  // that would run it into the cell before.
  const std::string whole = NumberText(t);
  if (whole.size() < cell.size()) return std::string(cell.size() - whole.size(), ' ') + whole;
  return cell;
}

std::string GeoDisplayLine(const EditorData& d, int g, int s) {
  const SpreadItems& p = d.spreads;
  std::string line = d.shared.GeoNumberText(g) + Cell(8, 1, 1, p.GeoElev(g, s));
  line += p.GeoXLoc(g, s) == kNoValue ? std::string(7, ' ') : Cell(7, 0, 1, p.GeoXLoc(g, s));
  line += Cell(6, 0, 1, p.GeoYLoc(g, s));
  for (int k = 1; k <= p.NumSps(s); ++k) {
    line += TimeCell(std::max<int>(1, p.TimeDecimals(k, s)), p.ArrivalTime(g, k, s));
    line += SignedNumberText(p.LayerNo(g, k, s));
  }
  line.resize(std::max<std::size_t>(line.size(), kLineColumns), ' ');
  return line;
}

void SetControlLabels(EditorData& d) {
  const std::string q = d.shared.text.QuoteText.empty() ? "\"" : d.shared.text.QuoteText;
  const std::string unit = ScaleUnitText(d.shared);
  const std::string labels[16] = {
      "No. of Spreads",      "Exit Number",         "No. of Layers",       "No. of Vel Overrides",
      "Elev Scale,  " + unit + "/col", "Horiz Scale, " + unit + "/row", "Time Scale,  ms/col", "Datum Pt 1,  Elev",
      "  " + q + "   " + q + "  1,  X-Loc",         "Datum Pt 2,  Elev",
      "  " + q + "   " + q + "  2,  X-Loc",         "BLim",                "TLim",
      "Trace",               "OffSP",               "LDip"};
  for (int i = 1; i <= 16; ++i) d.display.GeoLines(i) = labels[i - 1];
}

void TakeRecords(EditorData& d, const datafile::DataFileRecords& records) {
  ProblemItems& pr = d.problem;
  // The title as zelmo reads it (79 columns at most, 78 before a metric
  // mark): cutting a 79th character would change the report's title.
  pr.Title = records.title.Title;
  pr.TitleAsRead = pr.Title;
  // The units are the file's: a metric file stays metric whatever the
  // installation's units.
  d.shared.UnitLabel = records.title.Metric ? " m " : " ft";

  ResetSpreadSlots(d);
  const datafile::ControlRecord& c = records.control;
  pr.NumSpreads = static_cast<int16>(records.spreads.size());
  pr.ExitNumber = c.ExitNumber;
  pr.NumLayers = c.NumLayers;
  pr.NumVelOverrides = static_cast<int16>(records.overrides.size());
  pr.ElevScale = NumberText(c.ElevScale);
  pr.HorizScale = NumberText(c.HorizScale);
  pr.TimeScale = NumberText(c.TimeScale);
  const real datum[4] = {c.Datum1Elev, c.Datum1XLoc, c.Datum2Elev, c.Datum2XLoc};
  std::string* datumText[4] = {&pr.Datum1ElevText, &pr.Datum1XLocText, &pr.Datum2ElevText,
                               &pr.Datum2XLocText};
  for (int i = 1; i <= 4; ++i) {
    pr.DatumPoints(i) = datum[i - 1];
    *datumText[i - 1] = Cell(7, 0, 1, datum[i - 1]);
  }
  pr.Slope = c.Slope;
  pr.Intcpt = c.Intcpt;
  pr.BLim = c.BLim == 0 ? kBLimDefault : c.BLim;
  pr.TLim = c.TLim == 0 ? kTLimDefault : c.TLim;
  // Shown with the decimals they were read with (.25 stays .25).
  pr.BLimText = Cell(6, 0, std::max(1, DecimalsOf(pr.BLim)), pr.BLim);
  pr.TLimText = Cell(4, 0, std::max(1, DecimalsOf(pr.TLim)), pr.TLim);
  pr.Trace = Flag(c.Trace);
  pr.OffSP = Flag(c.OffSP);
  pr.LDip = Flag(c.LDip);
  for (const datafile::VelOverrideRecord& o : records.overrides) {
    for (int s = 1; s <= pr.NumSpreads; ++s) {
      pr.Vv(s, o.Layer) = o.Vv[static_cast<std::size_t>(s - 1)];
      pr.Vh(s, o.Layer) = o.Vh[static_cast<std::size_t>(s - 1)];
    }
  }

  SpreadItems& p = d.spreads;
  d.MostGeos = 0;
  for (int s = 1; s <= pr.NumSpreads; ++s) {
    const datafile::SpreadRecords& sr = records.spreads[static_cast<std::size_t>(s - 1)];
    p.SpreadSymbol(s) = std::string(1, sr.spread.SpreadSymbol);
    p.NumSps(s) = static_cast<int16>(sr.sps.size());
    p.NumGeos(s) = static_cast<int16>(sr.geos.size());
    d.MostGeos = std::max(d.MostGeos, p.NumGeos(s));
    p.XShift(s) = sr.spread.XShift;
    p.XTrue(s) = Flag(sr.spread.XTrue);
    for (int k = 1; k <= p.NumSps(s); ++k) {
      const datafile::SpRecord& r = sr.sps[static_cast<std::size_t>(k - 1)];
      p.SpSymbol(k, s) = std::string(1, r.SpSymbol);
      p.SpElev(k, s) = r.Elev;
      p.SpXLoc(k, s) = r.XLoc;
      p.SpYLoc(k, s) = r.YLoc;
      p.ShotDepth(k, s) = r.Depth;
      p.UpholeTime(k, s) = r.UpholeT;
      p.FudgeTime(k, s) = r.FudgeT;
      p.EndSp(k, s) = r.EndSp == 1 ? "1" : r.EndSp == 2 ? "2" : " ";
      p.TimeDecimals(k, s) = std::max<int16>(1, r.TimeDecimals);
    }
    for (int g = 1; g <= p.NumGeos(s); ++g) {
      const datafile::GeoRecord& r = sr.geos[static_cast<std::size_t>(g - 1)];
      p.GeoElev(g, s) = r.Elev;
      p.GeoXLoc(g, s) = r.XLoc;
      p.GeoYLoc(g, s) = r.YLoc;
      for (int k = 1; k <= p.NumSps(s); ++k) {
        p.ArrivalTime(g, k, s) = r.T[static_cast<std::size_t>(k - 1)];
        p.LayerNo(g, k, s) = r.L[static_cast<std::size_t>(k - 1)];
      }
      d.display.GeoLines(kGeoLimit * s + g) = GeoDisplayLine(d, g, s);
    }
  }
  SetControlLabels(d);
  d.shared.SessionStage = 1;
  d.RecordsOnDisk = RecordsAsWritten(d);
}

}  // namespace zel::interactive
