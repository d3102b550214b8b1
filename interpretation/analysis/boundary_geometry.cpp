// Boundary geometry: critical-angle rays to the datum line, window means of
// boundary end points, and the dip of a boundary along one spread.
#include "interpretation/analysis/boundary_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interpretation/run/numeric_utils.h"

namespace zel {
namespace {

constexpr int16 kRayDownTowardsMinusX = 2;

// Adds the gathered points with lo <= X < hi to the running sums, in the
// order the line visits them, so that the sums come out the same to the
// last bit as point by point along the line.
void CollectWindow(BoundaryPoints& points, real lo, real hi, real& sumX, real& sumElev,
                   int16& count) {
  using Point = BoundaryPoints::Point;
  const std::vector<Point>& byX = points.byX;
  if (byX.empty()) return;
  // The first point not left of lo, halving without branches (the test
  // goes either way as often); then the window's few points one by one.
  const Point* first = byX.data();
  for (std::size_t n = byX.size(); n > 1; n -= n / 2)
    first = !(lo <= first[n / 2 - 1].x) ? first + n / 2 : first;
  if (!(lo <= first->x)) ++first;
  const Point* const end = byX.data() + byX.size();
  const Point* last = first;
  while (last != end && last->x < hi) ++last;
  if (first == last) return;
  std::vector<Point>& window = points.window;
  window.assign(first, last);
  std::sort(window.begin(), window.end(),
            [](const Point& a, const Point& b) { return a.order < b.order; });
  for (const Point& pt : window) {
    sumX += pt.x;
    sumElev += pt.elev;
    ++count;
  }
}

// The two point groups of one spread's dip fit. Group 1 holds the points
// that lie left of their station (end points of arrivals right of their SP,
// side-2 SP entry points), group 2 those right of it.
enum Group { kGroup1 = 0, kGroup2 = 1 };

// One point of the dip fit: its X and elevation (by reference, so the last
// sweep can move it), its group and its vertical distance below its station.
struct DipPoint {
  real* x;
  real* elev;
  Group group;
  real depth;
};

// Visits every point of boundary n on spread s that the dip fit uses: per SP,
// the end points of the right window, the side-1 entry point, the end points
// of the left window, the side-2 entry point. Points never computed
// (elevation 0) are skipped; entry points with a mark are skipped, and with
// offEndTest the entry points of off-the-end SPs on their outer side too.
template <class Visit>
void ForEachDipPoint(Model& m, int16 n, int16 s, bool offEndTest, Visit visit) {
  const int16 layer = static_cast<int16>(n + 1);
  for (int16 p = 1; p <= m.NumSps(s); ++p) {
    for (int16 side = 1; side <= kSides; ++side) {
      // Side 1 of the SP: geophones right of it; side 2: left of it.
      const int16 g1 = side == 1 ? m.GeoRightOfSp(p, s) : int16{1};
      const int16 g2 = side == 1 ? m.NumGeos(s) : m.GeoLeftOfSp(p, s);
      int16 first = 0, last = 0;
      FindLayerRange(m, layer, s, p, g1, g2, first, last);
      if (first == 0) continue;
      const Group geoGroup = side == 1 ? kGroup1 : kGroup2;
      for (int16 g = first; g <= last; ++g) {
        if (m.LayerNo(g, p, s) != layer || m.EndPointElev(g, p, s) == 0) continue;
        visit(DipPoint{&m.EndPointX(g, p, s), &m.EndPointElev(g, p, s), geoGroup,
                       m.GeoEndPointDepth(g, p)});
      }
      const bool outerOffEnd = side == 1 ? p < m.LeftEndSp(s) : p > m.RightEndSp(s);
      if (offEndTest && m.OffSP == 0 && outerOffEnd) continue;
      if (m.SpPointMark(p, s, n, side) != m.BlankChar || m.SpEndPointElev(p, s, n, side) == 0)
        continue;
      // The entry point lies on the side opposite to its window's end points.
      visit(DipPoint{&m.SpEndPointX(p, s, n, side), &m.SpEndPointElev(p, s, n, side),
                     side == 1 ? kGroup2 : kGroup1, m.SpEndPointDepth(p)});
    }
  }
}

}  // namespace

void IntersectLines(real tanCritical, real upperVelocity, real lowerVelocity, real stationX,
                    real stationElev, real datumIntercept, real datumSlope, int16 direction,
                    real& upperTime, real& alongDistance, real& datumX, real& datumElev) {
  real m = tanCritical;
  if (direction == kRayDownTowardsMinusX) m = -m;
  const real k = datumSlope;
  const real b = datumIntercept;
  // Ray slope -cot(ic + dip); a ray standing vertical meets the datum
  // straight below (or above) the station.
  const real run = -m - k;
  datumX = stationX;
  if (run != 0) {
    const real s = (1 - m * k) / run;
    const real c0 = stationElev - s * stationX;
    const real x = (b - c0) / (s - k);
    if (std::isfinite(x)) datumX = x;
  }
  datumElev = k * datumX + b;
  const real dx = stationX - datumX;
  const real dy = stationElev - datumElev;
  const real r = std::sqrt(dx * dx + dy * dy);
  upperTime = r / upperVelocity;
  alongDistance = r * upperVelocity / lowerVelocity;
  if (datumElev < stationElev) {
    upperTime = -upperTime;
    alongDistance = -alongDistance;
  }
}

// The usable points of boundary layer - 1: SP entry points (side 1, then
// side 2) and the end points of the layer's arrivals, spread by spread and
// SP by SP, numbered in that order and sorted by X. Points without an X
// (not a number) lie in no window and are left out.
void GatherBoundaryPoints(const Model& m, int16 layer, BoundaryPoints& points) {
  const int16 b = static_cast<int16>(layer - 1);
  points.layer = layer;
  points.byX.clear();
  auto take = [&](real x, real elev) {
    if (!std::isnan(x))
      points.byX.push_back({x, elev, static_cast<int>(points.byX.size())});
  };
  for (int16 s = 1; s <= m.NumSpreads; ++s) {
    for (int16 p = 1; p <= m.NumSps(s); ++p) {
      for (int16 side = 1; side <= kSides; ++side) {
        if (m.SpEndPointElev(p, s, b, side) != 0 && m.SpPointMark(p, s, b, side) == m.BlankChar)
          take(m.SpEndPointX(p, s, b, side), m.SpEndPointElev(p, s, b, side));
      }
      const int numGeos = m.NumGeos(s);
      const auto endX = m.EndPointX.Run(1, numGeos, p, s);
      const auto endElev = m.EndPointElev.Run(1, numGeos, p, s);
      const auto layerNo = m.LayerNo.Run(1, numGeos, p, s);
      const auto mark = m.ArrivalMark.Run(1, numGeos, p, s);
      for (int g = 0; g < numGeos; ++g)
        if (layerNo[g] == layer && endElev[g] != 0 && mark[g] == m.BlankChar)
          take(endX[g], endElev[g]);
    }
  }
  std::sort(points.byX.begin(), points.byX.end(),
            [](const BoundaryPoints::Point& a, const BoundaryPoints::Point& c) { return a.x < c.x; });
}

void AverageEndPointsInWindow(BoundaryPoints& points, real windowLeft, real windowRight,
                              real& meanX, real& meanElev) {
  constexpr int16 kFewPoints = 2;
  constexpr int16 kFirstDeepLayer = 3;
  real sumX = 0, sumElev = 0;
  int16 count = 0;
  real lo = windowLeft, hi = windowRight;
  CollectWindow(points, lo, hi, sumX, sumElev, count);
  meanX = 0;
  meanElev = 0;
  if (count == 0) return;
  if (count <= kFewPoints && points.layer >= kFirstDeepLayer) {
    // Widen once to three times the width on the same centre; the sums
    // carry on, so the first window's points weigh double.
    const real w = hi - lo;
    lo = lo - w;
    hi = hi + w;
    CollectWindow(points, lo, hi, sumX, sumElev, count);
  }
  meanX = sumX / static_cast<real>(count);
  meanElev = sumElev / static_cast<real>(count);
}

void AverageEndPointsInWindow(Model& m, real windowLeft, real windowRight, int16 layer, real& meanX,
                              real& meanElev) {
  BoundaryPoints points;
  GatherBoundaryPoints(m, layer, points);
  AverageEndPointsInWindow(points, windowLeft, windowRight, meanX, meanElev);
}

void ApplyBoundaryDip(Model& m, int16 boundary, int16 spread, real& dip) {
  const int16 n = boundary;
  const int16 s = spread;
  dip = 0;

  // First sweep: mean X of each group.
  real sumX[2] = {0, 0};
  int16 count[2] = {0, 0};
  ForEachDipPoint(m, n, s, true, [&](const DipPoint& pt) {
    sumX[pt.group] += *pt.x;
    ++count[pt.group];
  });
  if (count[kGroup1] + count[kGroup2] < 2) return;
  real mean[2];
  for (int k = 0; k < 2; ++k) mean[k] = count[k] != 0 ? sumX[k] / static_cast<real>(count[k]) : 0;

  // Second sweep: least-squares slope of elevation against X per group.
  real sxe[2] = {0, 0}, sxx[2] = {0, 0};
  count[0] = count[1] = 0;
  ForEachDipPoint(m, n, s, true, [&](const DipPoint& pt) {
    if (mean[pt.group] == 0) return;
    const real dx = *pt.x - mean[pt.group];
    sxe[pt.group] += *pt.elev * dx;
    sxx[pt.group] += dx * dx;
    ++count[pt.group];
  });
  const int16 total = static_cast<int16>(count[kGroup1] + count[kGroup2]);
  if (total < 2) return;
  real slope[2];
  for (int k = 0; k < 2; ++k) slope[k] = sxx[k] != 0 ? sxe[k] / sxx[k] : 0;
  dip = (static_cast<real>(count[kGroup1]) * slope[kGroup1] +
         static_cast<real>(count[kGroup2]) * slope[kGroup2]) /
        static_cast<real>(total);

  if (m.LDip != 0) dip = m.Slope;
  if (dip > m.BLim) dip = m.BLim;
  if (dip < -m.BLim) dip = -m.BLim;

  // Tangent t of the boundary against the frame of the points (the datum
  // line for boundary 1) and its cosine k; tk = t * k is the sine. A
  // boundary at right angles to the datum takes the limits k = 0, tk = +-1.
  real t = dip;
  real k = 0, tk = 0;
  bool rightAngle = false;
  if (n == 1) {
    const real rise = t - m.Slope;
    const real run = m.Slope * t + 1;
    if (run == 0) {
      rightAngle = true;
      tk = rise >= 0 ? real{1} : real{-1};
    } else {
      t = rise / run;
    }
  }
  if (!rightAngle) {
    const real tt = t * t;
    if (std::isfinite(tt)) {
      k = 1 / std::sqrt(tt + 1);
    } else {
      rightAngle = true;
      tk = t >= 0 ? real{1} : real{-1};
    }
  }
  const real q = m.TanCriticalAngle;
  real e1, x1, e2, x2;
  if (!rightAngle) {
    e1 = (q * t + 1) * k - 1;
    x1 = q - (q - t) * k;
    e2 = (1 - q * t) * k - 1;
    x2 = q - (q + t) * k;
  } else {
    e1 = q * tk - 1;
    x1 = q + tk;
    e2 = -q * tk - 1;
    x2 = q - tk;
  }

  // Third sweep: move each point for the dip by its depth below its station.
  ForEachDipPoint(m, n, s, false, [&](const DipPoint& pt) {
    // Each point moves with its group's factors, and only when its group
    // had a mean in the first sweep.
    if (mean[pt.group] == 0) return;
    if (pt.group == kGroup1) {
      *pt.elev -= pt.depth * e1;
      *pt.x += pt.depth * x1;
    } else {
      *pt.elev -= pt.depth * e2;
      *pt.x -= pt.depth * x2;
    }
  });
}

}  // namespace zel
