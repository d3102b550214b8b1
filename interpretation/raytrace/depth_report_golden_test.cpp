// Whole-report checks of the analysis and depth stages: scripted runs of
// flat layered surveys (examples/flat2_*.dat, flat3_offend.dat) whose
// printer files and screen transcripts must equal the golden files under
// interpretation/raytrace/testdata.
//
// The golden files were not taken from the program. tools/golden-depth/
// depth_report.py writes each report from the planar earth of the survey
// (tools/golden-depth/surveys.py): true velocities, Hobson-Overton pairs
// without residual, off-end times moved by their SP distance over V onto
// the end SP's branch, boundaries at their true elevations, ray points
// h tan(ic) off their stations and layer terms h / V; the input stages
// come from tools/golden/zelmo_report.py. A golden was frozen only where
// that output and the program's agreed. The phantomed T-D plot rows were
// also checked by hand against the cell rule INT(t / TimeScale + 2.5): at
// geophone 1 (X .1) the phantomed SP A time 27.5 - 90/5 = 9.5 ms falls
// into cell 12 with SP B's branch, so the two share it as '#'.
// The depth printer plot of flat3_offend_exit6 is not computed by the
// generator; its rows were checked by hand: ElevScale 1 (m = INT(52.03 *
// 1.1 + .5) = 57), labels 10..110, boundary 1 (84.06) in cell 76, boundary
// 2 (47.97) in cell 40, shots in cell 92 and geophones one higher; rows
// 7.5 ft apart from PlotXMin -11.83, the end point of SP A below geophone
// 1; the first rows (SP B, geophone 1, the '#' of the coinciding entry
// points of A and B), the SP rows, and the last row beyond SP D with the
// end point of SP E at X 357.1 that sets PlotXMax.
// `python3 tools/golden-depth/depth_report.py tools/golden-depth/cases/
// <run>.case <dir>` writes the expected files again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_golden.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

const std::string kGoldenDir = "interpretation/raytrace/testdata";

struct GoldenRun {
  std::string name;  // testdata/<name>.answers, <name>.screen, <name>.<printer file>
  std::vector<std::pair<std::string, std::string>> files;  // name typed, file in the repository
  std::vector<std::string> printers;
};

const std::vector<GoldenRun>& Runs() {
  static const std::vector<GoldenRun> runs = {
      // Three layers, off-end SPs on both sides, exit 2: regression and
      // Hobson-Overton tables of layers 2 and 3, the phantomed T-D plot and
      // the layer-1 removal table.
      {"flat3_offend_exit2", {{"flat3_offend.dat", "examples/flat3_offend.dat"}}, {"FLAT3.PRT"}},
      // Two problems that stop in the analysis, each followed by the next
      // data-file prompt: a third layer without arrivals, and a layer-1
      // override faster than layer 2. Printer file only: the stop messages
      // still reach the screen.
      {"analysis_stops",
       {{"layer3_missing.dat", "examples/flat2_layer3_missing.dat"},
        {"inversion.dat", "examples/flat2_inversion.dat"}},
       {"MISSING.PRT", "INVERT.PRT"}},
      // Two layers with Trace 1 at exit 2: the first-approximation trace
      // rows (no heading below exit 4) and the fill-in trace.
      {"flat2_trace_exit2", {{"flat2_trace.dat", "examples/flat2_trace.dat"}}, {"TRACE.PRT"}},
      // Two layers at exit 3 on the screen only, Enter at both table
      // questions and S at "Depth Plot?": the screen copy of the result
      // tables (ray end points below geophones and SPs, depths and
      // elevations, velocities used) and no plot.
      {"flat2_exit3", {{"flat2_depth.dat", "examples/flat2_depth.dat"}}, {}},
      // The same survey at exit 3 to the printer file only: the printer
      // result tables, checked against the generator, and the depth plot,
      // checked by hand (the boundary at 84.0625 in cell 12, the label of
      // 84; shots '*' in cell 92 at 100; geophones '>' one column higher,
      // in cell 93; distances -7. and 0. for the SP at -7.375 and the
      // geophone at .125).
      {"flat2_exit3_printer", {{"flat2_depth.dat", "examples/flat2_depth.dat"}}, {"FLAT2.PRT"}},
      // Three layers with off-end SPs at exit 6 (answered at the prompt),
      // printer file only: two ray-tracing passes on boundary 1, the deeper
      // boundary, the printer result tables with the off-end SPs' '*'
      // entry points, and the depth printer plot.
      {"flat3_offend_exit6", {{"flat3_offend.dat", "examples/flat3_offend.dat"}}, {"FLAT3.PRT"}},
  };
  return runs;
}

TEST(DepthReportGolden, WholeRunsMatchTheirGoldenFiles) {
  for (const auto& golden : Runs()) {
    SCOPED_TRACE(golden.name);
    TestRun run(ReadBytes(SourcePath(kGoldenDir + "/" + golden.name + ".answers")));
    for (const auto& [typed, path] : golden.files) run.files.AddFile(typed, ReadBytes(SourcePath(path)));
    EXPECT_EQ(MainProgram(run.m()), 0);
    EXPECT_TRUE(run.console.Exhausted());
    EXPECT_EQ(run.files.PrinterNames(), golden.printers);
    ExpectGolden(kGoldenDir, golden.name + ".screen", run.console.Transcript());
    for (const auto& printer : golden.printers)
      ExpectGolden(kGoldenDir, golden.name + "." + printer, run.files.PrinterBytes(printer));
  }
}

}  // namespace
}  // namespace zel
