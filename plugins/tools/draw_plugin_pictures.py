#!/usr/bin/env python3
"""Draws the plug-ins' pictures (plugins/<name>/resources/*.svg): the window picture "coil", the 16 x 16
menu picture "bitmap" (for the ring permeability plug-in a PNG), the 16 x 16 button glyphs, for
the screen the two shape pictures "cyl" and "rect", and "coil_older", the window picture of the
older builds of the ferrite rod and the meander, whose inputs differ.

Uses the drawing helpers of resources/tools/draw_pictures.py (SVG Tiny 1.2, as Qt reads it).
Run: python3 plugins/tools/draw_plugin_pictures.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "resources", "tools"))
import draw_pictures as dp  # noqa: E402
from draw_pictures import Pic, INK, DIM, COPPER, CORE, f  # noqa: E402

PLUGINS = os.path.join(HERE, "..")
BOARD = "#3f8f4f"
BOARD_LIGHT = "#cfe8cf"
SHIELD = "#c9ccd1"


def wire(p, cx, cy, r):
    p.circle(cx, cy, r, COPPER, INK, 1.0)


# ---------------------------------------------------------------- ferrite rod, 490 x 235
def ferrite_coil(older=False):
    """The older build has no shift and no winding length among its inputs: its winding sits at
    the rod's centre, its length is the result lk, and its former diameter is called df."""
    p = Pic()
    x0, x1, cy, rr = 58, 468, 122, 22           # rod: l, d
    rc = (x0 + x1) / 2
    p.rect(x0, cy - rr, x1 - x0, 2 * rr, CORE, INK, 1.6)
    fr = rr + 5                                  # former dk
    w0, w1 = (203, 323) if older else (278, 398)  # winding a, shifted by x
    p.rect(w0 - 10, cy - fr, (w1 - w0) + 20, 2 * fr, "#f2f2f2", INK, 1.2)
    k = 12
    for i in range(int((w1 - w0) / k)):
        x = w0 + k / 2 + i * k
        wire(p, x, cy - fr - k / 2, k / 2 - 0.6)
        wire(p, x, cy + fr + k / 2, k / 2 - 0.6)
    p.centre(x0 - 14, cy, x1 + 14, cy)
    wc = (w0 + w1) / 2
    p.centre(rc, cy - rr - 52, rc, cy + rr + 12)
    if not older:
        p.centre(wc, cy - fr - k - 30, wc, cy - fr - k - 2)
    # l above the rod
    p.ext(x0, cy - rr - 3, x0, 20)
    p.ext(x1, cy - rr - 3, x1, 20)
    p.dim(x0, 26, x1, 26, "l", (x0 + x1) / 2 - 40, 21)
    # x from the rod's centre to the winding's centre
    if not older:
        p.dim(rc, 62, wc, 62, "x", (rc + wc) / 2, 57)
    # a below the winding
    yb = cy + fr + k
    p.ext(w0, yb + 2, w0, 212)
    p.ext(w1, yb + 2, w1, 212)
    p.dim(w0, 206, w1, 206, "lk" if older else "a", (w0 + w1) / 2, 201)
    # d on the left of the rod
    p.ext(x0 - 3, cy - rr, 24, cy - rr)
    p.ext(x0 - 3, cy + rr, 24, cy + rr)
    p.dim(32, cy - rr, 32, cy + rr, "d", 24, cy + 5, anchor="end")
    # dk right of the winding
    p.ext(w1 + 13, cy - fr, 440, cy - fr)
    p.ext(w1 + 13, cy + fr, 440, cy + fr)
    p.dim(432, cy - fr, 432, cy + fr, outside=True)
    p.text(438, cy - fr - 8, "df" if older else "dk", "start")
    # dw at a wire of the lower row
    xl = w0 + k / 2
    p.leader(xl - 2, cy + fr + k / 2 + 3, xl - 40, 200, "dw", "end", 0)
    p.text(x0 + 14, cy + 5, "µ", "middle", INK)
    return p


def ferrite_bitmap():
    p = Pic()
    p.rect(0.5, 6.5, 15, 4, CORE, INK, 1)
    for x in (5.5, 8.5, 11.5):
        p.line(x, 4, x, 13, 2, COPPER)
    return p


