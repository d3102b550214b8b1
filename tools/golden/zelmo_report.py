#!/usr/bin/env python3
"""Independent calculation of zelmo's whole report for a scripted run.

Reads Conventional data files and a console script (one answer a line) and
writes the expected printer files (CR LF line ends) and the expected screen
transcript (each composed screen line shown without its carriage-control
character, each answer echoed with a line end). The layouts, the numbers
and the paging are worked out here from the survey data itself, in 32-bit
reals, without running the program: this is the check the frozen golden
files are diffed against.

Covered: the dialogue, the input tables, the spread geometry with the slope
correction, the layer-1 velocity tables, the T-D plot question and the T-D
printer plot, the datum correction table, the failed-check exit, and runs
whose problems end at exit number 0 or 1.

Usage: zelmo_report.py CASE_FILE OUT_DIR
CASE_FILE is a small Python literal:
  {"script": "path/to/answers",
   "files": {"NAME.DAT": {"path": "examples/flat2.dat", "exit": None}},
   "fixed_clock": (1991, 3, 7, 9, 5)}
Paths are relative to the repository root; "exit", when set, replaces the
exit number of the file's control line (columns 2-3); "values" names the
Conventional file that holds the same survey as a Free-Field "path" (the two
must give the same report but for the file names). tools/golden/check-goldens
recomputes every case and compares it with the frozen files.
"""

import ast
import math
import os
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP

METRIC_MARK = "\xfe"


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def r_add(a, b):
    return f32(a + b)


def r_sub(a, b):
    return f32(a - b)


def r_mul(a, b):
    return f32(a * b)


def r_div(a, b):
    return f32(a / b)


def r_sqrt(a):
    return f32(math.sqrt(a))


# ---------------------------------------------------------------- formats

def fmt_f(x, w, d):
    """Fw.d of a report: rounded, no leading zero below 1, point always."""
    q = Decimal(x).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    neg = q < 0
    s = f"{abs(q):.{d}f}"
    if d == 0:
        s += "."
    elif s.startswith("0."):
        s = s[1:]
    if neg:
        s = "-" + s
    return s.rjust(w) if len(s) <= w else "*" * w


def fmt_i(n, w, digits=0):
    s = str(abs(n)).rjust(digits, "0")
    if n < 0:
        s = "-" + s
    return s.rjust(w) if len(s) <= w else "*" * w


def x(n):
    return " " * n


# ------------------------------------------------------ Conventional fields

def field(line, first, last):
    return line[first - 1:last].ljust(last - first + 1)


def read_int(line, first, last):
    s = field(line, first, last).replace(" ", "")
    return int(s) if s else 0


def read_real(line, first, last, d):
    s = field(line, first, last).replace(" ", "")
    if not s:
        return 0.0
    if "." in s or "e" in s.lower():
        return f32(float(s))
    return f32(int(s) / 10 ** d)


def with_exit_number(text, exit_number):
    lines = text.split("\n")
    ctl = lines[1]
    lines[1] = ctl[0] + fmt_i(exit_number, 2) + ctl[3:]
    return "\n".join(lines)


class ReadFailure(Exception):
    pass


# ------------------------------------------------------------- the sinks

class Sinks:
    def __init__(self, script):
        self.screen = []          # transcript pieces
        self.answers = list(script)
        self.printer = None       # list of printer lines, or None
        self.line_count = 0

    def show(self, composed):
        self.screen.append(composed[1:] + "\n")

    def shown(self, text):
        self.screen.append(text + "\n")

    def empty(self, n=1):
        for _ in range(n):
            self.screen.append("\n")

    def ask(self, composed):
        self.screen.append(composed[1:])
        return self.answer()

    def answer(self):
        a = self.answers.pop(0)
        self.screen.append(a + "\n")
        return a

    def prt(self, line):
        if self.printer is not None:
            self.printer.append(line)

    def pause(self):
        self.empty()
        self.ask(x(29) + "Press Enter to continue.")
        self.line_count = 0


# ------------------------------------------------------------ the problem

class Problem:
    pass


