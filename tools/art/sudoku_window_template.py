#!/usr/bin/env python3
"""Writes the Sudoku game screen template resources/sudokuwindow.json (design size 1080 x 1920).

    python3 tools/art/sudoku_window_template.py [OUT_FILE]

The three boards, their box lines and the number pads are measured here, so cell sizes, gaps and the
thick lines between boxes always agree. Colours: DAY and NIGHT below.
"""
import json
import os
import sys

W, H = 1080, 1920

DAY = {
    "bg": "#F2F4F8", "card": "#FFFFFF", "thin": "#C5CEDB", "thick": "#33475E",
    "rowcol": "#E4ECF8", "same": "#C6D9F3", "sel": "#A6C8F4", "flash": "#FFE39A",
    "errBg": "#FAD4D4", "errTxt": "#D63A3A", "given": "#22303F", "entry": "#2C6BD0",
    "note": "#56657A", "accent": "#2C6BD0", "btn": "#FFFFFF", "btnIcon": "#3B5878",
    "label": "#3B5878", "title": "#22303F", "info": "#4A5E78", "heart": "#E25563",
    "noteOn": "#2C6BD0", "noteOnTxt": "#FFFFFF", "tip": "#F2A516",
    "count": "#7A8AA0", "done": "#F2F4F8C8", "hintBg": "#FFF4D6", "hintTxt": "#5A4410", "hintCell": "#FFE39A",
    "cover": "#F2F4F8",
}
NIGHT = {
    "bg": "#11161E", "card": "#1C2430", "thin": "#324052", "thick": "#8FA2BC",
    "rowcol": "#243146", "same": "#2D4668", "sel": "#3A5E94", "flash": "#6C5B24",
    "errBg": "#5A2630", "errTxt": "#FF7D7D", "given": "#E4E9F0", "entry": "#83B5FF",
    "note": "#8E9BB0", "accent": "#83B5FF", "btn": "#1C2430", "btnIcon": "#C3CFDF",
    "label": "#C3CFDF", "title": "#E4E9F0", "info": "#AEBBCD", "heart": "#FF6B7A",
    "noteOn": "#3A6FC4", "noteOnTxt": "#FFFFFF", "tip": "#F7B733",
    "count": "#8E9BB0", "done": "#11161EC8", "hintBg": "#3A3220", "hintTxt": "#FFE7A8", "hintCell": "#6C5B24",
    "cover": "#11161E",
}

BOARD = 1020          # board side
BOARD_TOP = 310       # distance of the board from the top of the screen
PAD = 8               # frame inside the board (the outer line)
GAP = 4               # thin line between cells
THICK = 10            # line between boxes
FRAME = 10            # outer frame

# side -> (container name, list suffix, line overlay, box rows, box columns, digit size, note size)
BOARDS = [
    (9, "nine", "", "line", 3, 3, 66, 34),
    (6, "six", "6", "line6", 2, 3, 100, 46),
    (4, "four", "4", "line4", 2, 2, 150, 54),
]


def night_color(day, night, path_ok=True):
    return {"type": "NightModeComponent", "mode": "Color", "sunC": day, "nightC": night}


def nc(key):
    return night_color(DAY[key], NIGHT[key])


def own_color(key):
    """Colour for graphics the screen shows and hides itself."""
    return {"type": "SudokuWindowNightColor", "sunC": DAY[key], "nightC": NIGHT[key]}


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


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [-2 * inset, -2 * inset]}


def column():
    """The phone-wide column, centred: the whole canvas on a phone, the middle of a wider desktop window."""
    return {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [W, 0]}


def tl(x, y, w, h):
    """Top-left corner at (x, y) of the parent, y downwards."""
    return {"anchor": [0, 1], "pivot": [0, 1], "pos": [x, -y], "size": [w, h]}


def bl(x, y, w, h):
    """Bottom-left corner at (x, y) above the parent's bottom edge."""
    return {"anchor": [0, 0], "pivot": [0, 0], "pos": [x, y], "size": [w, h]}


def center(x, y, w, h):
    return {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [x, y], "size": [w, h]}


def image(key=None, color=None, shape=None, radius=None, sprite=None, raycast=False, own=False):
    c = {"type": "Image", "color": color or (DAY[key] if key else "#FFFFFF"), "raycastTarget": raycast}
    if shape:
        c["shape"] = shape
    if radius is not None:
        c["cornerRadius"] = radius
    if sprite:
        c["sprite"] = sprite
    comps = [c]
    if key:
        comps.append(own_color(key) if own else nc(key))
    return comps


