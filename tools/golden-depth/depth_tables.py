"""Result tables of a flat layered survey from its planar earth: ray end
points h tan(ic) off each station, boundaries at their true elevations,
the true velocities (see depth_report.py)."""

import zelmo_report as zr
from depth_report import fmt_f, x, fmt_i


def end_points(p, sp):
    """EndPointX/Elev/mark of every arrival (g, k): the arrival's ray leaves
    the top of its layer towards its SP."""
    e = p.earth
    out = {}
    for g in range(sp.ngeos):
        for k in range(sp.nsps):
            L = sp.layer[g][k]
            if L < 2:
                out[g, k] = (0.0, 0.0, " ")
                continue
            xg = sp.gx[g]
            toward = -1 if xg > sp.spx[k] else 1
            out[g, k] = (xg + toward * e.reach(L), e.elev[L - 1], " ")
    return out


def entry_points(p, sp, b):
    """SpEndPointX/Elev/mark of every SP on boundary b and side 1, 2: the
    SP's ray enters boundary b away from the SP on the side it records
    the layer below it; an off-end SP carries its end SP's point, marked."""
    e = p.earth
    L = b + 1
    out = {}
    for k in range(sp.nsps):
        for side in (1, 2):
            ref, mark = k, " "
            if p.offsp == 0 and k + 1 < sp.left_end:
                ref, mark = (sp.left_end - 1, "*") if side == 1 else (None, " ")
            elif p.offsp == 0 and k + 1 > sp.right_end:
                ref, mark = (sp.right_end - 1, "*") if side == 2 else (None, " ")
            if ref is None:
                out[k, side] = (0.0, 0.0, " ")
                continue
            lo, hi = (sp.geo_right[ref], sp.ngeos) if side == 1 else (1, sp.geo_left[ref])
            has = lo >= 1 and any(sp.layer[g - 1][ref] == L for g in range(lo, hi + 1))
            if not has:
                out[k, side] = (0.0, 0.0, " ")
                continue
            sign = 1 if side == 1 else -1
            out[k, side] = (sp.spx[ref] + sign * e.reach(L), e.elev[b], mark)
    return out


def sp_range(p, sp):
    return range(0, sp.nsps) if p.offsp != 0 else range(sp.left_end - 1, sp.right_end)


