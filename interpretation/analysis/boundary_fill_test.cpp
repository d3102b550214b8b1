#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

using Profile = std::function<double(double)>;

constexpr real kSurface = 1000.0f;
constexpr real kV1 = 0.5f;  // 500 per second

// A bowl-shaped boundary 1, so that straight lines, chords and fitted
// windows are told apart.
double Bowl(double x) { return 900.0 + 0.001 * (x - 400.0) * (x - 400.0); }
double Plane(double x) { return 950.0 - 0.05 * x; }

// Spreads of geophones 10 apart on a flat surface at 1000, no SPs unless
// added; boundary 1 defined below chosen geophones.
struct Line {
  TestRun run;
  Model& m = run.m();

  int16 AddSpread(real x0, int16 count = 24) {
    const int16 s = ++m.NumSpreads;
    m.SpreadSymbol(s) = static_cast<char>('A' + s - 1);
    m.NumGeos(s) = count;
    for (int16 g = 1; g <= count; ++g) {
      m.GeoXLoc(g, s) = x0 + 10.0f * static_cast<real>(g - 1);
      m.GeoElev(g, s) = kSurface;
    }
    m.Vv(s, 1) = kV1;
    return s;
  }
  void Define(int16 s, int16 first, int16 last, const Profile& e) {
    for (int16 g = first; g <= last; ++g) {
      const real elev = static_cast<real>(e(m.GeoXLoc(g, s)));
      m.GeoBoundaryElev(g, s, 1) = elev;
      m.GeoLayerTime(g, s, 1) = (kSurface - elev) / kV1;
    }
  }
  double X(int16 g, int16 s) const { return m.GeoXLoc(g, s); }
  double E(int16 g, int16 s) const { return m.GeoBoundaryElev(g, s, 1); }
  double T(int16 g, int16 s) const { return m.GeoLayerTime(g, s, 1); }
  int16 Fill() {
    int16 b = 1;
    FILLIN(m, b);
    return b;
  }
};

struct Geo {
  int16 g, s;
};

// Geophone `at` lies on the chord through p1 and p2, in elevation and
// layer term alike.
void ExpectOnChord(const Line& line, Geo at, Geo p1, Geo p2) {
  const double x = line.X(at.g, at.s);
  const double w = (x - line.X(p1.g, p1.s)) / (line.X(p2.g, p2.s) - line.X(p1.g, p1.s));
  const auto chord = [&](double a, double b) { return a + w * (b - a); };
  EXPECT_NEAR(line.E(at.g, at.s), chord(line.E(p1.g, p1.s), line.E(p2.g, p2.s)), 2e-3)
      << "geophone " << at.g << " of spread " << at.s;
  EXPECT_NEAR(line.T(at.g, at.s), chord(line.T(p1.g, p1.s), line.T(p2.g, p2.s)), 5e-3)
      << "geophone " << at.g << " of spread " << at.s;
}

// Least-squares dip over points (x, e), computed independently in doubles.
double FittedDip(const std::vector<std::pair<double, double>>& pts) {
  double mx = 0;
  for (const auto& p : pts) mx += p.first;
  mx /= static_cast<double>(pts.size());
  double sxe = 0, sxx = 0;
  for (const auto& p : pts) {
    sxe += p.second * (p.first - mx);
    sxx += (p.first - mx) * (p.first - mx);
  }
  return sxe / sxx;
}

// The end lines of a run on the middle one of three spreads, the outer two
// without points: which geophones each fit takes, and where its line goes.
TEST(FILLIN, EndLinesAreFittedOverTheirWindows) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16, int16>> defined;  // runs of geophones of spread 2
    int16 leftFirst, leftLast, rightFirst, rightLast;  // 0: the datum dip
  } cases[] = {
      {"points at 3, 4, 8..12", {{3, 4}, {8, 12}}, 3, 8, 5, 12},
      {"run 1..24", {{1, 24}}, 1, 11, 12, 24},
      {"run 10..24", {{10, 24}}, 10, 15, 10, 24},
      {"single geophone", {{7, 7}}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Line line;
    line.m.Slope = 0.02f;
    line.AddSpread(0);
    const int16 s = line.AddSpread(300);
    line.AddSpread(600);
    for (const auto& run : c.defined) line.Define(s, run.first, run.second, Bowl);
    ASSERT_EQ(line.Fill(), 1) << c.name;

    const int16 f = c.defined.front().first;
    const int16 l = c.defined.back().second;
    // Values below spread 2 after the gaps are closed: the bowl at defined
    // geophones, the chord across the gap 5..7.
    const auto elevAt = [&](int16 g) {
      if (g >= 5 && g <= 7 && f == 3) {
        const double w = (g - 4) / 4.0;
        return Bowl(line.X(4, s)) + w * (Bowl(line.X(8, s)) - Bowl(line.X(4, s)));
      }
      return Bowl(line.X(g, s));
    };
    const auto dipOver = [&](int16 first, int16 last) {
      if (first == 0) return 0.02;
      std::vector<std::pair<double, double>> pts;
      for (int16 g = first; g <= last; ++g) pts.push_back({line.X(g, s), elevAt(g)});
      return FittedDip(pts);
    };
    const double leftDip = dipOver(c.leftFirst, c.leftLast);
    const double rightDip = dipOver(c.rightFirst, c.rightLast);
    const auto leftLine = [&](double x) { return elevAt(f) + leftDip * (x - line.X(f, s)); };
    const auto rightLine = [&](double x) { return elevAt(l) + rightDip * (x - line.X(l, s)); };

    for (int16 g : {1, 24}) {
      EXPECT_NEAR(line.E(g, 1), leftLine(line.X(g, 1)), 1e-2) << c.name << ", spread A";
      EXPECT_NEAR(line.E(g, 3), rightLine(line.X(g, 3)), 1e-2) << c.name << ", spread C";
      EXPECT_NEAR(line.T(g, 3), (kSurface - line.E(g, 3)) / kV1, 1e-3) << c.name;
    }
    if (f > 1) {
      EXPECT_NEAR(line.E(1, s), leftLine(line.X(1, s)), 1e-2) << c.name;
    }
    if (l < 24) {
      EXPECT_NEAR(line.E(24, s), rightLine(line.X(24, s)), 1e-2) << c.name;
    }
    if (f == 3)
      for (int16 g = 5; g <= 7; ++g) ExpectOnChord(line, {g, s}, {4, s}, {8, s});
  }
}

