// The depth model against the truth: surveys of planar layered earths with
// exact first-arrival times, interpreted as a user would, and every boundary
// elevation of the depth table compared with the plane it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace zel::testing {
namespace {

struct AccuracyCase {
  const char* name;
  PlanarEarth earth;
  Survey survey;
  double absTolerance;  // length units, or
  double relTolerance;  // fraction of the depth (used when > 0)
};

PlanarEarth Earth(int layers, std::initializer_list<double> v, std::initializer_list<double> z,
                  double dip = 0) {
  PlanarEarth e;
  e.layers = layers;
  int i = 0;
  for (double x : v) e.velocity[i++] = x;
  i = 1;
  for (double x : z) e.elevAtZero[i++] = x;
  e.dipDegrees = dip;
  return e;
}

Survey OneSpread(SurveySpread spread) {
  Survey s;
  s.spreads.push_back(std::move(spread));
  return s;
}

std::vector<AccuracyCase> Cases() {
  std::vector<AccuracyCase> cases;
  cases.push_back({"flat two-layer", Earth(2, {1.0, 3.0}, {80}),
                   OneSpread(FlatSpread('A', 0, 10, 24, 100, {-10, 115, 240})), 0.05, 0});
  cases.push_back({"dipping 4 degrees two-layer", Earth(2, {1.0, 3.0}, {85}, 4),
                   OneSpread(FlatSpread('A', 0, 10, 24, 100, {-10, 115, 240})), 0, 0.02});
  cases.push_back({"flat three-layer", Earth(3, {1.0, 2.5, 5.0}, {85, 55}),
                   OneSpread(FlatSpread('A', 0, 10, 48, 100, {-100, -10, 235, 480, 570})), 0.05,
                   0});
  cases.push_back({"flat four-layer", Earth(4, {1.0, 2.0, 4.0, 8.0}, {90, 70, 40}),
                   OneSpread(FlatSpread('A', 0, 10, 48, 100, {-200, -10, 235, 480, 670})), 0.05,
                   0});
  // Layer 2 is seen both up and down dip from SPs every 120 ft.
  cases.push_back({"three layers dipping 3 degrees", Earth(3, {1.0, 2.5, 5.0}, {90, 50}, 3),
                   OneSpread(FlatSpread('A', 0, 10, 48, 100,
                                        {-100, -10, 115, 235, 355, 480, 570})),
                   0, 0.02});
  {
    Survey hilly = OneSpread(FlatSpread('A', 0, 10, 24, 100, {-10, 115, 240}));
    for (std::size_t g = 0; g < hilly.spreads[0].geoX.size(); ++g)
      hilly.spreads[0].geoElev[g] = 100 + 6 * std::sin(hilly.spreads[0].geoX[g] / 40.0);
    for (SurveySp& sp : hilly.spreads[0].sps) sp.elev = 100 + 6 * std::sin(sp.x / 40.0);
    cases.push_back({"topography over flat two-layer", Earth(2, {1.0, 3.0}, {80}), hilly, 0,
                     0.02});
  }
  {
    Survey two;
    two.spreads.push_back(FlatSpread('A', 0, 10, 24, 100, {-10, 115, 240}));
    two.spreads.push_back(FlatSpread('B', 240, 10, 24, 100, {230, 355, 480}));
    cases.push_back({"two spreads, flat two-layer", Earth(2, {1.0, 3.0}, {80}), two, 0.05, 0});
  }
  {
    Survey metric = OneSpread(FlatSpread('A', 0, 5, 24, 50, {-5, 57.5, 120}));
    metric.metric = true;
    cases.push_back({"metric flat two-layer", Earth(2, {0.4, 1.5}, {42}), metric, 0.05, 0});
  }
  return cases;
}

// Number of end points marked questionable in the ray end-point tables.
int QuestionableEndPoints(const std::string& printer) {
  int count = 0;
  std::size_t start = 0;
  while (start < printer.size()) {
    std::size_t end = printer.find('\n', start);
    if (end == std::string::npos) end = printer.size();
    const std::string line = printer.substr(start, end - start);
    if (line.find("Elev") != std::string::npos)
      for (char ch : line) count += ch == '?';
    start = end + 1;
  }
  return count;
}

// Largest error of the boundary elevations below the geophones, absolute and
// as a fraction of the true depth.
void Compare(const AccuracyCase& c, const InterpretationRun& run, double& worstAbs,
             double& worstRel) {
  worstAbs = worstRel = 0;
  ASSERT_EQ(run.depths.size(), c.survey.spreads.size()) << c.name << "\n" << run.printer;
  for (std::size_t s = 0; s < run.depths.size(); ++s) {
    const SurveySpread& spread = c.survey.spreads[s];
    ASSERT_EQ(run.depths[s].geophones.size(), spread.geoX.size()) << c.name;
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) {
      const DepthRow& row = run.depths[s].geophones[g];
      for (int b = 1; b < c.earth.layers; ++b) {
        const double truth = BoundaryElevation(c.earth, b, spread.geoX[g]);
        const double err = std::fabs(row.boundary[b - 1] - truth);
        worstAbs = std::max(worstAbs, err);
        worstRel = std::max(worstRel, err / (spread.geoElev[g] - truth));
      }
    }
  }
}

TEST(DepthAccuracy, PlanarEarthsAtEveryExitNumber) {
  for (const AccuracyCase& c : Cases()) {
    const std::string data = WriteConventionalFile(c.survey, c.earth);
    for (int exitNumber = 3; exitNumber <= 6; ++exitNumber) {
      const InterpretationRun run = InterpretSurvey(data, exitNumber, c.earth.layers - 1);
      ASSERT_EQ(run.status, 0) << c.name << "\n" << run.transcript;
      double worstAbs, worstRel;
      Compare(c, run, worstAbs, worstRel);
      std::printf("%-32s exit %d: largest error %.3f (%.2f%% of depth)\n", c.name, exitNumber,
                  worstAbs, 100 * worstRel);
      if (c.relTolerance > 0)
        EXPECT_LE(worstRel, c.relTolerance) << c.name << " exit " << exitNumber;
      else
        EXPECT_LE(worstAbs, c.absTolerance) << c.name << " exit " << exitNumber;
      EXPECT_EQ(QuestionableEndPoints(run.printer), 0) << c.name << " exit " << exitNumber;
    }
  }
}

}  // namespace
}  // namespace zel::testing
