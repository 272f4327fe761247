#!/usr/bin/env python3
"""Draws the Sudoku game screen's icons as white shapes on transparent PNGs (tinted by the screen).

    python3 tools/art/sudoku_icons.py [OUT_DIR]   (default: resources/sprites/sudoku)

Only the standard library: shapes are inside-tests sampled 4 x 4 per pixel, written with zlib.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 128
SS = 4  # samples per pixel along each axis


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def capsule(ax, ay, bx, by, r):
    return lambda x, y: seg_dist(x, y, ax, ay, bx, by) <= r


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2


def arc(cx, cy, r, w, a0, a1):
    """Ring part from angle a0 to a1 (degrees, counter-clockwise, y up)."""
    def f(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > w / 2:
            return False
        a = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
    return f


def polygon(pts):
    def f(x, y):
        inside = False
        n = len(pts)
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                inside = not inside
        return inside
    return f


def rect(x0, y0, x1, y1, r=0):
    def f(x, y):
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return qx * qx + qy * qy <= r * r if r else (x0 <= x <= x1 and y0 <= y <= y1)
    return f


def union(*fs):
    return lambda x, y: any(f(x, y) for f in fs)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def rotated(f, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return lambda x, y: f(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


# Coordinates are pixels of a 128 x 128 picture, y down.
def back():
    return union(capsule(78, 24, 40, 64, 9), capsule(40, 64, 78, 104, 9))


def replay():
    head = polygon([(88, 10), (112, 38), (78, 46)])
    return union(arc(64, 66, 40, 16, 60, 350), head)


def gear():
    teeth = [rotated(rect(56, 8, 72, 34, 3), 64, 64, a) for a in range(0, 360, 45)]
    return minus(union(circle(64, 64, 38), *teeth), circle(64, 64, 16))


def moon():
    return minus(circle(60, 64, 46), circle(86, 46, 40))


def heart():
    def f(x, y):
        u, v = (x - 64) / 50.0, -(y - 70) / 50.0
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return f


def bulb():
    glass = circle(64, 50, 36)
    neck = rect(46, 70, 82, 92, 4)
    base = union(rect(48, 96, 80, 104, 3), rect(54, 108, 74, 116, 3))
    return union(glass, neck, base)


def pencil():
    body = polygon([(30, 82), (82, 30), (100, 48), (48, 100)])
    tip = polygon([(26, 86), (44, 104), (16, 114)])
    cap = polygon([(88, 24), (96, 16), (114, 34), (106, 42)])
    return union(body, tip, cap)


def clock():
    return union(ring(64, 64, 48, 12), capsule(64, 64, 64, 34, 6), capsule(64, 64, 86, 74, 6))


def video():
    screen = rect(10, 30, 90, 98, 14)
    lens = polygon([(94, 52), (120, 36), (120, 92), (94, 76)])
    play = polygon([(38, 46), (38, 82), (66, 64)])
    return union(minus(screen, play), lens)


def pause():
    return union(rect(30, 20, 56, 108, 6), rect(72, 20, 98, 108, 6))


def play():
    return polygon([(34, 16), (34, 112), (110, 64)])


def steps():
    """Three rising steps: the hint that teaches one rung at a time."""
    return union(rect(12, 84, 48, 112, 4), rect(46, 54, 82, 112, 4), rect(80, 20, 116, 112, 4))


def fill():
    """A 3 x 3 block of small notes."""
    return union(*[circle(28 + 36 * c, 28 + 36 * r, 12) for r in range(3) for c in range(3)])


ICONS = {
    "back": back, "replay": replay, "gear": gear, "moon": moon, "heart": heart,
    "bulb": bulb, "pencil": pencil, "clock": clock, "video": video,
    "pause": pause, "play": play, "steps": steps, "fill": fill,
}


def render(shape):
    rows = []
    step = 1.0 / SS
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    if shape(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                        hits += 1
            a = round(255 * hits / (SS * SS))
            row += bytes((255, 255, 255, a))
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, raw):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sprites", "sudoku")
    os.makedirs(out, exist_ok=True)
    for name, make in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(make()))
    print("wrote", " ".join(sorted(ICONS)), "into", os.path.normpath(out))


if __name__ == "__main__":
    main()
