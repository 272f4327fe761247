#!/usr/bin/env python3
"""Draws the weight game's item pictures (fruit, animals, shapes) as coloured PNGs.

    python3 tools/art/minigame_weight_items.py [OUT_DIR]   (default: resources/sprites/weight)

Item number i of the puzzles shows picture "item<i>". Each picture is a stack of flat layers (an inside-test and
a colour), sampled 4 x 4 per pixel and composited back to front; only the standard library is used.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sudoku_icons import SIZE, capsule, circle, polygon, rect, union, write_png  # noqa: E402  (shared helpers)

SS = 4


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def heart_shape(cx, cy, s):
    def f(x, y):
        u, v = (x - cx) / s, -(y - cy) / s
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return f


def star_shape(cx, cy, ro, ri, n=5):
    pts = []
    for k in range(2 * n):
        a = math.pi / n * k - math.pi / 2
        r = ro if k % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


OUTLINE = "#3A2E2A"


# Each item: list of (shape, colour) back to front; coordinates are pixels, y down.
def apple():
    body = union(circle(48, 72, 38), circle(80, 72, 38), circle(64, 92, 30))
    return [(capsule(64, 40, 70, 14, 5), "#6B4226"),
            (ellipse(86, 24, 18, 9), "#4CAF50"),
            (body, "#E53935"),
            (ellipse(44, 60, 9, 14), "#FF8A80")]


def cherry():
    return [(union(capsule(40, 88, 66, 20, 4), capsule(90, 92, 66, 20, 4)), "#5D7A2E"),
            (ellipse(78, 22, 16, 8), "#4CAF50"),
            (circle(38, 92, 24), "#C62828"), (circle(90, 96, 24), "#D32F2F"),
            (circle(30, 84, 6), "#FF8A80"), (circle(82, 88, 6), "#FF8A80")]


def strawberry():
    body = polygon([(18, 40), (110, 40), (96, 84), (64, 120), (32, 84)])
    body = union(body, circle(38, 48, 22), circle(90, 48, 22))
    seeds = union(*[circle(x, y, 3) for x, y in
                    [(40, 56), (64, 54), (88, 56), (52, 74), (76, 74), (64, 94), (40, 80), (88, 80)]])
    leaves = polygon([(30, 34), (50, 20), (64, 32), (78, 20), (98, 34), (64, 46)])
    return [(body, "#E53935"), (seeds, "#FFF59D"), (leaves, "#43A047"), (rect(60, 8, 68, 28, 3), "#2E7D32")]


def watermelon():
    half = lambda r: both(circle(64, 44, r), lambda x, y: y >= 44)
    seeds = union(*[ellipse(x, y, 3, 5) for x, y in [(44, 58), (64, 66), (84, 58), (54, 80), (74, 80)]])
    return [(half(60), "#2E7D32"), (half(52), "#C5E1A5"), (half(46), "#EF5350"), (seeds, "#3E2723")]


def carrot():
    body = polygon([(44, 36), (84, 36), (66, 122), (62, 122)])
    body = union(body, circle(64, 40, 20))
    lines = union(capsule(52, 60, 62, 60, 2), capsule(66, 80, 74, 80, 2), capsule(56, 96, 64, 96, 2))
    tops = union(capsule(64, 26, 46, 6, 6), capsule(64, 26, 64, 4, 6), capsule(64, 26, 82, 6, 6))
    return [(tops, "#43A047"), (body, "#FB8C00"), (lines, "#E65100")]


def mushroom():
    cap = both(ellipse(64, 64, 56, 46), lambda x, y: y <= 66)
    dots = union(circle(40, 42, 8), circle(70, 32, 9), circle(92, 52, 7), circle(58, 56, 6))
    return [(rect(46, 60, 82, 116, 14), "#F5E6CC"), (cap, "#D32F2F"), (dots, "#FFFFFF")]


def fish():
    body = ellipse(58, 64, 44, 28)
    tail = polygon([(92, 64), (124, 36), (124, 92)])
    fin = polygon([(50, 38), (70, 22), (76, 42)])
    return [(union(tail, fin), "#F57C00"), (body, "#FFA726"), (circle(36, 58, 8), "#FFFFFF"),
            (circle(34, 58, 4), OUTLINE), (capsule(58, 48, 62, 80, 3), "#F57C00")]


def cat():
    head = union(ellipse(64, 74, 48, 40), polygon([(20, 60), (26, 12), (56, 40)]), polygon([(108, 60), (102, 12), (72, 40)]))
    inner = union(polygon([(30, 48), (32, 24), (48, 40)]), polygon([(98, 48), (96, 24), (80, 40)]))
    eyes = union(ellipse(46, 70, 7, 10), ellipse(82, 70, 7, 10))
    whiskers = union(capsule(14, 84, 44, 88, 1.5), capsule(14, 96, 44, 94, 1.5),
                     capsule(114, 84, 84, 88, 1.5), capsule(114, 96, 84, 94, 1.5))
    return [(head, "#8D8D9A"), (inner, "#F8BBD0"), (eyes, "#2E7D32"), (polygon([(58, 86), (70, 86), (64, 94)]), "#F06292"),
            (whiskers, OUTLINE)]


def star():
    return [(star_shape(64, 68, 60, 26), "#FBC02D"), (star_shape(64, 68, 40, 17), "#FFEB3B")]


def heart():
    return [(heart_shape(64, 70, 52), "#E91E63"), (ellipse(42, 50, 8, 12), "#F8BBD0")]


ITEMS = [apple, cherry, strawberry, watermelon, carrot, mushroom, fish, cat, star, heart]


def parse(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def render(layers):
    layers = [(f, parse(c)) for f, c in layers]
    rows = []
    step = 1.0 / SS
    n = SS * SS
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    for f, col in reversed(layers):
                        if f(x, y):
                            r += col[0]
                            g += col[1]
                            b += col[2]
                            a += 1
                            break
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sprites", "weight")
    os.makedirs(out, exist_ok=True)
    for i, make in enumerate(ITEMS):
        write_png(os.path.join(out, "item%d.png" % i), render(make()))
    print("wrote", len(ITEMS), "item pictures into", os.path.normpath(out))


if __name__ == "__main__":
    main()
