// Forward model for the tests: exact first-arrival times of a planar layered
// earth (flat or parallel dipping boundaries, any surface topography), and
// writers that lay a survey out as a data file in the Conventional or the
// Free-Field form, as a field crew would have recorded it (X-Locs along the
// ground when asked, X-shifts, shot depths and uphole times).
//
// Conventions: X and elevations in the survey's length unit; velocities in
// length unit per ms; times in ms. Boundary b (1..layers-1) is the plane
// z = elevAtZero[b] - tan(dip) * x, so a positive dip deepens towards +X.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zel::testing {

struct PlanarEarth {
  int layers = 2;                    // 2..5
  double velocity[5] = {};           // layer velocities, length unit per ms
  double elevAtZero[5] = {};         // index 1..layers-1: boundary elevation at X = 0
  double dipDegrees = 0;             // common dip of all boundaries
};

// Elevation of boundary b below horizontal position x.
double BoundaryElevation(const PlanarEarth& earth, int b, double x);

struct Arrival {
  double time = 0;  // ms
  int layer = 0;    // 1 = direct wave, n = head wave along the top of layer n
};

// First arrival from a source at (xs, zs) to a receiver at (xr, zr), both
// within layer 1: the earliest of the direct wave and every head wave that
// exists at that distance.
Arrival FirstArrival(const PlanarEarth& earth, double xs, double zs, double xr, double zr);

struct SurveySp {
  char symbol = 'A';
  double x = 0;       // horizontal X-Loc
  double elev = 0;    // surface elevation at the SP
  double depth = 0;   // shot depth below the surface
  int endSp = 0;      // 1 left end, 2 right end, 0 neither
  bool uphole = false;  // record the uphole time (ms): shot straight up to the surface at V1
};

struct SurveySpread {
  char symbol = 'A';
  std::vector<double> geoX;     // horizontal X-Locs
  std::vector<double> geoElev;
  std::vector<SurveySp> sps;
  double xShift = 0;            // the file's X-Locs are the spread's own: X - xShift
};

struct SurveyControl {
  int exitNumber = 6;
  double datum1Elev = 0, datum1X = 0, datum2Elev = 0, datum2X = 0;
  double slope = 0, intcpt = 0;
  double blim = 0, tlim = 0;
  int trace = 0, offSp = 0, ldip = 0;
  double elevScale = 0, horizScale = 0, timeScale = 0;
};

struct Survey {
  std::string title = "Forward model survey";
  bool metric = false;
  SurveyControl control;
  std::vector<SurveySpread> spreads;
  // XTrue 0: the X-Locs are written as distances measured along the ground,
  // such that the program's slope correction gives back the true horizontal
  // positions above (geoX, sps[].x).
  bool alongGround = false;
};

// The X-Locs of every geophone and SP as the file records them, spread by
// spread (X-shift removed; along the ground when the survey says so).
struct RecordedXLocs {
  std::vector<std::vector<double>> geo;
  std::vector<std::vector<double>> sp;
};
RecordedXLocs RecordXLocs(const Survey& survey);

// Uphole time (ms) of an SP: the direct time from the shot up to the surface.
double UpholeTime(const PlanarEarth& earth, const SurveySp& sp);

// Number of first arrivals of layer `layer` recorded in each spread from
// SPs left of the geophone (side 1) and right of it (side 2): a layer that
// never arrives first on a side cannot be resolved there.
struct LayerCoverage {
  int fromLeft = 0;   // arrivals at geophones right of their SP
  int fromRight = 0;  // arrivals at geophones left of their SP
};
LayerCoverage CoverageOfLayer(const Survey& survey, const PlanarEarth& earth, int spread, int layer);

// The survey's data file in the Conventional form, with the exact first
// arrivals of `earth` and their layer numbers. Reals carry as many decimals
// as their field width allows.
std::string WriteConventionalFile(const Survey& survey, const PlanarEarth& earth);

// The same survey in the Free-Field form: values separated by blanks, reals
// at full working precision.
std::string WriteFreeFieldFile(const Survey& survey, const PlanarEarth& earth);

// A survey of `count` geophones `spacing` apart from x0 on a flat surface at
// `elev`, with SPs at the given X (the first and last marked as end SPs when
// they lie at or beyond the geophone ends).
SurveySpread FlatSpread(char symbol, double x0, double spacing, int count, double elev,
                        const std::vector<double>& spX);

// The same spread with its end SPs named, wherever they lie: spX[leftEnd]
// and spX[rightEnd] (indices into spX) are marked, every other SP is not.
// An end SP inside the spread has geophones beyond it on its outer side.
SurveySpread FlatSpread(char symbol, double x0, double spacing, int count, double elev,
                        const std::vector<double>& spX, std::size_t leftEnd,
                        std::size_t rightEnd);

}  // namespace zel::testing