# ---------------------------------------------------------------- screen, 281 x 281
def screen_coil():
    p = Pic()
    sx0, sx1, sy0, sy1, t = 50, 210, 50, 252, 6    # screen: Ds, H, wall
    p.rect(sx0, sy0, sx1 - sx0, t, SHIELD, INK, 1.2)
    p.rect(sx0, sy0, t, sy1 - sy0, SHIELD, INK, 1.2)
    p.rect(sx1 - t, sy0, t, sy1 - sy0, SHIELD, INK, 1.2)
    p.line(30, sy1, 230, sy1, 1.6)
    for x in range(34, 230, 10):
        p.line(x, sy1 + 8, x + 8, sy1, 0.8)
    cx = (sx0 + sx1) / 2
    fx0, fx1, fy0, fy1 = cx - 28, cx + 28, 72, 242   # former
    p.rect(fx0, fy0, fx1 - fx0, fy1 - fy0, "#f2f2f2", INK, 1.2)
    k = 11
    ys = [98 + i * k for i in range(10)]
    for y in ys:
        wire(p, fx0 - k / 2, y, k / 2 - 0.6)
        wire(p, fx1 + k / 2, y, k / 2 - 0.6)
    p.centre(cx, 34, cx, sy1 + 14)
    # Ds across the screen, above it
    p.ext(sx0, sy0 - 3, sx0, 22)
    p.ext(sx1, sy0 - 3, sx1, 22)
    p.dim(sx0, 30, sx1, 30, "Ds", cx + 24, 25)
    # H on the right
    p.ext(sx1 + 3, sy0, 262, sy0)
    p.dim(254, sy0, 254, sy1, "H", 259, (sy0 + sy1) / 2 + 5, anchor="start")
    # l on the left, inside the screen
    top, bot = ys[0] - k / 2, ys[-1] + k / 2
    p.ext(fx0 - k - 2, top, 24, top)
    p.ext(fx0 - k - 2, bot, 24, bot)
    p.dim(30, top, 30, bot, "l", 26, (top + bot) / 2 + 5, anchor="end")
    # D between the winding's centres, low inside the screen
    p.dim(fx0 - k / 2, 226, fx1 + k / 2, 226, "D", cx + 14, 222)
    return p


def screen_cylinder():
    p = Pic()
    cx, rx, ry, y0, y1 = 45.5, 30, 9, 16, 76
    p.path("M %s,%s L %s,%s A %s,%s 0 0 0 %s,%s L %s,%s Z" % (
        f(cx - rx), f(y0), f(cx - rx), f(y1), rx, ry, f(cx + rx), f(y1), f(cx + rx), f(y0)), SHIELD, INK, 1.4)
    p.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#e6e8eb" stroke="%s" stroke-width="1.4"/>'
          % (f(cx), f(y0), rx, ry, INK))
    p.line(cx - rx + 8, y0 + 14, cx - rx + 8, y1 + 2, 3, "#eef0f2")
    return p


def screen_rectangle():
    p = Pic()
    x0, x1, y0, y1, dx, dy = 12, 64, 26, 82, 16, -12
    p.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], SHIELD, INK, 1.4)
    p.poly([(x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1, y0)], "#e6e8eb", INK, 1.4)
    p.poly([(x1, y0), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1)], "#aeb2b8", INK, 1.4)
    return p


def screen_bitmap():
    p = Pic()
    p.rect(2.5, 1.5, 11, 13, SHIELD, INK, 1)
    for y in (5.5, 8.5, 11.5):
        p.line(5, y, 11, y, 2, COPPER)
    return p


# ---------------------------------------------------------------- rectangular loop, 281 x 281
def quad_frame_coil():
    p = Pic()
    x0, x1, y0, y1, t = 40, 232, 62, 212, 8
    cx = (x0 + x1) / 2
    gap = 10
    d = "M %s,250 L %s,%s L %s,%s L %s,%s L %s,%s L %s,%s L %s,%s L %s,250" % (
        f(cx - gap), f(cx - gap), f(y1), f(x0), f(y1), f(x0), f(y0), f(x1), f(y0), f(x1), f(y1),
        f(cx + gap), f(y1), f(cx + gap))
    p.tube(d, t)
    p.ext(x0, y0 - t / 2 - 3, x0, 20)
    p.ext(x1, y0 - t / 2 - 3, x1, 20)
    p.dim(x0, 26, x1, 26, "a", cx, 21)
    p.ext(x1 + t / 2 + 3, y0, 268, y0)
    p.ext(x1 + t / 2 + 3, y1, 268, y1)
    p.dim(260, y0, 260, y1, "b", 256, (y0 + y1) / 2 + 5, anchor="end")
    p.dim(x0 + 60, y0 - t / 2, x0 + 60, y0 + t / 2, outside=True)
    p.text(x0 + 66, y0 + 24, "d", "start")
    p.text(cx, (y0 + y1) / 2 + 5, "µ", "middle", INK)
    return p


