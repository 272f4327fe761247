#!/usr/bin/env python3
"""Writes the 24 game screen template resources/twentyfourwindow.json (design size 1080 x 1920).

    python3 tools/art/twentyfour_window_template.py [OUT_FILE]

Layout, top to bottom: the button bar; slot 1 and slot 2 (card, operator, card = result), a bracket leading
both results down to the final slot (card, operator, card = 24), greyed until both steps are done; the row of
four large number cards; the operator palette. The lowest 150 units stay free for the banner. Every place is
at least as large as a Sudoku pad key (110 x 200); the cards and slot places share one size, so a card
dropped in a place covers it exactly. Colours: DAY and NIGHT below.
"""
import json
import os
import sys

W, H = 1080, 1920
LAYOUT_H = 1770                 # the button bar and the play area; the lowest 150 units are the banner's

DAY = {
    "bg": "#F3EFE6", "panel": "#FFFFFF", "card": "#FFFFFF", "cardEdge": "#D8CFBF", "digit": "#2E3440",
    "place": "#EDE7DA", "placeEdge": "#C9C2B4", "op": "#4A7BD0", "opTxt": "#FFFFFF", "label": "#7A7468",
    "title": "#2E3440", "btn": "#FFFFFF", "btnTxt": "#2E3440", "accent": "#F08A4B", "result": "#FFF6E0",
    "resultEdge": "#F2B134", "final": "#E8F3EC", "finalEdge": "#5FB583", "finalOff": "#D6D2CA",
    "finalOffEdge": "#B3ADA3", "line69": "#F08A4B", "mute": "#D0665A", "bracket": "#F2B134",
}
NIGHT = {
    "bg": "#141925", "panel": "#1E2433", "card": "#2B3344", "cardEdge": "#46506A", "digit": "#E5E9F0",
    "place": "#232A3A", "placeEdge": "#4A536A", "op": "#3D66B0", "opTxt": "#FFFFFF", "label": "#9AA3B5",
    "title": "#E5E9F0", "btn": "#232A3A", "btnTxt": "#E5E9F0", "accent": "#C9713D", "result": "#3A3322",
    "resultEdge": "#D49A2A", "final": "#1F3A2B", "finalEdge": "#4C9469", "finalOff": "#1A1F2B",
    "finalOffEdge": "#343D52", "line69": "#F08A4B", "mute": "#E06B5F", "bracket": "#D49A2A",
}

CARD_W, CARD_H = 190, 220       # number cards and number places
OP_W, OP_H = 130, 130           # operator places
TILE = 200                      # operator tiles of the palette
CARD_FONT = 104
NUMBERS, OPS = 1, 2             # fill groups: number cards and operator tiles never meet

# Slot rows: the columns of left card, operator, right card, "=" and result; the row centres.
COL_L, COL_OP, COL_R, COL_EQ, COL_RES = 230, 420, 610, 745, 880
ROW_Y = [395, 665, 1050]
ROW_CARDS_Y = 1345
ROW_CARDS_X = [180, 420, 660, 900]
PALETTE_Y = 1615
PANEL12_Y, PANEL12_H = (ROW_Y[0] + ROW_Y[1]) / 2 - 20, ROW_Y[1] - ROW_Y[0] + CARD_H + 110
PANEL12_BOTTOM = PANEL12_Y + PANEL12_H / 2
FINAL_Y, FINAL_H = ROW_Y[2] - 25, CARD_H + 110
FINAL_TOP = FINAL_Y - FINAL_H / 2
PALETTE_X = [180, 420, 660, 900]
OP_GLYPHS = ["+", "-", "x", "÷"]


def nc(key):
    return {"type": "NightModeComponent", "mode": "Color", "sunC": DAY[key], "nightC": NIGHT[key]}


def at(x, y, w, h):
    """A rectangle centred at (x, y) of a layout-sized parent, measured from the top-left, y downwards; the
    layout hangs from the top of the screen, so these are also design-canvas points at scale 1."""
    return {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [x - W / 2, LAYOUT_H / 2 - y], "size": [w, h]}


def layout():
    """The parts scaled together by TFScreenFit: hung from the top centre, the design's size."""
    return {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [W, LAYOUT_H]}


def local(x, y, w, h):
    """A rectangle centred at (x, y) from the parent's centre, y upwards."""
    return {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [x, y], "size": [w, h]}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [-2 * inset, -2 * inset]}


