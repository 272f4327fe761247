#!/usr/bin/env python3
"""Draws the application icon (a rounded tile with a 3 x 3 board, three cells filled) in the hicolor sizes.

    python3 tools/art/app_icon.py [OUT_DIR]   (default: resources/icons; writes icon_<size>.png
    and window_icon.bmp)

Only the standard library: coverage is sampled 4 x 4 per pixel, written with zlib.
"""
import os
import struct
import sys
import zlib

SIZES = [16, 32, 48, 64, 128, 256]
SS = 4
BG = (46, 94, 170)      # tile
LINE = (236, 242, 252)  # board lines
FILL = (250, 196, 72)   # filled cells


def rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def shade(u, v):
    """Colour and alpha at unit coordinates (0..1) of the icon."""
    if not rounded(u, v, 0.04, 0.04, 0.96, 0.96, 0.18):
        return None
    b0, b1 = 0.2, 0.8
    cell = (b1 - b0) / 3
    if b0 <= u <= b1 and b0 <= v <= b1:
        i, j = int((u - b0) / cell), int((v - b0) / cell)
        if (min(i, 2), min(j, 2)) in ((0, 0), (1, 1), (2, 2)):
            fu, fv = (u - b0) - i * cell, (v - b0) - j * cell
            if 0.12 * cell < fu < 0.88 * cell and 0.12 * cell < fv < 0.88 * cell:
                return FILL
        for k in range(4):
            g = b0 + k * cell
            if abs(u - g) <= 0.018 or abs(v - g) <= 0.018:
                return LINE
    return BG


def pixels(size):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0]
            n = 0
            for sy in range(SS):
                for sx in range(SS):
                    c = shade((px + (sx + 0.5) / SS) / size, (py + (sy + 0.5) / SS) / size)
                    if c:
                        n += 1
                        for k in range(3):
                            acc[k] += c[k]
            if n:
                row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (SS * SS)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size):
    rows = pixels(size)

    def chunk(tag, data):
        c = tag + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def bmp(size):
    """32-bit BMP with an alpha mask, which the window library reads without its picture add-on."""
    body = b"".join(bytes(r[1 + 4 * x + k] for x in range(size) for k in (2, 1, 0, 3)) for r in reversed(pixels(size)))
    header = struct.pack("<IiiHHIIiiII", 108, size, size, 1, 32, 3, len(body), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000) + b"BGRs" + bytes(48)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + body


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for s in SIZES:
        with open(os.path.join(out, "icon_%d.png" % s), "wb") as f:
            f.write(png(s))
    with open(os.path.join(out, "window_icon.bmp"), "wb") as f:
        f.write(bmp(64))


if __name__ == "__main__":
    main()