def quad_frame_bitmap():
    p = Pic()
    p.path("M 7,15 L 7,13.5 L 1.5,13.5 L 1.5,2.5 L 14.5,2.5 L 14.5,13.5 L 9,13.5 L 9,15", "none", INK, 3.2)
    p.path("M 7,15 L 7,13.5 L 1.5,13.5 L 1.5,2.5 L 14.5,2.5 L 14.5,13.5 L 9,13.5 L 9,15", "none", COPPER, 1.6)
    return p


# ---------------------------------------------------------------- multi-winding loop, 281 x 281
def manyturn_coil():
    p = Pic()
    cx, cy, ri, ro = 112, 124, 62, 80          # D inside, T the bundle
    p.path("M %s,%s A %s,%s 0 1 1 %s,%s A %s,%s 0 1 1 %s,%s Z M %s,%s A %s,%s 0 1 0 %s,%s A %s,%s 0 1 0 %s,%s Z"
           % (f(cx - ro), f(cy), ro, ro, f(cx + ro), f(cy), ro, ro, f(cx - ro), f(cy),
              f(cx - ri), f(cy), ri, ri, f(cx + ri), f(cy), ri, ri, f(cx - ri), f(cy)), COPPER, INK, 1.6)
    for r in (ri + 6, ri + 12):
        p.circle(cx, cy, r, "none", "#7a4520", 0.6)
    # leads at the bottom
    p.tube("M %s,%s L %s,%s" % (f(cx - 6), f(cy + ro - 2), f(cx - 6), 262), 5)
    p.tube("M %s,%s L %s,%s" % (f(cx + 6), f(cy + ro - 2), f(cx + 6), 262), 5)
    p.centre(cx - ro - 10, cy, cx + ro + 10, cy)
    p.centre(cx, cy - ro - 10, cx, cy + ri)
    p.dim(cx - ri, cy, cx + ri, cy, "D", cx + 20, cy - 6)
    # T across the bundle, at the top
    p.ext(cx + 3, cy - ri, cx + 46, cy - ri)
    p.dim(cx + 40, cy - ro, cx + 40, cy - ri, outside=True)
    p.text(cx + 46, cy - ro - 14, "T", "start")
    # section of the bundle with its wires
    bx, by, R = 236, 56, 22
    p.circle(bx, by, R + 3, "#ffffff", INK, 0.8)
    wr = 6.5
    wire(p, bx, by, wr)
    for i in range(6):
        a = math.pi / 6 + i * math.pi / 3
        wire(p, bx + 2 * wr * math.cos(a), by + 2 * wr * math.sin(a), wr)
    p.line(bx - R - 3, by + 8, cx + ro * math.cos(-0.5) + 4, cy + ro * math.sin(-0.5), 0.6, DIM, "3,3")
    p.leader(bx + 2 * wr * math.cos(math.pi / 2) + 2, by + 2 * wr + 4, bx + 20, by + 60, "d", "start", 0)
    return p


def manyturn_bitmap():
    p = Pic()
    p.circle(8, 7, 5.5, "none", INK, 3.6)
    p.circle(8, 7, 5.5, "none", COPPER, 2.2)
    p.line(6.5, 12, 6.5, 16, 1.4, COPPER)
    p.line(9.5, 12, 9.5, 16, 1.4, COPPER)
    return p