def node(name, rect, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(key, shape="RoundedRect", radius=28, raycast=False, outline=0, night=True):
    c = {"type": "Image", "color": DAY[key], "shape": shape, "raycastTarget": raycast}
    if shape == "RoundedRect":
        c["cornerRadius"] = radius
    if outline:
        c["outlineWidth"] = outline
    return [c] + ([nc(key)] if night else [])


def text(s, size, key, bold=True, lang=None, fit=False, align="MiddleCenter"):
    c = {"type": "Text", "text": s, "fontSize": size, "color": DAY[key], "alignment": align, "raycastTarget": False,
         "horizontalOverflow": "Overflow"}
    if bold:
        c["fontStyle"] = "Bold"
    if fit:
        c.update({"horizontalOverflow": "Wrap", "resizeTextForBestFit": True, "resizeTextMinSize": 28,
                  "resizeTextMaxSize": size})
    out = [c, nc(key)]
    if lang:
        out.append({"type": "OrvLanguageComponent", "key": lang})
    return out


# ---- a number display (FenShuComponent) ----

def fenshu(path, w, h, size, key="digit"):
    """Whole number in `num` (with the marker line under 6, 9, ...), fraction in `frac`; `path` is this node."""
    half = h / 2
    return node("fs", stretch(), [
        {"type": "FenShuComponent", "txtZhengShu": path + "/num/txt", "txtZhengShuF": path + "/frac/front",
         "txtFenZi": path + "/frac/fenzi", "txtFenMu": path + "/frac/fenmu", "goNum": path + "/num",
         "goFenShu": path + "/frac", "line69": path + "/line69"},
    ], [
        # Nodes the component shows and hides carry no night component themselves (it would re-activate
        # them); their graphics sit one level down.
        node("num", stretch(), None, [node("txt", local(0, 4, w - 16, h - 20), text("", size, key, fit=True))]),
        node("frac", stretch(), None, [
            node("front", local(-w / 2 + 26, 0, 40, 60), text("", size // 3, key)),
            node("fenzi", local(0, half * 0.45, w - 24, half * 0.8), text("", int(size * 0.62), key, fit=True)),
            node("bar", local(0, 0, w * 0.62, 8), image(key, "Rectangle")),
            node("fenmu", local(0, -half * 0.45, w - 24, half * 0.8), text("", int(size * 0.62), key, fit=True)),
        ], active=False),
        node("line69", local(0, -h / 2 + 30, w * 0.42, 10), None,
             [node("bar", stretch(), image("line69", radius=5))], active=False),
    ])


def number_card(name, path, rect, parent):
    """A draggable number card; `path` is the card's own path from the template root."""
    return node(name, rect, image("card", radius=30, raycast=True) + [
        {"type": "TFNumberDragComponent", "FillGroup": NUMBERS, "txt": path + "/fs", "parent": parent},
    ], [
        node("edge", stretch(), image("cardEdge", radius=30, outline=5)),
        fenshu(path + "/fs", CARD_W, CARD_H, CARD_FONT),
    ])


# ---- slots ----

def number_place(name, x, y, final=False, path=""):
    kids = [node("hint", local(0, 0, 60, 60), text("?", 56, "placeEdge"))]
    if final:
        # The final slot's look is the TFEndDropComponent's (enabled / greyed, day / night).
        comps = [{"type": "Image", "color": DAY["finalOff"], "shape": "RoundedRect", "cornerRadius": 30,
                  "raycastTarget": False},
                 {"type": "OrvDropComponent", "FillGroup": NUMBERS},
                 {"type": "TFEndDropComponent", "img": path, "drop": path, "outline": path + "/frame",
                  "enableColor": DAY["final"], "unEnableColor": DAY["finalOff"], "enableColorNight": NIGHT["final"],
                  "unEnableColorNight": NIGHT["finalOff"], "outlineEnableColor": DAY["finalEdge"],
                  "outlineUnEnableColor": DAY["finalOffEdge"], "outlineEnableColorNight": NIGHT["finalEdge"],
                  "outlineUnEnableColorNight": NIGHT["finalOffEdge"]}]
        kids.insert(0, node("frame", stretch(), [{"type": "Image", "color": DAY["finalOffEdge"], "shape": "RoundedRect",
                                                   "cornerRadius": 30, "outlineWidth": 6, "raycastTarget": False}]))
    else:
        comps = image("place", radius=30) + [{"type": "OrvDropComponent", "FillGroup": NUMBERS}]
        kids.insert(0, node("frame", stretch(), image("placeEdge", radius=30, outline=5)))
    return node(name, at(x, y, CARD_W, CARD_H), comps, kids)


def op_place(name, x, y, path, final=False):
    comps = [{"type": "TFOpDrogComponent", "FillGroup": OPS, "txt": path + "/on/txt", "draggerGo": path + "/on"}]
    if final:
        comps = [{"type": "Image", "color": DAY["finalOff"], "shape": "Circle", "raycastTarget": False}] + comps + [
            {"type": "TFEndDropComponent", "img": path, "drop": path, "outline": path + "/frame",
             "enableColor": DAY["final"], "unEnableColor": DAY["finalOff"], "enableColorNight": NIGHT["final"],
             "unEnableColorNight": NIGHT["finalOff"], "outlineEnableColor": DAY["finalEdge"],
             "outlineUnEnableColor": DAY["finalOffEdge"], "outlineEnableColorNight": NIGHT["finalEdge"],
             "outlineUnEnableColorNight": NIGHT["finalOffEdge"]}]
        frame = node("frame", stretch(), [{"type": "Image", "color": DAY["finalOffEdge"], "shape": "Circle",
                                           "outlineWidth": 6, "raycastTarget": False}])
    else:
        comps = image("place", "Circle") + comps
        frame = node("frame", stretch(), image("placeEdge", "Circle", outline=5))
    return node(name, at(x, y, OP_W, OP_H), comps, [
        frame,
        node("on", stretch(), None, [
            node("bg", stretch(), image("op", "Circle")),
            node("txt", stretch(), text("", 84, "opTxt")),
        ], active=False),
    ])


def slot(name, y, label_key, final=False):
    base = "gamePar/slots/" + name
    kids = [
        node("label", at(COL_L - 10, y - CARD_H / 2 - 32, 340, 50), text("", 38, "label", lang=label_key, align="MiddleLeft")),
        number_place("left", COL_L, y, final, base + "/left"),
        op_place("op", COL_OP, y, base + "/op", final),
        number_place("right", COL_R, y, final, base + "/right"),
        node("eq", at(COL_EQ, y, 70, 100), text("=", 80, "label")),
    ]
    if final:
        kids.append(node("target", at(COL_RES, y, CARD_W, CARD_H), image("finalEdge", radius=30),
                         [node("txt", stretch(), text("24", 104, "opTxt"))]))
    return node(name, stretch(), None, kids)


def result_place(name, y):
    """anws/anwN: the result display with the result card waiting on it."""
    base = "gamePar/anws/" + name
    display = node("show", stretch(), image("result", radius=30), [
        node("edge", stretch(), image("resultEdge", radius=30, outline=6)),
        fenshu(base + "/show/fs", CARD_W, CARD_H, CARD_FONT),
    ])
    card = number_card("card", base + "/card", local(0, 0, CARD_W, CARD_H), base)
    return node(name, at(COL_RES, y, CARD_W, CARD_H), [
        {"type": "TFAnwComponent", "posAnw": [0, 0, 0], "drager": base + "/card", "txt": base + "/show/fs"},
    ], [display, card])


def bracket():
    """Lines from both results down into the final slot, so a new player sees what the last step takes."""
    x = COL_RES + CARD_W / 2 + 40
    y1, y2, y3 = ROW_Y[0], ROW_Y[1], PANEL12_BOTTOM + (FINAL_TOP - PANEL12_BOTTOM) / 2
    t = 10
    return node("bracket", stretch(), None, [
        node("s1", at(x - 20, y1, 40, t), image("bracket", "Rectangle")),
        node("s2", at(x - 20, y2, 40, t), image("bracket", "Rectangle")),
        node("down", at(x, (y1 + y3) / 2, t, y3 - y1), image("bracket", "Rectangle")),
        node("across", at((COL_OP + x) / 2, y3, x - COL_OP + t, t), image("bracket", "Rectangle")),
        node("arrow", at(COL_OP, y3 + 34, 60, 50), text("▼", 44, "bracket")),
    ])


def build():
    root = "twentyfourwindow"

    def round_btn(name, x, glyph, extra=None, kids=None):
        return node(name, at(x, 100, 120, 120), [{"type": "Image", "color": DAY["btn"], "shape": "Circle",
                                                  "raycastTarget": True}, nc("btn"),
                                                 {"type": "OrvClickComponent"}] + (extra or []),
                    [node("glyph", stretch(), text(glyph, 64, "btnTxt"))] + (kids or []))

    se = node("btn_se", at(790, 100, 120, 120), [
        {"type": "Image", "color": DAY["btn"], "shape": "Circle", "raycastTarget": True}, nc("btn"),
        {"type": "OrvButton"},
        {"type": "SeBtn", "btnSe": "top/topPar/left/btn_se", "noSe": "top/topPar/left/btn_se/noSe"},
    ], [
        node("glyph", stretch(), text("♪", 66, "btnTxt")),
        node("noSe", stretch(), None, [node("slash", {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0],
                                                       "size": [100, 10], "rotation": 45},
                                            image("mute", "Rectangle"))], active=False),
    ])
    top = node("top", layout(), None, [
        node("topPar", stretch(), None, [
            node("left", stretch(), None, [
                round_btn("btnClose", 90, "‹"),
                round_btn("btnReplay", 640, "↻"),
                se,
                round_btn("btnHelp", 940, "?"),
                node("btnNext", at(490, 100, 120, 120), [{"type": "Image", "color": DAY["btn"], "shape": "Circle",
                                                          "raycastTarget": True}, {"type": "OrvClickComponent"}],
                     [node("glyph", stretch(), text("›", 64, "btnTxt"))], active=False),
            ]),
            node("timeScore", stretch(), None, [
                node("score", at(340, 100, 300, 90), text("", 56, "title")),
            ]),
        ]),
    ])

    slots = node("slots", stretch(), None, [
        node("panel12", at(W / 2, PANEL12_Y, 1030, PANEL12_H), image("panel", radius=48)),
        node("panelFinal", at(W / 2, FINAL_Y, 1030, FINAL_H), image("panel", radius=48)),
        slot("slot1", ROW_Y[0], "24点第一步"),
        slot("slot2", ROW_Y[1], "24点第二步"),
        slot("final", ROW_Y[2], "24点最后一步", final=True),
        node("hint", at(765, ROW_Y[2] - CARD_H / 2 - 40, 540, 64),
             [{"type": "Text", "text": "", "fontSize": 30, "color": DAY["label"], "alignment": "MiddleRight",
               "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMinSize": 20,
               "resizeTextMaxSize": 30}, nc("label"), {"type": "OrvLanguageComponent", "key": "24点结果提示"}]),
    ])
    # The row's and the palette's panels lie below the result cards, which stay under anws wherever they go.
    backs = node("backs", stretch(), None, [
        node("row", at(W / 2, ROW_CARDS_Y, 1030, CARD_H + 50), image("panel", radius=48)),
        node("palette", at(W / 2, PALETTE_Y, 1030, TILE + 60), image("panel", radius=48)),
    ])
    anws = node("anws", stretch(), None, [result_place("anw1", ROW_Y[0]), result_place("anw2", ROW_Y[1])])

    row_kids = [node("pos%d" % i, at(x, ROW_CARDS_Y, CARD_W, CARD_H), None) for i, x in enumerate(ROW_CARDS_X)]
    row_kids += [number_card("card%d" % i, "gamePar/row/card%d" % i, at(x, ROW_CARDS_Y, CARD_W, CARD_H), "gamePar/row")
                 for i, x in enumerate(ROW_CARDS_X)]
    row = node("row", stretch(), None, row_kids)

    pal_kids = [node("home%d" % i, at(x, PALETTE_Y, TILE, TILE), None) for i, x in enumerate(PALETTE_X)]
    for i, x in enumerate(PALETTE_X):
        pal_kids.append(node("op%d" % i, at(x, PALETTE_Y, TILE, TILE), image("op", "Circle", raycast=True) + [
            {"type": "TFOpDragComponent", "FillGroup": OPS, "opType": ["Add", "Sub", "Mul", "Div"][i],
             "parent": "gamePar/palette", "home": "gamePar/palette/home%d" % i},
        ], [node("txt", stretch(), text(OP_GLYPHS[i], 100, "opTxt"))]))
    palette = node("palette", stretch(), None, pal_kids)

    game = node("gamePar", layout(), [{
        "type": "TwentyFourComponents",
        "numberDrops": ["gamePar/slots/%s/%s" % (s, p) for s in ("slot1", "slot2", "final") for p in ("left", "right")],
        "opDrops": ["gamePar/slots/%s/op" % s for s in ("slot1", "slot2", "final")],
        "anwCom1": "gamePar/anws/anw1", "anwCom2": "gamePar/anws/anw2",
        "numberDrags": ["gamePar/row/card%d" % i for i in range(4)],
        "opDrags": ["gamePar/palette/op%d" % i for i in range(4)],
        "cardPoses": ["gamePar/row/pos%d" % i for i in range(4)],
        "dragingPar": "gamePar/dragPar",
        "endDrop1": "gamePar/slots/final/left", "endDrop2": "gamePar/slots/final/right",
        "endOpDrop": "gamePar/slots/final/op",
    }], [slots, node("bracketPar", stretch(), None, [bracket()]), backs, anws, row, palette,
         node("dragPar", stretch(), None)])

    fit = {"type": "TFScreenFit", "targets": ["top", "gamePar"], "game": "gamePar", "designSize": [W, LAYOUT_H],
           "reserveBottom": H - LAYOUT_H}
    return node(root, stretch(), [{"type": "TwentyFourWindow"}, fit], [
        node("bgFill", stretch(), image("bg", "Rectangle", raycast=True)),
        top, game,
    ])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "twentyfourwindow.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(build(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