def load_problem(io, p, text, fmt_conventional, sw, names, clock):
    lines = text.replace("\r\n", "\n").split("\n")
    pos = [0]

    def next_line():
        s = lines[pos[0]]
        pos[0] += 1
        return s

    def refuse(what):
        """A refused record: one line naming the data-file line (screen always,
        printer file when on), then the read-error exit."""
        text = " Data file line %d: %s" % (pos[0], what)
        io.prt(text)
        io.show(text)
        raise ReadFailure()

    title = next_line()[:79].ljust(79)
    if title.startswith("end"):
        return "end"
    p.unit = " ft"
    if METRIC_MARK in title:
        p.unit = "  m"
        title = title.replace(METRIC_MARK, " ")
    p.title = title
    c = next_line()
    p.num_spreads = read_int(c, 1, 1)
    exit_answer = read_int(c, 2, 3)
    p.num_layers = read_int(c, 5, 5)
    p.num_over = read_int(c, 7, 7)
    p.elev_scale = read_real(c, 9, 12, 0)
    p.horiz_scale = read_real(c, 14, 17, 0)
    p.time_scale = read_real(c, 19, 22, 0)
    p.d1e = read_real(c, 24, 30, 1)
    p.d1x = read_real(c, 31, 37, 1)
    p.d2e = read_real(c, 38, 44, 1)
    p.d2x = read_real(c, 45, 51, 1)
    p.slope = read_real(c, 52, 58, 4)
    p.intcpt = read_real(c, 59, 65, 1)
    p.blim = read_real(c, 66, 72, 2)
    p.tlim = read_real(c, 73, 76, 1)
    p.trace = read_int(c, 78, 78)
    p.offsp = read_int(c, 79, 79)
    p.ldip = read_int(c, 80, 80)
    if abs(exit_answer) > 6:
        exit_answer = 6
    p.exit = exit_answer
    if p.num_layers <= 1:
        p.num_layers = 2
    if p.num_spreads == 0:
        p.num_spreads = 1
    if p.blim == 0.0:
        p.blim = f32(0.5)
    if p.tlim == 0.0:
        p.tlim = f32(10.0)

    io.empty(2)
    ans = io.ask(" Enter EXIT POINT for ZELMO (+6 to -6)  Default=" + fmt_i(p.exit, 2) + ": ")
    s = ans[:2].replace(" ", "")
    a = int(s) if s else 0
    if abs(a) > 6:
        a = 6
    if a != 0:
        p.exit = a

    # header and problem-control table
    ul = p.unit
    y, mo, d, h, mi = clock
    io.prt(x(23) + "ZELMO V-3.2  ---  SEISMIC REFRACTION INTERPRETATION " + "PROGRAM  ---  QUENNICK")
    io.prt("")
    io.prt("")
    io.prt(" DATA FILE: " + names[0].ljust(32)[:32] + " PRINT FILE: " + names[1].ljust(32)[:32]
           + "  RUN DATE AND TIME: " + fmt_i(mo, 2) + "-" + fmt_i(d, 2, 2) + "-" + fmt_i(y, 4)
           + " at " + fmt_i(h, 2) + ":" + fmt_i(mi, 2, 2))
    io.prt("")
    io.prt(" TITLE: " + p.title)
    io.prt("")
    io.prt(" PROBLEM CONTROL DATA" + x(10) + "Printer Plot  Scales" + x(5)
           + "D a t u m    O v e r r i d e    V a l u e s" + x(5) + "Special Control Parameters")
    io.prt(x(31) + "Elev    Horiz   Time" + x(5) + "P o i n t  1    P o i n t  2" + x(5) + "Equation"
           + x(21) + "Trace Off  L")
    io.prt(" Sprds  Exit  Layers  V-Over " + ul + "/col " + ul + "/row  ms/col"
           + (x(4) + "Elev   X-Loc") * 2 + x(3) + "Slope  Intcpt   BLim    TLim   Print  SP Dip")
    io.prt(" -----  ----" + "  ------" * 13 + "  ----- --- ---")
    io.prt(x(1) + fmt_i(p.num_spreads, 3) + fmt_i(p.exit, 7) + fmt_i(p.num_layers, 7)
           + fmt_i(p.num_over, 8) + x(2)
           + "".join(fmt_f(v, 8, 1) for v in (p.elev_scale, p.horiz_scale, p.time_scale,
                                              p.d1e, p.d1x, p.d2e, p.d2x))
           + fmt_f(p.slope, 8, 4) + fmt_f(p.intcpt, 7, 1) + fmt_f(p.blim, 8, 2) + fmt_f(p.tlim, 8, 1)
           + fmt_i(p.trace, 6) + fmt_i(p.offsp, 5) + fmt_i(p.ldip, 4))
    if sw["screen"]:
        io.empty(2)
        io.show(" TITLE: " + p.title)
        io.show(" PROBLEM CONTROL DATA:")
        io.empty()
        io.show(" S E L V  PRINT PLOT SCALES  D A T U M  O V E R R I D E" + x(3) + "SPECIAL    T O")
        io.show(" p x a O" + x(50) + "CONTROL" + x(4) + "r f L")
        io.show(" r i y v  Elev Horiz  Time   Point1/Point2    Equation" + x(3) + "PARAMETERS  a f D")
        io.show(" d t r e" + x(61) + "c S i")
        io.show(" s . s r " + ul + "/c" + ul + "/row ms/c   Elev    X-Loc  Slope Intcp"
                + "  BLim  TLim  e P p")
        io.show(" - - - -  ---- ------ ----  ------" + " -------  ----- -----  ----  ----  - - -")
        io.show(x(1) + fmt_i(p.num_spreads, 1) + fmt_i(p.exit, 2) + fmt_i(p.num_layers, 2)
                + fmt_i(p.num_over, 2)
                + "".join(fmt_f(v, 6, 1) for v in (p.elev_scale, p.horiz_scale, p.time_scale))
                + fmt_f(p.d1e, 8, 1) + fmt_f(p.d1x, 8, 1) + fmt_f(p.slope, 7, 4) + fmt_f(p.intcpt, 6, 1)
                + fmt_f(p.blim, 5, 2) + fmt_f(p.tlim, 7, 1) + x(1)
                + fmt_i(p.trace, 2) + fmt_i(p.offsp, 2) + fmt_i(p.ldip, 2))
        io.show(x(26) + fmt_f(p.d2e, 8, 1) + fmt_f(p.d2x, 8, 1))
    p.neg_exit = 0
    if p.exit < 0:
        p.exit = -p.exit
        p.neg_exit = 1

    S = p.num_spreads
    p.vv = [[0.0] * 6 for _ in range(S + 1)]
    p.vh = [[0.0] * 6 for _ in range(S + 1)]
    if p.num_over != 0:
        io.prt("")
        io.prt(" VELOCITY OVERRIDES")
        io.prt("")
        io.prt(x(6) + "".join(x(6) + "Spread" + fmt_i(s, 2) for s in range(1, S + 1)))
        io.prt(x(2) + "Layer " + (x(1) + "   Vv     Vh ") * S)
        io.prt(x(2) + "-----" + (x(1) + "------ ------") * S)
        if sw["screen"]:
            io.show(" VELOCITY OVERRIDES")
            io.empty()
            io.show("".join(x(6) + "Spread" + fmt_i(s, 2) for s in range(1, S + 1)))
            io.show(" L" + (x(1) + "   Vv     Vh ") * S)
            io.show(" -" + (x(1) + " ----   ---- ") * S)
        for _ in range(p.num_over):
            r = next_line()
            layer = read_int(r, 1, 1)
            for s in range(1, S + 1):
                p.vv[s][layer] = read_real(r, 12 * s - 10, 12 * s - 5, 0)
                p.vh[s][layer] = read_real(r, 12 * s - 4, 12 * s + 1, 0)
            io.prt(x(4) + fmt_i(layer, 1) + x(2)
                   + "".join(fmt_f(p.vv[s][layer], 7, 0) + fmt_f(p.vh[s][layer], 7, 0) for s in range(1, S + 1)))
            if sw["screen"]:
                io.show(x(1) + fmt_i(layer, 1)
                        + "".join(fmt_f(p.vv[s][layer], 7, 0) + fmt_f(p.vh[s][layer], 7, 0)
                                  for s in range(1, S + 1)))
            for s in range(1, S + 1):
                p.vv[s][layer] = r_div(p.vv[s][layer], 1000.0)
                p.vh[s][layer] = r_div(p.vh[s][layer], 1000.0)

    p.show_tables = False
    if sw["screen"]:
        io.empty(2)
        a = io.ask(" Table of SP & Geophone data? (Press Enter to Display," + " S to Suppress): ")
        p.show_tables = (a[:1] == "")
        io.line_count = 0
    st = sw["screen"] and p.show_tables

    def both(line):
        io.prt(line)
        if st:
            io.show(line) if line else io.empty()

    def pause_test(threshold):
        if sw["pause"] and st and io.line_count > threshold:
            io.pause()

    p.spreads = []
    p.xtrue = 0
    for s in range(1, S + 1):
        sp = Problem()
        r = next_line()
        sp.sym = field(r, 1, 1)
        sp.nsps = read_int(r, 2, 4)
        sp.ngeos = read_int(r, 5, 7)
        sp.xshift = read_real(r, 8, 18, 1)
        p.xtrue = read_int(r, 20, 20)
        both("")
        both("")
        both(" SHOTPOINT AND GEOPHONE INPUT DATA")
        both("")
        if sp.xshift == 0.0:
            both("  Spread " + sp.sym + "," + fmt_i(sp.nsps, 2) + " Shotpoints," + fmt_i(sp.ngeos, 3)
                 + " Geophones, X-Shift = 0.0, X-True =" + fmt_i(p.xtrue, 2))
        else:
            both("  Spread " + sp.sym + "," + fmt_i(sp.nsps, 2) + " Shotpoints," + fmt_i(sp.ngeos, 3)
                 + " Geophones, X-Shift =" + fmt_f(sp.xshift, 8, 1) + ", X-True =" + fmt_i(p.xtrue, 2))
        both("")
        both("  SP   Elev     X-Loc    Y-Loc    Depth Uphole T  Fudge T" + "  End SP")
        both("  -- -------" + " --------" * 6)
        io.line_count += 6
        pause_test(22)
        sp.spsym, sp.spelev, sp.spx, sp.spy, sp.depth, sp.uphole, sp.fudge = [], [], [], [], [], [], []
        sp.left_end = sp.right_end = 0
        last = -999999.0
        for k in range(1, sp.nsps + 1):
            r = next_line()
            letter = field(r, 1, 1)
            vals = (field(r, 4, 4), read_real(r, 5, 11, 1), read_real(r, 12, 18, 1), read_real(r, 19, 25, 1),
                    read_real(r, 26, 30, 1), read_real(r, 31, 35, 1), read_real(r, 36, 40, 1))
            endsp = read_int(r, 42, 42)
            if vals[2] < last:
                refuse("SP %d of spread %d lies left of SP %d; the SPs of a spread go in order of X-Loc."
                       % (k, s, k - 1))
            if letter != sp.sym:
                refuse("SP %d of spread %d carries spread letter %s, not %s." % (k, s, letter, sp.sym))
            for lst, v in zip((sp.spsym, sp.spelev, sp.spx, sp.spy, sp.depth, sp.uphole, sp.fudge), vals):
                lst.append(v)
            both(x(3) + vals[0] + fmt_f(vals[1], 8, 1) + "".join(fmt_f(v, 9, 1) for v in vals[2:]) + fmt_i(endsp, 6))
            io.line_count += 1
            pause_test(22)
            if endsp == 1:
                sp.left_end = k
            if endsp == 2:
                sp.right_end = k
            last = vals[2]
        sp.shot_elev = [r_sub(e, dp) for e, dp in zip(sp.spelev, sp.depth)]
        io.prt("")
        io.prt(x(12) + "Arrival Times + Fudge T and Layers represented")
        io.prt("")
        io.prt("  Geo  Elev     X-Loc    Y-Loc " + "".join(x(5) + "SP " + c for c in sp.spsym))
        io.prt("  --- ------" + " --------" * 2 + x(2) + "  --T---L" * sp.nsps)
        if st:
            io.empty()
            io.show(x(12) + "Arrival Times + Fudge T and Layers represented")
            io.empty()
            io.show("  G  Elev      X   Y  " + "".join(x(3) + "SP " + c for c in sp.spsym))
            io.show("  - ------ ------ --- " + (x(1) + "--T--L") * sp.nsps)
        io.line_count += 5
        sp.gelev, sp.gx, sp.gy, sp.t, sp.layer = [], [], [], [], []
        last = -999999.0
        for g in range(1, sp.ngeos + 1):
            r = next_line()
            num = read_int(r, 2, 4)
            ge, gx, gy = read_real(r, 5, 11, 1), read_real(r, 12, 18, 1), read_real(r, 19, 25, 1)
            if num != g:
                refuse("geophone number %d in the place of geophone %d of spread %d." % (num, g, s))
            if gx < last:
                refuse("geophone %d of spread %d lies left of geophone %d; the geophones of a spread go in"
                       " order of X-Loc." % (g, s, g - 1))
            ts, ls = [], []
            for k in range(1, sp.nsps + 1):
                t = read_real(r, 7 * k + 19, 7 * k + 23, 1)
                layer = read_int(r, 7 * k + 25, 7 * k + 25)
                if t != 0.0:
                    t = r_add(t, sp.fudge[k - 1])
                if t <= 0.0:
                    layer = 0
                if layer > 5:
                    layer = 0
                ts.append(t)
                ls.append(layer)
            sp.gelev.append(ge)
            sp.gx.append(gx)
            sp.gy.append(gy)
            sp.t.append(ts)
            sp.layer.append(ls)
            io.prt(x(2) + fmt_i(g, 2) + fmt_f(ge, 8, 1) + fmt_f(gx, 9, 1) + fmt_f(gy, 9, 1) + x(2)
                   + "".join(fmt_f(ts[k], 7, 1) + fmt_i(ls[k], 2) for k in range(sp.nsps)))
            if st:
                io.show(x(1) + fmt_i(g, 2) + fmt_f(ge, 7, 0) + fmt_f(gx, 7, 0) + fmt_f(gy, 4, 0) + x(1)
                        + "".join(fmt_f(ts[k], 5, 0) + fmt_i(ls[k], 2) for k in range(sp.nsps)))
                io.line_count += 1
                if sw["pause"] and io.line_count > 22:
                    io.pause()
            last = gx
        io.line_count += 3
        pause_test(22)
        sp.uncorrected = [row[:] for row in sp.t]
        p.spreads.append(sp)
    return "ok"