# ---------------------------------------------------------------- meander on a board, 281 x 281
def zigzag_coil(older=False):
    """The older build's inputs are N elements over the length l, the element height h and the
    conductor width b; its leads are not dimensioned."""
    p = Pic()
    p.rect(8, 40, 265, 210, BOARD_LIGHT, BOARD, 1.4)
    y0, y1 = 110, 200                       # h: the turns' top and the lead line
    a, d, n, x = (14, 20, 5, 22) if older else (26, 18, 5, 22)
    t = 6
    pts = [(x, y1), (x + a, y1)]
    cx = x + a
    for i in range(n):
        pts += [(cx, y0), (cx + d, y0), (cx + d, y1), (cx + 2 * d, y1)]
        cx += 2 * d
    pts[-1] = (cx, y1)
    pts.append((cx + a, y1))
    dpath = "M " + " L ".join("%s,%s" % (f(px), f(py)) for px, py in pts)
    p.path(dpath, "none", "#1d4f27", t + 2)
    p.path(dpath, "none", "#d9a441", t)
    p.circle(x, y1, 6, "#d9a441", "#1d4f27", 1.2)
    p.circle(cx + a, y1, 6, "#d9a441", "#1d4f27", 1.2)
    if older:
        zigzag_older_dimensions(p, x + a, cx, y0, y1, t, n, d)
        return p
    # a: the lead on the left
    p.ext(x, y1 + 6, x, 234)
    p.ext(x + a, y1 + 6, x + a, 234)
    p.dim(x, 228, x + a, 228, "a", x + a / 2, 223)
    # d: one turn's width at the top
    m = x + a
    p.ext(m, y0 - 5, m, 70)
    p.ext(m + d, y0 - 5, m + d, 70)
    p.dim(m, 76, m + d, 76, outside=True)
    p.text(m + d / 2, 66, "d")
    # h on the right
    xr = cx - 2 * d + d
    p.ext(xr + 5, y0, 262, y0)
    p.ext(cx + a + 8, y1, 262, y1)
    p.dim(256, y0, 256, y1, "h", 252, (y0 + y1) / 2 + 5, anchor="end")
    # W at a vertical segment
    xs = x + a + 2 * d
    p.dim(xs - t / 2, 160, xs + t / 2, 160, outside=True)
    p.text(xs + t / 2 + 14, 156, "W", "start")
    # N under the turns
    p.text(x + a + n * d, y1 + 28, "N", "middle", INK)
    return p


def zigzag_older_dimensions(p, m0, m1, y0, y1, t, n, d):
    # l over the whole meander, from its first element to its last
    p.ext(m0, y1 + 6, m0, 234)
    p.ext(m1, y1 + 6, m1, 234)
    p.dim(m0, 228, m1, 228, "l", (m0 + m1) / 2, 223)
    # h on the right
    p.ext(m1 - d + 5, y0, 262, y0)
    p.ext(m1 + 8, y1, 262, y1)
    p.dim(256, y0, 256, y1, "h", 252, (y0 + y1) / 2 + 5, anchor="end")
    # b at a vertical segment
    xs = m0 + 2 * d
    p.dim(xs - t / 2, 160, xs + t / 2, 160, outside=True)
    p.text(xs + t / 2 + 14, 156, "b", "start")
    # N above the elements
    p.text(m0 + n * d, 88, "N", "middle", INK)


def zigzag_bitmap():
    p = Pic()
    p.rect(0, 1, 16, 14, BOARD_LIGHT, BOARD, 1)
    p.path("M 1,11.5 L 3.5,11.5 L 3.5,4.5 L 6.5,4.5 L 6.5,11.5 L 9.5,11.5 L 9.5,4.5 L 12.5,4.5 L 12.5,11.5 L 15,11.5",
           "none", "#b07c1a", 1.6)
    return p


# ---------------------------------------------------------------- ring permeability, 281 x 281
class RingPic(Pic):
    """Dimensioned a size larger than the other pictures."""
    FONT = 'font-family="DejaVu Serif" font-style="italic" font-size="15"'
    DIM_W = 0.9
    EXT_W = 0.7
    ARROW = (8, 3)


