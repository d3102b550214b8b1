// Whole-report checks of the interpretation program: scripted runs of the
// example surveys whose printer files (bytes, CR LF line ends) and screen
// transcripts must equal golden files under interpretation/run/testdata.
//
// The golden files were not taken from the program: tools/golden/
// zelmo_report.py computes each report from the survey data and the report
// layouts (input tables, slope correction, layer-1 velocities, datum line
// and corrected times, and the T-D printer plot cell by cell from
// INT(t / TimeScale + 2.5)), and a golden was frozen only where its output
// and the program's agreed. `python3 tools/golden/zelmo_report.py
// tools/golden/cases/<run>.case <dir>` writes the expected files again.
// On a mismatch the program's output is left in golden_actual/ under the
// test's working directory for diffing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_golden.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

const std::string kGoldenDir = "interpretation/run/testdata";

constexpr int kKeepExitNumber = 99;

// A data file of a run: the name typed at the prompt, the file in the
// repository, and an exit number to put in columns 2-3 of its control line
// (both forms of the examples carry it there), since an exit point of 0
// can come only from the file.
struct DataFile {
  std::string typed;
  std::string path;
  int exitNumber = kKeepExitNumber;
};

struct GoldenRun {
  std::string name;  // testdata/<name>.answers, <name>.screen, <name>.<printer file>
  std::vector<DataFile> files;
  std::vector<std::string> printers;
};

std::string WithExitNumber(std::string text, int exitNumber) {
  const auto control = text.find('\n') + 1;
  const std::string digits = exitNumber < 0 ? "-" + std::to_string(-exitNumber) : " " + std::to_string(exitNumber);
  text.replace(control + 1, 2, digits);
  return text;
}

const std::vector<GoldenRun>& Runs() {
  static const std::vector<GoldenRun> runs = {
      // Exit number 0: input tables, layer-1 velocity and the raw T-D plot.
      {"flat2_exit0", {{"flat2.dat", "examples/flat2.dat", 0}}, {"FLAT2.PRT"}},
      // The Free-Field twin gives the same report but for the file names.
      {"flat2_free_exit0", {{"flat2_free.dat", "examples/flat2_free.dat", 0}}, {"FLAT2.PRT"}},
      // Two spreads, slope correction, an off-end SP.
      {"sloped3_exit0", {{"sloped3.dat", "examples/sloped3.dat", 0}}, {"SLOPED3.PRT"}},
      // Exit number 1 (answered at the prompt): datum table and datum plot.
      {"sloped3_exit1", {{"sloped3.dat", "examples/sloped3.dat"}}, {"SLOPED3.PRT"}},
      // Exit point -1 answered at the prompt: the control tables show -1;
      // no velocity question or tables, no T-D plot question, no datum table.
      {"flat2_exit_minus1", {{"flat2.dat", "examples/flat2.dat"}}, {"FLAT2.PRT"}},
      // Two flat spreads with layer-1 and layer-2 overrides, an X-shift,
      // given plot scales, a datum equation, buried shots with and without
      // uphole time, a fudge time, missing and unassigned picks.
      {"overrides_exit1", {{"FLAT_OVR.DAT", "interpretation/run/testdata/flat_overrides.dat"}}, {"FLAT_OVR.PRT"}},
      // Three problems in one run, so that nothing of one leaks into the
      // next: a metric survey with paging (pauses in the tables, silent
      // waits in the plot), then a survey in feet to the printer file only
      // (no pause), then a file whose SP X-Locs go back, which fails its
      // check and leads to the next data-file prompt.
      {"three_problems",
       {{"METRIC.DAT", "interpretation/run/testdata/flat2_metric.dat"},
        {"FLAT_OVR.DAT", "interpretation/run/testdata/flat_overrides.dat"},
        {"ORDER.DAT", "interpretation/run/testdata/sp_order_fault.dat"}},
       {"METRIC.PRT", "OVR.PRT"}},
  };
  return runs;
}

TEST(ReportGolden, WholeRunsMatchTheirGoldenFiles) {
  for (const auto& golden : Runs()) {
    SCOPED_TRACE(golden.name);
    TestRun run(ReadBytes(SourcePath(kGoldenDir + "/" + golden.name + ".answers")));
    for (const auto& file : golden.files) {
      std::string text = ReadBytes(SourcePath(file.path));
      if (file.exitNumber != kKeepExitNumber) text = WithExitNumber(text, file.exitNumber);
      run.files.AddFile(file.typed, text);
    }
    EXPECT_EQ(MainProgram(run.m()), 0);
    EXPECT_TRUE(run.console.Exhausted());
    EXPECT_EQ(run.files.PrinterNames(), golden.printers);
    ExpectGolden(kGoldenDir, golden.name + ".screen", run.console.Transcript());
    for (const auto& printer : golden.printers) {
      EXPECT_TRUE(run.files.PrinterClosed(printer)) << printer;
      ExpectGolden(kGoldenDir, golden.name + "." + printer, run.files.PrinterBytes(printer));
    }
  }
}

}  // namespace
}  // namespace zel
