#!/usr/bin/env python3
"""Writes the play-area resources of the find-the-pattern and balloon-ordering games into resources/:
gameFind, gameFind2, gameSort, gameSort2. Flat shapes and texts only (the balloons are code-drawn circles).

Single-player resources fill the panel's game area (1080 x 1580); two-player ones fill the screen, player 1
in the lower half and player 2 in the upper half turned to face the other player, each leaving the 120 units
next to the middle band free. Graphics that code shows and hides carry no night component (the night look
would re-activate them); only fixed backgrounds and labels change colour at night."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

CARD, TEXT, SUB, FIELD = "#FFFFFF", "#2E3440", "#7A7468", "#EAF3FB"
BLUE, GREEN, RED = "#4A7BD0", "#5FB583", "#D0665A"
NIGHT = {CARD: "#232A3A", TEXT: "#E5E9F0", SUB: "#9AA3B5", FIELD: "#1B2233", BLUE: "#3D66B0"}
# Bright balloon colours, far apart in hue, each dark enough for a white number.
# Room kept free at the bottom of single-player games for the banner advertisement.
BANNER = 190
BALLOON_COLORS = ["#E5484D", "#F2831F", "#2F9E44", "#1C7ED6", "#7048E8", "#D6336C", "#0CA5A5", "#B7791F"]


def night(color):
    return [{"type": "NightModeComponent", "mode": "Color", "sunC": color, "nightC": NIGHT[color]}] \
        if color in NIGHT else []


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot if pivot else anchor), "pos": list(pos), "size": list(size)}


def stretch(left=0, right=0, top=0, bottom=0, amin=(0, 0), amax=(1, 1)):
    """Anchored to amin..amax with insets from each edge."""
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": [0.5, 0.5],
            "pos": [(left - right) / 2, (bottom - top) / 2], "size": [-(left + right), -(top + bottom)]}


def node(name, r, comps=(), children=(), active=True, rotation=None):
    n = {"name": name, "rect": dict(r), "components": list(comps), "children": list(children)}
    if rotation is not None:
        n["rect"]["rotation"] = rotation
    if not active:
        n["active"] = False
    return n


def shape(color, kind="RoundedRect", radius=40, ray=False, lit=True, **kw):
    c = {"type": "Image", "color": color, "shape": kind, "raycastTarget": ray}
    if kind == "RoundedRect":
        c["cornerRadius"] = radius
    c.update(kw)
    return [c] + (night(color) if lit else [])


def text(s, size, color=TEXT, bold=True, key=None, lit=True, **kw):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": "MiddleCenter",
         "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(kw)
    out = [c] + (night(color) if lit and color != "#FFFFFF" else [])
    if key:
        out.append({"type": "OrvLanguageComponent", "key": key})
    return out


def mark(name, color, glyph, size):
    return node(name, rect((1, 1), (-10, -10), (size, size), (1, 1)), shape(color, "Circle", lit=False),
                [node("txt", stretch(), text(glyph, int(size * 0.6), "#FFFFFF"))], active=False)


# ---- find the pattern ----

def answer_item(base, cell):
    """One answer button: the item node carries the list item, the button and its click target."""
    w, h = cell
    return node("item", rect(size=cell), [
        {"type": "Image", "color": BLUE, "shape": "RoundedRect", "cornerRadius": 44, "raycastTarget": True},
        {"type": "OrvClickComponent"},
        {"type": "AskBtnItem", "btn": base},
        {"type": "AskBtnInt", "answer": base + "/answer", "btn": base, "right": base + "/right",
         "wrong": base + "/wrong", "cdGo": base + "/cd", "cdBar": base + "/cd/bar"},
    ], [
        node("answer", stretch(20, 20, 10, 30), text("", int(h * 0.36), "#FFFFFF", lit=False,
                                                    resizeTextForBestFit=True, resizeTextMinSize=30,
                                                    resizeTextMaxSize=int(h * 0.36))),
        node("cd", rect((0.5, 0), (0, 18), (w - 60, 14), (0.5, 0)), shape("#FFFFFF55", radius=7, lit=False), [
            node("bar", stretch(), shape("#FFFFFF", radius=7, lit=False, imageType="Filled", fillMethod="Horizontal",
                                         fillOrigin=0))], active=False),
        mark("right", GREEN, "✓", int(h * 0.4)),
        mark("wrong", RED, "×", int(h * 0.4)),
    ])


def find_area(path, player, size, card_h, cell, gap, bottom=40):
    """The play area at `path` (its node named after the last part) of the given size (w, h)."""
    w, h = size
    name = path.split("/")[-1]
    grid_w = cell[0] * 2 + gap
    grid_h = cell[1] * 2 + gap
    lst = path + "/answers"
    return node(name, stretch(), [
        {"type": "FindGameUI", "playerId": player, "quesion": path + "/question/txt", "listAskBtn": lst},
    ], [
        node("question", rect((0.5, 1), (0, -30), (w - 80, card_h), (0.5, 1)), shape(CARD, radius=56), [
            node("hint", rect((0.5, 1), (0, -16), (w - 160, 60), (0.5, 1)),
                 text("", 36, SUB, False, key="括号里填几")),
            # One line high, so the best fit shrinks a long sequence instead of wrapping it.
            node("txt", rect((0.5, 0.5), (0, -20), (w - 160, int(card_h * 0.36))),
                 text("", int(card_h * 0.26), TEXT, resizeTextForBestFit=True, resizeTextMinSize=30,
                      resizeTextMaxSize=int(card_h * 0.26))),
        ]),
        node("answers", rect((0.5, 0), (0, bottom), (grid_w, grid_h), (0.5, 0)), [{"type": "ListView"}], [
            node("grid", stretch(), [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [gap, gap],
                                      "constraint": "FixedColumnCount", "constraintCount": 2,
                                      "childAlignment": "MiddleCenter"}],
                 [answer_item(lst + "/grid/item", cell)]),
        ]),
    ])


def game_find():
    area = find_area("game", 0, (1080, 1580), 520, (470, 280), 50, BANNER)
    return node("gameFind", stretch(), [{"type": "CalGameWrap", "gameUI1": "game"}], [area])


def two_player(name, wrap_type_kids):
    """Player 1 below, player 2 above and turned round; each half keeps 120 units free at the middle band."""
    p1, p2 = wrap_type_kids
    return node(name, stretch(), [{"type": "CalGameWrap", "gameUI1": "p1/game", "gameUI2": "p2/game"}], [
        node("p1", stretch(0, 0, 120, 0, (0, 0), (1, 0.5)), [], [p1]),
        node("p2", stretch(0, 0, 0, 120, (0, 0.5), (1, 1)), [], [
            node("turn", stretch(), [], [p2], rotation=180)]),
    ])


def game_find2():
    a1 = find_area("p1/game", 1, (1080, 840), 300, (440, 200), 36)
    a2 = find_area("p2/turn/game", 2, (1080, 840), 300, (440, 200), 36)
    doc = two_player("gameFind2", (a1, a2))
    doc["components"][0]["gameUI2"] = "p2/turn/game"
    return doc


# ---- balloons ----

# Start places in units of the free half-extents (x, y); the two-player fields are wider than tall, so there
# the same patterns are used with x and y exchanged.
LAYOUTS = {
    3: [[(-0.5, 0.45), (0.5, 0.45), (0, -0.5)], [(0, 0.6), (-0.55, -0.4), (0.55, -0.4)]],
    4: [[(-0.5, 0.5), (0.5, 0.5), (-0.5, -0.5), (0.5, -0.5)], [(0, 0.65), (-0.6, 0), (0.6, 0), (0, -0.65)]],
    5: [[(-0.5, 0.6), (0.5, 0.6), (0, 0), (-0.5, -0.6), (0.5, -0.6)],
        [(0, 0.65), (-0.55, 0.2), (0.55, 0.2), (-0.45, -0.6), (0.45, -0.6)]],
    6: [[(-0.5, 0.65), (0.5, 0.65), (-0.5, 0), (0.5, 0), (-0.5, -0.65), (0.5, -0.65)],
        [(0, 0.7), (-0.6, 0.3), (0.6, 0.3), (-0.6, -0.35), (0.6, -0.35), (0, -0.72)]],
}


def balloon(base, radius_zone, speed_zone, num_size):
    """The balloon template at `base`: body (spins) and number (upright) under `ball`, the burst beside."""
    b = base
    frac = int(num_size * 0.62)
    return node("ballSrc", rect(size=(2 * radius_zone[1], 2 * radius_zone[1])), [
        {"type": "Balloon", "ballIcon": b + "/ball/ballTf/body", "numFenShu": b + "/ball/num",
         "tf": b + "/ball/ballTf/tf", "twShow": b, "twCollition": b + "/ball", "rotSpeedMax": 2,
         "speedZone": list(speed_zone), "radiusZone": list(radius_zone), "ballTf": b + "/ball/ballTf",
         "btn": b, "ball": b + "/ball", "bombEff": b + "/bomb", "se": "se/pop"},
        {"type": "OrvClickComponent", "hasClickSe": False, "hasDownScale": False, "cd": 0},
        {"type": "OrvTweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.35, "easeType": "BackOut"},
    ], [
        # Only the shine turns: a turning circle looks the same, and software drawing of turned pictures is dear.
        node("ball", rect(size=(0, 0)), [
            {"type": "OrvTweenScale", "from": [0.86, 0.86, 1], "to": [1, 1, 1], "duration": 0.3,
             "easeType": "BackOut"}], [
            # 512 units across, scaled to the radius by code (radius / 256).
            node("ballTf", rect(size=(512, 512)), [], [
                node("body", stretch(), [{"type": "Image", "color": "#FFFFFF", "shape": "Circle",
                                          "raycastTarget": True}]),
                node("rim", stretch(), [{"type": "Image", "color": "#00000026", "shape": "Circle",
                                         "outlineWidth": 14, "raycastTarget": False}]),
                node("tf", stretch(), [], [
                    node("shine", rect((0.5, 0.5), (-120, 130), (150, 110)),
                         [{"type": "Image", "color": "#FFFFFF70", "shape": "Circle", "raycastTarget": False}]),
                ]),
            ]),
            node("num", rect(size=(2 * radius_zone[0], 2 * radius_zone[0])), [
                {"type": "FenShuComponent", "txtZhengShu": b + "/ball/num/whole/txt",
                 "txtFenZi": b + "/ball/num/frac/fenzi", "txtFenMu": b + "/ball/num/frac/fenmu",
                 "goNum": b + "/ball/num/whole", "goFenShu": b + "/ball/num/frac"}], [
                node("whole", stretch(), [], [
                    node("txt", stretch(-40, -40, 0, 0), text("", num_size, "#FFFFFF", lit=False))]),
                node("frac", stretch(), [], [
                    node("fenzi", rect((0.5, 0.5), (0, frac * 0.62), (2 * radius_zone[0], frac * 1.2)),
                         text("", frac, "#FFFFFF", lit=False)),
                    node("line", rect((0.5, 0.5), (0, 0), (frac * 1.5, 8)),
                         [{"type": "Image", "color": "#FFFFFF", "shape": "RoundedRect", "cornerRadius": 4,
                           "raycastTarget": False}]),
                    node("fenmu", rect((0.5, 0.5), (0, -frac * 0.62), (2 * radius_zone[0], frac * 1.2)),
                         text("", frac, "#FFFFFF", lit=False)),
                ], active=False),
            ]),
        ]),
        node("bomb", rect(size=(2 * radius_zone[1] + 40, 2 * radius_zone[1] + 40)), [
            {"type": "BalloonBomb", "tc": b + "/bomb", "ts": b + "/bomb", "img": b + "/bomb/ring"},
            {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False},
            {"type": "OrvTweenAlpha", "from": 1, "to": 0, "duration": 0.35},
            {"type": "OrvTweenScale", "from": [0.7, 0.7, 1], "to": [1.35, 1.35, 1], "duration": 0.35,
             "easeType": "EaseOut"},
        ], [
            node("ring", stretch(), [{"type": "Image", "color": "#FFFFFF", "shape": "Circle", "outlineWidth": 22,
                                      "raycastTarget": False}]),
        ] + [
            node("bit%d" % i, rect((0.5, 0.5), pos, (34, 34)),
                 [{"type": "Image", "color": "#FFFFFFCC", "shape": "Circle", "raycastTarget": False}])
            for i, pos in enumerate([(0, 150), (106, 106), (150, 0), (106, -106), (0, -150), (-106, -106),
                                     (-150, 0), (-106, 106)])
        ], active=False),
    ])


def sort_area(path, player, field_size, radius_zone, speed_zone, num_size, transpose, bottom=30):
    """A balloon field of field_size (w, h) below a hint line; corner markers just inside the card."""
    w, h = field_size
    name = path.split("/")[-1]
    f = path + "/field"
    margin = 16
    half_w, half_h = w / 2 - margin, h / 2 - margin
    free_x, free_y = half_w - radius_zone[1], half_h - radius_zone[1]
    layouts, refs = [], {3: [], 4: [], 5: [], 6: []}
    for n, variants in LAYOUTS.items():
        for v, places in enumerate(variants):
            lname = "poses%d_%d" % (n, v)
            pts = [(y, x) if transpose else (x, y) for x, y in places]
            px = [(round(x * free_x), round(y * free_y)) for x, y in pts]
            # Balloons start apart: no two places closer than two of the largest radius.
            for i, a in enumerate(px):
                for b in px[i + 1:]:
                    assert math.hypot(a[0] - b[0], a[1] - b[1]) >= 2 * radius_zone[1] + 10, (name, n, v, a, b)
            layouts.append(node(lname, rect(size=(0, 0)), [], [
                node("p%d" % i, rect(pos=p, size=(0, 0))) for i, p in enumerate(px)]))
            refs[n].append(f + "/" + lname)
    comp = {"type": "SortGameUI", "playerId": player, "colors": BALLOON_COLORS, "lt": f + "/lt", "rb": f + "/rb",
            "ballPar": f + "/balls", "ballSrc": f + "/ballSrc", "errGo": path + "/err"}
    for n in (3, 4, 5, 6):
        comp["posesTf%d" % n] = refs[n]
    return node(name, stretch(), [comp], [
        node("hint", rect((0.5, 1), (0, -10), (w, 70), (0.5, 1)), text("", 40, SUB, key="从小到大点气球")),
        node("field", rect((0.5, 0), (0, bottom), (w, h), (0.5, 0)), shape(FIELD, radius=56, ray=True), [
            node("lt", rect(pos=(-half_w, half_h), size=(0, 0))),
            node("rb", rect(pos=(half_w, -half_h), size=(0, 0))),
        ] + layouts + [
            node("balls", rect(size=(0, 0))),
            balloon(f + "/ballSrc", radius_zone, speed_zone, num_size),
        ]),
        node("err", rect((0.5, 0), (0, bottom), (w, h), (0.5, 0)), [
            {"type": "Image", "color": "#1E253599", "shape": "RoundedRect", "cornerRadius": 56,
             "raycastTarget": True}], [
            node("mark", rect((0.5, 0.5), (0, 60), (220, 220)), shape(RED, "Circle", lit=False),
                 [node("txt", stretch(), text("×", 150, "#FFFFFF"))]),
            node("txt", rect((0.5, 0.5), (0, -130), (w - 80, 100)), text("", 64, "#FFFFFF", key="顺序错了")),
        ], active=False),
    ])


def game_sort():
    area = sort_area("game", 0, (1020, 1300), (105, 125), (1.6, 2.6), 96, False, BANNER)
    return node("gameSort", stretch(), [{"type": "CalGameWrap", "gameUI1": "game"}], [area])


def game_sort2():
    a1 = sort_area("p1/game", 1, (1040, 720), (80, 94), (1.3, 2.1), 76, True)
    a2 = sort_area("p2/turn/game", 2, (1040, 720), (80, 94), (1.3, 2.1), 76, True)
    doc = two_player("gameSort2", (a1, a2))
    doc["components"][0]["gameUI2"] = "p2/turn/game"
    return doc


def write(name, doc):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for doc in [game_find(), game_find2(), game_sort(), game_sort2()]:
        write(doc["name"], doc)
    print("wrote gameFind, gameFind2, gameSort, gameSort2 into", os.path.normpath(ROOT))


if __name__ == "__main__":
    main()
