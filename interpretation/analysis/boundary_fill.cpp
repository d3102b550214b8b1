// Boundary fill-in: completes one boundary of the depth model along the
// whole line of spreads. Geophones whose layer term is not yet known take
// the boundary elevation (length unit) and layer term (ms) by linear
// interpolation between known geophones, inside a spread and across
// neighbouring spreads, and by straight lines carried outwards from the
// two ends of the line; then the shotpoints take theirs.
#include <string>
#include <vector>

#include "interpretation/analysis/boundary_lines.h"
#include "interpretation/run/numeric_utils.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

// Geophones that the left end line is fitted over at least, beyond the
// first defined one (and likewise before the last for the right end).
constexpr int16 kEndFitSpan = 5;
// Blank lines after a failure message.
constexpr int kTrailingBlankLines = 4;

// A geophone of the line: its number and its spread.
struct GeoRef {
  int16 g = 0;
  int16 s = 0;
};

// First and last geophone of each spread whose layer term is known.
struct DefinedRuns {
  int16 first[kSpreadLimit + 1] = {};
  int16 last[kSpreadLimit + 1] = {};
};

bool Defined(const Model& m, int16 n, GeoRef p) { return m.GeoLayerTime(p.g, p.s, n) != 0; }

real X(const Model& m, GeoRef p) { return m.GeoXLoc(p.g, p.s); }

// Boundary n and its layer term at geophone `to` on the line through
// geophones p1 and p2.
void Interpolate(Model& m, int16 n, GeoRef to, GeoRef p1, GeoRef p2) {
  const real x = X(m, to);
  m.GeoBoundaryElev(to.g, to.s, n) = InterpolateLinear(
      X(m, p1), m.GeoBoundaryElev(p1.g, p1.s, n), X(m, p2), m.GeoBoundaryElev(p2.g, p2.s, n), x);
  m.GeoLayerTime(to.g, to.s, n) = InterpolateLinear(
      X(m, p1), m.GeoLayerTime(p1.g, p1.s, n), X(m, p2), m.GeoLayerTime(p2.g, p2.s, n), x);
}

// Geophones first..last of spread s on the line through p1 and p2.
void InterpolateRun(Model& m, int16 n, int16 s, int16 first, int16 last, GeoRef p1, GeoRef p2) {
  for (int16 g = first; g <= last; ++g) Interpolate(m, n, {g, s}, p1, p2);
}

// Writes a message that ends the problem, printer file first, then the
// screen; not counted towards screen paging.
void WriteStopMessage(Model& m, const std::string& text) {
  const auto write = [&](auto&& line) {
    line("");
    line(text);
    for (int i = 0; i < kTrailingBlankLines; ++i) line("");
  };
  if (SwitchOn(m.PrinterOn)) write([&](std::string_view l) { WritePrinterLine(m, l); });
  if (SwitchOn(m.ScreenOn)) write([&](std::string_view l) { WriteScreenLine(m, l); });
}

// The first spread whose vertical velocity of layer n is not positive, 0
// when every spread has one: the layer terms divide by it.
int16 SpreadWithoutVelocity(const Model& m, int16 n) {
  for (int16 s = 1; s <= m.NumSpreads; ++s)
    if (!(m.Vv(s, n) > 0)) return s;
  return 0;
}

// Defined runs inside each spread; the gaps between defined geophones of
// one spread are interpolated.
void FillInsideSpreads(Model& m, int16 n, DefinedRuns& runs) {
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    const int16 count = m.NumGeos(s);
    runs.first[s] = runs.last[s] = 0;
    int16 g = 1;
    while (g <= count && !Defined(m, n, {g, s})) ++g;
    if (g > count) continue;
    runs.first[s] = runs.last[s] = g;
    int16 u = int16(g + 1);
    while (u <= count) {
      if (Defined(m, n, {u, s})) {
        runs.last[s] = u++;
        continue;
      }
      const int16 a = int16(u - 1);
      int16 b = int16(u + 1);
      while (b <= count && !Defined(m, n, {b, s})) ++b;
      if (b > count) break;  // the geophones after a stay undefined here
      runs.last[s] = b;
      InterpolateRun(m, n, s, int16(a + 1), int16(b - 1), {a, s}, {b, s});
      u = int16(b + 1);
    }
  }
}