def prepare_geometry(p):
    sps = p.spreads
    for sp in sps:
        sp.gx = [r_add(v, sp.xshift) for v in sp.gx]
        sp.spx = [r_add(v, sp.xshift) for v in sp.spx]
    if p.xtrue != 0:
        return

    def step(x0, e0, xx, e):
        dx = r_sub(xx, x0)
        de = r_sub(e, e0)
        sq = r_sub(r_mul(dx, dx), r_mul(de, de))
        if sq < 0.0:
            sq = 0.0
        return r_sqrt(sq)

    corr = [[0.0] * sp.ngeos for sp in sps]
    x0, e0, xc = sps[0].gx[0], sps[0].gelev[0], sps[0].gx[0]
    corr[0][0] = sps[0].gx[0]
    for s, sp in enumerate(sps):
        if s == 0:
            gfirst = 1
        elif sps[s - 1].gx[-1] > sp.gx[0]:
            prev = sps[s - 1]
            g = 0
            for gg in range(prev.ngeos - 2, -1, -1):
                if prev.gx[gg] < sp.gx[0]:
                    g = gg
                    break
            dx = r_sub(prev.gx[g + 1], prev.gx[g])
            d = 0.0
            if dx != 0.0:
                d = r_div(r_mul(r_sub(corr[s - 1][g + 1], corr[s - 1][g]), r_sub(sp.gx[0], prev.gx[g])), dx)
            corr[s][0] = r_add(corr[s - 1][g], d)
            x0, e0, xc = sp.gx[0], sp.gelev[0], corr[s][0]
            gfirst = 1
        else:
            gfirst = 0
        for g in range(gfirst, sp.ngeos):
            h = step(x0, e0, sp.gx[g], sp.gelev[g])
            if sp.gx[g] < x0:
                h = -h
            corr[s][g] = r_add(xc, h)
            x0, e0, xc = sp.gx[g], sp.gelev[g], corr[s][g]
    xg1 = sps[0].gx[0]
    for sp in sps:
        x0, e0, xc = xg1, sps[0].gelev[0], xg1
        for k in range(sp.nsps - 1, -1, -1):
            if sp.spx[k] < xg1:
                h = step(x0, e0, sp.spx[k], sp.spelev[k])
                x0, e0 = sp.spx[k], sp.spelev[k]
                sp.spx[k] = r_sub(xc, h)
                xc = sp.spx[k]
    lastsp = sps[-1]
    xgn = lastsp.gx[-1]
    for sp in sps:
        x0, e0, xc = xgn, lastsp.gelev[-1], corr[-1][-1]
        for k in range(sp.nsps):
            if sp.spx[k] >= xgn:
                h = step(x0, e0, sp.spx[k], sp.spelev[k])
                x0, e0 = sp.spx[k], sp.spelev[k]
                sp.spx[k] = r_add(xc, h)
                xc = sp.spx[k]
    x0 = xc = sps[0].gx[0]
    for s, sp in enumerate(sps):
        for g in range(sp.ngeos):
            xg = sp.gx[g]
            if xg > x0:
                cg = corr[s][g]
                ratio = r_div(r_sub(cg, xc), r_sub(xg, x0))
                for sp2 in sps:
                    for k in range(sp2.nsps):
                        if x0 <= sp2.spx[k] < xg:
                            sp2.spx[k] = r_sub(cg, r_mul(r_sub(xg, sp2.spx[k]), ratio))
                x0, xc = xg, cg
    for s, sp in enumerate(sps):
        sp.gx = corr[s][:]


