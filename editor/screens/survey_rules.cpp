// The layer recount, the override list and the display lines of a spread.
#include "editor/screens/survey_rules.h"

#include <algorithm>

#include "interactive/files/data_set_to_file.h"
#include "interactive/shots/sp_slots.h"

namespace zel::editor {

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
