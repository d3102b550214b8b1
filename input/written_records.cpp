// The new survey in the data file's form, for the writer.
#include "input/written_records.h"

#include "interactive/files/data_set_to_file.h"

namespace zel::input {
namespace {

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

datafile::DataFileRecords RecordsOfInputData(const InputData& d) {
  interactive::SurveyData written = d;
  written.problem.Title = WrittenTitle(d.problem.Title, d.shared.UnitLabel == " m ");
  // One pair per layer for every spread; layers above NumLayers hold none,
  // and none at all when the user answered that there are no overrides.
  const InputProblem& q = d.inputProblem;
  for (int s = 1; s <= kSpreadLimit; ++s)
    for (int l = 1; l <= kLayerLimit; ++l) {
      const bool used = l <= d.problem.NumLayers && d.problem.NumVelOverrides != 0;
      written.problem.Vv(s, l) = used ? q.Vv(l) : kNoValue;
      written.problem.Vh(s, l) = used ? q.Vh(l) : kNoValue;
    }
  const InputSpreads& i = d.inputSpreads;
  for (int s = 1; s <= kSpreadLimit; ++s)
    for (int k = 1; k <= kSpLimit; ++k)
      written.spreads.EndSp(k, s) = std::string(1, k == i.LeftEndSp(s) ? '1' : k == i.RightEndSp(s) ? '2' : ' ');
  return interactive::RecordsOfDataSet(written);
}

}  // namespace zel::input