def layer1_velocity(io, p, sw):
    show = False
    if p.neg_exit != 1 and sw["screen"]:
        io.empty(2)
        a = io.ask(" Velocity Analysis Tables? (Press Enter to Display," + " S to Suppress): ")
        show = (a[:1] == "")
        p.show_tables = show
        if show:
            io.empty(2)
    p.show_velocity = show

    def both(line, count=0):
        io.prt(line)
        if show:
            io.show(line) if line else io.empty()

    def counted(n):
        if show:
            io.line_count += n
            if sw["pause"] and io.line_count > 22:
                io.pause()

    if p.neg_exit == 0:
        io.prt("")
        io.prt("")
        io.prt(" Layer 1 Velocity V for direct rays and direct" + " distances DD")
        if show:
            io.empty(2)
            io.show(" Layer 1 Velocity V for direct rays and direct" + " distances DD")
    io.line_count = 1
    total, count = 0.0, 0
    for sp in p.spreads:
        sp.offset = [[0.0] * sp.nsps for _ in range(sp.ngeos)]
        sp.dvel = [[0.0] * sp.nsps for _ in range(sp.ngeos)]
        spread_count = 0
        sp_mean = []
        for k in range(sp.nsps):
            ssum, scount = 0.0, 0
            for g in range(sp.ngeos):
                if sp.layer[g][k] == 1:
                    dz = r_sub(sp.gelev[g], sp.shot_elev[k])
                    dx = r_sub(sp.gx[g], sp.spx[k])
                    dy = r_sub(sp.gy[g], sp.spy[k])
                    off = r_sqrt(r_add(r_add(r_mul(dz, dz), r_mul(dx, dx)), r_mul(dy, dy)))
                    sp.offset[g][k] = off
                    if off != 0.0:
                        v = r_div(off, sp.t[g][k])
                        sp.dvel[g][k] = v
                        ssum = r_add(ssum, v)
                        total = r_add(total, v)
                        scount += 1
                        spread_count += 1
                        count += 1
            sp_mean.append(r_div(ssum, float(scount)) if scount > 0 else 0.0)
        if p.neg_exit != 1:
            both("")
            both("   Spread " + sp.sym + x(5) + "SP  Geo     DD      V     Avg V")
            both(x(16) + "--  ---" + "  ------" * 3)
            counted(3)
            if spread_count == 0:
                both("   No points")
                counted(1)
            else:
                for k in range(sp.nsps):
                    for g in range(sp.ngeos):
                        if sp.dvel[g][k] > 0.0:
                            both(x(17) + sp.spsym[k] + fmt_i(g + 1, 5) + fmt_f(sp.offset[g][k], 8, 1)
                                 + fmt_f(r_mul(sp.dvel[g][k], 1000.0), 8, 0))
                            counted(1)
                    if sp_mean[k] != 0.0:
                        both(x(39) + fmt_f(r_mul(sp_mean[k], 1000.0), 8, 0))
                        counted(1)
    mean = r_div(total, float(count)) if count > 0 else 0.0
    rule = " ----" + "------" * 7
    if p.neg_exit != 1:
        if count != 0:
            both("")
            both(rule)
            both(" Wtd Avg Velocity computed for Layer 1 =" + fmt_f(r_mul(mean, 1000.0), 7, 0))
            counted(4)  # with the closing rule
            both(rule)
        else:
            both(rule)
    assigned = 0
    if mean <= 0.0:
        mean = f32(0.3) if p.unit == "  m" else 1.0
        assigned = 1
    S = p.num_spreads
    if p.vv[1][1] == 0.0:
        for s in range(1, S + 1):
            p.vv[s][1] = mean
    else:
        assigned = 1
        for s in range(2, S + 1):
            if p.vv[s][1] == 0.0:
                p.vv[s][1] = p.vv[1][1]
    for layer in range(2, p.num_layers + 1):
        for s in range(1, S + 1):
            if p.vv[s][layer] != 0.0 and p.vh[s][layer] == 0.0:
                p.vh[s][layer] = p.vv[s][layer]
    if S > 1:
        for layer in range(2, p.num_layers + 1):
            for s in range(2, S + 1):
                if p.vv[s][layer] == 0.0:
                    p.vv[s][layer] = p.vv[s - 1][layer]
                if p.vh[s][layer] == 0.0:
                    p.vh[s][layer] = p.vh[s - 1][layer]
    if assigned == 1 and p.neg_exit != 1:
        table = [" Override Velocity assigned to Layer 1",
                 x(6) + "Spread" + "".join(x(7) + sp.sym for sp in p.spreads),
                 x(15) + ("  -----" + " ") * S,
                 x(14) + "".join(fmt_f(r_mul(p.vv[s][1], 1000.0), 8, 0) for s in range(1, S + 1)),
                 x(1) + "--------" * 9]
        if show:
            for line in table:
                io.show(line)
            counted(5)
        for line in table:
            io.prt(line)


