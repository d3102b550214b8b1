#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interpretation/analysis/boundary_lines.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

using Profile = std::function<real(real)>;

constexpr real kSurface = 1000.0f;
constexpr real kShotDepth = 2.0f;
constexpr real kV1 = 0.5f;  // 500 per second
constexpr real kV2 = 1.5f;

// A line of spreads on a flat surface: spread s has `count` geophones
// `spacing` apart from x0 and SPs at the given X (all SPs handled alike).
struct Line {
  TestRun run;
  Model& m = run.m();

  void AddSpread(real x0, real spacing, int16 count, const std::vector<real>& spX) {
    const int16 s = ++m.NumSpreads;
    m.SpreadSymbol(s) = static_cast<char>('A' + s - 1);
    m.NumGeos(s) = count;
    for (int16 g = 1; g <= count; ++g) {
      m.GeoXLoc(g, s) = x0 + spacing * static_cast<real>(g - 1);
      m.GeoElev(g, s) = kSurface;
    }
    m.NumSps(s) = static_cast<int16>(spX.size());
    for (int16 p = 1; p <= m.NumSps(s); ++p) {
      m.SpSymbol(p, s) = static_cast<char>('a' + p - 1);
      m.SpXLoc(p, s) = spX[p - 1];
      m.SpElev(p, s) = kSurface;
      m.ShotElev(p, s) = kSurface - kShotDepth;
    }
    m.LeftEndSp(s) = 1;
    m.RightEndSp(s) = m.NumSps(s);
    m.Vv(s, 1) = kV1;
    m.Vv(s, 2) = kV2;
  }

  // Boundary n below every geophone, with its layer term.
  void DefineGeophones(int16 n, const Profile& elev, real velocity) {
    for (int16 s = 1; s <= m.NumSpreads; ++s)
      for (int16 g = 1; g <= m.NumGeos(s); ++g) {
        const real e = elev(m.GeoXLoc(g, s));
        const real top = n == 1 ? m.GeoElev(g, s) : m.GeoBoundaryElev(g, s, n - 1);
        m.GeoBoundaryElev(g, s, n) = e;
        m.GeoLayerTime(g, s, n) = (top - e) / velocity;
      }
  }
};

// Two spreads with a gap between them, SPs before, inside, in the gap and
// beyond the line.
void TwoSpreadsApart(Line& line) {
  line.m.OffSP = 1;
  line.AddSpread(0, 10, 24, {-50, 0, 115, 230, 260});
  line.AddSpread(300, 10, 24, {280, 300, 415, 530, 600});
}

TEST(ShotpointBoundary, FlatLayersGiveEverySpTheTrueBoundary) {
  Line line;
  TwoSpreadsApart(line);
  line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
  line.DefineGeophones(2, [](real) { return 900.0f; }, kV2);
  for (int16 n = 1; n <= 2; ++n) {
    int16 b = n;
    FILLIN(line.m, b);
    ASSERT_EQ(b, n);
  }
  for (int16 s = 1; s <= 2; ++s)
    for (int16 p = 1; p <= 5; ++p) {
      EXPECT_FLOAT_EQ(line.m.SpBoundaryElev(p, s, 1), 950.0f) << "SP " << p << " spread " << s;
      EXPECT_FLOAT_EQ(line.m.SpLayerTime(p, s, 1), 96.0f);  // (998 - 950) / .5
      EXPECT_FLOAT_EQ(line.m.SpBoundaryElev(p, s, 2), 900.0f);
      EXPECT_FLOAT_EQ(line.m.SpLayerTime(p, s, 2), 50.0f / 1.5f);
      EXPECT_EQ(line.m.SpSourceLayer(p, s), 1);
    }
}