// Geophones g of s1 after a and of s2 before b, carried from the defined
// geophones of the other spread of an overlapping pair where two of them
// bracket the geophone.
void CarryIntoOverlap(Model& m, int16 n, int16 s1, int16 s2, int16 a, int16 b, DefinedRuns& runs) {
  const int16 n1 = m.NumGeos(s1);
  // The rest of s1 from s2's defined geophones.
  if (a + 1 <= n1 && runs.last[s2] >= 2) {
    const int16 lastOfS2 = runs.last[s2];
    for (int16 g = int16(a + 1); g <= n1; ++g) {
      const real x = m.GeoXLoc(g, s1);
      for (int16 j = b; j <= lastOfS2 - 1; ++j) {
        if (m.GeoXLoc(j, s2) <= x && x <= m.GeoXLoc(j + 1, s2)) {
          if (Defined(m, n, {j, s2}) && Defined(m, n, {int16(j + 1), s2})) {
            Interpolate(m, n, {g, s1}, {j, s2}, {int16(j + 1), s2});
            runs.last[s1] = g;
          }
          break;
        }
      }
    }
  }
  // The beginning of s2 from s1's defined geophones.
  const int16 f1 = runs.first[s1];
  if (f1 + 1 <= n1 && b >= 2) {
    bool firstSet = false;
    for (int16 g = 1; g <= b - 1; ++g) {
      const real x = m.GeoXLoc(g, s2);
      for (int16 j = int16(f1 + 1); j <= a; ++j) {
        if (m.GeoXLoc(j - 1, s1) <= x && x <= m.GeoXLoc(j, s1)) {
          if (Defined(m, n, {int16(j - 1), s1}) && Defined(m, n, {j, s1})) {
            Interpolate(m, n, {g, s2}, {int16(j - 1), s1}, {j, s1});
            if (!firstSet) runs.first[s2] = g;
            firstSet = true;
          }
          break;
        }
      }
    }
  }
}

// Neighbouring spreads with points: the geophones between their facing
// defined geophones, apart or overlapping.
void FillNeighbourSpreads(Model& m, int16 n, DefinedRuns& runs) {
  for (int16 s1 = 1; s1 + 1 <= m.NumSpreads; ++s1) {
    const int16 s2 = int16(s1 + 1);
    int16 a = runs.last[s1];
    int16 b = runs.first[s2];
    if (a == 0 || b == 0) continue;
    const int16 n1 = m.NumGeos(s1);
    const GeoRef pa{a, s1};
    const GeoRef pb{b, s2};
    if (m.GeoXLoc(n1, s1) <= m.GeoXLoc(1, s2)) {
      // Spreads apart: one straight line between the facing defined geophones.
      InterpolateRun(m, n, s1, int16(a + 1), n1, pa, pb);
      InterpolateRun(m, n, s2, 1, int16(b - 1), pa, pb);
      if (a < n1) runs.last[s1] = n1;
      if (b > 1) runs.first[s2] = 1;
      continue;
    }
    if (!(X(m, pb) < X(m, pa))) {
      // Overlapping spreads with a gap between their defined parts.
      int16 lastFilled = a;
      for (int16 g = int16(a + 1); g <= n1; ++g) {
        if (m.GeoXLoc(g, s1) > X(m, pb)) break;
        Interpolate(m, n, {g, s1}, pa, pb);
        lastFilled = g;
      }
      int16 firstFilled = 0;
      for (int16 g = 1; g <= b - 1; ++g) {
        if (m.GeoXLoc(g, s2) < X(m, pa)) continue;
        Interpolate(m, n, {g, s2}, pa, pb);
        if (firstFilled == 0) firstFilled = g;
      }
      a = lastFilled;
      runs.last[s1] = a;
      if (firstFilled != 0) b = firstFilled;
      runs.first[s2] = b;
    }
    CarryIntoOverlap(m, n, s1, s2, a, b, runs);
  }
}

// Spreads without points between spreads with points: every geophone on
// the line between the facing defined geophones of the spreads around
// them, the undefined ends of those two spreads included. Returns the
// first spread with points, 0 when there is none.
int16 FillEmptySpreads(Model& m, int16 n, DefinedRuns& runs) {
  const int16 count = m.NumSpreads;
  int16 sA = 1;
  while (sA <= count && runs.first[sA] == 0) ++sA;
  if (sA > count) return 0;
  int16 s1 = sA;
  while (s1 + 1 < count) {
    int16 empty = int16(s1 + 1);
    while (empty <= count && runs.first[empty] != 0) s1 = empty++;
    if (empty > count) break;
    int16 s2 = int16(empty + 1);
    while (s2 <= count && runs.first[s2] == 0) ++s2;
    if (s2 > count) break;
    const GeoRef p1{runs.last[s1], s1};
    const GeoRef p2{runs.first[s2], s2};
    for (int16 s = int16(s1 + 1); s <= s2 - 1; ++s) {
      InterpolateRun(m, n, s, 1, m.NumGeos(s), p1, p2);
      runs.first[s] = 1;
      runs.last[s] = m.NumGeos(s);
    }
    // The facing ends: on the same line, as for two spreads apart. The
    // defined runs stay as they were, so the end-line windows do not change.
    InterpolateRun(m, n, s1, int16(p1.g + 1), m.NumGeos(s1), p1, p2);
    InterpolateRun(m, n, s2, 1, int16(p2.g - 1), p1, p2);
    s1 = s2;
  }
  return sA;
}

