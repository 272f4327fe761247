#!/usr/bin/env python3
"""Writes the cube-counting and mixed-arithmetic games' pictures and screen templates into resources/:
sprites/cube/cube_<colour>.png (one cube in isometric view: a light top, a mid left face and a dark right face
with dark edges, so stacked cubes read as solids) and the game resources gameCube, gameCube2, gameMulNums,
gameMulNums2 (the "2" ones put two play areas head to head, player 2's turned half a turn).

    python3 tools/art/minigame_cube_mulcal.py

Only the standard library; pictures are sampled 3 x 3 per pixel and written by the icon generator.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sudoku_icons import SIZE, polygon, seg_dist, write_png  # noqa: E402
from minigame_core import answer_item, play_area_root  # noqa: E402
from menu_templates import (BLUE, CARD, GREEN, RED, SUB, TEXT, full, img, label, node,  # noqa: E402
                            rect, write)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

# ---------------------------------------------------------------- cube pictures
# A square picture (the icon generator's size) with the cube's outline, CUBE_H * cos(30°) wide, in its middle.
CUBE_H = SIZE
CUBE_W = CUBE_H * 0.8660254
SS = 3
CUBE_COLOURS = {
    "blue": (74, 123, 208), "green": (79, 170, 110), "orange": (240, 138, 75),
    "red": (214, 96, 84), "purple": (142, 107, 201), "teal": (63, 167, 160),
}


def mix(c, k):
    """k > 0 lightens towards white, k < 0 darkens towards black."""
    if k >= 0:
        return tuple(round(v + (255 - v) * k) for v in c)
    return tuple(round(v * (1 + k)) for v in c)


def cube_picture(base):
    h = CUBE_H
    x0, x1 = (SIZE - CUBE_W) / 2, (SIZE + CUBE_W) / 2
    cx, cy = SIZE / 2, h / 2
    top, ur, lr, bot, ll, ul = (cx, 0), (x1, h / 4), (x1, 3 * h / 4), (cx, h), (x0, 3 * h / 4), (x0, h / 4)
    c = (cx, cy)
    faces = [(polygon([top, ur, c, ul]), mix(base, 0.45)), (polygon([ul, c, bot, ll]), base),
             (polygon([c, ur, lr, bot]), mix(base, -0.35))]
    outer = [(top, ur), (ur, lr), (lr, bot), (bot, ll), (ll, ul), (ul, top)]
    inner = [(c, ul), (c, ur), (c, bot)]
    edge, crease = mix(base, -0.6), mix(base, -0.15)
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                    col = None
                    for face, fc in faces:
                        if face(x, y):
                            col = fc
                            break
                    if col is None:
                        continue
                    if min(seg_dist(x, y, *a, *b) for a, b in outer) < 3.5:
                        col = edge
                    elif min(seg_dist(x, y, *a, *b) for a, b in inner) < 1.6:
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


SPRITES = []


def write_cubes():
    out = os.path.join(ROOT, "sprites", "cube")
    os.makedirs(out, exist_ok=True)
    for name, base in CUBE_COLOURS.items():
        write_png(os.path.join(out, "cube_" + name + ".png"), cube_picture(base))
    return ["sprites/cube/cube_" + n for n in CUBE_COLOURS]


# ---------------------------------------------------------------- game resources
# Cube placement: an isometric cube of edge EDGE, its square picture drawn 2 EDGE wide and high; along a row a
# cube moves right and down, along a column left and down, and each row of the picture is one layer higher.
EDGE = 60
CUBE_SIZE = (2 * EDGE, 2 * EDGE)
X_OFF, Y_OFF, Z_OFF = round(EDGE * 0.8660254, 2), EDGE / 2, EDGE
# One play area on the screen (1080 x 1420 between the panel's clock row and the banner's strip) or one of two
# (each half of the screen less the panel's middle band: 1080 x 840): hint text, the question card, then the
# answer grid (1010 wide: 2, 3 or 4 buttons per row; in two-player games the four share one row).
ONE = {"hint": 44, "hint_h": 90, "answers_h": 400, "bottom": 30, "chain": 150, "answer": 76,
       "cells": {4: (470, 170), 6: (310, 160), 8: (230, 160)},
       # picture scale by its size 1..7 (entry size - 1; the last is never used)
       "scales": [2.2, 2.2, 2.1, 1.65, 1.3, 1.15, 1.0, 0.9]}
TWO = {"hint": 36, "hint_h": 60, "answers_h": 150, "bottom": 24, "chain": 120, "answer": 64,
       "cells": {4: (230, 130), 6: (230, 130), 8: (230, 130)},
       "scales": [1.6, 1.6, 1.5, 1.12, 0.9, 0.75, 0.64, 0.56]}
SPACING = (24, 24)


def answer_list(path, color, lay):
    """answers/Viewport/item: the grid the play area fills with its buttons. The grid fits as many cells in a
    row as its width takes, since the cube game changes the cell size with the number of buttons."""
    return node("answers", rect((0.5, 0), (0, lay["bottom"]), (1010, lay["answers_h"]), (0.5, 0)), [
        {"type": "ListView", "grid": path + "/Viewport", "itemSources": path + "/Viewport/item",
         "itemParent": path + "/Viewport"},
    ], [node("Viewport", full(), [
        {"type": "GridLayoutGroup", "cellSize": list(lay["cells"][4]), "spacing": list(SPACING),
         "childAlignment": "MiddleCenter", "constraint": "Flexible"}],
        [answer_item(path, lay["cells"][4], "int", color, lay["answer"])])])


def play_area(name, base, ui, color, lay, hint_key, card_name, card_children):
    """Hint at the top, the question card in the middle, the answers below; `ui` is the play area component."""
    top = lay["hint_h"] + 30
    below = lay["answers_h"] + lay["bottom"] + 30
    card = node(card_name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                            "pos": [0, (below - top) / 2], "size": [-60, -(below + top)]},
                img(CARD, radius=48), card_children)
    return node(name, full(), [ui], [
        label("", lay["hint"], SUB, hint_key, r=rect((0.5, 1), (0, -15), (1000, lay["hint_h"]), (0.5, 1)),
              name="hint"),
        card, answer_list(base + "answers", color, lay)])


def cube_area(name, base, player, color, lay):
    cells = lay["cells"]
    ui = {"type": "CalCubeGameUI", "playerId": player, "isPianoSe": True,
          "listAskBtn": base + "answers", "askBtnSrc": base + "answers/Viewport/item",
          "srces": SPRITES, "src": base + "picture/cube", "cubeParent": base + "picture/cubes",
          "ansWH4": list(cells[4]), "ansWH6": list(cells[6]), "ansWH8": list(cells[8]),
          "ansSp4": list(SPACING), "ansSp6": list(SPACING), "ansSp8": list(SPACING),
          "scaleCountMax": lay["scales"], "gg": base + "answers/Viewport", "FanXuCube": False,
          "xOffset": X_OFF, "yoffset": Y_OFF, "zoffset": Z_OFF}
    cube = node("cube", rect(size=CUBE_SIZE), [{"type": "Image", "sprite": SPRITES[0], "raycastTarget": False}],
                active=False)
    return play_area(name, base, ui, color, lay, "数一数，一共有几个方块？", "picture",
                     [cube, node("cubes", rect(size=(0, 0)))])


def mulcal_area(name, base, player, color, lay):
    font = lay["chain"]
    ui = {"type": "MulCalGameUI", "playerId": player, "isPianoSe": True, "listAskBtn": base + "answers",
          "askBtnSrc": base + "answers/Viewport/item", "quesion": base + "card/quesion"}
    return play_area(name, base, ui, color, lay, "算一算，结果是多少？", "card", [
        label("", font, TEXT, bold=True, r=rect((0.5, 0.5), (0, font * 0.35), (980, font * 1.4)), name="quesion"),
        label("= ?", round(font * 0.6), SUB, bold=True, r=rect((0.5, 0.5), (0, -font * 0.75), (400, font)),
              name="eq")])


def head_to_head(name, make):
    """Two play areas on one screen: player 1 on the lower half, player 2 on the upper half turned half a turn
    to face the other side; a band in the middle is left for the panel's clocks and scores."""
    band = 120
    lower = {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5], "pos": [0, -band / 2],
             "size": [0, -band]}
    upper = dict(lower, anchorMin=[0, 0.5], anchorMax=[1, 1], pos=[0, band / 2], rotation=180)
    p1 = make("player1", "player1/", 1, RED)
    p2 = make("player2", "player2/", 2, BLUE)
    p1["rect"], p2["rect"] = lower, upper
    return play_area_root(name, "player1", "player2", [p1, p2])


def single(name, area):
    area["rect"] = full()
    return play_area_root(name, "play", children=[area])


def write_games():
    write("gameCube", single("gameCube", cube_area("play", "play/", 0, BLUE, ONE)))
    write("gameCube2", head_to_head("gameCube2", lambda n, b, p, c: cube_area(n, b, p, c, TWO)))
    write("gameMulNums", single("gameMulNums", mulcal_area("play", "play/", 0, GREEN, ONE)))
    write("gameMulNums2", head_to_head("gameMulNums2", lambda n, b, p, c: mulcal_area(n, b, p, c, TWO)))


def main():
    global SPRITES
    SPRITES = write_cubes()
    write_games()
    print("wrote", len(SPRITES), "cube pictures and the games gameCube, gameCube2, gameMulNums, gameMulNums2")


if __name__ == "__main__":
    main()