def text(s, size, key, align="MiddleCenter", bold=False, own=False, lang=None, enabled=True):
    c = {"type": "Text", "text": s, "fontSize": size, "color": DAY[key], "alignment": align,
         "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    if not enabled:
        c["enabled"] = False
    comps = [c, own_color(key) if own else nc(key)]
    if lang:
        comps.append({"type": "OrvLanguageComponent", "key": lang})
    return comps


def icon(name, rect, key, sprite):
    return node(name, rect, image(key=key, sprite="sprites/sudoku/" + sprite))


def round_button(name, x, y, sprite=None, label=None, size=110):
    kids = [node("bg", stretch(), image(key="btn", shape="Circle", raycast=True))]
    if sprite:
        kids.append(icon("icon", center(0, 0, 64, 64), "btnIcon", sprite))
    if label:
        kids.append(node("txt", stretch(), text(label, 64, "btnIcon", bold=True)))
    return node(name, tl(x, y, size, size), [{"type": "OrvButton"}], kids)


# ---- board ----

def cell_size(side):
    return (BOARD - 2 * PAD - (side - 1) * GAP) / side


def gap_center(side, k):
    """Centre of the gap after k cells, from the board's left (or top) edge."""
    c = cell_size(side)
    return PAD + k * c + (k - 1) * GAP + GAP / 2


def cell_item(side, digit, note, root):
    c = cell_size(side)
    note_cols = 3 if side != 4 else 2
    note_rows = 3 if side == 9 else 2
    notes = []
    for k in range(side):
        r, q = divmod(k, note_cols)
        w, h = c / note_cols, c / note_rows
        notes.append(node("n%d" % (k + 1), tl(q * w, r * h, w, h), text("", note, "note")))

    def p(sub):
        return root + "/" + sub if sub else root

    item = node("item", tl(0, 0, c, c), [
        {"type": "SudokuElementItem", "clickObj": p(""), "btn": p(""), "txt": p("txt"),
         "txt_token": p("txt_token"), "beActive": p("beActive"), "error": p("error"), "light": p("light"),
         "bg": p("bg"), "lightSameNumber": p("lightSameNumber"), "flash": p(""),
         "firstKownTxtColor": DAY["given"], "txtColor": DAY["given"], "entryTxtColor": DAY["entry"],
         "nightTxtColor": NIGHT["given"], "nightEntryTxtColor": NIGHT["entry"],
         "nightFirstKownTxtColor": NIGHT["given"], "errorTxt": p("error/errTxt"), "errorShowTime": 1.0,
         "tokenCells": [p("txt_token/n%d" % (k + 1)) for k in range(side)]},
        {"type": "Button", "transition": "None"},
        {"type": "SudokuEleFlashComponent", "light": p("flashLight"), "flashTime": 0.2},
    ], [
        node("bg", stretch(), image(key="card", raycast=True)),
        node("beActive", stretch(), None, [node("img", stretch(), image(key="rowcol"))], active=False),
        node("lightSameNumber", stretch(), None, [node("img", stretch(), image(key="same"))], active=False),
        node("hintLight", stretch(), None, [node("img", stretch(), image(key="hintCell"))], active=False),
        node("light", stretch(), None, [node("img", stretch(), image(key="sel"))], active=False),
        node("flashLight", stretch(), None, [node("img", stretch(), image(key="flash"))], active=False),
        node("txt", stretch(), [{"type": "Text", "text": "", "fontSize": digit, "color": DAY["given"],
                                 "alignment": "MiddleCenter", "raycastTarget": False}], active=False),
        # The notes text keeps the notes joined by commas; the small digits below are what is drawn.
        node("txt_token", stretch(), [{"type": "Text", "text": "", "fontSize": note, "color": DAY["note"],
                                       "raycastTarget": False, "enabled": False}], notes, active=False),
        node("error", stretch(), None, [
            node("img", stretch(), image(key="errBg")),
            node("errTxt", stretch(), text("", digit, "errTxt", bold=True)),
        ], active=False),
    ])
    return item


def board(side, name, suffix, digit, note):
    c = cell_size(side)
    base = "game/%s/listSudoku" % name
    return node(name, tl((W - BOARD) / 2, BOARD_TOP, BOARD, BOARD), None, [
        node("boardBg", stretch(), image(key="thin", raycast=True)),
        node("listSudoku", stretch(), [
            {"type": "ListView", "grid": base, "itemSources": base + "/item", "itemParent": base},
            {"type": "GridLayoutGroup", "padding": [PAD, PAD, PAD, PAD], "cellSize": [c, c],
             "spacing": [GAP, GAP], "constraint": "FixedColumnCount", "constraintCount": side,
             "childAlignment": "UpperLeft"},
        ], [cell_item(side, digit, note, base + "/item")]),
    ], active=False)


def box_lines(side, name, box_rows, box_cols):
    kids = []
    for k in range(box_cols, side, box_cols):  # vertical lines between box columns
        x = gap_center(side, k)
        kids.append(node("v%d" % k, tl(x - THICK / 2, 0, THICK, BOARD), image(key="thick")))
    for k in range(box_rows, side, box_rows):  # horizontal lines between box rows
        y = gap_center(side, k)
        kids.append(node("h%d" % k, tl(0, y - THICK / 2, BOARD, THICK), image(key="thick")))
    kids += [
        node("frameTop", tl(0, 0, BOARD, FRAME), image(key="thick")),
        node("frameBottom", tl(0, BOARD - FRAME, BOARD, FRAME), image(key="thick")),
        node("frameLeft", tl(0, 0, FRAME, BOARD), image(key="thick")),
        node("frameRight", tl(BOARD - FRAME, 0, FRAME, BOARD), image(key="thick")),
    ]
    return node(name, tl((W - BOARD) / 2, BOARD_TOP, BOARD, BOARD), None, kids, active=False)


# ---- number pads ----

def pad(side, suffix):
    name = "listNumbers" + suffix
    base = "bottom/numbersPanel/" + name
    spacing = {9: 6, 6: 16, 4: 24}[side]
    w = (1044 - (side - 1) * spacing) / side
    h = 200
    key = node("key", tl(0, 0, w, h), [
        {"type": "GameInputItem", "clickObj": base + "/key", "txt": base + "/key/txt", "bg": base + "/key/bg"},
        {"type": "Button", "transition": "None"},
    ], [
        node("bg", stretch(), image(key="btn", shape="RoundedRect", radius=28, raycast=True)),
        # The number picked in number-first input.
        node("picked", stretch(), image(key="same", shape="RoundedRect", radius=28, own=True), active=False),
        node("txt", stretch(), text("", 96 if side == 9 else 110, "accent", bold=True)),
        # How many of the number are still to be placed, and the cover that greys a finished number.
        node("count", {"anchor": [1, 1], "pivot": [1, 1], "pos": [-8, -6], "size": [60, 50]},
             text("", 36 if side == 9 else 44, "count", align="UpperRight", own=True)),
        node("done", stretch(), image(key="done", shape="RoundedRect", radius=28, own=True), active=False),
    ])
    return node(name, stretch(), [
        {"type": "ListView", "grid": base, "itemSources": base + "/key", "itemParent": base},
        {"type": "GridLayoutGroup", "padding": [18, 18, 10, 10], "cellSize": [w, h], "spacing": [spacing, 0],
         "constraint": "FixedColumnCount", "constraintCount": side, "childAlignment": "MiddleCenter"},
    ], [key], active=False)


TOOL_W, TOOL_GAP = 246, 12


def tool_x(k):
    return (W - 4 * TOOL_W - 3 * TOOL_GAP) / 2 + k * (TOOL_W + TOOL_GAP)


def tool_faces(bg, fg, sprite, label_key):
    """Icon above its label, so four buttons share the row in every language."""
    return [
        node("bg", stretch(), image(key=bg, shape="RoundedRect", radius=36, raycast=True)),
        icon("icon", center(0, 24, 56, 56), fg, sprite),
        node("label", {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 6], "size": [TOOL_W - 16, 48]},
             text("", 38, fg, bold=True, lang=label_key)),
    ]