TEST(ShotpointBoundary, DippingPlaneIsFollowedInsideAndBeyondTheLine) {
  Line line;
  TwoSpreadsApart(line);
  const Profile plane = [](real x) { return 950.0f - 0.05f * x; };
  line.DefineGeophones(1, plane, kV1);
  int16 b = 1;
  FILLIN(line.m, b);
  ASSERT_EQ(b, 1);
  for (int16 s = 1; s <= 2; ++s)
    for (int16 p = 1; p <= 5; ++p) {
      const real x = line.m.SpXLoc(p, s);
      EXPECT_NEAR(line.m.SpBoundaryElev(p, s, 1), plane(x), 1e-3) << "SP at X " << x;
      EXPECT_NEAR(line.m.SpLayerTime(p, s, 1), (998.0f - plane(x)) / kV1, 1e-2);
    }
}

// An SP in the gap between two spreads takes the line from the last
// geophone before the gap to the first after it, whichever spread it
// belongs to; the end pairs, which bend here, are not carried across.
TEST(ShotpointBoundary, SpInTheGapTakesTheLineAcrossIt) {
  Line line;
  TwoSpreadsApart(line);  // spread A ends at X 230, spread B starts at 300
  line.DefineGeophones(
      1, [](real x) { return x == 230 ? 949.0f : x == 300 ? 948.0f : 950.0f; }, kV1);
  int16 b = 1;
  FILLIN(line.m, b);
  ASSERT_EQ(b, 1);
  const struct {
    int16 sp, spread;
    real x, elev;
  } cases[] = {
      {5, 1, 260, 949.0f - 30.0f / 70.0f},  // spread A's SP in the gap
      {1, 2, 280, 949.0f - 50.0f / 70.0f},  // spread B's SP in the gap
      {4, 1, 230, 949.0f},                   // on A's last geophone
      {2, 2, 300, 948.0f},                   // on B's first geophone
  };
  for (const auto& c : cases) {
    ASSERT_EQ(line.m.SpXLoc(c.sp, c.spread), c.x);
    EXPECT_NEAR(line.m.SpBoundaryElev(c.sp, c.spread, 1), c.elev, 1e-4) << "SP at X " << c.x;
  }
}

// Before the line the boundary runs on from geophone 1 with the dip fitted
// over its first geophones (at least six).
TEST(ShotpointBoundary, LeftExtensionCarriesTheFittedDip) {
  Line line;
  line.AddSpread(100, 10, 12, {60, 150});
  line.m.LeftEndSp(1) = 1;
  line.m.OffSP = 0;
  // Geophones 1..6 on a 0.05 dip from 950 at X 100; the rest (not in the
  // window) flat, so a wider window would change the dip.
  line.DefineGeophones(
      1, [](real x) { return x <= 150 ? 950.0f + 0.05f * (x - 100) : 952.5f; }, kV1);
  int16 b = 1;
  FILLIN(line.m, b);
  EXPECT_NEAR(line.m.SpBoundaryElev(1, 1, 1), 948.0f, 1e-3);  // 950 - 40 * .05
}

// An off-end SP before the left end SP with its own entry point, and no
// other off-end SP with one: the line through that point and geophone 1.
TEST(ShotpointBoundary, OffEndSpUsesEntryPointAndFirstGeophone) {
  Line line;
  line.AddSpread(100, 10, 12, {0, 40, 100});
  line.m.OffSP = 1;
  line.m.LeftEndSp(1) = 3;
  line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
  line.m.SpEndPointX(2, 1, 1, 1) = 60.0f;
  line.m.SpEndPointElev(2, 1, 1, 1) = 930.0f;
  int16 b = 1;
  FILLIN(line.m, b);
  // Line through (60, 930) and (100, 950): at X 40 it is 920, at X 0 it is 900.
  EXPECT_NEAR(line.m.SpBoundaryElev(2, 1, 1), 920.0f, 1e-3);
  EXPECT_NEAR(line.m.SpBoundaryElev(1, 1, 1), 900.0f, 1e-3);
}

