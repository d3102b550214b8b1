// Printer-plot set-up: SP-to-geophone distances, distance-axis positions of
// the arrivals, the geophones beside each SP, the end SPs of each spread and
// the X range of the printer plots.
#include <algorithm>
#include <cmath>

#include "interpretation/run/stages.h"

namespace zel {
namespace {

// Offset (length unit) from the SP at the surface to the geophone for every
// arrival that is not direct, and every arrival's position on the
// distance axis of the time-distance plot.
void SetOffsetsAndPlotDistances(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int n = m.NumGeos(s);
    for (int p = 1; p <= m.NumSps(s); ++p) {
      const real xs = m.SpXLoc(p, s);
      for (int g = 1; g <= n; ++g) {
        if (m.LayerNo(g, p, s) != 1) {
          const real dx = m.GeoXLoc(g, s) - xs;
          const real dy = m.GeoYLoc(g, s) - m.SpYLoc(p, s);
          const real de = m.GeoElev(g, s) - m.SpElev(p, s);
          const real squared = dx * dx + dy * dy + de * de;
          m.Offset(g, p, s) = std::sqrt(squared);
        }
        const real side = m.GeoXLoc(g, s) - xs;
        const bool left = side < 0 || (side == 0 && g == n);
        m.PlotDistance(g, p, s) = left ? xs - m.Offset(g, p, s) : xs + m.Offset(g, p, s);
      }
    }
  }
}

// Last geophone at or left of each SP and first geophone right of it;
// 0 marks an empty side (and GeoRightOfSp is 1 for an SP at or before
// geophone 1).
void SetGeophonesBesideSps(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int n = m.NumGeos(s);
    if (n < 1) continue;
    for (int p = 1; p <= m.NumSps(s); ++p) {
      const real xs = m.SpXLoc(p, s);
      int16 left = 0;
      int16 right = 0;
      if (xs <= m.GeoXLoc(1, s)) {
        right = 1;
      } else if (xs >= m.GeoXLoc(n, s)) {
        left = static_cast<int16>(n);
      } else {
        int g = 2;
        while (g < n && !(m.GeoXLoc(g, s) > xs)) ++g;
        left = static_cast<int16>(g - 1);
        right = static_cast<int16>(g);
      }
      m.GeoLeftOfSp(p, s) = left;
      m.GeoRightOfSp(p, s) = right;
    }
  }
}

// End SPs where the data file named none: the nearest SP at or before the
// spread's first geophone and the nearest at or beyond its last; the plot
// range runs from the left end of spread 1 to the right end of the last.
void SetEndSpsOffEnd(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    const int n = m.NumGeos(s);
    const int numSps = m.NumSps(s);
    if (n < 1) continue;
    if (m.LeftEndSp(s) == 0) {
      int16 end = static_cast<int16>(numSps);
      for (int p = 1; p <= numSps; ++p) {
        if (m.SpXLoc(p, s) > m.GeoXLoc(1, s)) {
          end = static_cast<int16>(p == 1 ? 1 : p - 1);
          break;
        }
      }
      m.LeftEndSp(s) = end;
    }
    if (s == 1) {
      real leftX = m.GeoXLoc(1, 1);
      if (m.LeftEndSp(1) >= 1) leftX = std::min(m.SpXLoc(m.LeftEndSp(1), 1), leftX);
      m.PlotXMin = leftX + m.HalfHorizScale;
    }
    if (m.RightEndSp(s) == 0) {
      int16 end = static_cast<int16>(numSps);
      for (int p = 1; p <= numSps; ++p) {
        if (m.SpXLoc(p, s) >= m.GeoXLoc(n, s)) {
          end = static_cast<int16>(p);
          break;
        }
      }
      m.RightEndSp(s) = end;
    }
    if (s == m.NumSpreads) {
      real rightX = m.GeoXLoc(n, s);
      if (m.RightEndSp(s) >= 1) rightX = std::max(m.SpXLoc(m.RightEndSp(s), s), rightX);
      m.PlotXMax = rightX;
    }
  }
}

// Every SP handled alike: the end SPs are each spread's first and last SP,
// and the plot range runs from the first SP to the last.
void SetEndSpsAllAlike(Model& m) {
  for (int s = 1; s <= m.NumSpreads; ++s) {
    m.LeftEndSp(s) = 1;
    m.RightEndSp(s) = m.NumSps(s);
  }
  const int last = m.NumSpreads;
  m.PlotXMin = m.SpXLoc(1, 1);
  if (m.NumSps(last) >= 1) m.PlotXMax = m.SpXLoc(m.NumSps(last), last);
}

}  // namespace

// Completes the per-arrival and per-SP geometry that the analysis and the
// printer plots read (distances and X range in length unit).
void SetupPlotScales(Model& m) {
  m.TdPlotType = 0;
  if (m.NumSpreads < 1) return;
  SetOffsetsAndPlotDistances(m);
  SetGeophonesBesideSps(m);
  m.HalfHorizScale = m.HorizScale / 2;
  if (m.OffSP == 0) {
    SetEndSpsOffEnd(m);
  } else {
    SetEndSpsAllAlike(m);
  }
}

}  // namespace zel