def result_tables(io, p, sw):
    e = p.earth
    nl = p.num_layers
    nb = nl - 1
    if p.first_depth_model:
        io.empty()
        io.show(x(23) + "PLEASE WAIT -- COMPUTING DEPTH MODEL")  # a screen record: its first blank is carriage control
    if sw["printer"]:
        for sp in p.spreads:
            ep = end_points(p, sp)
            io.prt("")
            io.prt("")
            io.prt("")
            io.prt(" " + p.title)
            io.prt("")
            io.prt(" Spread " + sp.sym + x(8) + "Ray end points below geophones")
            io.prt("")
            io.prt("  Geo" + x(14) + "".join(x(8) + "SP " + c for c in sp.spsym))
            io.prt("  ---" + x(17) + ("  " + "  ------L ") * sp.nsps)
            for g in range(sp.ngeos):
                io.prt(" " + fmt_i(g + 1, 3) + x(13) + "X-Loc"
                       + "".join(fmt_f(ep[g, k][0], 9, 1) + fmt_i(sp.layer[g][k], 2) + " " for k in range(sp.nsps)))
                io.prt(x(18) + "Elev" + "".join(fmt_f(ep[g, k][1], 9, 1) + " " + ep[g, k][2] + " "
                                                for k in range(sp.nsps)))
                io.prt(" ")
            io.prt(" Spread " + sp.sym + x(8) + "Ray end points below shotpoints")
            for L in range(2, nl + 1):
                en = entry_points(p, sp, L - 1)
                for side, label in ((1, x(4) + "Right" + x(4) + "X-Loc"), (2, x(4) + "Left" + x(7) + "Pos")):
                    io.prt("")
                    io.prt(" L=" + fmt_i(L, 1) + label
                           + "".join(fmt_f(en[k, side][0], 9 if k == 0 else 12, 1) for k in range(sp.nsps)))
                    io.prt(x(18) + "Elev" + "".join(fmt_f(en[k, side][1], 9, 1) + " " + en[k, side][2] + " "
                                                    for k in range(sp.nsps)))
        for sp in p.spreads:
            io.prt("")
            io.prt("")
            io.prt("")
            io.prt(" " + p.title)
            io.prt("")
            io.prt(" Spread " + sp.sym + x(6) + "Depth and Elev of layers directly " + "beneath SPs and Geos")
            io.prt("")
            io.prt(x(15) + "Surface " + "".join(x(11) + "Layer" + fmt_i(L, 2) for L in range(2, nl + 1)))
            io.prt("  SP      X-Loc       Elev" + (" " + x(5) + "Depth   Elev") * nb)
            io.prt("  ---     -----       ----" + ("    " + "  -----  -----") * nb)
            for k in sp_range(p, sp):
                io.prt(x(3) + sp.spsym[k] + fmt_f(sp.spx[k], 11, 1) + fmt_f(sp.spelev[k], 11, 1)
                       + "".join(x(2) + fmt_f(sp.spelev[k] - e.elev[b], 8, 1) + fmt_f(e.elev[b], 8, 1)
                                 for b in range(1, nb + 1)))
            io.prt("  Geo")
            io.prt("  ---")
            for g in range(sp.ngeos):
                io.prt(" " + fmt_i(g + 1, 3) + fmt_f(sp.gx[g], 11, 1) + fmt_f(sp.gelev[g], 11, 1)
                       + "".join(x(2) + fmt_f(sp.gelev[g] - e.elev[b], 8, 1) + fmt_f(e.elev[b], 8, 1)
                                 for b in range(1, nb + 1)))
        for s, sp in enumerate(p.spreads, start=1):
            io.prt("")
            io.prt("")
            io.prt(" Velocities used, Spread " + sp.sym)
            io.prt("")
            io.prt(x(7) + "".join(x(11) + "Layer" + fmt_i(L, 2) for L in range(1, nl + 1)))
            io.prt(x(8) + (x(10) + "-------" + " ") * nl)
            io.prt(x(8) + "Vertical" + fmt_f(p.vv[s][1] * 1000, 9, 0)
                   + "".join(fmt_f(p.vv[s][L] * 1000, 18, 0) for L in range(2, nl)))
            io.prt(x(6) + "Horizontal" + x(9) + "".join(fmt_f(p.vh[s][L] * 1000, 18, 0) for L in range(2, nl + 1)))
    screen_on = sw["screen"]
    if screen_on:
        io.empty(2)
        a = io.ask(" Ray End Points Below SPs & Geos?" + " (Press Enter to Display, S to Suppress): ")
        if a[:1] == "":
            for sp in p.spreads:
                ep = end_points(p, sp)
                io.empty()
                io.show(" Spread " + sp.sym + x(2) + "Ray end pts below geophones")
                io.empty()
                io.show(x(2) + "G" + x(3) + "".join(x(5) + "SP " + c for c in sp.spsym))
                io.show("  -" + x(5) + ("  " + "------L") * sp.nsps)
                for g in range(sp.ngeos):
                    io.empty()
                    io.show(" " + fmt_i(g + 1, 2) + x(4) + "X"
                            + "".join(fmt_f(ep[g, k][0], 7, 0) + fmt_i(sp.layer[g][k], 2) for k in range(sp.nsps)))
                    io.show(x(6) + "El" + " " + "".join(fmt_f(ep[g, k][1], 7, 1) + " " + ep[g, k][2]
                                                        for k in range(sp.nsps)))
                io.empty()
                io.show(" Spread " + sp.sym + x(2) + "Ray end pts below shotpoints")
                for L in range(2, nl + 1):
                    en = entry_points(p, sp, L - 1)
                    for side, label in ((1, " Rt X"), (2, " Lf X")):
                        io.empty()
                        io.show(" L" + fmt_i(L, 1) + label
                                + "".join(fmt_f(en[k, side][0], 7, 0) + x(2) for k in range(sp.nsps)))
                        io.show(x(6) + "El" + " " + "".join(fmt_f(en[k, side][1], 7, 1) + " " + en[k, side][2]
                                                            for k in range(sp.nsps)))
        io.empty(2)
        a = io.ask(" Depth and Elev beneath SPs & Geos? " + "(Press Enter to Display, S to Suppress): ")
        if a[:1] == "":
            for sp in p.spreads:
                io.empty()
                io.show(" Spread " + sp.sym + x(3) + "Depth and Elev of layers directly " + "beneath SPs and Geos")
                io.empty()
                io.show(x(7) + "Surface" + "".join(x(7) + "Layer" + fmt_i(L, 2) for L in range(2, nl + 1)))
                io.show(" SP" + x(4) + "X" + x(4) + "Elev" + ("   " + "Depth  Elev") * nb)
                io.show(" --   ---   ----" + ("  " + " ----- -----") * nb)
                for k in sp_range(p, sp):
                    io.show(x(2) + sp.spsym[k] + fmt_f(sp.spx[k], 6, 0) + fmt_f(sp.spelev[k], 7, 1)
                            + "".join(fmt_f(sp.spelev[k] - e.elev[b], 7, 1) + fmt_f(e.elev[b], 7, 1)
                                      for b in range(1, nb + 1)))
                io.show(" Geo")
                io.show(" ---")
                for g in range(sp.ngeos):
                    io.show(" " + fmt_i(g + 1, 2) + fmt_f(sp.gx[g], 6, 0) + fmt_f(sp.gelev[g], 7, 1)
                            + "".join(fmt_f(sp.gelev[g] - e.elev[b], 7, 1) + fmt_f(e.elev[b], 7, 1)
                                      for b in range(1, nb + 1)))
        if p.show_velocity:
            for s, sp in enumerate(p.spreads, start=1):
                io.empty(2)
                io.show(" Velocities used, Spread " + sp.sym)
                io.empty()
                io.show(x(2) + "".join(x(7) + "Layer" + fmt_i(L, 2) for L in range(1, nl + 1)))
                io.show(x(3) + (x(6) + "-------" + " ") * nl)
                io.show(" Vertical" + fmt_f(p.vv[s][1] * 1000, 7, 0)
                        + "".join(fmt_f(p.vv[s][L] * 1000, 14, 0) for L in range(2, nl)))
                io.show(" Horizontal" + x(5) + "".join(fmt_f(p.vh[s][L] * 1000, 14, 0) for L in range(2, nl + 1)))
        io.empty()
        io.empty()
        a = io.ask(" Depth Plot? (Press Enter to Display, S to Suppress): ")
        screen_on = a[:1] == ""
    if sw["printer"] or screen_on:
        # The depth plot is not drawn here: a report that reaches it is
        # written up to its first line and marked incomplete.
        p.incomplete = True
