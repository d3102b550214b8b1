// The layer recount, the override list and the display lines of a spread.
#include "editor/screens/survey_rules.h"

#include <algorithm>

#include "editor/base/data_set_to_file.h"
#include "editor/base/sp_slots.h"

namespace zel::editor {

namespace {
constexpr int16 kMinLayers = 2;
}

bool ArrivalKept(const EditorData& d, int g, int k, int s) {
  real t = d.spreads.ArrivalTime(g, k, s);
  if (t != 0.0f) t = t + d.spreads.FudgeTime(k, s);
  return t > 0.0f;
}

void RecountKeptLayers(EditorData& d) {
  int16 layers = kMinLayers;
  const SpreadItems& p = d.spreads;
  for (int s = 1; s <= d.problem.NumSpreads; ++s)
    for (int k = 1; k <= p.NumSps(s); ++k)
      for (int g = 1; g <= p.NumGeos(s); ++g)
        if (ArrivalKept(d, g, k, s) && p.LayerNo(g, k, s) <= kLayerLimit)
          layers = std::max(layers, p.LayerNo(g, k, s));
  d.problem.NumLayers = layers;
}

std::vector<int> DeriveOverrideLayers(EditorData& d) {
  std::vector<int> layers;
  for (const auto& record : RecordsOfDataSet(d).overrides) layers.push_back(record.Layer);
  d.problem.NumVelOverrides = static_cast<int16>(layers.size());
  return layers;
}

void RebuildSpreadLines(EditorData& d, int s) {
  const int16 current = d.SpreadIndex;
  d.SpreadIndex = static_cast<int16>(s);
  BuildGeoLines(d);
  d.SpreadIndex = current;
  // The places beyond the count show their label only, as an unused slot.
  for (int g = d.spreads.NumGeos(s) + 1; g <= kGeoLimit; ++g)
    d.display.GeoLines(kGeoLimit * s + g) = d.shared.GeoNumberText(g) + std::string(85, ' ');
}

void RecountMostGeos(EditorData& d) {
  int16 most = 0;
  for (int s = 1; s <= d.problem.NumSpreads; ++s) most = std::max(most, d.spreads.NumGeos(s));
  d.MostGeos = most;
}

}  // namespace zel::editor