def toroid_gauge_coil():
    p = RingPic()
    cx, cy = 128, 118        # the ring seen from the front
    R, r = 82, 42            # D1 / 2, D2 / 2
    p.path("M %s %s a %s %s 0 1 0 %s 0 a %s %s 0 1 0 %s 0 Z M %s %s a %s %s 0 1 1 %s 0 a %s %s 0 1 1 %s 0 Z"
           % (f(cx - R), f(cy), R, R, 2 * R, R, R, -2 * R, f(cx - r), f(cy), r, r, 2 * r, r, r, -2 * r),
           CORE, INK, 1.6, join=None, rule="evenodd")
    p.centre(cx - R - 10, cy, cx + R + 10, cy)
    p.centre(cx, cy - R - 10, cx, cy + R + 10)
    # a few turns across the ring's lower half, with the two leads
    angles = [205, 235, 265, 295, 325]
    for a in angles:
        t = math.radians(a)
        x1, y1 = cx + (r - 4) * math.cos(t), cy - (r - 4) * math.sin(t)
        x2, y2 = cx + (R + 4) * math.cos(t), cy - (R + 4) * math.sin(t)
        p.line(x1, y1, x2, y2, 6.2, INK, cap="round")
        p.line(x1, y1, x2, y2, 3.8, COPPER, cap="round")
    for a, dx in ((angles[0], -26), (angles[-1], 26)):
        t = math.radians(a)
        x, y = cx + (R + 4) * math.cos(t), cy - (R + 4) * math.sin(t)
        p.tube("M %s %s q %s %s %s %s" % (f(x), f(y), f(dx * 0.2), f(18), f(dx), f(24)), 3.8, join=None, cap="round")
    # D1 above the ring, D2 across the hole
    y = cy - R - 18
    p.ext(cx - R, cy - 4, cx - R, y - 5)
    p.ext(cx + R, cy - 4, cx + R, y - 5)
    p.dim(cx - R, y, cx + R, y, "D1", cx, y - 5)
    y = cy - 12
    p.dim(cx - r, y, cx + r, y, "D2", cx, y - 5)
    # the ring from the side, below: its height h
    top, h = 236, 26
    p.rect(cx - R, top, 2 * R, h, CORE, INK, 1.6)
    for x in (cx - r, cx + r):
        p.line(x, top, x, top + h, 0.9, INK, "5,3")
    x = cx + R + 22
    p.ext(cx + R + 3, top, x + 5, top)
    p.ext(cx + R + 3, top + h, x + 5, top + h)
    p.dim(x, top, x, top + h, "h", x + 8, top + h / 2 + 5, anchor="start")
    return p


