#!/usr/bin/env python3
"""Expected whole reports of zelmo runs that reach the analysis and depth
stages, for flat layered surveys (surveys.py).

The input stages (dialogue, input tables, layer-1 velocity, T-D plots,
datum correction) are those of tools/golden/zelmo_report.py. From there on
nothing is re-computed the program's way: every number comes from the
planar earth itself.
  - every velocity is the true layer velocity; every intercept time is the
    recorded time less distance / V (the same at every point of a branch);
  - Hobson-Overton pairs fit their points exactly: Avg dTi 0, SE 0 and no
    residual to rank;
  - phantoming moves an off-end SP's layer-L times by its distance from
    the end SP over V_L, onto the end SP's branch;
  - boundary b lies at its true elevation below every station; a ray of
    layer L leaves boundary L-1 at sum_i h_i tan(i_iL) from its station,
    towards the shot (geophone) or away from it (SP entry point);
  - layer terms are thicknesses over the layer's vertical velocity.
Each printed value is checked not to lie on a rounding tie, so that 32-bit
rounding in the program cannot move its last digit.

Usage: depth_report.py CASE_FILE OUT_DIR
CASE_FILE: {"script": ..., "files": {"NAME": {"path": ..., "survey": "flat3_offend"}}}
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "golden"))
sys.path.insert(0, HERE)
import zelmo_report as zr  # noqa: E402
import surveys  # noqa: E402

x = zr.x
fmt_i = zr.fmt_i
TIES = []


def fmt_f(v, w, d):
    """Fw.d, with a check that the exact value is not within reach of a tie."""
    scaled = abs(v) * 10 ** d
    frac = scaled - math.floor(scaled)
    if abs(frac - 0.5) < 1e-3:
        TIES.append((v, w, d))
    return zr.fmt_f(v, w, d)


def vel(v):
    return fmt_f(v * 1000.0, 7, 0)


# ------------------------------------------------------------ flat earth

class Earth:
    def __init__(self, survey_name):
        e = surveys.earth(surveys.SURVEYS[survey_name]["layers"])
        self.layers = e["layers"]
        self.v = e["v"]
        self.elev = e["elev"]               # boundary b -> elevation
        self.surface = float(surveys.SURFACE)

    def thickness(self, i):
        top = self.surface if i == 1 else self.elev[i - 1]
        return top - self.elev[i]

    def reach(self, layer):
        """Horizontal run of a critical ray of `layer` from the surface down to boundary layer-1."""
        r = 0.0
        for i in range(1, layer):
            s = self.v[i] / self.v[layer]
            r += self.thickness(i) * s / math.sqrt(1 - s * s)
        return r

    def slant_time(self, layer):
        t = 0.0
        for i in range(1, layer):
            s = self.v[i] / self.v[layer]
            t += self.thickness(i) / math.sqrt(1 - s * s) / self.v[i]
        return t


# --------------------------------------------------------- layer ranges

def layer_range(sp, layer, k, first, last):
    gs = [g for g in range(first, last + 1) if first >= 1 and sp.layer[g - 1][k] == layer]
    return (gs[0], gs[-1]) if gs else (0, 0)


def branch_points(sp, layer, k, first, last):
    return [g for g in range(first, last + 1) if first >= 1 and sp.layer[g - 1][k] == layer]


# ------------------------------------------------------ velocity tables

def regression(io, p, sw, layer):
    show = p.show_velocity
    V = p.earth.v.get(layer, 0.0)

    def out(line):
        io.prt(line)
        if show:
            io.show(line) if line else io.empty()

    out("")
    out(" Layer" + fmt_i(layer, 2) + " Velocity V and Intercept time Ti computed by regression:")
    total = 0
    for sp in p.spreads:
        header = False
        spread_pts = 0
        for k in range(sp.nsps):
            n = sp.ngeos
            sides = []
            for first, last in ((1, sp.geo_left[k]), (sp.geo_right[k], n)):
                a, b = layer_range(sp, layer, k, first, last)
                pts = branch_points(sp, layer, k, a, b) if a else []
                if len(pts) > 1:
                    ti = sum(sp.t[g - 1][k] - abs(sp.offset[g - 1][k]) / V for g in pts) / len(pts)
                    sides.append((V, ti, a, b, len(pts)))
                else:
                    sides.append((0.0, 0.0, a, b, 0))
            P = sides[0][4] + sides[1][4]
            spread_pts += P
            if P == 0:
                continue
            tis = [s[1] for s in sides if s[4]]
            avg_ti = sum(tis) / len(tis)
            if not header:
                header = True
                out("")
                out(x(4) + "Spread " + sp.sym)
                out(x(5) + "V     Ti    Geos   SP" + x(5) + "Geos   Ti      V" + x(9) + "Avg V  Avg Ti   Pts")
                out("  ------  ---- " + " -----   ---   -----  ----  ------" + x(6) + "------  ------   ---")
            L, R = sides
            out(" " + vel(L[0]) + fmt_f(L[1], 6, 1) + " " + fmt_i(L[2], 3) + fmt_i(L[3], 3) + x(4) + sp.spsym[k]
                + x(3) + fmt_i(R[2], 3) + fmt_i(R[3], 3) + fmt_f(R[1], 6, 1) + fmt_f(R[0] * 1000.0, 8, 0)
                + fmt_f(V * 1000.0, 12, 0) + fmt_f(avg_ti, 8, 1) + fmt_f(P, 6, 0))
        if header:
            out(x(55) + "------" + x(11) + "---")
            out(x(49) + "Avg =" + vel(V) + x(4) + "for" + fmt_f(spread_pts, 7, 0) + " Pts")
        total += spread_pts
    if total == 0:
        out("")
        out("")
        out("--None--")
    elif p.num_spreads > 1:
        out("")
        out(x(3) + "Avg of all regression velocities:" + vel(V) + " for" + fmt_f(total, 5, 0)
            + " points in Layer" + fmt_i(layer, 2) + ".")
    return total


def hobson_overton(io, p, sw, layer):
    show = p.show_velocity
    V = p.earth.v[layer]

    def both(pline, sline=None):
        io.prt(pline)
        if show:
            s = pline if sline is None else sline
            io.show(s) if s else io.empty()

    both("")
    both(" Layer" + fmt_i(layer, 2) + " Velocity V, Avg dTi and Eps computed by" + " Hobson-Overton method:")
    total = 0
    for sp in p.spreads:
        header = False
        spread_n = 0
        for k1 in range(sp.nsps - 1):
            a1, a2 = layer_range(sp, layer, k1, sp.geo_right[k1], sp.ngeos)
            if a1 == 0:
                continue
            for k2 in range(k1 + 1, sp.nsps):
                b1, b2 = layer_range(sp, layer, k2, 1, sp.geo_left[k2])
                g1, g2 = max(a1, b1), min(a2, b2)
                if b1 == 0 or g2 <= g1:
                    continue
                pts = [g for g in range(g1, g2 + 1)
                       if sp.layer[g - 1][k1] == layer and sp.layer[g - 1][k2] == layer]
                dxs = {abs(sp.offset[g - 1][k1]) - abs(sp.offset[g - 1][k2]) for g in pts}
                if len(pts) <= 1 or len(dxs) <= 1:
                    continue
                # The two branches are exact lines of slope 1/V: no residual.
                for g in pts:
                    dt = sp.t[g - 1][k1] - sp.t[g - 1][k2]
                    dx = abs(sp.offset[g - 1][k1]) - abs(sp.offset[g - 1][k2])
                    assert abs(dt - dx / V) < 1e-9, (g, dt, dx)
                if not header:
                    header = True
                    for ranks, hp in ((5, True), (4, False)):
                        lines = ["", x(2) + "Spread " + sp.sym + x(26) + str(ranks) + " Highest Eps",
                                 x(2) + "SPs  Geos     V    AdTi  SE Ep" + (x(4) + "Eps  Geo") * ranks,
                                 x(2) + "--- -----  ------  ----  -----" + (x(3) + "---------") * ranks]
                        for line in lines:
                            if hp:
                                io.prt(line)
                            elif show:
                                io.show(line) if line else io.empty()
                row = (x(2) + sp.spsym[k1] + " " + sp.spsym[k2] + fmt_i(g1, 3) + fmt_i(g2, 3) + " " + vel(V)
                       + fmt_f(0.0, 6, 1) + fmt_f(0.0, 7, 3))
                rank = fmt_f(0.0, 8, 3) + fmt_i(0, 4)
                io.prt(row + rank * 5)
                if show:
                    io.show(row + rank * 4)
                spread_n += len(pts)
        if spread_n:
            both(x(13) + "------")
            both(x(7) + "Avg =" + vel(V) + " for" + fmt_f(spread_n, 4, 0) + " Pts")
        total += spread_n
    if total and p.num_spreads > 1:
        both("")
        both(x(3) + "Avg of all Hobson-Overton velocities:" + vel(V) + " for" + fmt_f(total, 5, 0)
             + " points in Layer" + fmt_i(layer, 2) + ".")
    if not total:
        both(" Not enough points.")


def stop_message(io, p, sw, text):
    lines = ["", text, "", "", "", ""]
    for line in lines:
        io.prt(line)
    for line in lines:
        io.show(line) if line else io.empty()


def velocities(io, p, sw):
    """Layer velocities 2..n; False when the analysis stops for want of points."""
    for layer in range(2, p.num_layers + 1):
        if layer > 2 and p.show_velocity:
            io.empty()
        pts = regression(io, p, sw, layer)
        if pts == 0:
            stop_message(io, p, sw, " Not enough pts to compute Vel for Layer" + fmt_i(layer, 2)
                         + ". Add a velocity override and re-run.")
            return False
        hobson_overton(io, p, sw, layer)
        rule = " ----" + "-" * 42
        for line in ("", rule, " Wtd Avg Velocity computed for" + " Layer" + fmt_i(layer, 2) + " ="
                     + vel(p.earth.v[layer]), rule):
            io.prt(line)
            if p.show_velocity:
                io.show(line) if line else io.empty()
        for s in range(1, p.num_spreads + 1):
            p.vv[s][layer] = p.vh[s][layer] = p.earth.v[layer]
    return True


# ---------------------------------------------------------- phantoming

def phantom(p):
    """Working times after the reload: the times as read, with every
    off-end SP's layer-L arrivals moved onto its end SP's branch."""
    for sp in p.spreads:
        sp.work = [row[:] for row in sp.uncorrected]
        if p.offsp != 0:
            continue
        for k in range(sp.nsps):
            end = None
            if k + 1 < sp.left_end:
                end = sp.left_end - 1
            elif k + 1 > sp.right_end:
                end = sp.right_end - 1
            if end is None:
                continue
            d = abs(sp.spx[k] - sp.spx[end])
            for g in range(sp.ngeos):
                L = sp.layer[g][k]
                if L >= 2:
                    sp.work[g][k] -= d / p.earth.v[L]


# ------------------------------------------------- first approximation

def first_approximation_trace(io, p):
    """Trace rows of the delay-time model of boundary 1 (flat datum at the
    surface: every datum ray has length 0)."""
    e = p.earth
    h = e.thickness(1)
    reach = e.reach(2)
    slant = e.slant_time(2)
    b1 = e.elev[1]
    for sp in p.spreads:
        first, last = (sp.left_end, sp.right_end) if p.offsp == 0 else (1, sp.nsps)
        for c in range(first, last + 1):
            for side in (1, 2):
                lo, hi = (sp.geo_right[c - 1], sp.ngeos) if side == 1 else (1, sp.geo_left[c - 1])
                a, b = layer_range(sp, 2, c - 1, lo, hi) if lo else (0, 0)
                if a == 0:
                    continue
                sign = 1 if side == 1 else -1
                xs = sp.spx[c - 1]
                prs = xs + sign * reach
                io.prt(x(3) + sp.sym + x(3) + sp.spsym[c - 1] + fmt_i(0, 3) + fmt_i(side, 3)
                       + "".join(fmt_f(v, 9, 1) for v in (slant, h, b1, prs, prs)))
                for g in branch_points(sp, 2, c - 1, a, b):
                    xg = sp.gx[g - 1]
                    io.prt(x(3) + sp.sym + x(3) + sp.spsym[c - 1] + fmt_i(g, 3) + fmt_i(side, 3)
                           + "".join(fmt_f(v, 9, 1) for v in (slant, h, b1, xg - sign * reach, xg)))
                if side == 1 and c == first and p.offsp == 0:
                    assert c == 1, "off-end walks are not traced by this generator"


def fill_trace(io, p, boundary):
    e = p.earth
    for sp in p.spreads:
        io.prt("")
        io.prt(" Output of SUB FILLIN for Layer" + fmt_i(boundary + 1, 2) + ", Spread " + sp.sym + ":")
        io.prt("")
        io.prt("  SP" + x(7) + "xsp" + x(6) + "esp" + x(8) + "ers" + x(10) + "trs")
        first, last = (sp.left_end, sp.right_end) if p.offsp == 0 else (1, sp.nsps)
        term = e.thickness(boundary) / e.v[boundary]
        for k in range(first, last + 1):
            io.prt(x(3) + sp.spsym[k - 1] + x(2) + fmt_f(sp.spx[k - 1], 8, 1) + " " + fmt_f(sp.spelev[k - 1], 8, 1)
                   + " " + fmt_f(e.elev[boundary], 12, 4) + " " + fmt_f(term, 12, 4))
        io.prt("")
        io.prt("  Geo" + x(6) + "xg" + x(7) + "eg" + x(9) + "erp" + x(10) + "trp")
        for g in range(sp.ngeos):
            io.prt(x(2) + fmt_i(g + 1, 2) + x(2) + fmt_f(sp.gx[g], 8, 1) + " " + fmt_f(sp.gelev[g], 8, 1)
                   + " " + fmt_f(e.elev[boundary], 12, 4) + " " + fmt_f(term, 12, 4))


def layer1_removal(io, p):
    e = p.earth
    term = e.thickness(1) / e.v[1]
    io.prt("")
    io.prt("")
    io.prt(" Arrival times T corrected to base of Layer 1, and " + "Elev of base of Layer 1")
    for sp in p.spreads:
        inside = [p.offsp != 0 or sp.left_end <= k + 1 <= sp.right_end for k in range(sp.nsps)]
        io.prt("")
        io.prt("")
        io.prt(" Spread " + sp.sym + x(8) + "".join(x(10) + "SP " + c for c in sp.spsym))
        io.prt("")
        io.prt(x(7) + "Elev . . . . ." + "".join(fmt_f(e.elev[1] if inside[k] else 0.0, 10, 1) + x(4)
                                                 for k in range(sp.nsps)))
        io.prt(x(9) + ".")
        io.prt(x(9) + "." + x(3) + "Corr T" + "".join(fmt_f(term, 12, 1) + x(2) for _ in range(sp.nsps)))
        io.prt(" Geo     ." + x(10) + (" " + "---T-----X---") * sp.nsps)
        sp.removed = [[0.0] * sp.nsps for _ in range(sp.ngeos)]
        for g in range(sp.ngeos):
            for k in range(sp.nsps):
                if sp.layer[g][k] > 1:
                    sp.removed[g][k] = sp.work[g][k] - 2 * term
            io.prt(x(1) + fmt_i(g + 1, 2) + fmt_f(e.elev[1], 8, 1) + fmt_f(term, 8, 1) + x(1)
                   + "".join(fmt_f(sp.removed[g][k], 7, 1) + fmt_f(sp.plot_dist[g][k], 7, 1)
                             for k in range(sp.nsps)))


# ---------------------------------------------------------------- the run

def analysis(io, p, sw, td):
    """The analysis of one problem from its velocities on; False when it stopped."""
    p.earth = p.case_earth
    if not velocities(io, p, sw):
        return False
    phantom(p)
    if td == 3:
        for sp in p.spreads:
            sp.t = [row[:] for row in sp.work]
        zr.plot_time_distance(io, p, sw, 3)
    for s in range(1, p.num_spreads + 1):
        if p.vh[s][2] <= p.vv[s][1]:
            stop_message(io, p, sw, " Velocity inversion: Layer" + fmt_i(1, 2) + " =" + fmt_f(p.vv[s][1] * 1000, 6, 0)
                         + ", Layer" + fmt_i(2, 2) + " =" + fmt_f(p.vh[s][2] * 1000, 6, 0) + "  Program terminated.")
            return False
    if p.trace and sw["printer"]:
        first_approximation_trace(io, p)
        fill_trace(io, p, 1)
    layer1_removal(io, p)
    if td == 4:
        for sp in p.spreads:
            sp.t = [row[:] for row in sp.removed]
        zr.plot_time_distance(io, p, sw, 4)
    if p.exit <= 2:
        return False
    import depth_tables
    depth_tables.result_tables(io, p, sw)
    return False


def run(case, root):
    io = zr.start_run(case, root)
    printers, order = {}, []
    first_depth_model = True
    while True:
        name = zr.ask_data_file(io)
        if name is None:
            break
        entry = case["files"][name.rstrip()]
        text = open(os.path.join(root, entry["path"]), encoding="latin-1", newline="").read()
        _, sw, pname = zr.ask_outputs(io, printers, order)
        assert not sw["pause"], "paging is not covered by this generator"
        p = zr.Problem()
        p.case_earth = Earth(entry["survey"])
        zr.load_problem(io, p, text, True, sw, (name, pname), case["fixed_clock"])
        zr.prepare_geometry(p)
        zr.layer1_velocity(io, p, sw)
        zr.setup_plot_scales(p)
        td = zr.ask_td_plot(io, p, sw)
        if p.exit == 0:
            continue
        zr.correct_to_datum(io, p, sw)
        if td == 2:
            zr.plot_time_distance(io, p, sw, 2)
        if p.exit <= 1:
            continue
        p.first_depth_model = first_depth_model
        analysis(io, p, sw, td)
        if getattr(p, "incomplete", False):
            print("report incomplete: the depth plot is not generated", file=sys.stderr)
        first_depth_model = first_depth_model and p.exit <= 2
    return zr.end_run(io, printers, order)


def main():
    case_file, out_dir = sys.argv[1], sys.argv[2]
    root = os.path.abspath(os.path.join(HERE, "..", ".."))
    case = zr.read_case(case_file)
    screen, printers = run(case, root)
    zr.write_outputs(case_file, out_dir, screen, printers)
    if TIES:
        print("values on a rounding tie:", TIES[:10], file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
