// Test surveys for the velocity analysis: a model filled directly, as the
// geometry, layer-1 and datum stages leave it, with the exact first
// arrivals of a planar layered earth.
#pragma once

#include <string>
#include <vector>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/run/test_io.h"

namespace zel::testing {

struct SpreadLayout {
  std::vector<double> geoX;  // horizontal X-Locs, increasing
  std::vector<double> spX;   // SP X-Locs, increasing
  double elev = 100;         // flat surface elevation
  int leftEndSp = 0;         // 0: completed as the plot set-up does
  int rightEndSp = 0;
};

// Geophones x0, x0 + spacing, ... (count of them).
std::vector<double> Geophones(double x0, double spacing, int count);

// Fills spread `s` of the model: geometry, offsets, the sides of each SP,
// end SPs, the exact arrival times (ArrivalTime = UncorrectedTime) and
// their layer numbers (0 at a geophone on the SP), and the layer-1
// velocity; sets NumLayers and NumSpreads to cover the spread.
void FillSpread(Model& m, int16 s, const SpreadLayout& layout, const PlanarEarth& earth);

// Two spreads of 24 geophones 25 ft apart, X 0..575 and 600..1175, each
// with an SP at either end, over a flat two-layer earth: 0.5 and 2.0
// ft/ms, the boundary at elevation 70 ft under a surface at 100 ft.
void TwoFlatSpreads(Model& m);

// Spread 1 of `geophones` geophones 10 ft apart from X 0, SPs at `spX`,
// over a flat two-layer earth: `v1` and `v2` ft/ms, the boundary at
// elevation 80 ft under a surface at 100 ft.
void FillTwoLayerLine(Model& m, int geophones, std::vector<double> spX, double v1, double v2);

// Geometry of spread 1 with no refracted arrival: every arrival direct
// (layer 1), for tests that lay their own branches on it.
void Geometry(Model& m, std::vector<double> geoX, std::vector<double> spX);

// Arrivals of `layer` from SP p of spread 1 on geophones g1..g2 on the line
// t = |Offset| / v + ti (ArrivalTime and UncorrectedTime alike).
void Branch(Model& m, int16 p, int16 g1, int16 g2, real v, real ti, int16 layer);

// Every output switch off (blank), as a problem without screen tables and
// without a printer file has them.
void SwitchesOff(Model& m);

// Printer file "report" opened for the test: PrinterOn set, the screen
// switches off.
void OpenTestPrinter(TestRun& run);
std::string PrinterText(const TestRun& run);

}  // namespace zel::testing