def setup_plot_scales(p):
    for sp in p.spreads:
        n = sp.ngeos
        sp.plot_dist = [[0.0] * sp.nsps for _ in range(n)]
        for k in range(sp.nsps):
            for g in range(n):
                if sp.layer[g][k] != 1:
                    dx = r_sub(sp.gx[g], sp.spx[k])
                    dy = r_sub(sp.gy[g], sp.spy[k])
                    dz = r_sub(sp.gelev[g], sp.spelev[k])
                    sp.offset[g][k] = r_sqrt(r_add(r_add(r_mul(dx, dx), r_mul(dy, dy)), r_mul(dz, dz)))
                diff = r_sub(sp.gx[g], sp.spx[k])
                if diff < 0.0 or (diff == 0.0 and g == n - 1):
                    sp.plot_dist[g][k] = r_sub(sp.spx[k], sp.offset[g][k])
                else:
                    sp.plot_dist[g][k] = r_add(sp.spx[k], sp.offset[g][k])
        sp.geo_left, sp.geo_right = [], []
        for k in range(sp.nsps):
            if sp.spx[k] <= sp.gx[0]:
                sp.geo_left.append(0)
                sp.geo_right.append(1)
            elif sp.spx[k] >= sp.gx[n - 1]:
                sp.geo_left.append(n)
                sp.geo_right.append(0)
            else:
                g = next(gg for gg in range(2, n + 1) if sp.gx[gg - 1] > sp.spx[k])
                sp.geo_left.append(g - 1)
                sp.geo_right.append(g)
    p.half_horiz = r_div(p.horiz_scale, 2.0)
    S = p.num_spreads
    if p.offsp == 0:
        for s, sp in enumerate(p.spreads):
            n = sp.ngeos
            if sp.left_end == 0:
                first = next((k for k in range(1, sp.nsps + 1) if sp.spx[k - 1] > sp.gx[0]), None)
                if first is None:
                    sp.left_end = sp.nsps
                elif first == 1:
                    sp.left_end = 1
                else:
                    sp.left_end = first - 1
            if s == 0:
                p.plot_xmin = r_add(min(sp.spx[sp.left_end - 1], sp.gx[0]), p.half_horiz)
            if sp.right_end == 0:
                first = next((k for k in range(1, sp.nsps + 1) if sp.spx[k - 1] >= sp.gx[n - 1]), None)
                sp.right_end = sp.nsps if first is None else first
            if s == S - 1:
                p.plot_xmax = max(sp.spx[sp.right_end - 1], sp.gx[n - 1])
    else:
        for sp in p.spreads:
            sp.left_end, sp.right_end = 1, sp.nsps
        p.plot_xmin = p.spreads[0].spx[0]
        p.plot_xmax = p.spreads[-1].spx[-1]


def interpolate(x1, y1, x2, y2, xx):
    if abs(r_sub(x2, x1)) < f32(0.1):
        return r_div(r_add(y1, y2), 2.0)
    return r_add(y1, r_div(r_mul(r_sub(xx, x1), r_sub(y2, y1)), r_sub(x2, x1)))