def toroid_gauge_bitmap():
    """The ring with three turns as a PNG, each pixel averaged over 8 x 8 samples."""
    size, ss = 16, 8
    cx = cy = 7.5
    R, r = 7.2, 3.4
    core, edge, copper, wire_edge = (150, 150, 158), (40, 40, 40), (200, 117, 51), (70, 35, 10)
    turns = [math.radians(a) for a in (215, 270, 325)]

    def colour(x, y):
        dx, dy = x - cx, cy - y
        d = math.hypot(dx, dy)
        for t in turns:
            ux, uy = math.cos(t), math.sin(t)
            along = dx * ux + dy * uy
            across = abs(-dx * uy + dy * ux)
            if r - 0.8 <= along <= R + 0.8 and across <= 1.3:
                return wire_edge if across > 0.75 else copper
        if r <= d <= R:
            return edge if (d < r + 0.7 or d > R - 0.7) else core
        return None

    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            hits = [c for c in (colour(px + (sx + 0.5) / ss, py + (sy + 0.5) / ss)
                                for sy in range(ss) for sx in range(ss)) if c]
            n = len(hits)
            if n:
                row += bytes([sum(c[i] for c in hits) // n for i in range(3)] + [255 * n // (ss * ss)])
            else:
                row += bytes(4)
        rows.append(row)
    return dp.png(size, size, rows)


# ---------------------------------------------------------------- button glyphs, 16 x 16
HELP_BLUE = "#2a5db0"


def help_glyph():
    """Web help: a question mark on a blue disc."""
    p = Pic()
    p.circle(8, 8, 7, HELP_BLUE, "#1b3f7a", 1)
    p.add('<text x="8" y="12.2" font-family="DejaVu Sans" font-weight="bold" font-size="11" '
          'text-anchor="middle" fill="#ffffff">?</text>')
    return p


def info_glyph():
    """Information hint: an "i" on a blue disc."""
    p = Pic()
    p.circle(8, 8, 7, HELP_BLUE, "#1b3f7a", 1)
    p.add('<text x="8" y="12.4" font-family="DejaVu Serif" font-weight="bold" font-size="11" '
          'text-anchor="middle" fill="#ffffff">i</text>')
    return p


def book_glyph():
    """Offline help: an open book with a question mark."""
    p = Pic()
    p.path("M 8,4 C 6,2.5 3,2.5 1,3.5 L 1,13.5 C 3,12.5 6,12.5 8,14 Z", "#ffffff", "#1b3f7a", 1)
    p.path("M 8,4 C 10,2.5 13,2.5 15,3.5 L 15,13.5 C 13,12.5 10,12.5 8,14 Z", "#ffffff", "#1b3f7a", 1)
    p.add('<text x="11.6" y="11.5" font-family="DejaVu Sans" font-weight="bold" font-size="8" '
          'text-anchor="middle" fill="%s">?</text>' % HELP_BLUE)
    for y in (6, 8, 10):
        p.line(2.8, y, 6.4, y + 0.3, 0.7, "#7a8aa8")
    return p


def globe_glyph():
    """Online help: a globe."""
    p = Pic()
    p.circle(8, 8, 6.8, "#dbe8fb", "#1b3f7a", 1.1)
    p.add('<ellipse cx="8" cy="8" rx="3" ry="6.8" fill="none" stroke="#1b3f7a" stroke-width="0.8"/>')
    p.line(8, 1.2, 8, 14.8, 0.8, "#1b3f7a")
    p.line(1.2, 8, 14.8, 8, 0.8, "#1b3f7a")
    p.path("M 2.5,4.6 C 6,5.6 10,5.6 13.5,4.6 M 2.5,11.4 C 6,10.4 10,10.4 13.5,11.4", "none", "#1b3f7a", 0.7)
    return p


def stroked_help_glyph():
    """Help: a question mark drawn as a stroke on a blue disc."""
    p = Pic(background=None)
    p.circle(8, 8, 7.2, "#2a6ebb", "#17406e", 0.8)
    p.path("M 5.6 6.1 C 5.6 3.4 10.4 3.4 10.4 6.1 C 10.4 7.7 8 7.7 8 9.6", "none", "#ffffff", 1.7,
           join=None, cap="round")
    p.circle(8, 12.1, 1.05, "#ffffff", "none", 0)
    return p


# A function returns a Pic, written as name.svg, or PNG bytes, written as name.png.
PICTURES = {
    "ferrite": {"coil": (ferrite_coil, 490, 235), "bitmap": (ferrite_bitmap, 16, 16),
                "help": (book_glyph, 16, 16), "help2": (globe_glyph, 16, 16),
                "coil_older": (lambda: ferrite_coil(older=True), 490, 235)},
    "screen": {"coil": (screen_coil, 281, 281), "bitmap": (screen_bitmap, 16, 16),
               "cyl": (screen_cylinder, 91, 91), "rect": (screen_rectangle, 91, 91), "help": (help_glyph, 16, 16)},
    "quad_frame": {"coil": (quad_frame_coil, 281, 281), "bitmap": (quad_frame_bitmap, 16, 16),
                   "help": (help_glyph, 16, 16), "info": (info_glyph, 16, 16)},
    "manyturn": {"coil": (manyturn_coil, 281, 281), "bitmap": (manyturn_bitmap, 16, 16), "help": (help_glyph, 16, 16)},
    "zigzag_board": {"coil": (zigzag_coil, 281, 281), "bitmap": (zigzag_bitmap, 16, 16),
                     "help": (help_glyph, 16, 16),
                     "coil_older": (lambda: zigzag_coil(older=True), 281, 281)},
    "toroid_gauge": {"coil": (toroid_gauge_coil, 281, 281), "help": (stroked_help_glyph, 16, 16),
                     "bitmap": (toroid_gauge_bitmap, 16, 16)},
}


def main():
    for plugin, pics in PICTURES.items():
        out = os.path.join(PLUGINS, plugin, "resources")
        os.makedirs(out, exist_ok=True)
        for name, (fn, w, h) in pics.items():
            dp.W, dp.H = w, h
            pic = fn()
            if isinstance(pic, bytes):
                with open(os.path.join(out, name + ".png"), "wb") as fh:
                    fh.write(pic)
            else:
                with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
                    fh.write(pic.svg())


if __name__ == "__main__":
    main()
