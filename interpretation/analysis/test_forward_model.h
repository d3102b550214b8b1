// Forward model for the tests: exact first-arrival times of a planar layered
// earth (flat or parallel dipping boundaries, any surface topography), and
// a writer that lays a survey out as a data file in the Conventional form.
//
// Conventions: X and elevations in the survey's length unit; velocities in
// length unit per ms; times in ms. Boundary b (1..layers-1) is the plane
// z = elevAtZero[b] - tan(dip) * x, so a positive dip deepens towards +X.
#pragma once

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
};

struct SurveySpread {
  char symbol = 'A';
  std::vector<double> geoX;     // horizontal X-Locs
  std::vector<double> geoElev;
  std::vector<SurveySp> sps;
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
};

// The survey's data file in the Conventional form, with the exact first
// arrivals of `earth` and their layer numbers. Reals carry as many decimals
// as their field width allows.
std::string WriteConventionalFile(const Survey& survey, const PlanarEarth& earth);

// A survey of `count` geophones `spacing` apart from x0 on a flat surface at
// `elev`, with SPs at the given X (the first and last marked as end SPs when
// they lie at or beyond the geophone ends).
SurveySpread FlatSpread(char symbol, double x0, double spacing, int count, double elev,
                        const std::vector<double>& spX);

}  // namespace zel::testing
