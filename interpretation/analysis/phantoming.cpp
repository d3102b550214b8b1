// Phantoming of an off-the-end SP: its arrivals on a layer are taken as the
// end SP's arrivals delayed by a constant, which is measured and removed
// from its times (UncorrectedTime, ms).
#include "interpretation/analysis/analysis.h"
#include "interpretation/analysis/line_fit.h"
#include "interpretation/analysis/phantom_offsets.h"
#include "interpretation/run/numeric_utils.h"

namespace zel {
namespace {

// Mean delay (ms) of the off-end SP b behind the end SP a on the common
// geophones c1..c2 where b's arrival carries the layer; false when there
// is none.
bool CommonGeophoneDelay(const Model& m, int16 layer, int16 s, int16 a, int16 b, int16 c1,
                         int16 c2, real& delay) {
  real sum = 0;
  real count = 0;
  for (int16 g = c1; g <= c2; ++g) {
    if (m.LayerNo(g, b, s) != layer) continue;
    sum += m.UncorrectedTime(g, b, s) - m.UncorrectedTime(g, a, s);
    count += 1.0f;
  }
  if (count == 0) return false;
  delay = sum / count;
  return true;
}

}  // namespace

void PhantomShift(Model& m, int16 layer, int16 spread, int16 endSp, int16 offEndSp,
                  int16 rangeFirst, int16 rangeLast, int16 windowFirst, int16 windowLast,
                  int16 numGeos, int16 side, int16& done) {
  const int16 s = spread, a = endSp, b = offEndSp;
  int16 f1 = 0, f2 = 0;
  FindLayerRange(m, layer, s, a, windowFirst, windowLast, f1, f2);
  if (f1 == 0) return;

  // Distances from the end SP serve both SPs: b's phantomed arrivals behind
  // a's shot (a's Offsets negated there) continue a's branch at negative
  // distances.
  for (int16 g = 1; g <= numGeos; ++g) m.FitDistance(g) = PhantomDistance(m, g, a, b, s);

  const int16 c1 = rangeFirst > f1 ? rangeFirst : f1;
  const int16 c2 = rangeLast < f2 ? rangeLast : f2;
  real delay = 0;
  if (c1 > c2 || !CommonGeophoneDelay(m, layer, s, a, b, c1, c2, delay)) {
    // No common geophone: the difference of the two fitted lines midway
    // between the inner end of b's range and the outer end of a's.
    real va = 0, ha = 0, na = 0, vb = 0, hb = 0, nb = 0;
    FitTimeDistanceLine(m, f1, f2, a, s, layer, va, ha, na, kFitUncorrectedTimes);
    if (na == 0) return;
    FitTimeDistanceLine(m, rangeFirst, rangeLast, b, s, layer, vb, hb, nb, kFitUncorrectedTimes);
    if (nb == 0) return;
    if (va <= 0 || vb <= 0) return;  // no line to compare against
    const real xm = side == kOffLeftEnd ? (m.FitDistance(rangeLast) + m.FitDistance(f1)) / 2
                                        : (m.FitDistance(rangeFirst) + m.FitDistance(f2)) / 2;
    delay = (xm / vb + 2 * hb) - (xm / va + 2 * ha);
  }

  for (int16 g = rangeFirst; g <= rangeLast; ++g)
    if (m.LayerNo(g, b, s) == layer) m.UncorrectedTime(g, b, s) -= delay;

  if (done == 0) {
    if (m.NumLayers < layer + 1) return;
    // The first shift of this SP, carried to the deeper layers scaled by
    // the velocity ratio of each layer to the one above; a layer without a
    // positive velocity ends the carrying.
    real carried = delay;
    for (int16 l = layer + 1; l <= m.NumLayers; ++l) {
      const real above = m.Vh(s, l - 1), below = m.Vh(s, l);
      if (above <= 0 || below <= 0) break;
      carried = carried * above / below;
      for (int16 g = 1; g <= numGeos; ++g)
        if (m.LayerNo(g, b, s) == l) m.UncorrectedTime(g, b, s) -= carried;
    }
    done = 1;
    return;
  }

  // A deeper layer of an SP already shifted: this layer's remaining delay
  // also applies to everything of b farther out.
  const int16 outFirst = side == kOffLeftEnd ? rangeLast + 1 : 1;
  const int16 outLast = side == kOffLeftEnd ? numGeos : rangeFirst - 1;
  for (int16 g = outFirst; g <= outLast; ++g)
    if (m.UncorrectedTime(g, b, s) != 0) m.UncorrectedTime(g, b, s) -= delay;
}

}  // namespace zel