// Spreads with a single defined geophone: joined to the spreads around
// them. Returns the last spread with points.
int16 FillSingleGeophoneSpreads(Model& m, int16 n, int16 sA, DefinedRuns& runs) {
  const int16 count = m.NumSpreads;
  for (int16 s = sA; s <= count; ++s) {
    if (runs.first[s] == 0) return int16(s - 1);
    const int16 f = runs.first[s];
    if (runs.last[s] != f) continue;
    if (s != sA) {
      InterpolateRun(m, n, s, 1, int16(f - 1), {runs.last[s - 1], int16(s - 1)}, {f, s});
      if (f > 1) runs.first[s] = 1;
    }
    if (s == count) continue;
    if (runs.first[s + 1] == 0) return s;
    const int16 geos = m.NumGeos(s);
    if (f < geos) {
      InterpolateRun(m, n, s, int16(f + 1), geos, {f, s}, {runs.first[s + 1], int16(s + 1)});
      runs.last[s] = geos;
    }
  }
  return count;
}

// The two ends of the line: straight lines fitted near the first and last
// defined geophones and carried outwards over the rest of the line.
void ExtendLineEnds(Model& m, int16 n, int16 sA, int16 sB, const DefinedRuns& runs) {
  real intercept = 0;
  real dip = 0;
  {
    const int16 f = runs.first[sA];
    const int16 l = runs.last[sA];
    int16 k = int16((l - f) / 2);
    if (k - f < kEndFitSpan) k = int16(f + kEndFitSpan);
    if (l < k) k = l;
    FitBoundaryLine(m, n, sA, f, k, f, intercept, dip);
    if (f > 1) SetBoundaryLine(m, n, sA, 1, int16(f - 1), intercept, dip, m.Vv(sA, n));
    for (int16 s = 1; s <= sA - 1; ++s)
      SetBoundaryLine(m, n, s, 1, m.NumGeos(s), intercept, dip, m.Vv(s, n));
  }
  {
    const int16 f = runs.first[sB];
    const int16 l = runs.last[sB];
    const int16 count = m.NumGeos(sB);
    int16 k = int16((l - f) / 2 + 1);
    if (l - k < kEndFitSpan) k = int16(l - kEndFitSpan);
    if (f > k) k = f;
    FitBoundaryLine(m, n, sB, k, l, l, intercept, dip);
    if (l < count) SetBoundaryLine(m, n, sB, int16(l + 1), count, intercept, dip, m.Vv(sB, n));
    for (int16 s = int16(sB + 1); s <= m.NumSpreads; ++s)
      SetBoundaryLine(m, n, s, 1, m.NumGeos(s), intercept, dip, m.Vv(s, n));
  }
}

// Geophones that none of the steps reached (in overlapping spreads where
// no pair of the other spread brackets them): interpolated between the
// nearest defined geophones before and after them along the line, by X.
void FillUnreachedGeophones(Model& m, int16 n) {
  std::vector<GeoRef> known;
  std::vector<GeoRef> open;
  for (int16 s = 1; s <= m.NumSpreads; ++s)
    for (int16 g = 1; g <= m.NumGeos(s); ++g) (Defined(m, n, {g, s}) ? known : open).push_back({g, s});
  if (known.empty()) return;
  for (const GeoRef p : open) {
    const real x = X(m, p);
    const GeoRef* before = nullptr;
    const GeoRef* after = nullptr;
    for (const GeoRef& q : known) {
      const real xq = X(m, q);
      if (xq <= x && (before == nullptr || xq > X(m, *before))) before = &q;
      if (xq >= x && (after == nullptr || xq < X(m, *after))) after = &q;
    }
    if (before == nullptr) before = after;
    if (after == nullptr) after = before;
    Interpolate(m, n, p, *before, *after);
  }
}

}  // namespace

void FILLIN(Model& m, int16& boundary) {
  const int16 n = boundary;
  if (const int16 s = SpreadWithoutVelocity(m, n); s != 0) {
    WriteStopMessage(m, " No vertical velocity for Layer" + FormatInt(n, 2) + " in Spread " +
                            std::string(1, m.SpreadSymbol(s)) + ". Program terminated.");
    boundary = 0;
    return;
  }
  DefinedRuns runs;
  FillInsideSpreads(m, n, runs);
  int16 sA = 0;
  int16 sB = 0;
  if (m.NumSpreads == 1) {
    sA = sB = runs.first[1] != 0 ? 1 : 0;
  } else {
    FillNeighbourSpreads(m, n, runs);
    sA = FillEmptySpreads(m, n, runs);
    if (sA != 0) sB = FillSingleGeophoneSpreads(m, n, sA, runs);
  }
  if (sA == 0) {
    WriteStopMessage(m, " No depth points defined for Layer" + FormatInt(n + 1, 2) +
                            ". Program terminated.");
    boundary = 0;
    return;
  }
  ExtendLineEnds(m, n, sA, sB, runs);
  FillUnreachedGeophones(m, n);
  FillShotpointBoundary(m, n);
}

}  // namespace zel
