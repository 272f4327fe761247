#!/usr/bin/env python3
"""Writes the cube-counting and mixed-arithmetic games' pictures and screen templates into resources/:
sprites/cube/cube_<colour>.png (one cube in isometric view: a light top, a mid left face and a dark right face
with dark edges, so stacked cubes read as solids) and the game resources gameCube, gameCube2, gameMulNums,
gameMulNums2 (the "2" ones put two play areas head to head, player 2's turned half a turn).

    python3 tools/art/minigame_cube_mulcal.py

Only the standard library; pictures are sampled 3 x 3 per pixel and written with zlib.
"""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

# ---------------------------------------------------------------- cube pictures
CUBE_H = 144
CUBE_W = 125  # CUBE_H * cos(30°): the outline of an isometric cube
SS = 3
CUBE_COLOURS = {
    "blue": (74, 123, 208), "green": (79, 170, 110), "orange": (240, 138, 75),
    "red": (214, 96, 84), "purple": (142, 107, 201), "teal": (63, 167, 160),
}


def inside(pts, x, y):
    hit = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def seg_dist(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def mix(c, k):
    """k > 0 lightens towards white, k < 0 darkens towards black."""
    if k >= 0:
        return tuple(round(v + (255 - v) * k) for v in c)
    return tuple(round(v * (1 + k)) for v in c)


def cube_picture(base):
    w, h = CUBE_W, CUBE_H
    cx, cy = w / 2, h / 2
    top, ur, lr, bot, ll, ul = (cx, 0), (w, h / 4), (w, 3 * h / 4), (cx, h), (0, 3 * h / 4), (0, h / 4)
    c = (cx, cy)
    faces = [([top, ur, c, ul], mix(base, 0.45)), ([ul, c, bot, ll], base), ([c, ur, lr, bot], mix(base, -0.35))]
    outer = [(top, ur), (ur, lr), (lr, bot), (bot, ll), (ll, ul), (ul, top)]
    inner = [(c, ul), (c, ur), (c, bot)]
    edge, crease = mix(base, -0.6), mix(base, -0.15)
    rows = []
    for py in range(h):
        row = bytearray([0])
        for px in range(w):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                    col = None
                    for pts, fc in faces:
                        if inside(pts, x, y):
                            col = fc
                            break
                    if col is None:
                        continue
                    if min(seg_dist(x, y, a, b) for a, b in outer) < 3.5:
                        col = edge
                    elif min(seg_dist(x, y, a, b) for a, b in inner) < 1.6:
                        col = crease
                    acc[0] += col[0]
                    acc[1] += col[1]
                    acc[2] += col[2]
                    acc[3] += 255
            n = SS * SS
            a = acc[3] // 255
            if a:
                row += bytes((acc[0] // a, acc[1] // a, acc[2] // a, round(acc[3] / n)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, w, h, raw):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_cubes():
    out = os.path.join(ROOT, "sprites", "cube")
    os.makedirs(out, exist_ok=True)
    for name, base in CUBE_COLOURS.items():
        write_png(os.path.join(out, "cube_" + name + ".png"), CUBE_W, CUBE_H, cube_picture(base))
    return ["sprites/cube/cube_" + n for n in CUBE_COLOURS]


def main():
    sprites = write_cubes()
    print("wrote", len(sprites), "cube pictures")


if __name__ == "__main__":
    main()
