// The depth model against the truth: surveys of planar layered earths with
// exact first-arrival times, laid out as a field crew would shoot them,
// interpreted by the built program through its console dialogue, and every
// boundary elevation of the depth table (below every geophone and SP)
// compared with the plane it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace zel::testing {
namespace {

constexpr double kFlatTolerance = 0.05 + 1e-6;  // length units (the table prints 0.1)
constexpr double kDipTolerance = 0.02;          // fraction of the depth
// The delay-time model (exit 3) of a dipping refractor takes its velocity
// from the weighted regression and Hobson-Overton blend, about half a per
// cent low over a 4 degree dip; the ray tracing (exit 4 on) removes most of
// what that costs in depth.
constexpr double kDipToleranceExit3 = 0.03;
// Times of 100 ms and more carry one decimal in the Conventional form; over
// four or five layers that rounding alone moves the deep boundaries by up
// to 0.3 length units.
constexpr double kRoundedTimesTolerance = 0.01;
// Below an SP beyond the ends of the line the boundary is extrapolated:
// noise of the neighbouring geophones is carried out with it.
constexpr double kSpFactor = 2;
constexpr double kXLocTolerance = 0.05 + 1e-6;  // printed X-Locs against the true ones

struct AccuracyCase {
  std::string name;
  PlanarEarth earth;
  Survey survey;
  bool flat = true;            // flat layers: absolute target; else relative
  std::string forms = "CF";    // data-file forms to run: Conventional, Free-Field
  int flatFromExit = 3;        // flat target from this exit on (before: 1% of depth)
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

Survey Spreads(std::initializer_list<SurveySpread> spreads) {
  Survey s;
  s.spreads = spreads;
  return s;
}

// The standard two-layer spread: 24 geophones 10 apart, end SPs 10 beyond
// the end geophones, a centre SP.
SurveySpread Standard(char symbol = 'A', double x0 = 0, double elev = 100) {
  return FlatSpread(symbol, x0, 10, 24, elev, {x0 - 10, x0 + 115, x0 + 240});
}

// A spread of 48 geophones 10 apart for three to five layers: end SPs just
// beyond the ends, a centre SP, and off-end SPs far enough out that the
// deepest refractor arrives first along the whole spread from both sides.
SurveySpread Long(double offEnd) {
  return FlatSpread('A', 0, 10, 48, 100, {-offEnd, -10, 235, 480, 470 + offEnd});
}

// Two spreads end to end whose four end SPs lie inside them, 25 in from
// their outer ends, each with an SP beyond it: the far off-the-end SPs lie
// `offEnd` beyond the line, the inner ones over the other spread.
Survey EndSpsInsideTwoSpreads(double offEnd) {
  return Spreads({FlatSpread('A', 0, 10, 24, 100, {-offEnd, 25, 115, 205, 355}, 1, 3),
                  FlatSpread('B', 240, 10, 24, 100, {115, 265, 355, 445, 470 + offEnd}, 1, 3)});
}

// Two spreads of 24 geophones 10 apart with a gap between them: spread A
// from 0, spread B from 240 + gap. Each has its end SPs 5 outside its end
// geophones, a centre SP and an off-the-end SP 145 beyond its outer end SP,
// so that the inner end SPs stand in the gap.
Survey SpreadsWithGap(double gap, double elev) {
  const double b = 240 + gap;
  return Spreads({FlatSpread('A', 0, 10, 24, elev, {-150, -5, 115, 235}, 1, 3),
                  FlatSpread('B', b, 10, 24, elev, {b - 5, b + 115, b + 235, b + 380}, 0, 2)});
}

void Drape(Survey& survey, double amplitude, double wavelength) {
  auto ground = [&](double x) { return 100 + amplitude * std::sin(x / wavelength); };
  for (SurveySpread& spread : survey.spreads) {
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) spread.geoElev[g] = ground(spread.geoX[g]);
    for (SurveySp& sp : spread.sps) sp.elev = ground(sp.x);
  }
}

std::vector<AccuracyCase> Cases() {
  const PlanarEarth two = Earth(2, {1.0, 3.0}, {80});
  std::vector<AccuracyCase> cases;
  cases.push_back({"flat 2 layers", two, Spreads({Standard()})});
  {
    Survey metric = Spreads({FlatSpread('A', 0, 5, 24, 50, {-5, 57.5, 120})});
    metric.metric = true;
    cases.push_back({"flat 2 layers, metres", Earth(2, {0.4, 1.5}, {42}), metric});
  }
  cases.push_back({"flat 3 layers", Earth(3, {1.0, 2.5, 5.0}, {85, 55}), Spreads({Long(100)})});
  cases.push_back(
      {"flat 4 layers", Earth(4, {1.0, 2.0, 4.0, 8.0}, {90, 70, 40}), Spreads({Long(200)})});
  cases.push_back({"flat 5 layers", Earth(5, {1.0, 2.0, 3.5, 6.0, 10.0}, {92, 80, 62, 40}),
                   Spreads({Long(300)})});
  {
    Survey s = Spreads({Standard()});
    s.control.offSp = 1;
    cases.push_back({"flat 2 layers, OffSP 1", two, s});
  }
  {
    Survey s = Spreads({FlatSpread('A', 0, 10, 24, 100, {-60, -10, 115, 240, 290})});
    cases.push_back({"off-end SPs, OffSP 0", two, s});
    s.control.offSp = 1;
    cases.push_back({"off-end SPs, OffSP 1", two, s});
  }
  // End SPs inside the spread, geophones beyond them on the outer side, and
  // off-the-end SPs farther out whose phantomed times stand in for them.
  cases.push_back({"left end SP inside, off-end SP", two,
                   Spreads({FlatSpread('A', 0, 10, 24, 100, {-200, 25, 115, 235}, 1, 3)})});
  cases.push_back({"right end SP inside, off-end SP", two,
                   Spreads({FlatSpread('A', 0, 10, 24, 100, {-5, 115, 205, 430}, 0, 2)})});
  cases.push_back({"2 spreads, all 4 end SPs inside", two, EndSpsInsideTwoSpreads(200)});
  // End SPs so far inside that their own arrivals on the outer side, shot
  // outwards, come from layer 3 too.
  cases.push_back({"flat 3 layers, both end SPs far inside", Earth(3, {1.0, 2.5, 5.0}, {85, 55}),
                   Spreads({FlatSpread('A', 0, 10, 48, 100, {-100, 185, 235, 285, 570}, 1, 3)})});
  {
    Survey s = Spreads({Long(100)});
    s.control.offSp = 1;
    cases.push_back({"flat 3 layers, OffSP 1", Earth(3, {1.0, 2.5, 5.0}, {85, 55}), s});
  }
  {
    Survey s = Spreads({Standard()});
    for (SurveySp& sp : s.spreads[0].sps) {
      sp.depth = 4;
      sp.uphole = true;
    }
    cases.push_back({"shots 4 deep, uphole times", two, s});
    for (SurveySp& sp : s.spreads[0].sps) sp.uphole = false;
    cases.push_back({"shots 4 deep, no uphole times", two, s});
  }
  {
    Survey s = Spreads({Standard()});
    s.control.slope = 0.01;
    s.control.intcpt = 95;
    cases.push_back({"datum by equation", two, s});
  }
  {
    Survey s = Spreads({Standard()});
    s.control.datum1Elev = 98;
    s.control.datum1X = 0;
    s.control.datum2Elev = 92;
    s.control.datum2X = 230;
    // A datum sloping against the refractor: the delay-time model is off by
    // 0.1 (half a per cent) until the second ray-tracing pass.
    cases.push_back({"datum by two points", two, s, true, "CF", 5});
  }
  cases.push_back({"two spreads end to end", two, Spreads({Standard('A'), Standard('B', 240)})});
  cases.push_back({"two spreads apart", two, Spreads({Standard('A'), Standard('B', 280)})});
  cases.push_back(
      {"two spreads overlapping", two, Spreads({Standard('A'), Standard('B', 120)})});
  {
    Survey s = Spreads({Standard('A'), Standard('B', 240)});
    s.spreads[1].xShift = 240;
    cases.push_back({"X-shift of spread 2", two, s});
  }
  cases.push_back({"five spreads", two,
                   Spreads({Standard('A'), Standard('B', 240), Standard('C', 480),
                            Standard('D', 720), Standard('E', 960)})});
  cases.push_back({"dip 4 degrees, 2 layers", Earth(2, {1.0, 3.0}, {85}, 4),
                   Spreads({Standard()}), false});
  cases.push_back({"dip -5 degrees, 2 layers", Earth(2, {1.0, 3.0}, {65}, -5),
                   Spreads({Standard()}), false});
  // An off-the-end SP at each end, so that the regression sees the dipping
  // refractor as much up dip as down dip.
  cases.push_back({"left end SP inside, dip 4", Earth(2, {1.0, 3.0}, {85}, 4),
                   Spreads({FlatSpread('A', 0, 10, 24, 100, {-100, 25, 115, 235, 330}, 1, 3)}),
                   false});
  cases.push_back({"right end SP inside, dip -5", Earth(2, {1.0, 3.0}, {65}, -5),
                   Spreads({FlatSpread('A', 0, 10, 24, 100, {-100, -5, 115, 205, 330}, 1, 3)}),
                   false});
  cases.push_back({"2 spreads, all 4 end SPs inside, dip 3", Earth(2, {1.0, 3.0}, {80}, 3),
                   EndSpsInsideTwoSpreads(100), false});
  // Layer 2 is seen both up and down dip from SPs every 120.
  cases.push_back({"dip 3 degrees, 3 layers", Earth(3, {1.0, 2.5, 5.0}, {90, 50}, 3),
                   Spreads({FlatSpread('A', 0, 10, 48, 100,
                                       {-100, -10, 115, 235, 355, 480, 570})}),
                   false});
  // Gaps from a sixth of a spread's length to twice it.
  const PlanarEarth dip2 = Earth(3, {1.1, 2.8, 6.5}, {988, 950}, 2);
  for (double gap : {40, 120, 240, 500}) {
    const std::string apart = std::to_string(static_cast<int>(gap)) + " ft gap";
    cases.push_back({"two spreads, " + apart + ", end SPs outside", two, SpreadsWithGap(gap, 100)});
    cases.push_back(
        {"dip 2, 3 layers, two spreads, " + apart, dip2, SpreadsWithGap(gap, 1000), false});
  }
  // The off-the-end SPs of both spreads shot from the gap, 150 beyond the
  // end geophones that face it.
  cases.push_back({"dip 2, 3 layers, off-end SPs in a 240 ft gap", dip2,
                   Spreads({FlatSpread('A', 0, 10, 24, 1000, {-5, 115, 235, 380}, 0, 2),
                            FlatSpread('B', 480, 10, 24, 1000, {330, 475, 595, 715}, 1, 3)}),
                   false});
  {
    Survey s = Spreads({Standard()});
    Drape(s, 6, 40);
    cases.push_back({"topography, flat 2 layers", two, s, false});
    s.alongGround = true;
    cases.push_back({"topography, X-Locs along ground", two, s, false});
  }
  {
    // Five SPs a spread, for reciprocal coverage of the dipping refractor.
    Survey s = Spreads({FlatSpread('A', 0, 10, 24, 100, {-10, 55, 115, 175, 240}),
                        FlatSpread('B', 240, 10, 24, 100, {230, 295, 355, 415, 480})});
    Drape(s, 5, 50);
    s.alongGround = true;
    s.control.offSp = 1;
    cases.push_back({"topography along ground, 2 spreads, dip 3", Earth(2, {1.0, 3.0}, {80}, 3),
                     s, false});
  }
  return cases;
}

struct Errors {
  double geoAbs = 0, geoRel = 0;  // largest below any geophone
  double spAbs = 0, spRel = 0;    // largest below any SP of the table
  double xLoc = 0;                // largest X-Loc difference
};

void Track(double err, double depth, double& worstAbs, double& worstRel) {
  worstAbs = std::max(worstAbs, err);
  worstRel = std::max(worstRel, err / depth);
}

// Compares the depth tables with the truth; fails the test when the table
// is missing or incomplete.
Errors Compare(const AccuracyCase& c, const InterpretationRun& run, const std::string& where) {
  Errors e;
  const int boundaries = c.earth.layers - 1;
  EXPECT_EQ(run.depths.size(), c.survey.spreads.size()) << where << "\n" << run.transcript;
  for (std::size_t s = 0; s < std::min(run.depths.size(), c.survey.spreads.size()); ++s) {
    const SurveySpread& spread = c.survey.spreads[s];
    const SpreadDepths& table = run.depths[s];
    EXPECT_EQ(table.geophones.size(), spread.geoX.size()) << where;
    for (std::size_t g = 0; g < std::min(table.geophones.size(), spread.geoX.size()); ++g) {
      const DepthRow& row = table.geophones[g];
      e.xLoc = std::max(e.xLoc, std::fabs(row.x - spread.geoX[g]));
      for (int b = 1; b <= boundaries; ++b) {
        const double truth = BoundaryElevation(c.earth, b, spread.geoX[g]);
        Track(std::fabs(row.boundary[b - 1] - truth), spread.geoElev[g] - truth, e.geoAbs,
              e.geoRel);
      }
    }
    EXPECT_FALSE(table.sps.empty()) << where;
    for (const DepthRow& row : table.sps) {
      const auto sp = std::find_if(spread.sps.begin(), spread.sps.end(),
                                   [&](const SurveySp& p) { return row.label[0] == p.symbol; });
      EXPECT_TRUE(sp != spread.sps.end()) << where << " SP " << row.label;
      if (sp == spread.sps.end()) continue;
      e.xLoc = std::max(e.xLoc, std::fabs(row.x - sp->x));
      for (int b = 1; b <= boundaries; ++b) {
        const double truth = BoundaryElevation(c.earth, b, sp->x);
        Track(std::fabs(row.boundary[b - 1] - truth), sp->elev - truth, e.spAbs, e.spRel);
      }
    }
  }
  return e;
}

// Every refractor must arrive first from both sides in every spread, or no
// refraction method can resolve it: a survey fault, not a program fault.
void ExpectResolvable(const AccuracyCase& c) {
  for (std::size_t s = 0; s < c.survey.spreads.size(); ++s)
    for (int layer = 1; layer <= c.earth.layers; ++layer) {
      const LayerCoverage cover = CoverageOfLayer(c.survey, c.earth, static_cast<int>(s), layer);
      EXPECT_GT(cover.fromLeft, 1) << c.name << ": layer " << layer << " spread " << s + 1;
      EXPECT_GT(cover.fromRight, 1) << c.name << ": layer " << layer << " spread " << s + 1;
    }
}

// With ZEL_ACCURACY_DIR set, each survey's data file is also kept there
// (named after the survey) for a look at the whole report.
void KeepDataFile(const AccuracyCase& c, char form, const std::string& data) {
  const char* dir = std::getenv("ZEL_ACCURACY_DIR");
  if (dir == nullptr) return;
  std::string name = c.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  std::ofstream(std::string(dir) + "/" + name + "_" + form + ".dat", std::ios::binary) << data;
}

TEST(DepthAccuracy, PlanarEarthsThroughTheProgramAtEveryExitNumber) {
  std::printf("%-44s %4s %4s %10s %8s %10s %8s %6s\n", "survey", "form", "exit", "geo error", "% depth",
              "SP error", "% depth", "X-Loc");
  for (const AccuracyCase& c : Cases()) {
    ExpectResolvable(c);
    for (char form : c.forms) {
    const std::string data = form == 'F' ? WriteFreeFieldFile(c.survey, c.earth)
                                         : WriteConventionalFile(c.survey, c.earth);
    KeepDataFile(c, form, data);
    for (int exitNumber = 3; exitNumber <= 6; ++exitNumber) {
      const std::string where = c.name + " " + form + " exit " + std::to_string(exitNumber);
      const InterpretationRun run =
          RunZelmoProcess(data, form, exitNumber, c.earth.layers - 1);
      ASSERT_EQ(run.status, 0) << where << "\n" << run.transcript;
      const Errors e = Compare(c, run, where);
      std::printf("%-44s %4c %4d %10.3f %7.2f%% %10.3f %7.2f%% %6.3f\n", c.name.c_str(), form,
                  exitNumber,
                  e.geoAbs, 100 * e.geoRel, e.spAbs, 100 * e.spRel, e.xLoc);
      EXPECT_LE(e.xLoc, kXLocTolerance) << where;
      if (c.flat && form == 'C' && c.earth.layers >= 4) {
        EXPECT_LE(e.geoRel, kRoundedTimesTolerance) << where;
        EXPECT_LE(e.spRel, kRoundedTimesTolerance) << where;
      } else if (c.flat) {
        if (exitNumber >= c.flatFromExit) {
          EXPECT_LE(e.geoAbs, kFlatTolerance) << where;
          EXPECT_LE(e.spAbs, kFlatTolerance) << where;
        } else {
          EXPECT_LE(e.geoRel, kRoundedTimesTolerance) << where;
          EXPECT_LE(e.spRel, kRoundedTimesTolerance) << where;
        }
      } else {
        const double limit = exitNumber == 3 ? kDipToleranceExit3 : kDipTolerance;
        EXPECT_LE(e.geoRel, limit) << where;
        EXPECT_LE(e.spRel, kSpFactor * limit) << where;
      }
    }
    }
  }
}

}  // namespace
}  // namespace zel::testing