PRINTER_KIND = {1: (27, "Time-Distance Plot  --  Raw data with no" + " corrections applied"),
                2: (28, "Time-Distance Plot  --  Times corrected to" + " datum elevation"),
                3: (29, "Time-Distance Plot -- Phantomed Off-the-End" + " SP arrivals"),
                4: (37, "Time-Distance Plot  --  Layer 1 removed")}
SCREEN_KIND = {1: (13, "T-D Plot -- Raw data, no corrections"),
               2: (11, "T-D Plot -- T corrected to Datum Elevation"),
               3: (10, "T-D Plot -- Phantomed Off-the-End SP arrivals"),
               4: (18, "T-D Plot -- Layer 1 removed")}


def plot_time_distance(io, p, sw, kind):
    sps = p.spreads
    if p.horiz_scale == 0.0:
        smallest, fewest = f32(999999.0), 50
        for sp in sps:
            n = sp.ngeos
            fewest = min(fewest, n)
            spacing = r_div(abs(r_sub(sp.gx[n - 3], sp.gx[2])), float(n - 5))
            spacing = float(int(r_add(spacing, 0.5)))
            smallest = min(smallest, spacing)
        if fewest <= 14:
            p.horiz_scale = r_div(smallest, 4.0)
        elif fewest <= 26:
            p.horiz_scale = r_div(smallest, 2.0)
        else:
            p.horiz_scale = smallest
    if p.time_scale == 0.0:
        tmax = -999999.0
        for sp in sps:
            for row in sp.t:
                tmax = max(tmax, max(row))
        m = int(r_add(tmax, 0.5))
        a, b, c = 10000, 5000, 2000
        while True:
            if m >= a:
                p.time_scale = r_div(c, 10.0)
                break
            if m >= b:
                p.time_scale = r_div(a, 100.0)
                break
            if m >= c or c == 2:
                p.time_scale = r_div(b, 100.0)
                break
            a, b, c = a // 10, b // 10, c // 10
    ts, hs, half = p.time_scale, p.horiz_scale, p.half_horiz
    step = int(r_mul(ts, 10.0))
    labels = [step * i for i in range(11)]

    def twin(printer_line, screen_line):
        io.prt(printer_line)
        if sw["screen"]:
            io.show(screen_line) if screen_line else io.empty()

    twin("", "")
    twin("", "")
    twin(" " + p.title, " " + p.title)
    twin("", "")
    pk, sk = PRINTER_KIND[kind], SCREEN_KIND[kind]
    twin("  S" + x(pk[0]) + pk[1], " S" + x(sk[0]) + sk[1])
    caption = "T i m e    ( m i l l i s e c o n d s )"
    twin("  p  G" + x(113) + "D", " p  G" + x(64) + "D")
    twin("  r  e  S" + x(110) + "i", " r  e  S" + x(61) + "i")
    twin("  e  o  P" + x(32) + caption + x(40) + "s", " e  o  P" + x(7) + caption + x(16) + "s")
    twin("  a" + x(116) + "t", " a" + x(67) + "t")
    twin("  d", " d")
    label_p = " " + "".join(fmt_i(v, 10) for v in labels)
    label_s = " " + fmt_i(labels[0], 9) + "".join(fmt_i(labels[i], 10) for i in (2, 4, 6, 8, 10))
    axis_p = x(10) + "+" + "---------+" * 10
    axis_s = x(9) + "+" + "---------+" * 5
    twin(label_p, label_s)
    twin(axis_p, axis_s)
    io.line_count = 9

    lower = r_sub(p.plot_xmin, hs)
    next_geo = [1] * len(sps)
    next_sp = []
    for s, sp in enumerate(sps):
        k = sp.left_end if (s == 0 or p.offsp == 0) else 1
        while k <= sp.nsps and sp.spx[k - 1] < lower:
            k += 1
        next_sp.append(min(k, sp.nsps))
    next_arr = [[1] * sp.nsps for sp in sps]
    pos = p.plot_xmin
    while True:
        evalp = r_sub(pos, half)
        kind_row, ssym, gnum, spsym, dist = 0, " ", 0, " ", 0.0
        for s, sp in enumerate(sps):
            g = next_geo[s]
            if g <= sp.ngeos and sp.gx[g - 1] < pos:
                kind_row, ssym, gnum, dist = 1, sp.sym, g, sp.gx[g - 1]
                next_geo[s] += 1
            k = next_sp[s]
            last_sp = sp.right_end if s == len(sps) - 1 else sp.nsps
            if k <= last_sp and lower <= sp.spx[k - 1] < pos:
                if kind_row != 1:
                    kind_row = -1
                ssym, spsym, dist = sp.sym, sp.spsym[k - 1], sp.spx[k - 1]
                next_sp[s] += 1
        pc = [" "] * 104
        sc = [" "] * 54
        if kind_row != 0:
            for j in range(2, 103, 10):
                pc[j] = "+"
            for j in range(2, 53, 10):
                sc[j] = "+"
        else:
            pc[2] = pc[102] = "-"
            sc[2] = sc[52] = "-"
        for s, sp in enumerate(sps):
            n = sp.ngeos
            for k in range(1, sp.nsps + 1):
                g = next_arr[s][k - 1]

                def t(gg):
                    return sp.t[gg - 1][k - 1]

                def pd(gg):
                    return sp.plot_dist[gg - 1][k - 1]

                spx = sp.spx[k - 1]
                if g <= n and pd(g) < pos:
                    j = int(r_add(r_div(t(g), ts), 2.5))
                    layer = sp.layer[g - 1][k - 1]
                    sym = "0" if layer == 0 else str(layer)
                    if j <= 1:
                        pc[1] = "#"
                        sc[1] = "#"
                    elif j >= 103:
                        pc[103] = "#"
                        sc[53] = "#"
                    else:
                        js = (j - 2) // 2 + 2
                        for cells, jj in ((pc, j), (sc, js)):
                            if cells[jj] not in (" ", "+", "-"):
                                cells[jj] = "#"
                            if cells[jj] != "#":
                                cells[jj] = sym
                    next_arr[s][k - 1] += 1
                    continue
                seg = None
                if g == 1 and k == sp.left_end and t(1) != 0.0:
                    seg = (spx, 0.0, pd(1), t(1))
                elif g > n and k == sp.right_end and t(n) != 0.0:
                    seg = (pd(n), t(n), spx, 0.0)
                elif 1 < g <= n:
                    a, b = g - 1, g
                    ok = True
                    guards = (sp.geo_left[k - 1], sp.geo_right[k - 1])
                    while ok and t(a) == 0.0:
                        if a in guards:
                            ok = False
                            break
                        a -= 1
                        if a < 1:
                            ok = False
                    while ok and t(b) == 0.0:
                        if b in guards:
                            ok = False
                            break
                        b += 1
                        if b > n:
                            ok = False
                    if ok:
                        seg = (pd(a), t(a), pd(b), t(b))
                        lo, hi = min(pd(a), pd(b)), max(pd(a), pd(b))
                        if lo <= spx <= hi:
                            if spx < evalp:
                                seg = (spx, 0.0, pd(b), t(b))
                            else:
                                seg = (pd(a), t(a), spx, 0.0)
                if seg is None:
                    continue
                x1, y1, x2, y2 = seg
                if x1 <= evalp <= x2:
                    tt = interpolate(x1, y1, x2, y2, evalp)
                    j = int(r_add(r_div(tt, ts), 2.5))
                    if 2 <= j <= 102:
                        js = (j - 2) // 2 + 2
                        if pc[j] in (" ", "+", "-"):
                            pc[j] = ":"
                        if sc[js] in (" ", "+", "-"):
                            sc[js] = ":"
        pcells = "".join(pc[1:])
        scells = "".join(sc[1:])
        if kind_row == 1:
            twin("  " + ssym + fmt_i(gnum, 3) + x(2) + spsym + pcells + fmt_f(dist, 10, 0),
                 " " + ssym + fmt_i(gnum, 3) + x(2) + spsym + scells + fmt_f(dist, 10, 0))
        elif kind_row == -1:
            twin("  " + ssym + x(5) + spsym + pcells + fmt_f(dist, 10, 0),
                 " " + ssym + x(5) + spsym + scells + fmt_f(dist, 10, 0))
        else:
            twin(x(9) + pcells, x(8) + scells)
        io.line_count += 1
        if sw["pause"] and sw["screen"] and io.line_count > 22:
            io.answer()
            io.line_count = 0
        if pos <= p.plot_xmax:
            pos = r_add(pos, hs)
        else:
            break
    twin(axis_p, axis_s)
    twin(label_p, label_s)
    if sw["pause"] and sw["screen"] and io.line_count > 17:
        io.pause()
    footer = ["", "", x(11) + "PRINTER PLOT SCALES", x(10) + "-" * 21,
              x(11) + "Time:" + fmt_f(ts, 7, 2) + " ms/col",
              x(11) + "Dist:" + fmt_f(hs, 7, 2) + p.unit + "/row"]
    for line in footer:
        io.prt(line)
    for line in footer:
        if sw["screen"]:
            io.show(line) if line else io.empty()


