#!/usr/bin/env python3
"""Writes server/: the files the maker's web server serves, for tests and demos.

server/table/Android/<platform>/NetParams.txt and InterpolateNew.txt (copies of the shipped tables), and a
promotion icon and big picture per promoted app, drawn here as flat shapes. The pictures are PNG data under
the .jpg names the game requests: the game checks pictures by their content, not their names.
Reproducible: same output on every run.
"""
import json
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLATFORMS = ["Google", "HuaWei", "Vivo", "TapTap", "C360", "XiaoMi", "SamSung", "MeiZu"]


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


PALETTE = ["4A7BD0", "5AAE61", "F08A4B", "8E6CC8", "D0665A", "3FA7A3"]


def icon(app_id, size=192):
    base = hex_rgb(PALETTE[app_id % len(PALETTE)])
    light = tuple(min(255, c + 70) for c in base)
    r = size * 0.22
    def inside_rounded(x, y):
        cx = min(max(x, r), size - 1 - r)
        cy = min(max(y, r), size - 1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    def pixel(x, y):
        if not inside_rounded(x, y):
            return (0, 0, 0, 0)
        # a 3 x 3 grid of tiles, one lit per app, on the app's colour
        cell = size / 3.6
        gx, gy = (x - size * 0.05) / cell, (y - size * 0.05) / cell
        ix, iy = int(gx), int(gy)
        if 0 <= ix < 3 and 0 <= iy < 3 and gx - ix > 0.14 and gy - iy > 0.14:
            return (*(light if (ix + iy * 3) == app_id % 9 else (255, 255, 255)), 255)
        return (*base, 255)
    return png(size, size, pixel)


def big_picture(app_id, w=640, h=360):
    base = hex_rgb(PALETTE[app_id % len(PALETTE)])
    def pixel(x, y):
        t = y / h
        c = tuple(int(v * (1 - 0.35 * t) + 255 * 0.35 * t) for v in base)
        # soft circles as decoration
        for k in range(4):
            cx, cy, rr = (k * 190 + 90) % w, 120 + 60 * (k % 2), 70 + 10 * k
            if (x - cx) ** 2 + (y - cy) ** 2 < rr * rr:
                c = tuple(min(255, v + 40) for v in c)
        return (*c, 255)
    return png(w, h, pixel)


def write(path, data, mode="wb"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode) as f:
        f.write(data)


def main():
    tables = os.path.join(ROOT, "resources", "table")
    out = os.path.join(ROOT, "server")
    net = open(os.path.join(tables, "NetParams.txt"), "rb").read()
    promo = open(os.path.join(tables, "InterpolateNew.txt"), "rb").read()
    for p in PLATFORMS:
        write(os.path.join(out, "table", "Android", p, "NetParams.txt"), net)
        write(os.path.join(out, "table", "Android", p, "InterpolateNew.txt"), promo)
    for row in json.loads(promo.decode("utf-8"))["list"]:
        app = int(row["id"])
        write(os.path.join(out, "InterpolateIcon", f"{app}.jpg"), icon(app))
        write(os.path.join(out, "InterpolateAdBigPic", f"b{app}.jpg"), big_picture(app))


if __name__ == "__main__":
    main()
