#!/usr/bin/env python3
"""Flat layered surveys for the depth-stage goldens, and their data files.

Every survey lies on flat ground at elevation 100 ft with shots at the
surface and horizontal boundaries, and its velocities are chosen so that
every first-arrival time is a multiple of 0.5 ms:
  V1 = 3000, V2 = 5000 ft/s: sin ic = 3/5, cos ic = 4/5, tan ic = 3/4;
  boundary 1 at 84.0625 (h1 = 15.9375): layer-2 intercept time
  2 h1 cos ic / V1 = 8.5 ms, slant time h1 / (V1 cos ic) = 6.640625 ms;
  V3 = 7500 ft/s with boundary 2 placed so that the layer-3 intercept time
  is exactly 20.5 ms (crossover distances 63.75 and 180 ft).
Geophones are 15 ft apart from X = 0.125 and SPs lie half-way between
geophone positions, so every SP-geophone distance is an odd multiple of
7.5 ft and every time d/V + intercept is exact in the file's F5.1 field
and in 32-bit reals; the offset of 0.125 keeps every printed X (and every ray point
h1 tan ic = 11.953125 ft off a station) away from a rounding tie.

Usage: surveys.py OUT_DIR   (writes the data files used by the goldens)
"""

import math
import os
import sys
from fractions import Fraction as Fr

V = {1: Fr(3), 2: Fr(5), 3: Fr(15, 2)}          # ft per ms
SURFACE = Fr(100)
H1 = Fr(255, 16)                                  # 15.9375 ft
K2 = 2 * H1 * Fr(4, 5) / V[1]                     # 8.5 ms
COS13 = math.sqrt(1 - (3 / 7.5) ** 2)
COS23 = math.sqrt(1 - (5 / 7.5) ** 2)
K3 = 20.5
H2 = (K3 - 2 * float(H1) * COS13 / 3) * 5 / (2 * COS23)  # thickness of layer 2, ft


def earth(layers):
    """Boundary elevations (index 1..layers-1) and intercept times (2..layers)."""
    elev = {1: float(SURFACE - H1), 2: float(SURFACE - H1) - H2}
    k = {2: float(K2), 3: K3}
    return {"layers": layers, "elev": {b: elev[b] for b in range(1, layers)},
            "intercept": {L: k[L] for L in range(2, layers + 1)},
            "v": {L: float(V[L]) for L in range(1, layers + 1)}}


def first_arrival(e, d):
    """(time ms, layer) of the first arrival at distance d (ft) on flat ground."""
    best = (d / e["v"][1], 1)
    for L in range(2, e["layers"] + 1):
        t = d / e["v"][L] + e["intercept"][L]
        if t < best[0]:
            best = (t, L)
    return best


SURVEYS = {
    # Two layers, one spread of 12 geophones, end SPs at both ends and one
    # in the middle.
    "flat2_depth": {"title": "Flat two-layer depth survey: V 3000/5000 ft/s, boundary at 84.0625",
                    "layers": 2, "geos": 12, "symbol": "F",
                    "sps": [("A", -7.375, 1), ("B", 82.625, 0), ("C", 172.625, 2)]},
    # Three layers, one spread of 24 geophones, off-end SPs A and E beyond
    # the end SPs B and D.
    "flat3_offend": {"title": "Flat three-layer survey with off-end SPs: V 3000/5000/7500 ft/s",
                     "layers": 3, "geos": 24, "symbol": "T",
                     "sps": [("A", -97.375, 0), ("B", -7.375, 1), ("C", 172.625, 0),
                             ("D", 352.625, 2), ("E", 442.625, 0)]},
}


def geophones(survey):
    return [0.125 + 15 * g for g in range(survey["geos"])]


def arrivals(survey, layers=None):
    """times[g][k], layers[g][k] of the survey's earth (a 'layers' override
    declares more layers than the earth holds)."""
    e = earth(survey["layers"])
    out_t, out_l = [], []
    for xg in geophones(survey):
        row_t, row_l = [], []
        for _, xs, _ in survey["sps"]:
            t, L = first_arrival(e, abs(xg - xs))
            row_t.append(t)
            row_l.append(L)
        out_t.append(row_t)
        out_l.append(row_l)
    return out_t, out_l


def f71(v):
    s = ("%.3f" % v).rstrip("0")
    if s.endswith("."):
        s += "0"
    return s.rjust(7)


def data_file(survey, exit_number, trace=0, layers=None, overrides=()):
    times, codes = arrivals(survey)
    nl = layers or survey["layers"]
    lines = [survey["title"]]
    control = "1" + ("%2d" % exit_number) + " " + str(nl) + " " + str(len(overrides)) + "  0.0  0.0  0.0"
    control += " " + "    0.0" * 6 + "    0.0" + " 0.0 " + str(trace) + "00"
    assert len(control) == 80
    lines.append(control)
    for layer, vv, vh in overrides:
        lines.append(str(layer) + ("%6.0f" % vv) + ("%6.0f" % vh))
    s = survey["symbol"]
    lines.append(s + "%3d%3d" % (len(survey["sps"]), survey["geos"]) + "        0.0 1")
    for sym, xs, end in survey["sps"]:
        lines.append(s + "  " + sym + "  100.0" + f71(xs) + "    0.0  0.0  0.0  0.0 " + (str(end) if end else " "))
    for g, xg in enumerate(geophones(survey)):
        row = s + "%3d" % (g + 1) + "  100.0" + f71(xg) + "    0.0"
        for k in range(len(survey["sps"])):
            t = times[g][k]
            assert abs(t * 2 - round(t * 2)) < 1e-9, (t, g, k)
            row += ("%5.1f" % t) + " " + str(codes[g][k])
        lines.append(row)
    return "".join(line + "\r\n" for line in lines)


FILES = {
    "flat2_trace.dat": ("flat2_depth", dict(exit_number=2, trace=1)),
    "flat2_depth.dat": ("flat2_depth", dict(exit_number=3)),
    "flat2_layer3_missing.dat": ("flat2_depth", dict(exit_number=2, layers=3)),
    "flat2_inversion.dat": ("flat2_depth", dict(exit_number=2, overrides=((1, 6000, 6000),))),
    "flat3_offend.dat": ("flat3_offend", dict(exit_number=2)),
}


def main():
    out = sys.argv[1]
    for name, (survey, opts) in FILES.items():
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(data_file(SURVEYS[survey], **opts))


if __name__ == "__main__":
    main()
