#!/usr/bin/env python3
"""Draws the coil pictures of the resource module (resources/module/pictures/*.svg).

The drawings use only what SVG Tiny 1.2 offers (no markers, no CSS), because Qt's SVG renderer
reads no more; arrowheads are therefore drawn as small triangles.
Run: python3 resources/tools/draw_pictures.py
"""
import math
import os
import struct
import zlib

W, H = 250, 200
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "module", "pictures")

INK = "#000000"
DIM = "#1a1a8c"  # dimensions in dark blue, the drawing itself in black
COPPER = "#c87533"
CORE = "#a8a8a8"
FONT = 'font-family="DejaVu Serif" font-style="italic" font-size="14"'


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Pic:
    """A picture built element by element. The class attributes set the dimensioning style; a
    picture drawn to another scale overrides them in a subclass."""
    FONT = FONT
    DIM_W = 0.8         # dimension and leader lines
    EXT_W = 0.6         # extension lines
    ARROW = (7.0, 2.2)  # arrowhead: length, half width

    def __init__(self, background="#ffffff"):
        self.items = []
        self.background = background  # None leaves the picture transparent, as a glyph wants

    def add(self, s):
        self.items.append(s)

    def line(self, x1, y1, x2, y2, w=1.6, color=INK, dash=None, cap=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        d += ' stroke-linecap="%s"' % cap if cap else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), color, f(w), d))

    def centre(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, 0.7, INK, "12,3,2,3")

    def poly(self, pts, fill="none", stroke=INK, w=1.6, closed=True):
        tag = "polygon" if closed else "polyline"
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add('<%s points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                 % (tag, p, fill, stroke, f(w)))

    def rect(self, x, y, w, h, fill="none", stroke=INK, sw=1.6):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                 % (f(x), f(y), f(w), f(h), fill, stroke, f(sw)))

    def circle(self, cx, cy, r, fill="none", stroke=INK, w=1.2):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                 % (f(cx), f(cy), f(r), fill, stroke, f(w)))

    def path(self, d, fill="none", stroke=INK, w=1.6, join="round", cap=None, rule=None):
        """rule "evenodd" cuts the inner contours of d out of the fill."""
        r = ' fill-rule="%s"' % rule if rule else ""
        s = ' stroke-linejoin="%s"' % join if join else ""
        s += ' stroke-linecap="%s"' % cap if cap else ""
        self.add('<path d="%s" fill="%s"%s stroke="%s" stroke-width="%s"%s/>'
                 % (d, fill, r, stroke, f(w), s))

    def tube(self, d, width, fill=COPPER, join="round", cap=None):
        """A wire or printed conductor of the given width, drawn as an outlined band."""
        self.path(d, "none", INK, width + 2.4, join, cap)
        self.path(d, "none", fill, width, join, cap)

    def text(self, x, y, s, anchor="middle", color=DIM):
        self.add('<text x="%s" y="%s" %s text-anchor="%s" fill="%s">%s</text>'
                 % (f(x), f(y), self.FONT, anchor, color, s))

    def arrow(self, x, y, ang):
        """Arrowhead with its tip at (x, y), pointing in direction ang (radians)."""
        L, hw = self.ARROW
        bx, by = x - L * math.cos(ang), y - L * math.sin(ang)
        px, py = -math.sin(ang) * hw, math.cos(ang) * hw
        self.add('<polygon points="%s,%s %s,%s %s,%s" fill="%s" stroke="none"/>'
                 % (f(x), f(y), f(bx + px), f(by + py), f(bx - px), f(by - py), DIM))

    def dim(self, x1, y1, x2, y2, label=None, lx=None, ly=None, outside=False, anchor="middle"):
        """Dimension between two points; arrows inside, or outside for short distances."""
        ang = math.atan2(y2 - y1, x2 - x1)
        if outside:
            ext = 12.0
            ux, uy = math.cos(ang), math.sin(ang)
            self.line(x1 - ux * ext, y1 - uy * ext, x2 + ux * ext, y2 + uy * ext, self.DIM_W, DIM)
            self.arrow(x1, y1, ang)
            self.arrow(x2, y2, ang + math.pi)
        else:
            self.line(x1, y1, x2, y2, self.DIM_W, DIM)
            self.arrow(x1, y1, ang + math.pi)
            self.arrow(x2, y2, ang)
        if label:
            self.text(lx, ly, label, anchor)

    def ext(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, self.EXT_W, DIM)

    def leader(self, x1, y1, x2, y2, label, anchor="middle", dy=5):
        """Leader from a label at (x2, y2) to the point (x1, y1)."""
        self.line(x2, y2, x1, y1, self.DIM_W, DIM)
        self.circle(x1, y1, 1.6, DIM, "none", 0)
        self.text(x2, y2 + dy if y2 >= y1 else y2 - 3, label, anchor)

    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H))
        body = ('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>\n' % (W, H, self.background)
                if self.background else "")
        return head + body + "\n".join(self.items) + "\n</svg>\n"


