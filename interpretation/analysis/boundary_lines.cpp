// Straight boundary lines below the geophones of one spread: the fit of a
// line to known boundary points, and the writing of a line into a run of
// geophones with the layer terms it implies.
#include "interpretation/analysis/boundary_lines.h"

namespace zel {

BoundarySegment LineAcrossGap(const Model& m, int16 boundary, int16 t) {
  const int16 last = m.NumGeos(t);
  return {m.GeoXLoc(last, t), m.GeoBoundaryElev(last, t, boundary), m.GeoXLoc(1, t + 1),
          m.GeoBoundaryElev(1, t + 1, boundary)};
}

void SetBoundaryLine(Model& m, int16 boundary, int16 spread, int16 firstGeo, int16 lastGeo,
                     real lineIntercept, real lineSlope, real layerVelocity) {
  const int16 n = boundary;
  const int16 last = lastGeo;  // the bound is taken once, at entry
  for (int16 g = firstGeo; g <= last; ++g) {
    const real elev = m.GeoXLoc(g, spread) * lineSlope + lineIntercept;
    m.GeoBoundaryElev(g, spread, n) = elev;
    // The layer above the boundary: from the surface for boundary 1,
    // otherwise from the boundary above.
    const real top = (n == 1) ? m.GeoElev(g, spread) : m.GeoBoundaryElev(g, spread, n - 1);
    const real thickness = top - elev;
    m.GeoLayerTime(g, spread, n) = (layerVelocity > 0) ? thickness / layerVelocity : real(0);
  }
}

void FitBoundaryLine(Model& m, int16 boundary, int16 spread, int16 firstGeo, int16 lastGeo,
                     int16 refGeo, real& lineIntercept, real& lineSlope) {
  const int16 n = boundary;
  real dip = m.Slope;
  if (m.LDip == 0 && m.GeoXLoc(firstGeo, spread) < m.GeoXLoc(lastGeo, spread)) {
    real count = 0;
    real sumX = 0;
    for (int16 g = firstGeo; g <= lastGeo; ++g) {
      count = count + real(1);
      sumX = sumX + m.GeoXLoc(g, spread);
    }
    const real meanX = sumX / count;
    real sxe = 0;
    real sxx = 0;
    for (int16 g = firstGeo; g <= lastGeo; ++g) {
      const real dx = m.GeoXLoc(g, spread) - meanX;
      sxe = sxe + m.GeoBoundaryElev(g, spread, n) * dx;
      sxx = sxx + dx * dx;
    }
    // Points so close in X that the spread in X vanishes in 32 bits carry
    // no dip of their own: keep the datum dip.
    if (sxx > 0) dip = sxe / sxx;
  }
  lineSlope = dip;
  lineIntercept = m.GeoBoundaryElev(refGeo, spread, n) - m.GeoXLoc(refGeo, spread) * dip;
}

}  // namespace zel