// Spreads whose defined parts face each other across a gap, apart or
// overlapping: the geophones between lie on the line joining the two
// facing defined geophones (X 190 of spread A and geophone 5 of spread B).
TEST(FILLIN, FacingSpreadsAreJoinedByAStraightLine) {
  for (const real secondStart : {300.0f, 200.0f}) {
    Line line;
    line.AddSpread(0);
    line.AddSpread(secondStart);
    line.Define(1, 1, 20, Bowl);
    line.Define(2, 5, 24, Bowl);
    ASSERT_EQ(line.Fill(), 1);
    for (int16 g = 21; g <= 24; ++g) ExpectOnChord(line, {g, 1}, {20, 1}, {5, 2});
    for (int16 g = 1; g <= 4; ++g) ExpectOnChord(line, {g, 2}, {20, 1}, {5, 2});
  }
}

// Overlapping defined parts: the head of spread B takes the values of the
// geophones of spread A at the same X.
TEST(FILLIN, OverlappingSpreadsCarryTheOtherSpreadsValues) {
  Line line;
  line.AddSpread(0);
  line.AddSpread(200);
  line.Define(1, 1, 24, Bowl);
  line.Define(2, 3, 24, Bowl);
  ASSERT_EQ(line.Fill(), 1);
  EXPECT_FLOAT_EQ(line.m.GeoBoundaryElev(1, 2, 1), line.m.GeoBoundaryElev(21, 1, 1));
  EXPECT_FLOAT_EQ(line.m.GeoBoundaryElev(2, 2, 1), line.m.GeoBoundaryElev(22, 1, 1));
  EXPECT_FLOAT_EQ(line.m.GeoLayerTime(2, 2, 1), line.m.GeoLayerTime(22, 1, 1));
}

// A spread without points between two with points lies on the line between
// their facing defined geophones, and so do the undefined ends facing it.
TEST(FILLIN, SpreadWithoutPointsIsBridged) {
  Line line;
  line.AddSpread(0);
  line.AddSpread(300);
  line.AddSpread(600);
  line.Define(1, 1, 20, Bowl);
  line.Define(3, 5, 24, Bowl);
  ASSERT_EQ(line.Fill(), 1);
  for (int16 g = 1; g <= 24; ++g) ExpectOnChord(line, {g, 2}, {20, 1}, {5, 3});
  for (int16 g = 21; g <= 24; ++g) ExpectOnChord(line, {g, 1}, {20, 1}, {5, 3});
  for (int16 g = 1; g <= 4; ++g) ExpectOnChord(line, {g, 3}, {20, 1}, {5, 3});
}

// Overlapping spreads where the defined part of the second lies inside the
// first: the tail of the first is reached by no pair of the second and is
// filled between its neighbours along the line, so a plane comes out whole.
TEST(FILLIN, NoGeophoneIsLeftUndefined) {
  Line line;
  line.AddSpread(0);
  line.AddSpread(100);
  line.Define(1, 1, 20, Plane);
  line.Define(2, 3, 10, Plane);
  ASSERT_EQ(line.Fill(), 1);
  for (int16 s = 1; s <= 2; ++s)
    for (int16 g = 1; g <= 24; ++g) {
      EXPECT_NEAR(line.E(g, s), Plane(line.X(g, s)), 2e-3) << "geophone " << g << " spread " << s;
      EXPECT_NE(line.T(g, s), 0.0) << "geophone " << g << " spread " << s;
    }
}