def png(width, height, rows):
    """An 8-bit RGBA PNG; rows are the picture's lines from the top, width * 4 bytes each."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(row) for row in rows)  # filter type 0 on every line
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def wire_section(p, cx, cy, k, d):
    """Cross-section of an insulated round wire: insulation k, bare copper d."""
    p.circle(cx, cy, k / 2, "#ffffff", INK, 1.0)
    p.circle(cx, cy, d / 2, COPPER, INK, 0.8)


def coil0():
    p = Pic()
    cx, cy, r, t = 125, 98, 60, 8
    gap = math.radians(14)  # the leads leave the loop at its bottom
    a0, a1 = math.pi / 2 + gap, math.pi / 2 - gap + 2 * math.pi
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    d = "M %s,192 L %s,%s A %s,%s 0 1 1 %s,%s L %s,192" % (
        f(x0), f(x0), f(y0), r, r, f(x1), f(y1), f(x1))
    p.tube(d, t)
    p.centre(cx - r - 14, cy, cx + r + 14, cy)
    p.centre(cx, cy - r - 14, cx, cy + r - 16)
    # D between the wire centres
    p.dim(cx - r, cy, cx + r, cy, "D", cx + 22, cy - 6)
    # d across the wire at the top
    p.dim(cx + 30, cy - r - t / 2, cx + 30, cy - r + t / 2, outside=True)
    p.text(cx + 38, cy - r - 10, "d", "start")
    return p


def solenoid(p, x_left, pitch, turns, y_top, y_bot, k, d):
    xs = [x_left + k / 2 + i * pitch for i in range(turns)]
    for x in xs:
        wire_section(p, x, y_top - k / 2, k, d)
        wire_section(p, x, y_bot + k / 2, k, d)
    return xs


def former(p, x0, x1, y0, y1):
    p.rect(x0, y0, x1 - x0, y1 - y0, "#f2f2f2", INK, 1.6)
    p.centre(x0 - 10, (y0 + y1) / 2, x1 + 10, (y0 + y1) / 2)


def coil1():
    p = Pic()
    k, d = 14, 10
    y0, y1 = 78, 138
    former(p, 36, 222, y0, y1)
    xs = solenoid(p, 45, k, 12, y0, y1, k, d)
    left, right = xs[0] - k / 2, xs[-1] + k / 2
    top = y0 - k
    p.ext(left, top - 3, left, 42)
    p.ext(right, top - 3, right, 42)
    p.dim(left, 46, right, 46, "l", (left + right) / 2, 41)
    p.ext(32, y0, 16, y0)
    p.ext(32, y1, 16, y1)
    p.dim(22, y0, 22, y1, "D", 16, (y0 + y1) / 2 + 5, anchor="end")
    xl, yl = xs[-1], y1 + k / 2
    p.leader(xl + 2.5, yl + 2, xl + 18, 188, "d", "start", 0)
    p.leader(xl - k / 2 + 1, yl + 3, xl - 26, 188, "k", "end", 0)
    return p


def coil2():
    p = Pic()
    k, d, pitch = 14, 10, 30
    y0, y1 = 78, 138
    former(p, 30, 226, y0, y1)
    xs = solenoid(p, 40, pitch, 6, y0, y1, k, d)
    top = y0 - k
    p.ext(xs[1], top - 3, xs[1], 42)
    p.ext(xs[2], top - 3, xs[2], 42)
    p.dim(xs[1], 46, xs[2], 46, "p", (xs[1] + xs[2]) / 2, 41)
    p.ext(26, y0, 14, y0)
    p.ext(26, y1, 14, y1)
    p.dim(19, y0, 19, y1, "D", 14, (y0 + y1) / 2 + 5, anchor="end")
    xl, yl = xs[-1], y1 + k / 2
    p.leader(xl + 2.5, yl + 2, xl + 16, 188, "d", "start", 0)
    p.leader(xl - k / 2 + 1, yl + 3, xl - 24, 188, "k", "end", 0)
    return p


def coil3():
    p = Pic()
    # side view on the left
    k, d, pitch = 10, 7, 20
    y0, y1 = 70, 130
    former(p, 14, 128, y0, y1)
    xs = solenoid(p, 20, pitch, 5, y0, y1, k, d)
    top = y0 - k
    p.ext(xs[1], top - 3, xs[1], 38)
    p.ext(xs[2], top - 3, xs[2], 38)
    p.dim(xs[1], 42, xs[2], 42, "p", (xs[1] + xs[2]) / 2, 37)
    xl, yl = xs[-2], y1 + k / 2
    p.leader(xl + 2, yl + 1.5, xl + 14, 180, "d", "start", 0)
    p.leader(xl - k / 2 + 1, yl + 2, xl - 20, 180, "k", "end", 0)
    # end view on the right: a regular polygon former with the winding around it
    cx, cy, R, n = 192, 100, 44, 6
    pts = [(cx + R * math.cos(2 * math.pi * i / n), cy + R * math.sin(2 * math.pi * i / n)) for i in range(n)]
    p.poly(pts, "#f2f2f2", INK, 1.6)
    Rw = R + 5
    wpts = [(cx + Rw * math.cos(2 * math.pi * i / n), cy + Rw * math.sin(2 * math.pi * i / n)) for i in range(n)]
    dpath = "M " + " L ".join("%s,%s" % (f(x), f(y)) for x, y in wpts) + " Z"
    p.tube(dpath, 5)
    p.centre(cx - Rw - 8, cy, cx + Rw + 8, cy)
    p.ext(cx - Rw, cy - 4, cx - Rw, cy - 64)
    p.ext(cx + Rw, cy - 4, cx + Rw, cy - 64)
    p.dim(cx - Rw, cy - 60, cx + Rw, cy - 60, "D", cx, cy - 65)
    p.text(cx, cy - 8, "n")
    return p


def coil4():
    p = Pic()
    k, d = 12, 8.5
    y0, y1 = 92, 132
    layers, per = 3, 12
    x_left = 44
    former(p, 30, 220, y0, y1)
    for j in range(layers):
        for i in range(per):
            x = x_left + k / 2 + i * k
            wire_section(p, x, y0 - k / 2 - j * k, k, d)
            wire_section(p, x, y1 + k / 2 + j * k, k, d)
    left, right = x_left, x_left + per * k
    top = y0 - layers * k
    p.ext(left, top - 3, left, 30)
    p.ext(right, top - 3, right, 30)
    p.dim(left, 34, right, 34, "l", (left + right) / 2, 29)
    p.ext(right + 3, top, 240, top)
    p.ext(222, y0, 240, y0)
    p.dim(234, top, 234, y0, outside=True)
    p.text(236, top - 14, "c", "middle")
    p.ext(26, y0, 14, y0)
    p.ext(26, y1, 14, y1)
    p.dim(19, y0, 19, y1, "D", 14, (y0 + y1) / 2 + 5, anchor="end")
    xl, yl = x_left + k / 2 + (per - 1) * k, y1 + k / 2 + (layers - 1) * k
    p.leader(xl + 2, yl + 2, xl + 14, 194, "d", "start", 0)
    p.leader(xl - k / 2 + 1, yl + 3, xl - 24, 194, "k", "end", 0)
    return p


def toroid(magnetic):
    p = Pic()
    cx, cy, R, r = 88, 112, 60, 32
    fill = CORE if magnetic else "#f2f2f2"
    # ring: outer disc with the hole cut out
    p.path("M %s,%s A %s,%s 0 1 1 %s,%s A %s,%s 0 1 1 %s,%s Z M %s,%s A %s,%s 0 1 0 %s,%s A %s,%s 0 1 0 %s,%s Z"
           % (f(cx - R), f(cy), R, R, f(cx + R), f(cy), R, R, f(cx - R), f(cy),
              f(cx - r), f(cy), r, r, f(cx + r), f(cy), r, r, f(cx - r), f(cy)), fill, INK, 1.6)
    turns = 20
    span = 2 * math.pi if not magnetic else math.radians(290)
    start = -math.pi / 2 + (2 * math.pi - span) / 2 if magnetic else 0
    for i in range(turns):
        a = start + span * (i + 0.5) / turns
        c, s = math.cos(a), math.sin(a)
        p.tube("M %s,%s L %s,%s" % (f(cx + (r - 3) * c), f(cy + (r - 3) * s),
                                    f(cx + (R + 3) * c), f(cy + (R + 3) * s)), 3)
    if magnetic:
        p.text(cx - 14, cy - (R + r) / 2 + 5, "µ", "middle", INK)
    p.centre(cx - R - 8, cy, cx + R + 8, cy)
    p.centre(cx, cy - R - 8, cx, cy + R + 8)
    # D1 above the ring, D2 across the hole
    p.ext(cx - R, cy - 6, cx - R, 20)
    p.ext(cx + R, cy - 6, cx + R, 20)
    p.dim(cx - R, 24, cx + R, 24, "D1", cx, 19)
    p.dim(cx - r, cy, cx + r, cy, "D2", cx + 13, cy - 6)
    # section of the ring on the right, with one turn of the wire round it
    sx, sy, sw, sh = 182, 88, (R - r), 46
    p.rect(sx, sy, sw, sh, fill, INK, 1.6)
    p.path("M %s,%s L %s,%s L %s,%s L %s,%s Z" % (f(sx - 5), f(sy - 5), f(sx + sw + 5), f(sy - 5),
                                                  f(sx + sw + 5), f(sy + sh + 5), f(sx - 5), f(sy + sh + 5)),
           "none", INK, 0.6)
    p.tube("M %s,%s L %s,%s L %s,%s L %s,%s Z" % (f(sx - 5), f(sy - 5), f(sx + sw + 5), f(sy - 5),
                                                  f(sx + sw + 5), f(sy + sh + 5), f(sx - 5), f(sy + sh + 5)), 3)
    p.ext(sx + sw + 9, sy, 244, sy)
    p.ext(sx + sw + 9, sy + sh, 244, sy + sh)
    p.dim(238, sy, 238, sy + sh, "h", 232, sy + sh / 2 + 5, anchor="end")
    p.leader(sx + sw / 2, sy + sh + 5, sx + sw / 2 + 14, 176, "d", "start", 0)
    return p


def coil5():
    return toroid(False)


def coil6():
    return toroid(True)


def coil7():
    p = Pic()
    x0, x1 = 45, 195          # D1
    y0, y1 = 52, 152          # h1
    wall = 14                 # (D1 - D3) / 2
    post0, post1 = 97, 143    # D4
    hole0, hole1 = 111, 129   # D2
    ws0, ws1 = 74, 130        # h2
    # core halves in section: outer walls, plates and the centre post, less the hole
    for (a, b) in ((y0, ws0), (ws1, y1)):
        p.rect(x0, a, hole0 - x0, b - a, CORE, "none", 0)
        p.rect(hole1, a, x1 - hole1, b - a, CORE, "none", 0)
    p.rect(x0, ws0, wall, ws1 - ws0, CORE, "none", 0)
    p.rect(x1 - wall, ws0, wall, ws1 - ws0, CORE, "none", 0)
    p.rect(post0, ws0, hole0 - post0, ws1 - ws0, CORE, "none", 0)
    p.rect(hole1, ws0, post1 - hole1, ws1 - ws0, CORE, "none", 0)
    outline = [
        (x0, y0), (hole0, y0), (hole0, y1), (x0, y1)]
    p.poly(outline, "none", INK, 1.6)
    p.poly([(hole1, y0), (x1, y0), (x1, y1), (hole1, y1)], "none", INK, 1.6)
    p.rect(x0 + wall, ws0, post0 - x0 - wall, ws1 - ws0, "#ffffff", INK, 1.6)
    p.rect(post1, ws0, x1 - wall - post1, ws1 - ws0, "#ffffff", INK, 1.6)
    p.line(x0, (y0 + y1) / 2, x0 + wall, (y0 + y1) / 2, 1.0)
    p.line(x1 - wall, (y0 + y1) / 2, x1, (y0 + y1) / 2, 1.0)
    p.line(post0, (y0 + y1) / 2, hole0, (y0 + y1) / 2, 1.0)
    p.line(hole1, (y0 + y1) / 2, post1, (y0 + y1) / 2, 1.0)
    # the winding in both halves of the winding space
    for (a, b) in ((x0 + wall, post0), (post1, x1 - wall)):
        cols = 5
        step = (b - a - 4) / cols
        rows = int((ws1 - ws0 - 4) / step)
        for i in range(cols):
            for j in range(rows):
                p.circle(a + 2 + step / 2 + i * step, ws0 + 2 + step / 2 + j * step, step / 2 - 0.6,
                         COPPER, INK, 0.6)
    p.centre((x0 + x1) / 2, 10, (x0 + x1) / 2, 196)
    p.text(x0 + 24, y0 + 16, "µ", "middle", INK)
    # D1 and D2 above
    p.ext(x0, y0 - 3, x0, 16)
    p.ext(x1, y0 - 3, x1, 16)
    p.dim(x0, 20, x1, 20, "D1", 86, 16)
    p.ext(hole0, y0 + 4, hole0, 32)
    p.ext(hole1, y0 + 4, hole1, 32)
    p.dim(hole0, 36, hole1, 36, outside=True)
    p.text(hole1 + 16, 33, "D2", "start")
    # D4 and D3 below
    p.ext(post0, ws1 + 4, post0, 169)
    p.ext(post1, ws1 + 4, post1, 169)
    p.dim(post0, 165, post1, 165, "D4", post0 + 11, 162)
    p.ext(x0 + wall, ws1 + 4, x0 + wall, 184)
    p.ext(x1 - wall, ws1 + 4, x1 - wall, 184)
    p.dim(x0 + wall, 180, x1 - wall, 180, "D3", (x0 + x1) / 2 - 34, 195)
    # h1 on the right, h2 on the left
    p.ext(x1 + 3, y0, 224, y0)
    p.ext(x1 + 3, y1, 224, y1)
    p.dim(218, y0, 218, y1, "h1", 222, (y0 + y1) / 2 + 5, anchor="start")
    p.ext(x0 + wall - 3, ws0, 20, ws0)
    p.ext(x0 + wall - 3, ws1, 20, ws1)
    p.dim(26, ws0, 26, ws1, "h2", 22, (ws0 + ws1) / 2 + 5, anchor="end")
    return p


def coil8():
    p = Pic()
    x0, y0, size = 50, 30, 150
    w, s, turns = 9, 19, 3
    c = w / 2
    # square spiral, winding inwards from the bottom left corner
    L, T, R, B = x0 + c, y0 + c, x0 + size - c, y0 + size - c
    pts = [(L, B + 8)]
    for t in range(turns):
        o = t * s
        pts += [(L + o, T + o), (R - o, T + o), (R - o, B - o), (L + o + s, B - o)]
    pts.append((L + turns * s, B - (turns - 1) * s - s / 2))
    d = "M " + " L ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    p.tube(d, w)
    p.circle(pts[0][0], pts[0][1] + 3, 6, COPPER, INK, 1.2)
    p.circle(pts[-1][0], pts[-1][1], 5, COPPER, INK, 1.2)
    p.circle(pts[-1][0], pts[-1][1], 2, "#ffffff", INK, 0.8)
    # Do above
    p.ext(x0, y0 - 3, x0, 10)
    p.ext(x0 + size, y0 - 3, x0 + size, 10)
    p.dim(x0, 14, x0 + size, 14, "Do", x0 + size / 2, 10)
    # Di across the inside
    inner0 = L + (turns - 1) * s + c
    inner1 = R - (turns - 1) * s - c
    yi = T + (turns - 1) * s + c + 14
    p.dim(inner0, yi, inner1, yi, "Di", (inner0 + inner1) / 2, yi - 4)
    # W across the outer left side, s between the left sides of the first two turns
    yw, ys = y0 + size / 2 + 10, y0 + size / 2 + 36
    p.dim(x0, yw, x0 + w, yw, outside=True)
    p.text(x0 - 16, yw + 5, "W", "end")
    p.line(x0 - 14, ys, x0, ys, 0.8, DIM)
    p.dim(x0, ys, x0 + s, ys)
    p.text(x0 - 16, ys + 5, "s", "end")
    return p


def coil9():
    p = Pic()
    cx, cy = 120, 100
    w, s, turns = 9, 16, 3
    r0 = 70
    # the spiral drawn as half circles: the upper ones round the centre, the lower ones round a
    # point half a pitch to the right, so that every turn closes one pitch further in
    d = "M %s,%s" % (f(cx - r0), f(cy))
    for k in range(turns):
        r = r0 - k * s
        d += " A %s,%s 0 0 1 %s,%s" % (f(r), f(r), f(cx + r), f(cy))
        if k == turns - 1:
            break  # the inner end lies on the right, clear of the inside dimension
        rb = r - s / 2
        d += " A %s,%s 0 0 1 %s,%s" % (f(rb), f(rb), f(cx + s / 2 - rb), f(cy))
    p.tube("M %s,%s L %s,%s" % (f(cx - r0), f(cy + 40), f(cx - r0), f(cy)), w)
    p.tube(d, w)
    r_end = r0 - (turns - 1) * s
    p.circle(cx - r0, cy + 44, 6, COPPER, INK, 1.2)
    p.circle(cx + r_end, cy, 5, COPPER, INK, 1.2)
    p.circle(cx + r_end, cy, 2, "#ffffff", INK, 0.8)
    p.centre(cx, cy - r0 - 12, cx, cy + r0 + 8)
    # Do above
    ro = r0 + w / 2
    p.ext(cx - ro, cy - 4, cx - ro, 12)
    p.ext(cx + ro, cy - 4, cx + ro, 12)
    p.dim(cx - ro, 16, cx + ro, 16, "Do", cx - 24, 12)
    # Di across the inside, between the inner edges of the innermost turn
    ri = r0 - (turns - 1) * s - w / 2
    dyi = 12
    xi = math.sqrt(ri * ri - dyi * dyi)
    p.dim(cx - xi, cy - dyi, cx + xi, cy - dyi, "Di", cx + 13, cy - dyi - 5)
    # W and s above the left end of the centre line, where the turns run nearly upright
    def left_x(r, dy):
        return cx - math.sqrt(r * r - dy * dy)
    dyw, dys = 14, 34
    xw0, xw1 = left_x(r0 + w / 2, dyw), left_x(r0 - w / 2, dyw)
    p.dim(xw0, cy - dyw, xw1, cy - dyw, outside=True)
    p.text(xw0 - 14, cy - dyw + 5, "W", "end")
    xs0, xs1 = left_x(r0 + w / 2, dys), left_x(r0 - s + w / 2, dys)
    p.line(xs0 - 14, cy - dys, xs0, cy - dys, 0.8, DIM)
    p.dim(xs0, cy - dys, xs1, cy - dys)
    p.text(xs0 - 16, cy - dys + 5, "s", "end")
    return p


def coil10():
    p = Pic()
    p.rect(10, 40, 230, 130, "#eef3e6", "#6a8a4a", 1.0)
    x0, x1, y0, y1 = 34, 216, 100, 118
    p.rect(x0, y0, x1 - x0, y1 - y0, COPPER, INK, 1.6)
    p.ext(x0, y0 - 3, x0, 66)
    p.ext(x1, y0 - 3, x1, 66)
    p.dim(x0, 70, x1, 70, "l", (x0 + x1) / 2, 65)
    p.ext(x1 - 40, y0, x1 - 40, y0)
    p.dim(x1 - 40, y0, x1 - 40, y1, outside=True)
    p.text(x1 - 32, y1 + 20, "b", "start")
    return p


def contur():
    p = Pic()
    top, bot = 40, 160
    xl, xc = 95, 175
    # rails and terminals
    p.line(30, top, xc, top, 1.6)
    p.line(30, bot, xc, bot, 1.6)
    p.circle(30, top, 4, "#ffffff", INK, 1.6)
    p.circle(30, bot, 4, "#ffffff", INK, 1.6)
    for x in (xl, xc):
        p.circle(x, top, 2.6, INK, INK, 0)
        p.circle(x, bot, 2.6, INK, INK, 0)
    # inductor: four half-loops
    c0, c1 = 66, 134
    p.line(xl, top, xl, c0, 1.6)
    p.line(xl, c1, xl, bot, 1.6)
    n = 4
    h = (c1 - c0) / n
    d = "M %s,%s" % (f(xl), f(c0))
    for i in range(n):
        d += " A %s,%s 0 0 1 %s,%s" % (f(h / 2), f(h / 2), f(xl), f(c0 + (i + 1) * h))
    p.path(d, "none", INK, 1.8)
    p.text(xl + 22, (c0 + c1) / 2 + 5, "L", "start", INK)
    # capacitor: two plates
    m = (top + bot) / 2
    p.line(xc, top, xc, m - 5, 1.6)
    p.line(xc, m + 5, xc, bot, 1.6)
    p.line(xc - 18, m - 5, xc + 18, m - 5, 2.6)
    p.line(xc - 18, m + 5, xc + 18, m + 5, 2.6)
    p.text(xc + 26, m + 5, "C", "start", INK)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    pics = {"COIL%d" % i: fn for i, fn in enumerate(
        (coil0, coil1, coil2, coil3, coil4, coil5, coil6, coil7, coil8, coil9, coil10))}
    pics["CONTUR"] = contur
    for name, fn in pics.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(fn().svg())


if __name__ == "__main__":
    main()