def correct_to_datum(io, p, sw):
    sps = p.spreads
    if p.slope != 0.0 or p.intcpt != 0.0:
        pass
    elif p.d1x != 0.0 or p.d2x != 0.0:
        p.slope = 0.0
        dx = r_sub(p.d2x, p.d1x)
        if dx != 0.0:
            p.slope = r_div(r_sub(p.d2e, p.d1e), dx)
        p.intcpt = r_sub(p.d1e, r_mul(p.slope, p.d1x))
    else:
        n, sx, se = 0, 0.0, 0.0
        for sp in sps:
            for g in range(sp.ngeos):
                n += 1
                sx = r_add(sx, sp.gx[g])
                se = r_add(se, sp.gelev[g])
        mean_x, mean_e = r_div(sx, float(n)), r_div(se, float(n))
        sxe, sxx = 0.0, 0.0
        for sp in sps:
            for g in range(sp.ngeos):
                dx = r_sub(sp.gx[g], mean_x)
                sxe = r_add(sxe, r_mul(sp.gelev[g], dx))
                sxx = r_add(sxx, r_mul(dx, dx))
        p.slope = r_div(sxe, sxx)
        p.intcpt = r_sub(mean_e, r_mul(p.slope, mean_x))
    write = p.neg_exit == 0 and sw["printer"]
    if write:
        io.prt("")
        io.prt("")
        io.prt(" Arrival times T and distances X corrected to datum." + " (Datum Elev ="
               + fmt_f(p.intcpt, 8, 1) + " + " + fmt_f(p.slope, 8, 4) + "X)")
    for s, sp in enumerate(sps, start=1):
        v1 = p.vv[s][1]
        gde = [r_add(r_mul(v, p.slope), p.intcpt) for v in sp.gx]
        sde = [r_add(r_mul(v, p.slope), p.intcpt) for v in sp.spx]
        gcorr = [r_div(r_sub(gde[g], sp.gelev[g]), v1) for g in range(sp.ngeos)]
        scorr = []
        for k in range(sp.nsps):
            c = 0.0
            if sp.left_end <= k + 1 <= sp.right_end and sp.depth[k] != 0.0:
                c = r_div(r_sub(sde[k], sp.shot_elev[k]), v1)
                if sp.uphole[k] != 0.0:
                    c = r_div(r_mul(r_mul(sp.uphole[k], c), v1), sp.depth[k])
            scorr.append(c)
        for k in range(sp.nsps):
            for g in range(sp.ngeos):
                if sp.layer[g][k] != 1 and sp.uncorrected[g][k] != 0.0:
                    sp.t[g][k] = r_add(r_add(sp.uncorrected[g][k], scorr[k]), gcorr[g])
        if p.neg_exit != 1 and sw["printer"]:
            io.prt("")
            io.prt(" Spread " + sp.sym + x(8) + "".join(x(10) + "SP " + c for c in sp.spsym))
            io.prt("")
            io.prt(x(7) + "Elev . . . . ." + "".join(fmt_f(v, 10, 1) + x(4) for v in sde))
            io.prt(x(9) + ".")
            io.prt(x(9) + "." + x(3) + "Corr T" + "".join(fmt_f(v, 12, 1) + x(2) for v in scorr))
            io.prt(" Geo     ." + x(10) + (" " + "---T-----X---") * sp.nsps)
            for g in range(sp.ngeos):
                io.prt(x(1) + fmt_i(g + 1, 2) + fmt_f(gde[g], 8, 1) + fmt_f(gcorr[g], 8, 1) + x(1)
                       + "".join(fmt_f(sp.t[g][k], 7, 1) + fmt_f(sp.plot_dist[g][k], 7, 1)
                                 for k in range(sp.nsps)))


