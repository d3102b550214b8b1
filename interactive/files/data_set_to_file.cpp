// From the survey data set to the records of its data file.
#include "interactive/files/data_set_to_file.h"

#include <algorithm>

#include "interactive/number_text.h"

namespace zel::interactive {
namespace {

constexpr int kMinLayers = 2;

std::string Formatted(int width, int decimals, std::string text) {
  return FormatNumberThenTrail(width, 0, decimals, text);
}

// The decimals of v's number text, at least 1.
int ShownDecimals(real v) {
  const std::string text = NumberText(v);
  const auto point = text.find('.');
  return point == std::string::npos ? 1 : std::max(1, static_cast<int>(text.size() - point - 1));
}

// The text of v in `width` columns with the decimals it holds (at least
// one); where that would cut a digit, the whole number text, so that the
// text always reads back as the value.
std::string FieldTextKeepingValue(int width, real v) {
  const std::string whole = NumberText(v);
  std::string text = Formatted(width, ShownDecimals(v), whole);
  if (ReadNumber(text) != ReadNumber(whole)) return whole;
  return text;
}

int16 FlagOf(const std::string& text) { return ReadNumber(text) != 0 ? 1 : 0; }

char SymbolOf(const std::string& text) { return text.empty() ? ' ' : text[0]; }

// A value the data set holds without a value is written as 0 where the
// file has no way to say "none" (datum points, velocities).
real ZeroForNoValue(real v) { return v == kNoValue ? 0.0f : v; }

}  // namespace

bool ArrivalKept(const SurveyData& d, int g, int k, int s) {
  real t = d.spreads.ArrivalTime(g, k, s);
  if (t != 0.0f) t = t + d.spreads.FudgeTime(k, s);
  return t > 0.0f;
}

int16 CountedLayers(const SurveyData& d) {
  int16 layers = kMinLayers;
  const SpreadItems& p = d.spreads;
  for (int s = 1; s <= std::min<int>(d.problem.NumSpreads, kSpreadLimit); ++s)
    for (int k = 1; k <= std::min<int>(p.NumSps(s), kSpLimit); ++k)
      for (int g = 1; g <= std::min<int>(p.NumGeos(s), kGeoLimit); ++g)
        if (ArrivalKept(d, g, k, s) && p.LayerNo(g, k, s) <= kLayerLimit)
          layers = std::max(layers, p.LayerNo(g, k, s));
  return layers;
}

void RecountLayers(SurveyData& d) { d.problem.NumLayers = CountedLayers(d); }

void ReformatControlTexts(SurveyData& d) {
  ProblemItems& pr = d.problem;
  // The scales are held only as texts: their digits must all stay.
  for (std::string* scale : {&pr.ElevScale, &pr.HorizScale, &pr.TimeScale})
    *scale = FieldTextKeepingValue(4, ReadNumber(*scale));
  pr.TLimText = FieldTextKeepingValue(4, pr.TLim);
  pr.BLimText = FieldTextKeepingValue(6, pr.BLim);
  std::string* texts[4] = {&pr.Datum1ElevText, &pr.Datum1XLocText, &pr.Datum2ElevText,
                           &pr.Datum2XLocText};
  for (int i = 1; i <= 4; ++i)
    *texts[i - 1] = Formatted(7, 1, NumberText(ZeroForNoValue(pr.DatumPoints(i))));
}

datafile::DataFileRecords RecordsOfDataSet(const SurveyData& d) {
  const ProblemItems& pr = d.problem;
  const SpreadItems& p = d.spreads;
  datafile::DataFileRecords out;
  out.title.Title = pr.Title;
  out.title.Metric = d.shared.UnitLabel == " m ";

  datafile::ControlRecord& c = out.control;
  c.NumSpreads = pr.NumSpreads;
  c.ExitNumber = pr.ExitNumber;
  c.NumLayers = pr.NumLayers;
  c.ElevScale = ReadNumber(pr.ElevScale);
  c.HorizScale = ReadNumber(pr.HorizScale);
  c.TimeScale = ReadNumber(pr.TimeScale);
  c.Datum1Elev = ZeroForNoValue(pr.DatumPoints(1));
  c.Datum1XLoc = ZeroForNoValue(pr.DatumPoints(2));
  c.Datum2Elev = ZeroForNoValue(pr.DatumPoints(3));
  c.Datum2XLoc = ZeroForNoValue(pr.DatumPoints(4));
  c.Slope = pr.Slope;
  c.Intcpt = pr.Intcpt;
  c.BLim = pr.BLim;
  c.TLim = pr.TLim;
  c.Trace = FlagOf(pr.Trace);
  c.OffSP = FlagOf(pr.OffSP);
  c.LDip = FlagOf(pr.LDip);

  // One record for each layer that any spread in use gives a velocity.
  for (int l = 1; l <= kLayerLimit; ++l) {
    datafile::VelOverrideRecord o;
    o.Layer = static_cast<int16>(l);
    bool any = false;
    for (int s = 1; s <= pr.NumSpreads; ++s) {
      any = any || pr.Vv(s, l) != kNoValue || pr.Vh(s, l) != kNoValue;
      o.Vv[static_cast<std::size_t>(s - 1)] = ZeroForNoValue(pr.Vv(s, l));
      o.Vh[static_cast<std::size_t>(s - 1)] = ZeroForNoValue(pr.Vh(s, l));
    }
    if (any) out.overrides.push_back(o);
  }
  c.NumVelOverrides = static_cast<int16>(out.overrides.size());

  for (int s = 1; s <= pr.NumSpreads; ++s) {
    datafile::SpreadRecords sr;
    sr.spread.SpreadSymbol = SymbolOf(p.SpreadSymbol(s));
    sr.spread.NumSps = p.NumSps(s);
    sr.spread.NumGeos = p.NumGeos(s);
    sr.spread.XShift = p.XShift(s);
    sr.spread.XTrue = FlagOf(p.XTrue(s));
    for (int k = 1; k <= p.NumSps(s); ++k) {
      datafile::SpRecord r;
      r.SpSymbol = SymbolOf(p.SpSymbol(k, s));
      r.Elev = p.SpElev(k, s);
      r.XLoc = p.SpXLoc(k, s);
      r.YLoc = p.SpYLoc(k, s);
      r.Depth = p.ShotDepth(k, s);
      r.UpholeT = p.UpholeTime(k, s);
      r.FudgeT = p.FudgeTime(k, s);
      r.EndSp = p.EndSp(k, s) == "1" ? 1 : p.EndSp(k, s) == "2" ? 2 : 0;
      r.TimeDecimals = std::max<int16>(1, p.TimeDecimals(k, s));
      sr.sps.push_back(r);
    }
    for (int g = 1; g <= p.NumGeos(s); ++g) {
      datafile::GeoRecord r;
      r.Elev = p.GeoElev(g, s);
      r.XLoc = p.GeoXLoc(g, s);
      r.YLoc = p.GeoYLoc(g, s);
      for (int k = 1; k <= p.NumSps(s); ++k) {
        r.T[static_cast<std::size_t>(k - 1)] = p.ArrivalTime(g, k, s);
        r.L[static_cast<std::size_t>(k - 1)] = p.LayerNo(g, k, s);
      }
      sr.geos.push_back(r);
    }
    out.spreads.push_back(sr);
  }
  return out;
}

datafile::DataFileRecords RecordsAsWritten(const EditorData& d) {
  datafile::DataFileRecords records = RecordsOfDataSet(d);
  records.control.NumLayers = CountedLayers(d);
  return records;
}

bool HasUnwrittenEdits(const EditorData& d) { return RecordsAsWritten(d) != d.RecordsOnDisk; }

}  // namespace zel::interactive