// The mirror case after the right end SP, with an outer and an inner point.
TEST(ShotpointBoundary, OffEndSpAfterTheLineUsesEntryPointsOfLeftwardRays) {
  Line line;
  line.AddSpread(0, 10, 12, {110, 150, 190});
  line.m.OffSP = 1;
  line.m.RightEndSp(1) = 1;
  line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
  line.m.SpEndPointX(2, 1, 1, 2) = 130.0f;  // inner point
  line.m.SpEndPointElev(2, 1, 1, 2) = 940.0f;
  line.m.SpEndPointX(3, 1, 1, 2) = 170.0f;  // outer point
  line.m.SpEndPointElev(3, 1, 1, 2) = 920.0f;
  int16 b = 1;
  FILLIN(line.m, b);
  EXPECT_NEAR(line.m.SpBoundaryElev(2, 1, 1), 930.0f, 1e-3);  // on the line 130..170
  // SP 3 has no point beyond it: its own point becomes the outer one and
  // the search for the inner one goes on to SP 2's point.
  EXPECT_NEAR(line.m.SpBoundaryElev(3, 1, 1), 910.0f, 1e-3);
}

// Least thickness below an SP, for boundary 2 against boundary 1 and for
// boundary 1 against the shot and the surface.
TEST(ShotpointBoundary, LeastThicknessAtAnSp) {
  struct Case {
    const char* name;
    int16 n;
    real computed;  // boundary n from the geophones
    real above;     // boundary n - 1 below the SP (n = 2)
    real elev, term;
    int16 sourceLayer;
  } cases[] = {
      {"boundary 2 at boundary 1", 2, 900.0f, 900.0f, 900.0f, 0.0f, 1},
      {"boundary 2 above boundary 1", 2, 905.0f, 900.0f, 900.0f - kMinLayerGap, kMinLayerGap, 1},
      {"boundary 1 between shot and surface", 1, 999.0f, 0, 999.0f, kMinLayerGap, 2},
      {"boundary 1 above the surface", 1, 1003.0f, 0, 1000.0f - kMinLayerGap, kMinLayerGap, 2},
      {"boundary 1 at the shot", 1, 998.0f, 0, 998.0f, 0.0f, 1},
  };
  for (const Case& c : cases) {
    Line line;
    line.AddSpread(0, 10, 6, {25});
    line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
    line.DefineGeophones(c.n, [&](real) { return c.computed; }, kV2);
    if (c.n == 2) line.m.SpBoundaryElev(1, 1, 1) = c.above;
    FillShotpointBoundary(line.m, c.n);
    EXPECT_EQ(line.m.SpBoundaryElev(1, 1, c.n), c.elev) << c.name;
    EXPECT_FLOAT_EQ(line.m.SpLayerTime(1, 1, c.n), c.term) << c.name;
    EXPECT_EQ(line.m.SpSourceLayer(1, 1), c.sourceLayer) << c.name;
  }
}

// Below a geophone the same squeeze is moved down and gets the least layer
// term; in 32 bits 1000 less the gap is 1000 again.
TEST(ShotpointBoundary, LeastThicknessAtAGeophone) {
  Line line;
  line.AddSpread(0, 10, 6, {25});
  line.DefineGeophones(1, [](real x) { return x < 20 ? 1000.0f : 100.0f; }, kV1);
  line.DefineGeophones(2, [](real x) { return x < 20 ? 1000.0f : 100.0f; }, kV2);
  for (int16 g = 1; g <= 6; ++g) line.m.GeoLayerTime(g, 1, 1) = 1.0f;
  FillShotpointBoundary(line.m, 1);
  EXPECT_EQ(line.m.GeoBoundaryElev(1, 1, 1), 1000.0f);  // at the surface: rounds back
  EXPECT_EQ(line.m.GeoLayerTime(1, 1, 1), kMinLayerGap);
  EXPECT_EQ(line.m.GeoLayerTime(3, 1, 1), 1.0f);  // passes: not recomputed
  FillShotpointBoundary(line.m, 2);
  EXPECT_EQ(line.m.GeoBoundaryElev(1, 1, 2), 1000.0f);
  EXPECT_EQ(line.m.GeoLayerTime(1, 1, 2), kMinLayerGap);
  EXPECT_EQ(line.m.GeoBoundaryElev(3, 1, 2), 100.0f - kMinLayerGap);
  EXPECT_NE(line.m.GeoBoundaryElev(3, 1, 2), 100.0f);  // 99.99999
}