// A plane known at scattered geophones of four spreads (overlapping, apart,
// one without points) is reproduced below every geophone and SP.
TEST(FILLIN, PlaneFromScatteredPointsIsReproducedEverywhere) {
  Line line;
  Model& m = line.m;
  m.OffSP = 1;
  for (real x0 : {0.0f, 200.0f, 500.0f, 800.0f}) {
    const int16 s = line.AddSpread(x0);
    m.NumSps(s) = 2;
    m.SpXLoc(1, s) = x0 - 25.0f;
    m.SpXLoc(2, s) = x0 + 255.0f;
    for (int16 p = 1; p <= 2; ++p) m.SpElev(p, s) = m.ShotElev(p, s) = kSurface;
    m.LeftEndSp(s) = 1;
    m.RightEndSp(s) = 2;
  }
  for (int16 g = 1; g <= 24; g += 3) line.Define(1, g, g, Plane);
  line.Define(2, 10, 15, Plane);
  line.Define(4, 2, 8, Plane);
  ASSERT_EQ(line.Fill(), 1);
  for (int16 s = 1; s <= 4; ++s) {
    for (int16 g = 1; g <= 24; ++g) {
      EXPECT_NEAR(line.E(g, s), Plane(line.X(g, s)), 2e-3) << "geophone " << g << " spread " << s;
      EXPECT_NEAR(line.T(g, s), (kSurface - Plane(line.X(g, s))) / kV1, 1e-2);
    }
    for (int16 p = 1; p <= 2; ++p) {
      EXPECT_NEAR(m.SpBoundaryElev(p, s, 1), Plane(m.SpXLoc(p, s)), 2e-3) << "SP " << p;
      EXPECT_NEAR(m.SpLayerTime(p, s, 1), (kSurface - Plane(m.SpXLoc(p, s))) / kV1, 1e-2);
    }
  }
}

// A layer term of exactly 0 marks the geophone undefined, whatever its
// elevation says.
TEST(FILLIN, ZeroLayerTermMeansUndefined) {
  Line line;
  line.AddSpread(0, 12);
  line.Define(1, 1, 12, Plane);
  line.m.GeoBoundaryElev(5, 1, 1) = 123.0f;
  line.m.GeoLayerTime(5, 1, 1) = 0.0f;
  ASSERT_EQ(line.Fill(), 1);
  ExpectOnChord(line, {5, 1}, {4, 1}, {6, 1});
}

// With no defined geophone anywhere the problem ends with the message on
// both sinks; nothing below any SP changes. The same with a layer whose
// vertical velocity is unknown, where no layer term could be formed.
TEST(FILLIN, FailureEndsTheProblemWithAMessage) {
  struct Case {
    const char* name;
    int16 spreads;
    bool defined;
    real secondVelocity;
    const char* message;
  } cases[] = {
      {"one spread, no points", 1, false, kV1,
       " No depth points defined for Layer 2. Program terminated."},
      {"two spreads, no points", 2, false, kV1,
       " No depth points defined for Layer 2. Program terminated."},
      {"no velocity in spread B", 2, true, 0.0f,
       " No vertical velocity for Layer 1 in Spread B. Program terminated."},
  };
  for (const Case& c : cases) {
    Line line;
    Model& m = line.m;
    for (int16 s = 1; s <= c.spreads; ++s) {
      line.AddSpread(300.0f * (s - 1));
      m.NumSps(s) = 1;
      m.SpXLoc(1, s) = 300.0f * (s - 1) + 5.0f;
      m.SpBoundaryElev(1, s, 1) = 777.0f;
      m.LeftEndSp(s) = m.RightEndSp(s) = 1;
    }
    if (c.defined) line.Define(1, 3, 9, Plane);
    if (c.spreads == 2) m.Vv(2, 1) = c.secondVelocity;
    m.PrinterOn = 'x';
    m.ScreenOn = 'x';
    ASSERT_EQ(line.run.files.CreatePrinterFile("fail.prn", m.io.printer),
              FileSystem::OpenResult::kOk);
    EXPECT_EQ(line.Fill(), 0) << c.name;
    const std::string text = c.message;
    EXPECT_EQ(line.run.files.PrinterBytes("fail.prn"), "\r\n" + text + "\r\n\r\n\r\n\r\n\r\n")
        << c.name;
    EXPECT_EQ(line.run.console.Transcript(), "\n" + text.substr(1) + "\n\n\n\n\n") << c.name;
    for (int16 s = 1; s <= c.spreads; ++s) {
      EXPECT_EQ(m.SpBoundaryElev(1, s, 1), 777.0f) << c.name;
      EXPECT_EQ(m.SpLayerTime(1, s, 1), 0.0f) << c.name;
      EXPECT_EQ(m.GeoLayerTime(1, s, 1), 0.0f) << c.name;
    }
  }
}

}  // namespace
}  // namespace zel
