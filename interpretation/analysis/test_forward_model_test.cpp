// The forward model's head-wave times against Fermat's principle: the
// head wave is the fastest path constrained to run along the refractor.
#include "interpretation/analysis/test_forward_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "interpretation/run/model.h"
#include "interpretation/run/stages.h"

namespace zel::testing {
namespace {

// Checks the forward model against independent answers. Travel times are compared with closed
// intercept formulas for flat layers and with a numerical search for dipping ones. Recorded X-Locs
// are sent through the program's own PrepareGeometry and must come back as the true horizontal
// positions, on flat and hilly ground, with and without X-shift. The remaining tests look at
// uphole times in the text of both file forms and at the count of arrivals per layer.
double MinimiseConvex(const std::function<double(double)>& f, double lo, double hi) {
  for (int i = 0; i < 300; ++i) {
    // Of the two inner points the worse one becomes the new end, so each pass keeps two thirds of
    // the bracket: from 0 to 9 with f(3) < f(6), the search goes on in 0 to 6. This holds only for
    // a function with a single valley.
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    (f(a) < f(b) ? hi : lo) = (f(a) < f(b) ? b : a);
  }
  return f((lo + hi) / 2);
}

// Two-layer head-wave time by direct minimisation over the points where the
// ray enters and leaves the refractor (receiver down-line of the source).
double BruteForceHeadWave(const PlanarEarth& e, double xs, double zs, double xr, double zr) {
  // The path time is dist/v1 + (b - a)/v2 + dist/v1, with a and b the distances along the boundary
  // where the ray enters and leaves. It splits into one part in a and one in b, so each can be
  // minimised alone.
  const double d = e.dipDegrees * 3.14159265358979323846 / 180.0;
  const double cx = std::cos(d), cz = -std::sin(d);  // unit vector along the boundary
  const double x0 = 0, z0 = e.elevAtZero[1];
  // Distances along the boundary count from its point at X = 0 and grow towards +X, which is why
  // the receiver must lie on that side of the source.
  auto point = [&](double a, double& x, double& z) { x = x0 + a * cx; z = z0 + a * cz; };
  const double v1 = e.velocity[0], v2 = e.velocity[1];
  auto down = [&](double a) {
    double x, z;
    point(a, x, z);
    return std::hypot(x - xs, z - zs) / v1 - a / v2;
  };
  auto up = [&](double b) {
    double x, z;
    point(b, x, z);
    return std::hypot(x - xr, z - zr) / v1 + b / v2;
  };
  // Both contact points must fall within 2000 of the boundary's point at X = 0, and v2 must exceed
  // v1, or the search runs to an end of the bracket.
  return MinimiseConvex(down, -2000, 2000) + MinimiseConvex(up, -2000, 2000);
}

TEST(ForwardModel, FlatTwoLayerMatchesInterceptFormula) {
  PlanarEarth e;
  e.layers = 2;
  e.velocity[0] = 1.0;
  e.velocity[1] = 3.0;
  e.elevAtZero[1] = 80;
  // Both ends stand 20 above the boundary. At offset 110 the head wave takes 74.38 ms and beats
  // the direct 110; at offset 10 it does not exist yet, as it starts at 14.14.
  const double ic = std::asin(1.0 / 3.0);
  const Arrival far = FirstArrival(e, 0, 100, 110, 100);
  EXPECT_EQ(far.layer, 2);
  EXPECT_NEAR(far.time, 110 / 3.0 + 2 * 20 * std::cos(ic) / 1.0, 1e-12);
  const Arrival near = FirstArrival(e, 0, 100, 10, 100);
  EXPECT_EQ(near.layer, 1);
  EXPECT_NEAR(near.time, 10.0, 1e-12);
}

TEST(ForwardModel, DippingHeadWaveIsTheFastestRefractorPath) {
  struct Case { double dip, xs, zs, xr, zr; };
  // Dips of both signs, with source and receiver at different heights in two of the cases, so that
  // the two legs through layer 1 differ; xr is greater than xs throughout, as the search requires.
  const Case cases[] = {{4, 0, 100, 200, 100}, {-3, 10, 102, 240, 97}, {5, -20, 100, 180, 104}};
  for (const Case& c : cases) {
    PlanarEarth e;
    e.layers = 2;
    e.velocity[0] = 1.2;
    e.velocity[1] = 4.0;
    e.elevAtZero[1] = 70;
    e.dipDegrees = c.dip;
    const Arrival a = FirstArrival(e, c.xs, c.zs, c.xr, c.zr);
    // If the direct wave came first, the time below would belong to another path than the one
    // searched, so the case stops here.
    ASSERT_EQ(a.layer, 2) << c.dip;
    EXPECT_NEAR(a.time, BruteForceHeadWave(e, c.xs, c.zs, c.xr, c.zr), 1e-7) << c.dip;
  }
}

TEST(ForwardModel, ThreeLayerFlatMatchesLayeredInterceptFormula) {
  PlanarEarth e;
  e.layers = 3;
  e.velocity[0] = 1.0;
  e.velocity[1] = 2.5;
  e.velocity[2] = 6.0;
  e.elevAtZero[1] = 90;
  e.elevAtZero[2] = 60;
  // Both angles are taken against the velocity of layer 3, not that of the next layer. The time is
  // 66.67 + 19.72 + 21.82 = 108.20 ms, well ahead of layer 2 at about 178.
  const double i13 = std::asin(1.0 / 6.0), i23 = std::asin(2.5 / 6.0);
  const Arrival a = FirstArrival(e, 0, 100, 400, 100);
  EXPECT_EQ(a.layer, 3);
  EXPECT_NEAR(a.time, 400 / 6.0 + 2 * 10 * std::cos(i13) / 1.0 + 2 * 30 * std::cos(i23) / 2.5,
              1e-12);
}

// The recorded X-Locs of a survey put through the program's own geometry
// step: the slope correction must give back the true horizontal positions.
void ExpectGeometryRestoresTruth(const Survey& survey, const char* name) {
  auto m = std::make_unique<Model>();
  // The model must be initialised before the survey is filled in, and PrepareGeometry may run only
  // once all spreads are there.
  InitProblem(*m);
  const RecordedXLocs rec = RecordXLocs(survey);
  m->NumSpreads = static_cast<int16>(survey.spreads.size());
  m->XTrue = survey.alongGround ? 0 : 1;
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const SurveySpread& spread = survey.spreads[s];
    // The model counts spreads, geophones and SPs from 1, the survey's vectors from 0.
    const int16 sn = static_cast<int16>(s + 1);
    m->NumGeos(sn) = static_cast<int16>(spread.geoX.size());
    m->NumSps(sn) = static_cast<int16>(spread.sps.size());
    m->XShift(sn) = static_cast<real>(spread.xShift);
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) {
      m->GeoXLoc(static_cast<int16>(g + 1), sn) = static_cast<real>(rec.geo[s][g]);
      m->GeoElev(static_cast<int16>(g + 1), sn) = static_cast<real>(spread.geoElev[g]);
    }
    for (std::size_t p = 0; p < spread.sps.size(); ++p) {
      m->SpXLoc(static_cast<int16>(p + 1), sn) = static_cast<real>(rec.sp[s][p]);
      m->SpElev(static_cast<int16>(p + 1), sn) = static_cast<real>(spread.sps[p].elev);
    }
  }
  PrepareGeometry(*m);
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const SurveySpread& spread = survey.spreads[s];
    const int16 sn = static_cast<int16>(s + 1);
    for (std::size_t g = 0; g < spread.geoX.size(); ++g)
      EXPECT_NEAR(m->GeoXLoc(static_cast<int16>(g + 1), sn), spread.geoX[g], 1e-3)
          << name << " spread " << s + 1 << " geophone " << g + 1;
    for (std::size_t p = 0; p < spread.sps.size(); ++p)
      EXPECT_NEAR(m->SpXLoc(static_cast<int16>(p + 1), sn), spread.sps[p].x, 1e-3)
          << name << " spread " << s + 1 << " SP " << p + 1;
  }
}