# ---------------------------------------------------------------- the run
# The dialogue of a run, shared with tools/golden-depth/depth_report.py.

def start_run(case, root):
    """The console sinks answering from the case's script, after the welcome screen."""
    script = open(os.path.join(root, case["script"]), encoding="latin-1").read().split("\n")
    if script and script[-1] == "":
        script.pop()
    io = Sinks(script)
    io.empty()
    io.show(x(7) + "WELCOME to Program ZELMO --- Version 3.2")
    io.empty(8)
    io.show(x(7) + "This program interprets seismic refraction data for")
    io.empty()
    for line in ("1 to 5  spreads, each with", "6 to 50 geophones, and",
                 "2 to 7  shotpoints, with arrival times representing", "2 to 5  layers."):
        io.show(x(12) + line)
    io.empty(2)
    return io


def ask_data_file(io):
    """The data-file name typed, or None when Enter ends the run."""
    io.empty(3)
    io.show(x(4) + "To EXIT from ZELMO, just press Enter.")
    io.empty()
    name = io.ask(" Enter FILE NAME for input data (e.g. TEST.DAT): ")[:32]
    if name.strip() == "":
        io.shown("Stop - Program terminated.")
        return None
    return name


def ask_outputs(io, printers, order):
    """Data format, output type, printer file and paging of one problem:
    (format answer, output switches, printer-file name)."""
    io.empty(2)
    fmt = io.ask(" Enter DATA FORMAT (C=Conventional Format," + " F=Free-Field Format)  Default=C: ")[:1]
    io.empty(2)
    otype = io.ask(" Enter OUTPUT TYPE (P=Printer file, S=Screen Display," + " or B=Both)  Default=S: ")[:1]
    otype = otype.lower() if otype in ("P", "B") else otype
    sw = {"screen": otype != "p", "printer": otype in ("p", "b"), "pause": False}
    pname = ""
    io.printer = None
    if sw["printer"]:
        io.empty(2)
        pname = io.ask(" Enter FILE NAME for Printer file: ")[:32]
        io.printer = []
        printers[pname.rstrip()] = io.printer
        order.append(pname.rstrip())
    if sw["screen"]:
        io.empty(2)
        a = io.ask(" Do you want to PAUSE after each full screen" + " is scrolled?  (Y/N)  Default=Y: ")[:1]
        sw["pause"] = a not in ("N", "n")
    return fmt, sw, pname


def ask_td_plot(io, p, sw):
    """The T-D plot question (none at exit point -1) and the raw plot when
    it is chosen; the plot type."""
    td = 0
    if p.neg_exit != 1:
        default = {1: "2", 2: "4"}.get(p.exit, "1")
        io.empty(4)
        a = io.ask(" T-D Plot? (0=No Plot, 1=Raw, 2=Datum, 3=Phantom," + " 4=Layer 1 remvd)  Default="
                   + default + ": ")[:1]
        a = a if a not in ("", " ") else default
        td = {"0": 0, "2": 2, "3": 3, "4": 4}.get(a, 1)
        if td == 1:
            plot_time_distance(io, p, sw, 1)
    return td


def end_run(io, printers, order):
    """The screen transcript and the printer files, in the order they were opened."""
    screen = "".join(io.screen)
    return screen, {n: "".join(line + "\r\n" for line in printers[n]) for n in order}


def read_case(case_file):
    case = ast.literal_eval(open(case_file).read())
    case.setdefault("fixed_clock", (1991, 3, 7, 9, 5))
    return case


def write_outputs(case_file, out_dir, screen, printers):
    """<case>.screen and <case>.<printer file> in out_dir."""
    base = os.path.splitext(os.path.basename(case_file))[0]
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, base + ".screen"), "w", encoding="latin-1", newline="") as f:
        f.write(screen)
    for name, data in printers.items():
        with open(os.path.join(out_dir, base + "." + name), "w", encoding="latin-1", newline="") as f:
            f.write(data)


def run(case, root):
    io = start_run(case, root)
    printers = {}
    order = []
    while True:
        name = ask_data_file(io)
        if name is None:
            break
        entry = case["files"][name.rstrip()]
        # The values come from a Conventional file; a Free-Field twin names
        # its Conventional original under "values".
        text = open(os.path.join(root, entry.get("values", entry["path"])), encoding="latin-1",
                    newline="").read()
        if entry.get("exit") is not None:
            text = with_exit_number(text, entry["exit"])
        fmt, sw, pname = ask_outputs(io, printers, order)
        p = Problem()
        try:
            if load_problem(io, p, text, fmt != "F", sw, (name, pname), case["fixed_clock"]) == "end":
                continue
        except ReadFailure:
            io.empty()
            io.show(" Error reading data file. Program terminated.")
            io.empty(4)
            for line in ("", " Error reading data file. Program terminated.", "", "", "", ""):
                io.prt(line)
            continue
        prepare_geometry(p)
        layer1_velocity(io, p, sw)
        setup_plot_scales(p)
        td = ask_td_plot(io, p, sw)
        if p.exit == 0:
            continue
        correct_to_datum(io, p, sw)
        if td == 2:
            plot_time_distance(io, p, sw, 2)
        if p.exit <= 1:
            continue
        raise SystemExit("exit numbers above 1 are not covered by this generator")
    return end_run(io, printers, order)


def main():
    case_file, out_dir = sys.argv[1], sys.argv[2]
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    case = read_case(case_file)
    screen, printers = run(case, root)
    write_outputs(case_file, out_dir, screen, printers)


if __name__ == "__main__":
    main()
