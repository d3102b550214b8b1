// Spread geometry: puts every shotpoint and geophone of every spread into
// one horizontal coordinate system along the line (X-shift, then the slope
// or foreshortening correction of X-Locs measured along the ground).
#include <algorithm>
#include <cmath>

#include "interpretation/run/stages.h"

namespace zel {
namespace {

// Horizontal step (length unit) from (x0, e0) to (x, e) when the X-Loc
// difference is the length along the ground and the elevation difference
// the rise; a rise larger than the length gives a step of 0.
real HorizontalStep(real x0, real e0, real x, real e) {
  const real along = x - x0;
  const real rise = e - e0;
  const real squared = along * along - rise * rise;
  return std::sqrt(std::max(real{0}, squared));
}

// Geophone positions as the running sum of horizontal steps from geophone 1
// of spread 1 (kept in CorrectedGeoXLoc); an overlapping spread's geophone 1
// is placed on the corrected positions of the spread before it.
void CorrectGeophones(Model& m) {
  real x0 = m.GeoXLoc(1, 1);
  real e0 = m.GeoElev(1, 1);
  real xc = m.GeoXLoc(1, 1);
  m.CorrectedGeoXLoc(1, 1) = m.GeoXLoc(1, 1);

  for (int s = 1; s <= m.NumSpreads; ++s) {
    int gFirst = 1;
    if (s == 1) {
      gFirst = 2;
    } else {
      const int prev = s - 1;
      const int prevLast = m.NumGeos(prev);
      const real firstX = m.GeoXLoc(1, s);
      if (prevLast >= 1 && m.GeoXLoc(prevLast, prev) > firstX) {
        // Overlap: interpolate between the earlier spread's geophones g and
        // g + 1 (extrapolate from its geophones 1 and 2 when before them).
        int g = 1;
        for (int k = prevLast - 1; k >= 1; --k) {
          if (m.GeoXLoc(k, prev) < firstX) {
            g = k;
            break;
          }
        }
        const real dx = m.GeoXLoc(g + 1, prev) - m.GeoXLoc(g, prev);
        real d = 0;
        if (dx != 0) {
          const real dc = m.CorrectedGeoXLoc(g + 1, prev) - m.CorrectedGeoXLoc(g, prev);
          const real along = firstX - m.GeoXLoc(g, prev);
          const real product = dc * along;
          d = product / dx;
        }
        m.CorrectedGeoXLoc(1, s) = m.CorrectedGeoXLoc(g, prev) + d;
        x0 = firstX;
        e0 = m.GeoElev(1, s);
        xc = m.CorrectedGeoXLoc(1, s);
        gFirst = 2;
      }
      // No overlap: the reference stays at the last geophone of the spread
      // before, so the gap between the spreads is corrected too.
    }
    for (int g = gFirst; g <= m.NumGeos(s); ++g) {
      const real x = m.GeoXLoc(g, s);
      const real e = m.GeoElev(g, s);
      real h = HorizontalStep(x0, e0, x, e);
      if (x < x0) h = -h;
      m.CorrectedGeoXLoc(g, s) = xc + h;
      x0 = x;
      e0 = e;
      xc = m.CorrectedGeoXLoc(g, s);
    }
  }
}

// SPs before geophone 1 of spread 1, stepped outwards from it, nearest
// first, each with its own surface elevation. Marks the SPs it places.
void CorrectSpsBeforeLine(Model& m, Table<bool, P, S>& placed) {
  const real xg1 = m.GeoXLoc(1, 1);
  for (int s = 1; s <= m.NumSpreads; ++s) {
    real x0 = xg1;
    real e0 = m.GeoElev(1, 1);
    real xc = xg1;
    for (int p = m.NumSps(s); p >= 1; --p) {
      if (!(m.SpXLoc(p, s) < xg1)) continue;
      const real h = HorizontalStep(x0, e0, m.SpXLoc(p, s), m.SpElev(p, s));
      x0 = m.SpXLoc(p, s);
      e0 = m.SpElev(p, s);
      m.SpXLoc(p, s) = xc - h;
      xc = m.SpXLoc(p, s);
      placed(p, s) = true;
    }
  }
}

// SPs at or beyond the last geophone of the last spread, stepped outwards
// from its corrected position, nearest first. Marks the SPs it places.
void CorrectSpsBeyondLine(Model& m, Table<bool, P, S>& placed) {
  const int last = m.NumSpreads;
  const int n = m.NumGeos(last);
  if (n < 1) return;
  const real xgN = m.GeoXLoc(n, last);
  for (int s = 1; s <= m.NumSpreads; ++s) {
    real x0 = xgN;
    real e0 = m.GeoElev(n, last);
    real xc = m.CorrectedGeoXLoc(n, last);
    for (int p = 1; p <= m.NumSps(s); ++p) {
      if (!(m.SpXLoc(p, s) >= xgN)) continue;
      const real h = HorizontalStep(x0, e0, m.SpXLoc(p, s), m.SpElev(p, s));
      x0 = m.SpXLoc(p, s);
      e0 = m.SpElev(p, s);
      m.SpXLoc(p, s) = xc + h;
      xc = m.SpXLoc(p, s);
      placed(p, s) = true;
    }
  }
}

// SPs among the geophones, mapped piecewise linearly from the uncorrected
// to the corrected geophone positions. SPs already placed outside the line
// are not mapped a second time.
void CorrectSpsAlongLine(Model& m, const Table<bool, P, S>& placed) {
  real x0 = m.GeoXLoc(1, 1);
  real xc = m.GeoXLoc(1, 1);
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      const real xg = m.GeoXLoc(g, s);
      if (!(xg > x0)) continue;  // ground already covered (an overlap)
      const real cg = m.CorrectedGeoXLoc(g, s);
      const real ratio = (cg - xc) / (xg - x0);
      for (int s2 = 1; s2 <= m.NumSpreads; ++s2) {
        for (int p = 1; p <= m.NumSps(s2); ++p) {
          const real xs = m.SpXLoc(p, s2);
          if (placed(p, s2) || xs < x0 || !(xs < xg)) continue;
          const real shortfall = (xg - xs) * ratio;
          m.SpXLoc(p, s2) = cg - shortfall;
        }
      }
      x0 = xg;
      xc = cg;
    }
  }
}

}  // namespace

// Adds each spread's X-shift to its X-Locs and, unless XTrue says they are
// already horizontal, replaces the along-ground X-Locs (length unit) by
// horizontal ones measured from geophone 1 of spread 1.
void PrepareGeometry(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g) m.GeoXLoc(g, s) += m.XShift(s);
    for (int p = 1; p <= m.NumSps(s); ++p) m.SpXLoc(p, s) += m.XShift(s);
  }
  if (m.XTrue != 0 || m.NumSpreads < 1) return;

  CorrectGeophones(m);
  Table<bool, P, S> placed;  // SPs placed before or beyond the line
  CorrectSpsBeforeLine(m, placed);
  CorrectSpsBeyondLine(m, placed);
  CorrectSpsAlongLine(m, placed);

  for (int s = 1; s <= m.NumSpreads; ++s) {
    for (int g = 1; g <= m.NumGeos(s); ++g) {
      m.GeoXLoc(g, s) = m.CorrectedGeoXLoc(g, s);
      m.CorrectedGeoXLoc(g, s) = 0;
    }
  }
}

}  // namespace zel
