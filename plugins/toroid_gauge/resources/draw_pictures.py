#!/usr/bin/env python3
"""Draws the pictures of the ring permeability plug-in: coil.svg (the window's picture, 281 x 281),
help.svg (the help button's glyph) and bitmap.png (the 16 x 16 menu picture).

Same drawing style as the main program's coil pictures (resources/tools/draw_pictures.py): black
lines, dimensions in dark blue, copper wire, grey core; SVG Tiny only.
Run: python3 plugins/toroid_gauge/resources/draw_pictures.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#000000"
DIM = "#1a1a8c"
COPPER = "#c87533"
CORE = "#a8a8a8"
FONT = 'font-family="DejaVu Serif" font-style="italic" font-size="15"'


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def arrow(items, x, y, dx, dy):
    """A filled arrowhead with its tip at (x, y), pointing along (dx, dy)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    l, w = 8, 3
    pts = [(x, y), (x - ux * l + px * w, y - uy * l + py * w), (x - ux * l - px * w, y - uy * l - py * w)]
    items.append('<polygon points="%s" fill="%s" stroke="none"/>'
                 % (" ".join("%s,%s" % (f(a), f(b)) for a, b in pts), DIM))


def dim_line(items, x1, y1, x2, y2):
    items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="0.9"/>'
                 % (f(x1), f(y1), f(x2), f(y2), DIM))
    arrow(items, x1, y1, x1 - x2, y1 - y2)
    arrow(items, x2, y2, x2 - x1, y2 - y1)


def ext_line(items, x1, y1, x2, y2):
    items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="0.7"/>'
                 % (f(x1), f(y1), f(x2), f(y2), DIM))


def text(items, x, y, s, anchor="middle"):
    items.append('<text x="%s" y="%s" %s fill="%s" text-anchor="%s">%s</text>' % (f(x), f(y), FONT, DIM, anchor, s))


def coil_svg():
    W = H = 281
    cx, cy = 128, 118        # centre of the ring seen from the front
    R, r = 82, 42            # outer and inner radius
    items = []
    # The ring: a grey annulus.
    items.append('<path d="M %s %s a %s %s 0 1 0 %s 0 a %s %s 0 1 0 %s 0 Z M %s %s a %s %s 0 1 1 %s 0 a %s %s 0 1 1 %s 0 Z" '
                 'fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="1.6"/>'
                 % (f(cx - R), f(cy), R, R, 2 * R, R, R, -2 * R,
                    f(cx - r), f(cy), r, r, 2 * r, r, r, -2 * r, CORE, INK))
    # Centre lines.
    for x1, y1, x2, y2 in ((cx - R - 10, cy, cx + R + 10, cy), (cx, cy - R - 10, cx, cy + R + 10)):
        items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="0.7" stroke-dasharray="12,3,2,3"/>'
                     % (f(x1), f(y1), f(x2), f(y2), INK))
    # A few turns of wire across the ring's lower half, with the two leads.
    angles = [205, 235, 265, 295, 325]
    for a in angles:
        t = math.radians(a)
        x1, y1 = cx + (r - 4) * math.cos(t), cy - (r - 4) * math.sin(t)
        x2, y2 = cx + (R + 4) * math.cos(t), cy - (R + 4) * math.sin(t)
        for width, color in ((6.2, INK), (3.8, COPPER)):
            items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                         % (f(x1), f(y1), f(x2), f(y2), color, width))
    for a, dx in ((angles[0], -26), (angles[-1], 26)):
        t = math.radians(a)
        x, y = cx + (R + 4) * math.cos(t), cy - (R + 4) * math.sin(t)
        d = "M %s %s q %s %s %s %s" % (f(x), f(y), f(dx * 0.2), f(18), f(dx), f(24))
        for width, color in ((6.2, INK), (3.8, COPPER)):
            items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, color, width))
    # D1 above the ring.
    y = cy - R - 18
    ext_line(items, cx - R, cy - 4, cx - R, y - 5)
    ext_line(items, cx + R, cy - 4, cx + R, y - 5)
    dim_line(items, cx - R, y, cx + R, y)
    text(items, cx, y - 5, "D1")
    # D2 across the hole.
    y = cy - 12
    dim_line(items, cx - r, y, cx + r, y)
    text(items, cx, y - 5, "D2")
    # The ring from the side, below: its height h.
    top, h = 236, 26
    items.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="1.6"/>'
                 % (f(cx - R), f(top), 2 * R, h, CORE, INK))
    for x in (cx - r, cx + r):
        items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="0.9" stroke-dasharray="5,3"/>'
                     % (f(x), f(top), f(x), f(top + h), INK))
    x = cx + R + 22
    ext_line(items, cx + R + 3, top, x + 5, top)
    ext_line(items, cx + R + 3, top + h, x + 5, top + h)
    dim_line(items, x, top, x, top + h)
    text(items, x + 8, top + h / 2 + 5, "h", "start")
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>\n%s\n</svg>\n'
            % (W, H, W, H, W, H, "\n".join(items)))


def help_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="16" height="16" viewBox="0 0 16 16">\n'
            '<circle cx="8" cy="8" r="7.2" fill="#2a6ebb" stroke="#17406e" stroke-width="0.8"/>\n'
            '<path d="M 5.6 6.1 C 5.6 3.4 10.4 3.4 10.4 6.1 C 10.4 7.7 8 7.7 8 9.6" fill="none" stroke="#ffffff" '
            'stroke-width="1.7" stroke-linecap="round"/>\n'
            '<circle cx="8" cy="12.1" r="1.05" fill="#ffffff"/>\n</svg>\n')


def bitmap_png():
    """The ring with three turns, drawn 16 x 16 with 8 x 8 samples per pixel."""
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
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0]
            n = 0
            for sy in range(ss):
                for sx in range(ss):
                    c = colour(px + (sx + 0.5) / ss, py + (sy + 0.5) / ss)
                    if c:
                        n += 1
                        for i in range(3):
                            acc[i] += c[i]
            if n:
                row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (ss * ss)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(os.path.join(HERE, "coil.svg"), "w") as fh:
        fh.write(coil_svg())
    with open(os.path.join(HERE, "help.svg"), "w") as fh:
        fh.write(help_svg())
    with open(os.path.join(HERE, "bitmap.png"), "wb") as fh:
        fh.write(bitmap_png())