def tool_button(name, k, sprite, label_key, extra=None, faces=None):
    kids = faces or tool_faces("btn", "label", sprite, label_key)
    return node(name, bl(tool_x(k), 0, TOOL_W, 120), [{"type": "OrvButton"}], kids + (extra or []))


def note_faces():
    def face(name, bg, fg, active):
        return node(name, stretch(), None, tool_faces(bg, fg, "pencil", "笔记"), active=active)
    # "active" is the face while note mode is off, "unActive" while it is on.
    return [face("active", "btn", "label", True), face("unActive", "noteOn", "noteOnTxt", False)]


def build():
    top = node("top", {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [W, 140]}, None, [
        node("topPar", stretch(), None, [
            node("top", stretch(), None, [
                round_button("btnCloseR", 36, 24, sprite="back"),
                round_button("btnPause", 334, 24, sprite="pause"),
                round_button("btnMoon", 484, 24, sprite="moon"),
                node("menus", stretch(), None, [
                    round_button("btnReplay", 634, 24, sprite="replay"),
                    round_button("btnGuide", 784, 24, label="?"),
                    round_button("btnSet", 934, 24, sprite="gear"),
                ]),
            ]),
        ]),
    ])

    info = node("topPar", stretch(), None, [
        node("top", stretch(), None, [
            node("title", tl(200, 138, 680, 80), text("", 56, "title", bold=True)),
            # The heart, a clear gap, then the number of lives.
            node("life", tl(120, 222, 210, 76), text("3", 52, "info", align="MiddleLeft", bold=True, own=True), [
                icon("icon", tl(-82, 10, 56, 56), "heart", "heart"),
            ]),
            node("score", tl(690, 222, 350, 76), text("", 48, "info", align="MiddleRight", bold=True, own=True)),
        ]),
    ])
    game_kids = [info]
    game_kids += [board(s, n, suf, d, nt) for (s, n, suf, _l, _r, _c, d, nt) in BOARDS]
    game_kids += [box_lines(s, l, r, c) for (s, _n, _suf, l, r, c, _d, _nt) in BOARDS]
    game_kids.append(node("time", tl(420, 222, 240, 76), text("00:00", 52, "info", bold=True), [
        icon("icon", tl(-28, 12, 52, 52), "info", "clock"),
    ]))
    # The teaching hint's sentence, over the title and the info row while it is up; a tap puts it away.
    hint_txt = text("", 40, "hintTxt", bold=True, own=True)
    hint_txt[0].update({"resizeTextForBestFit": True, "resizeTextMinSize": 26, "resizeTextMaxSize": 40})
    game_kids.append(node("hintCard", tl(30, 140, W - 60, 160), [{"type": "OrvButton"}], [
        node("bg", stretch(), image(key="hintBg", shape="RoundedRect", radius=28, raycast=True, own=True)),
        node("txt", stretch(24), hint_txt),
    ], active=False))
    game = node("game", column(), None, game_kids)

    # The lowest 150 units stay free for the banner the screen shows.
    # The tips counter and video mark sit in the tip button's corner.
    badge = tool_x(3) + TOOL_W - 84
    tools = node("tools", bl(0, 455, W, 120), None, [
        tool_button("btnNote", 0, "pencil", "笔记", faces=note_faces()),
        tool_button("btnFill", 1, "fill", "填笔记"),
        tool_button("btnTeach", 2, "steps", "讲解"),
        tool_button("btnTip", 3, "bulb", "提示"),
        node("toolTxt", bl(badge, 64, 80, 56), text("x3", 40, "tip", bold=True, own=True)),
        node("videoIcon", bl(badge + 20, 68, 48, 48), image(key="tip", sprite="sprites/sudoku/video", own=True),
             active=False),
    ])
    numbers = node("numbersPanel", bl(0, 225, W, 220), None, [pad(9, ""), pad(6, "6"), pad(4, "4")])
    bottom = node("bottom", column(), None, [tools, numbers])

    # Covers everything while the game is paused, so nothing of the board shows; only resume is offered.
    pause_go = node("pauseGo", stretch(), image(key="cover", raycast=True, own=True), [
        node("panel", column(), None, [
            node("txt", center(0, 160, 800, 120), text("", 80, "title", bold=True, own=True, lang="暂停")),
            node("btnResume", center(0, -60, 420, 140), [{"type": "OrvButton"}], [
                node("bg", stretch(), image(key="noteOn", shape="RoundedRect", radius=70, raycast=True, own=True)),
                icon("icon", tl(48, 38, 64, 64), "noteOnTxt", "play"),
                node("label", tl(120, 0, 260, 140), text("", 56, "noteOnTxt", bold=True, own=True, lang="continue")),
            ]),
        ]),
    ], active=False)

    # Covers the screen until a game is put on it.
    top_go = node("topGo", stretch(), image(key="bg", raycast=True, own=True))

    return node("sudokuwindow", stretch(), None, [
        node("bgFill", stretch(), image(key="bg", raycast=True)),
        top, game, bottom, pause_go, top_go,
    ])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sudokuwindow.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(build(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
