// From zelnu's data set to the editor's, for the plot and the writer.
#include "input/editor_view.h"

#include "interactive/files/data_set_to_file.h"
#include "interactive/plot/td_plot.h"

namespace zel::input {
namespace {

// Copies the survey held in InputData into a new editor data set, field by field, so that the
// editor's plot and record writer can work on it. RecordsOfInputData and ShowSpreadPlot each start
// from such a view. Changes the editor makes to the view are dropped with it, except the layer
// numbers, which ShowSpreadPlot carries back. A field that the plot or writer comes to need must
// be added to EditorView by hand.
constexpr std::string_view kEndTitle = "end";

bool BeginsWithEnd(const std::string& text) { return text.compare(0, kEndTitle.size(), kEndTitle) == 0; }

}  // namespace

std::string WrittenTitle(const std::string& held, bool metric) {
  std::string title = held;
  while (!title.empty() && title.back() == ' ') title.pop_back();
  const std::size_t limit = datafile::kTitleColumns - (metric ? 1u : 0u);
  if (title.size() > limit && title.front() == ' ' && !BeginsWithEnd(title.substr(1))) title.erase(0, 1);
  if (title.size() > limit) title.resize(limit);
  return title;
}

std::unique_ptr<editor::EditorData> EditorView(const InputData& d) {
  auto e = std::make_unique<editor::EditorData>();
  e->shared = d.shared;
  e->SpreadIndex = d.SpreadIndex;
  editor::ProblemItems& p = e->problem;
  const InputProblem& q = d.problem;
  p.Title = WrittenTitle(q.Title, d.shared.UnitLabel == " m ");
  p.NumSpreads = q.NumSpreads;
  p.ExitNumber = q.ExitNumber;
  p.NumLayers = q.NumLayers;
  p.NumVelOverrides = q.NumVelOverrides;
  p.ElevScale = q.ElevScale;
  p.HorizScale = q.HorizScale;
  p.TimeScale = q.TimeScale;
  p.DatumPoints = q.DatumPoints;
  p.Datum1ElevText = q.Datum1ElevText;
  p.Datum1XLocText = q.Datum1XLocText;
  p.Datum2ElevText = q.Datum2ElevText;
  p.Datum2XLocText = q.Datum2XLocText;
  p.BLim = q.BLim;
  p.TLim = q.TLim;
  p.BLimText = q.BLimText;
  p.TLimText = q.TLimText;
  p.Trace = q.Trace;
  p.OffSP = q.OffSP;
  p.LDip = q.LDip;
  // One pair per layer for every spread; layers above NumLayers hold none,
  // and none at all when the user answered that there are no overrides.
  for (int s = 1; s <= kSpreadLimit; ++s)
    for (int l = 1; l <= kLayerLimit; ++l) {
      const bool used = l <= q.NumLayers && q.NumVelOverrides != 0;
      p.Vv(s, l) = used ? q.Vv(l) : kNoValue;
      p.Vh(s, l) = used ? q.Vh(l) : kNoValue;
    }

  editor::SpreadItems& t = e->spreads;
  const InputSpreads& i = d.spreads;
  t.SpreadSymbol = i.SpreadSymbol;
  t.NumSps = i.NumSps;
  t.NumGeos = i.NumGeos;
  t.XShift = i.XShift;
  t.XTrue = i.XTrue;
  t.SpSymbol = i.SpSymbol;
  t.SpElev = i.SpElev;
  t.SpXLoc = i.SpXLoc;
  t.SpYLoc = i.SpYLoc;
  t.ShotDepth = i.ShotDepth;
  t.UpholeTime = i.UpholeTime;
  t.FudgeTime = i.FudgeTime;
  t.TimeDecimals = i.TimeDecimals;
  t.GeoElev = i.GeoElev;
  t.GeoXLoc = i.GeoXLoc;
  t.GeoYLoc = i.GeoYLoc;
  t.ArrivalTime = i.ArrivalTime;
  t.LayerNo = i.LayerNo;
  for (int s = 1; s <= kSpreadLimit; ++s)
    for (int k = 1; k <= kSpLimit; ++k)
      t.EndSp(k, s) = std::string(1, k == i.LeftEndSp(s) ? '1' : k == i.RightEndSp(s) ? '2' : ' ');
  return e;
}

datafile::DataFileRecords RecordsOfInputData(const InputData& d) {
  return editor::RecordsOfDataSet(*EditorView(d));
}

void ShowSpreadPlot(InputData& d) {
  auto e = EditorView(d);
  editor::ShowTdPlot(*e, editor::TdPlotForm::CurrentSpread);
  const int s = d.SpreadIndex;
  if (s < 1 || s > kSpreadLimit) return;
  // Every geophone slot is copied, so cleared layer numbers come back too.
  for (int k = 1; k <= kSpLimit; ++k)
    for (int g = 1; g <= kGeoLimit; ++g) d.spreads.LayerNo(g, k, s) = e->spreads.LayerNo(g, k, s);
}

}  // namespace zel::input
