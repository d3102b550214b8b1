// Time of a whole interpretation run held in memory: the console dialogue,
// the data-file reader and every stage to the result tables and plots, with
// the report written to an in-memory printer file.
#include <benchmark/benchmark.h>

#include <string>

#include "interpretation/bench/test_bench_surveys.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace {

void RunWhole(benchmark::State& state, const zel::testing::BenchSurvey& bench) {
  const std::string dataFile = bench.DataFile();
  const std::string answers = zel::testing::BenchAnswers("survey.dat", "survey.prt");
  std::size_t reportBytes = 0;
  for (auto _ : state) {
    zel::TestRun run(answers);
    run.files.AddFile("survey.dat", dataFile);
    const int status = zel::MainProgram(run.m());
    if (status != 0) state.SkipWithError("the run did not end normally");
    reportBytes = run.files.PrinterBytes("survey.prt").size();
    benchmark::DoNotOptimize(reportBytes);
  }
  state.counters["report_bytes"] = static_cast<double>(reportBytes);
}

void BM_LargestSurvey(benchmark::State& state) { RunWhole(state, zel::testing::LargestSurvey()); }
void BM_SmallestSurvey(benchmark::State& state) { RunWhole(state, zel::testing::SmallestSurvey()); }

BENCHMARK(BM_LargestSurvey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallestSurvey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
