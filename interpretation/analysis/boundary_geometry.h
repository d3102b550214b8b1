// Boundary geometry shared by the first approximation, the boundary-1
// rebuild and the ray-tracing passes: the critical-angle ray from a surface
// station to the datum line, the mean of a boundary's end points in an X
// window, and the dip of a boundary along one spread.
#pragma once

#include <vector>

#include "interpretation/run/model.h"

namespace zel {

// Follows the critical-angle ray from the station (stationX, stationElev)
// to the datum line Elev = datumIntercept + datumSlope * X. Direction 1 leans
// the ray towards +X as it goes down, direction 2 towards -X. Returns the
// point where it meets the datum (datumX, datumElev, length unit), the time
// along the ray at upperVelocity (upperTime, ms) and the ray length times
// sin ic (alongDistance, length unit); both are negative when the datum
// lies below the station. tanCritical is tan ic, the velocities are in
// length unit per ms. A ray that stands vertical is followed straight down.
void IntersectLines(real tanCritical, real upperVelocity, real lowerVelocity, real stationX,
                    real stationElev, real datumIntercept, real datumSlope, int16 direction,
                    real& upperTime, real& alongDistance, real& datumX, real& datumElev);

// Mean X and elevation (length unit) of the usable end points and SP entry
// points of boundary layer - 1 with windowLeft <= X < windowRight, over all
// spreads. For boundaries below the first, a window with at most two points
// is tripled about its centre once (the first window's points then count
// twice). Both means are 0 when the window holds no point.
void AverageEndPointsInWindow(Model& m, real windowLeft, real windowRight, int16 layer, real& meanX,
                              real& meanElev);

// The usable points of one boundary for the many windows of one rebuild,
// gathered once while the end points stay as they are.
struct BoundaryPoints {
  struct Point {
    real x, elev;
    int order;  // place along the line's sweep: spread, SP, entry points, arrivals
  };
  int16 layer = 0;            // the layer whose base they lie on
  std::vector<Point> byX;     // sorted by X
  std::vector<Point> window;  // one window's points, in sweep order
};

// Gathers the points AverageEndPointsInWindow would look at for layer.
void GatherBoundaryPoints(const Model& m, int16 layer, BoundaryPoints& points);

// AverageEndPointsInWindow over gathered points: the same means.
void AverageEndPointsInWindow(BoundaryPoints& points, real windowLeft, real windowRight,
                              real& meanX, real& meanElev);

// Dip (elevation change per length unit of X) of boundary `boundary` along
// spread `spread`, fitted to its ray end points and SP entry points, or the
// datum slope when LDip is set, limited to +-BLim; moves those points for
// the dip using GeoEndPointDepth and SpEndPointDepth of the spread and
// TanCriticalAngle. Points never computed (elevation 0) neither enter the
// fit nor move. dip is 0 and nothing moves with fewer than two points.
void ApplyBoundaryDip(Model& m, int16 boundary, int16 spread, real& dip);

}  // namespace zel
