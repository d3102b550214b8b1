/*
 * Fills the model by hand, without reading a data file. The first function sets the output
 * switches, counts and symbols, the second the elevations and positions; its loops are fixed at 2
 * SPs and 12 geophones, so they must match those counts.
 */
#include "interpretation/raytrace/test_plot_spread.h"

namespace zel::testing {

void OneSpreadTwoSps(TestRun& run, const char* printerFile, bool printer, bool screen) {
  Model& m = run.m();
  if (printer) run.files.CreatePrinterFile(printerFile, m.io.printer);
  m.PrinterOn = printer ? 'x' : ' ';
  m.ScreenOn = screen ? 'x' : ' ';
  m.ScreenOutput = screen ? 't' : ' ';
  m.Title.Fill(' ');
  m.NumSpreads = 1;
  m.NumGeos(1) = 12;
  m.NumSps(1) = 2;
  m.SpreadSymbol(1) = 'A';
  m.SpSymbol(1, 1) = 'a';
  m.SpSymbol(2, 1) = 'b';
  m.LeftEndSp(1) = 1;
  m.RightEndSp(1) = 2;
}

void FlatTwoLayerSection(Model& m, real shotElev) {
  m.NumLayers = 2;
  m.NumBoundaries = 1;
  for (int p = 1; p <= 2; ++p) {
    m.SpXLoc(p, 1) = p == 1 ? 0 : 110;
    m.SpElev(p, 1) = 230;
    m.ShotElev(p, 1) = shotElev;
    m.SpBoundaryElev(p, 1, 1) = 200;
  }
  for (int g = 1; g <= 12; ++g) {
    // Geophone 12 comes to 10 * 11 = 110, level with SP 2.
    m.GeoXLoc(g, 1) = static_cast<real>(10 * (g - 1));
    m.GeoElev(g, 1) = 230;
    m.GeoBoundaryElev(g, 1, 1) = 200;
  }
}

}  // namespace zel::testing
