// Planar-earth surveys at the two ends of the data model's capacity, and
// the realistic example survey of the README.
#include "interpretation/bench/test_bench_surveys.h"

#include <cmath>

namespace zel::testing {
namespace {

// Layout of the largest survey, in feet and ft/ms.
constexpr int kSpreads = 5;
constexpr int kGeophones = 50;
constexpr double kSpacing = 10.0;
constexpr double kSpreadStep = kGeophones * kSpacing;  // spreads laid end to end
constexpr double kSurfaceElev = 100.0;
// Answers after the printer-file name: enough Enters for every later
// question of one problem, then one more ends the program.
constexpr int kDefaultAnswers = 24;

}  // namespace

BenchSurvey LargestSurvey() {
  BenchSurvey b;
  b.name = "largest";
  b.earth.layers = 5;
  const double velocity[] = {1.0, 2.0, 3.5, 5.5, 8.0};
  const double boundaryElev[] = {0.0, 92.0, 72.0, 40.0, -10.0};
  for (int i = 0; i < 5; ++i) {
    b.earth.velocity[i] = velocity[i];
    b.earth.elevAtZero[i] = boundaryElev[i];
  }
  b.survey.title = "Largest survey: 5 spreads x 50 geophones x 7 SPs, 5 layers";
  b.survey.control.exitNumber = 6;
  b.survey.control.trace = 1;
  const char symbols[] = "PQRST";
  for (int s = 0; s < kSpreads; ++s) {
    const double x0 = s * kSpreadStep;
    const double xLast = x0 + (kGeophones - 1) * kSpacing;
    // An off-end SP beyond each end SP, and three SPs inside the spread
    // midway between geophones.
    const std::vector<double> spX = {x0 - 150.0, x0 - 5.0,  x0 + 125.0, x0 + 245.0,
                                     x0 + 365.0, xLast + 5.0, xLast + 150.0};
    SurveySpread spread = FlatSpread(symbols[s], x0, kSpacing, kGeophones, kSurfaceElev, spX);
    for (SurveySp& sp : spread.sps) sp.endSp = 0;
    spread.sps[1].endSp = 1;
    spread.sps[5].endSp = 2;
    b.survey.spreads.push_back(spread);
  }
  return b;
}

BenchSurvey SmallestSurvey() {
  BenchSurvey b;
  b.name = "smallest";
  b.earth.layers = 2;
  b.earth.velocity[0] = 1.0;
  b.earth.velocity[1] = 3.0;
  b.earth.elevAtZero[1] = 95.0;
  b.survey.title = "Smallest survey: 1 spread x 6 geophones x 2 SPs, 2 layers";
  b.survey.control.exitNumber = 6;
  b.survey.spreads.push_back(FlatSpread('A', 0.0, 10.0, 6, kSurfaceElev, {-5.0, 55.0}));
  return b;
}

BenchSurvey ValleySurvey() {
  BenchSurvey b;
  b.name = "valley";
  b.earth.layers = 3;
  b.earth.velocity[0] = 1.2;
  b.earth.velocity[1] = 3.0;
  b.earth.velocity[2] = 7.5;
  b.earth.elevAtZero[1] = 188.0;
  b.earth.elevAtZero[2] = 150.0;
  b.earth.dipDegrees = -0.8;  // boundaries rise along the line
  b.survey.title = "Valley fill survey - three spreads, hills, off-end SPs";
  b.survey.alongGround = true;
  b.survey.control.exitNumber = 6;
  // Ground: 5 ft hills on a gentle rise of 1 in 100.
  auto ground = [](double x) { return 200.0 + 5.0 * std::sin(x / 90.0) + 0.01 * x; };
  const char symbols[] = "ABC";
  constexpr double kValleySpreadStep = 240.0;
  for (int s = 0; s < 3; ++s) {
    const double x0 = s * kValleySpreadStep;
    SurveySpread spread = FlatSpread(symbols[s], x0, kSpacing, 24, 200.0,
                                     {x0 - 120.0, x0 - 5.0, x0 + 115.0, x0 + 235.0, x0 + 350.0});
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) spread.geoElev[g] = ground(spread.geoX[g]);
    for (SurveySp& sp : spread.sps) {
      sp.elev = ground(sp.x);
      sp.endSp = 0;
    }
    spread.sps[1].endSp = 1;
    spread.sps[3].endSp = 2;
    spread.sps[2].depth = 3.0;  // a buried shot with its uphole time
    spread.sps[2].uphole = true;
    b.survey.spreads.push_back(spread);
  }
  return b;
}

std::string BenchAnswers(const std::string& dataName, const std::string& printerName) {
  std::string answers = dataName + "\nC\nP\n" + printerName + "\n";
  for (int i = 0; i < kDefaultAnswers; ++i) answers += "\n";
  return answers;
}

}  // namespace zel::testing
