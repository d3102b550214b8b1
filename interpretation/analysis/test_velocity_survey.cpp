/*
 * Fills a Model directly, so a test can start at the velocity analysis. FillSpread does the work:
 * it copies the layout, derives offsets, neighbouring geophones and end SPs from the X positions,
 * and takes times from FirstArrival. The ready-made surveys only choose a layout and an earth for
 * it. Branch reads the offsets stored there, so spread 1 must be filled first.
 */
#include "interpretation/analysis/test_velocity_survey.h"

#include <cmath>
#include <utility>

namespace zel::testing {

std::vector<double> Geophones(double x0, double spacing, int count) {
  std::vector<double> x;
  for (int g = 0; g < count; ++g) x.push_back(x0 + spacing * g);
  return x;
}

void FillSpread(Model& m, int16 s, const SpreadLayout& layout, const PlanarEarth& earth) {
  const int16 n = static_cast<int16>(layout.geoX.size());
  const int16 nsp = static_cast<int16>(layout.spX.size());
  // The count is only raised, so spreads can be filled in any order. The layer count is replaced
  // by each call, so all spreads of a model need the same number of layers.
  if (m.NumSpreads < s) m.NumSpreads = s;
  m.NumLayers = static_cast<int16>(earth.layers);
  m.NumBoundaries = static_cast<int16>(earth.layers - 1);
  m.NumGeos(s) = n;
  m.NumSps(s) = nsp;
  m.SpreadSymbol(s) = static_cast<char>('A' + s - 1);
  for (int16 g = 1; g <= n; ++g) {
    m.GeoXLoc(g, s) = static_cast<real>(layout.geoX[g - 1]);
    m.GeoElev(g, s) = static_cast<real>(layout.elev);
  }
  for (int16 p = 1; p <= nsp; ++p) {
    const double xs = layout.spX[p - 1];
    m.SpSymbol(p, s) = static_cast<char>('A' + p - 1);
    m.SpXLoc(p, s) = static_cast<real>(xs);
    m.SpElev(p, s) = static_cast<real>(layout.elev);
    m.ShotElev(p, s) = static_cast<real>(layout.elev);
    if (xs <= layout.geoX.front()) {
      m.GeoLeftOfSp(p, s) = 0;
      m.GeoRightOfSp(p, s) = 1;
    } else if (xs >= layout.geoX.back()) {
      m.GeoLeftOfSp(p, s) = n;
      m.GeoRightOfSp(p, s) = 0;
    } else {
      // An SP on an inner geophone has that geophone on its left: with geophones at 0, 10, 20 and
      // an SP at 10, g stops at 3, giving left 2 and right 3.
      int16 g = 2;
      while (layout.geoX[g - 1] <= xs) ++g;
      m.GeoLeftOfSp(p, s) = static_cast<int16>(g - 1);
      m.GeoRightOfSp(p, s) = g;
    }
    for (int16 g = 1; g <= n; ++g) {
      const double xg = layout.geoX[g - 1];
      m.Offset(g, p, s) = static_cast<real>(std::fabs(xg - xs));
      // A geophone on the SP keeps the time and layer the model already held.
      if (std::fabs(xg - xs) < 1e-9) continue;
      const Arrival a = FirstArrival(earth, xs, layout.elev, xg, layout.elev);
      m.ArrivalTime(g, p, s) = static_cast<real>(a.time);
      m.UncorrectedTime(g, p, s) = static_cast<real>(a.time);
      m.LayerNo(g, p, s) = static_cast<int16>(a.layer);
    }
  }
  int16 left = static_cast<int16>(layout.leftEndSp), right = static_cast<int16>(layout.rightEndSp);
  // The left end SP is the last at or before the first geophone, or SP 1 if none is. SPs at 0 and
  // 575 on geophones 0..575 give left 1 and right 2.
  if (left == 0) {
    left = nsp;
    for (int16 p = 1; p <= nsp; ++p)
      if (layout.spX[p - 1] > layout.geoX.front()) {
        left = p == 1 ? int16{1} : static_cast<int16>(p - 1);
        break;
      }
  }
  if (right == 0) {
    right = nsp;
    for (int16 p = 1; p <= nsp; ++p)
      if (layout.spX[p - 1] >= layout.geoX.back()) {
        right = p;
        break;
      }
  }
  m.LeftEndSp(s) = left;
  m.RightEndSp(s) = right;
  m.Vv(s, 1) = static_cast<real>(earth.velocity[0]);
  m.Vh(s, 1) = static_cast<real>(earth.velocity[0]);
}

void TwoFlatSpreads(Model& m) {
  const PlanarEarth earth{2, {0.5, 2.0}, {0, 70}, 0};
  FillSpread(m, 1, {Geophones(0, 25, 24), {0, 575}}, earth);
  FillSpread(m, 2, {Geophones(600, 25, 24), {600, 1175}}, earth);
}

void FillTwoLayerLine(Model& m, int geophones, std::vector<double> spX, double v1, double v2) {
  PlanarEarth earth;
  earth.layers = 2;
  earth.velocity[0] = v1;
  earth.velocity[1] = v2;
  earth.elevAtZero[1] = 80;
  SpreadLayout layout;
  layout.geoX = Geophones(0, 10, geophones);
  layout.spX = std::move(spX);
  FillSpread(m, 1, layout, earth);
}

void Geometry(Model& m, std::vector<double> geoX, std::vector<double> spX) {
  // With the boundary this deep, the refraction overtakes the direct wave only at offsets of about
  // 2.4 million.
  const PlanarEarth deep{2, {1.0, 5.0}, {0, -1e6}, 0};
  FillSpread(m, 1, SpreadLayout{std::move(geoX), std::move(spX)}, deep);
}

void Branch(Model& m, int16 p, int16 g1, int16 g2, real v, real ti, int16 layer) {
  for (int16 g = g1; g <= g2; ++g) {
    // Offset 100 at v 5 with ti 10 gives 30.
    const real t = std::fabs(m.Offset(g, p, 1)) / v + ti;
    m.ArrivalTime(g, p, 1) = t;
    m.UncorrectedTime(g, p, 1) = t;
    m.LayerNo(g, p, 1) = layer;
  }
}

void SwitchesOff(Model& m) {
  m.ScreenOn = m.PrinterOn = m.ShowVelocityTables = m.ShowTables = ' ';
  m.PauseOn = m.ScreenOutput = ' ';
}

void OpenTestPrinter(TestRun& run) {
  SwitchesOff(*run.model);
  run.files.CreatePrinterFile("report", run.model->io.printer);
  // Must follow SwitchesOff, which blanks this switch too.
  run.model->PrinterOn = 'x';
}

std::string PrinterText(const TestRun& run) { return run.files.PrinterBytes("report"); }

}  // namespace zel::testing