// Elevation depends on the true X alone, between 94 and 106, so an SP and a geophone at the same X
// stand at the same height. It must be applied before the X-Locs are recorded, since they are
// computed from the elevations.
void Hills(Survey& survey) {
  for (SurveySpread& spread : survey.spreads) {
    for (std::size_t g = 0; g < spread.geoX.size(); ++g)
      spread.geoElev[g] = 100 + 6 * std::sin(spread.geoX[g] / 30.0);
    for (SurveySp& sp : spread.sps) sp.elev = 100 + 6 * std::sin(sp.x / 30.0);
  }
}

TEST(ForwardModel, AlongGroundXLocsAreWhatTheSlopeCorrectionUndoes) {
  struct Case {
    const char* name;
    std::vector<SurveySpread> spreads;
  };
  // The cases reach the different ways of placing a spread: carried on from the previous one,
  // carried across a gap from 110 to 160, and interpolated at 75 between geophones at 70 and 80.
  // The first also has two SPs on either side of the line, each outer one measured from the inner.
  const Case cases[] = {
      {"one spread, SPs before, along and beyond",
       {FlatSpread('A', 0, 10, 24, 100, {-60, -10, 55, 115, 240, 300})}},
      {"spreads end to end", {FlatSpread('A', 0, 10, 12, 100, {-10, 115}),
                              FlatSpread('B', 120, 10, 12, 100, {115, 235})}},
      {"spreads apart", {FlatSpread('A', 0, 10, 12, 100, {-10, 115}),
                         FlatSpread('B', 160, 10, 12, 100, {150, 275})}},
      {"spreads overlapping", {FlatSpread('A', 0, 10, 12, 100, {-10, 55, 115}),
                               FlatSpread('B', 75, 10, 12, 100, {70, 195})}},
  };
  for (const Case& c : cases) {
    Survey survey;
    survey.spreads = c.spreads;
    Hills(survey);
    survey.alongGround = true;
    ExpectGeometryRestoresTruth(survey, c.name);
    // The recorded X-Locs are longer than the horizontal ones on hilly ground.
    const RecordedXLocs rec = RecordXLocs(survey);
    // Shows that the slope really lengthened the line; otherwise the round trip would also pass
    // with X-Locs that were never changed.
    EXPECT_GT(rec.geo.back().back() - rec.geo[0][0],
              survey.spreads.back().geoX.back() - survey.spreads[0].geoX[0] + 0.5)
        << c.name;
  }
}