TEST(ShotpointBoundary, SpWithKnownLayerTermKeepsItsElevation) {
  Line line;
  line.AddSpread(0, 10, 6, {25});
  line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
  line.m.SpBoundaryElev(1, 1, 1) = 960.0f;
  line.m.SpLayerTime(1, 1, 1) = 7.0f;
  FillShotpointBoundary(line.m, 1);
  EXPECT_EQ(line.m.SpBoundaryElev(1, 1, 1), 960.0f);
  EXPECT_FLOAT_EQ(line.m.SpLayerTime(1, 1, 1), 76.0f);  // recomputed: (998 - 960) / .5
}

// Spreads the Parts leave at their limits: no end SP named, a spread of one
// geophone. Values stay finite and no index leaves its range.
TEST(ShotpointBoundary, DegenerateSpreadsStayInRange) {
  Line line;
  line.m.OffSP = 0;
  line.AddSpread(0, 10, 1, {-10, 0, 10});
  line.m.LeftEndSp(1) = 0;
  line.m.RightEndSp(1) = 0;
  line.DefineGeophones(1, [](real) { return 950.0f; }, kV1);
  int16 b = 1;
  FILLIN(line.m, b);
  ASSERT_EQ(b, 1);
  for (int16 p = 1; p <= 3; ++p) {
    EXPECT_FLOAT_EQ(line.m.SpBoundaryElev(p, 1, 1), 950.0f) << "SP " << p;
    EXPECT_TRUE(std::isfinite(line.m.SpLayerTime(p, 1, 1)));
  }
}

// The trace table, checked by hand: boundary 1 flat at 90 below geophones
// on a surface at 100, velocity 500 per second; SP c lies beyond the right
// end SP and is not listed.
TEST(ShotpointBoundary, TraceTableToThePrinterFileOnly) {
  Line line;
  line.AddSpread(10, 10, 6, {0, 35, 80});
  Model& m = line.m;
  m.OffSP = 0;
  m.LeftEndSp(1) = 1;
  m.RightEndSp(1) = 2;
  for (int16 g = 1; g <= 6; ++g) {
    m.GeoElev(g, 1) = 100.0f;
    m.GeoBoundaryElev(g, 1, 1) = 90.0f;
    m.GeoLayerTime(g, 1, 1) = 20.0f;
  }
  m.SpElev(1, 1) = 100.0f;
  m.ShotElev(1, 1) = 100.0f;
  m.SpElev(2, 1) = 101.0f;
  m.ShotElev(2, 1) = 99.0f;
  m.Trace = 1;
  m.PrinterOn = 'x';
  m.ScreenOn = 'x';
  ASSERT_EQ(line.run.files.CreatePrinterFile("fill.prn", m.io.printer),
            FileSystem::OpenResult::kOk);
  int16 b = 1;
  FILLIN(m, b);
  const std::string expected =
      "\r\n"
      " Output of SUB FILLIN for Layer 2, Spread A:\r\n"
      "\r\n"
      "  SP       xsp      esp        ers          trs\r\n"
      "   a        .0    100.0      90.0000      20.0000\r\n"
      "   b      35.0    101.0      90.0000      18.0000\r\n"
      "\r\n"
      "  Geo      xg       eg         erp          trp\r\n"
      "   1      10.0    100.0      90.0000      20.0000\r\n"
      "   2      20.0    100.0      90.0000      20.0000\r\n"
      "   3      30.0    100.0      90.0000      20.0000\r\n"
      "   4      40.0    100.0      90.0000      20.0000\r\n"
      "   5      50.0    100.0      90.0000      20.0000\r\n"
      "   6      60.0    100.0      90.0000      20.0000\r\n";
  EXPECT_EQ(line.run.files.PrinterBytes("fill.prn"), expected);
  EXPECT_EQ(line.run.console.Transcript(), "");
}

}  // namespace
}  // namespace zel
