// Numeric helpers shared by the refractor analysis, the ray tracing and the
// plots. All arithmetic is 32-bit, as the reports rely on.
#include "interpretation/run/numeric_utils.h"

#include <cmath>

namespace zel {
namespace {

// Abscissas closer than this (length unit) are taken as one point.
constexpr real kCloseAbscissas = 0.1f;

// |a| with the sign of b; plus when b is zero.
real Sign(real a, real b) { return b < 0 ? -std::fabs(a) : std::fabs(a); }

// Sign of the product x * y * z without forming it (so it cannot
// underflow): -1, 0 or +1.
int ProductSign(real x, real y, real z) {
  if (x == 0 || y == 0 || z == 0) return 0;
  int negatives = (x < 0) + (y < 0) + (z < 0);
  return negatives % 2 == 1 ? -1 : 1;
}

}  // namespace

void FindLayerRange(Model& m, int16 layer, int16 spread, int16 sp, int16 g1, int16 g2,
                    int16& first, int16& last) {
  first = 0;
  last = 0;
  if (g1 == 0 || g2 == 0) return;
  for (int16 g = g1; g <= g2; ++g) {
    if (m.LayerNo(g, sp, spread) == layer) {
      first = g;
      break;
    }
  }
  if (first == 0) return;
  for (int16 g = first; g <= g2; ++g)
    if (m.LayerNo(g, sp, spread) == layer) last = g;
}

void RefractorTimeTerm(Model& m, int16 geo, int16 sp, int16 spread, real xs, real es, real xg,
                       real eg, real velocity, real& time, int16 layer) {
  time = 0;
  // A velocity of 0 means none is known: the time is then not known either.
  if (velocity == 0) return;
  real dz = eg - es;
  real dx = xg - xs;
  const real gx = m.GeoXLoc(geo, spread) - m.SpXLoc(sp, spread);
  const real gz = m.GeoElev(geo, spread) - m.ShotElev(sp, spread);
  const real slant = std::sqrt(gx * gx + gz * gz);
  real off = m.Offset(geo, sp, spread);
  if (layer == 2) off = std::fabs(off);
  dx = ProductSign(gx, dx, off) < 0 ? -std::fabs(dx) : std::fabs(dx);
  if (gx != 0 && dx != 0 && slant != 0) {
    // Along the boundary stretch, made no steeper than the slope limit, and
    // scaled by the ratio of the offset to the shot-geophone distance.
    if (std::fabs(dz / dx) > m.BLim) dz = m.BLim * dx;
    const real length = std::sqrt(dx * dx + dz * dz);
    const real scaled = length * off / slant;
    time = Sign(scaled, dx) / velocity;
    return;
  }
  // The geophone at the SP's X, or both points at one X: the offset less
  // the horizontal distances from shot and geophone to their points.
  const real d = (off - std::fabs(xs - m.SpXLoc(sp, spread))) - std::fabs(xg - m.GeoXLoc(geo, spread));
  time = Sign(std::sqrt(d * d + dz * dz), d) / velocity;
}

real InterpolateLinear(real x1, real y1, real x2, real y2, real x) {
  if (std::fabs(x2 - x1) < kCloseAbscissas) return (y1 + y2) / 2;
  const real rise = (x - x1) * (y2 - y1);
  return y1 + rise / (x2 - x1);
}

}  // namespace zel