TEST(ForwardModel, XShiftIsTakenOutOfTheRecordedXLocs) {
  Survey survey;
  survey.spreads = {FlatSpread('A', 0, 10, 12, 100, {-10, 115}),
                    FlatSpread('B', 120, 10, 12, 100, {115, 235})};
  survey.spreads[1].xShift = 120;
  // The second spread starts at 120 and has a shift of 120, so its first geophone is recorded at
  // 0.
  EXPECT_DOUBLE_EQ(RecordXLocs(survey).geo[1][0], 0.0);
  ExpectGeometryRestoresTruth(survey, "x-shift");
  // The same survey is used again with hills; its shift now comes off the along-ground position,
  // so that geophone is no longer recorded at 0.
  Hills(survey);
  survey.alongGround = true;
  ExpectGeometryRestoresTruth(survey, "x-shift along ground");
}

TEST(ForwardModel, UpholeTimeIsTheVerticalDirectTimeAndIsRecorded) {
  PlanarEarth e;
  e.layers = 2;
  e.velocity[0] = 1.25;
  e.velocity[1] = 3.0;
  e.elevAtZero[1] = 80;
  Survey survey;
  survey.spreads = {FlatSpread('A', 0, 10, 12, 100, {-10, 115})};
  survey.spreads[0].sps[0].depth = 5;
  survey.spreads[0].sps[0].uphole = true;
  survey.spreads[0].sps[1].depth = 5;  // buried, but no uphole time taken
  EXPECT_DOUBLE_EQ(UpholeTime(e, survey.spreads[0].sps[0]), 4.0);
  EXPECT_DOUBLE_EQ(UpholeTime(e, survey.spreads[0].sps[1]), 0.0);
  const std::string file = WriteConventionalFile(survey, e);
  // SP records follow the title, control and spread lines; Depth and UpholeT
  // sit in columns 26-30 and 31-35.
  std::size_t at = 0;
  // Each pass moves to just after the next line end, so three passes reach the first SP record.
  for (int line = 0; line < 3; ++line) at = file.find("\r\n", at) + 2;
  // Both fields fill their 5 columns, so 5 and 4 stand side by side without a blank.
  EXPECT_EQ(file.substr(at + 25, 10), "5.0004.000");
  const std::string free = WriteFreeFieldFile(survey, e);
  // The same SP with its values parted by blanks; the closing 1 marks the left end, as -10 lies
  // before the first geophone.
  EXPECT_NE(free.find("'A' 100 -10 0 5 4 0 1"), std::string::npos) << free;
}

TEST(ForwardModel, CoverageShowsALayerThatNeverArrivesFirst) {
  PlanarEarth e;
  e.layers = 3;
  e.velocity[0] = 1.0;
  e.velocity[1] = 2.5;
  e.velocity[2] = 5.0;
  e.elevAtZero[1] = 85;
  e.elevAtZero[2] = 55;
  Survey survey;
  survey.spreads = {FlatSpread('A', 0, 10, 48, 100, {-100, -10, 235, 480, 570})};
  // With these thicknesses layer 3 leads from an offset of about 113, which the long spread
  // reaches on both sides of its SPs.
  EXPECT_GT(CoverageOfLayer(survey, e, 0, 3).fromLeft, 1);
  EXPECT_GT(CoverageOfLayer(survey, e, 0, 3).fromRight, 1);
  // A thin layer 2 is overtaken by layer 3 before it ever arrives first.
  e.elevAtZero[2] = 83;
  const LayerCoverage hidden = CoverageOfLayer(survey, e, 0, 2);
  EXPECT_EQ(hidden.fromLeft + hidden.fromRight, 0);
}

}  // namespace
}  // namespace zel::testing
