#!/usr/bin/env python3
"""Writes the weight game's screen templates into resources/: gameWeight (one play area), gameWeight2 (two
head to head, player 2's turned half a turn) and weighteditor (the puzzle editor with a preview).

    python3 tools/art/minigame_weight.py

A balance is drawn from flat shapes: a base and pillar, a beam that turns about its middle, and two pans that
hang from the beam's ends and stay upright (LockRotation). The item pictures come from minigame_weight_items.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_templates import (BG, BLUE, CARD, GOLD, GREEN, LINE, ORANGE, RED, SUB, TEXT, button, full, img,  # noqa
                            label, node, rect, write)

ITEMS = ["sprites/weight/item%d" % i for i in range(10)]
WOOD, WOOD_DARK, STRING = "#B08968", "#7F5539", "#9C6644"
PROMPT = "哪个最重？"

# Balance geometry at scale 1 (pixels, y up): the beam turns about (0, BEAM_Y); the pans hang PAN_DROP below
# its ends, PAN_X from the middle; the pictures stand on the plates.
BEAM_Y, PAN_X, PAN_DROP, ICON = 150, 350, 255, 120


# The wood of the scales turns lighter at night, so the beams still stand out from the dark card.
WOOD_NIGHT = {WOOD: "#D9AE84", WOOD_DARK: "#B8875F", STRING: "#CC9A6A"}


def wood(color):
    return {"type": "Image", "color": color, "raycastTarget": False}, \
        {"type": "NightModeComponent", "mode": "Color", "sunC": color, "nightC": WOOD_NIGHT[color]}


def shape(name, r, color, kind="RoundedRect", radius=12):
    c = {"type": "Image", "color": color, "shape": kind, "raycastTarget": False}
    if kind == "RoundedRect":
        c["cornerRadius"] = radius
    comps = [c]
    if color in WOOD_NIGHT:
        comps.append(wood(color)[1])
    return node(name, r, comps)


def picture(name, pos):
    return node(name, rect((0.5, 0), pos, (ICON, ICON), (0.5, 0)),
                [{"type": "Image", "color": "#FFFFFF", "sprite": ITEMS[0], "preserveAspect": True,
                  "raycastTarget": False}])


def stacks(base):
    """thing0..thing2: one, two and three pictures standing on the plate (three as a small pyramid)."""
    gap = ICON / 2 + 4
    layouts = [[(0, 0)], [(-gap, 0), (gap, 0)], [(-gap, 0), (gap, 0), (0, ICON - 8)]]
    out = []
    for k, places in enumerate(layouts):
        names = ["icon", "icon2", "icon3"][:len(places)]
        refs = {n: base + "thing%d/%s" % (k, n) for n in names}
        out.append(node("thing%d" % k, rect((0.5, 0.5), (0, -PAN_DROP + 11), (0, 0)),
                        [dict({"type": "BalanceThing"}, **refs)],
                        [picture(n, p) for n, p in zip(names, places)], active=False))
    return out


def pan(name, x, base, turn):
    spread = 145  # the strings meet the plate near its ends, clear of the pictures
    string_len = round(math.hypot(spread, PAN_DROP), 1)
    tilt = round(math.degrees(math.atan2(spread, PAN_DROP)), 2)
    return node(name, rect((0.5, 0.5), (x, 0), (0, 0)), [{"type": "LockRotation", "rotation": [0, 0, turn]}], [
        node("s1", dict(rect((0.5, 0.5), (-spread / 2, -PAN_DROP / 2), (6, string_len)), rotation=-tilt),
             list(wood(STRING))),
        node("s2", dict(rect((0.5, 0.5), (spread / 2, -PAN_DROP / 2), (6, string_len)), rotation=tilt),
             list(wood(STRING))),
        shape("plate", rect((0.5, 0.5), (0, -PAN_DROP), (300, 22)), WOOD_DARK, radius=11),
        node("things", rect((0.5, 0.5), (0, 0), (0, 0)), [], stacks(base + name + "/things/")),
    ])


def balance(name, base, active=False, turn=0):
    """One scale: BalanceWrap on the root, the beam with BalanceComponent and its tween, the two pans (kept at
    world rotation `turn`: 180 on the play area that is turned to face the other player)."""
    beam = base + "beam/"
    wrap = {"type": "BalanceWrap", "balance": base + "beam",
            "thing1s": [beam + "pan1/things/thing%d" % k for k in range(3)],
            "thing2s": [beam + "pan2/things/thing%d" % k for k in range(3)]}
    return node(name, rect((0.5, 0.5), (0, 0), (1000, 480)), [wrap], [
        shape("base", rect((0.5, 0.5), (0, -250), (340, 40)), WOOD_DARK, radius=20),
        shape("pillar", rect((0.5, 0.5), (0, (BEAM_Y - 230) / 2), (30, BEAM_Y + 230)), WOOD, radius=8),
        node("beam", rect((0.5, 0.5), (0, BEAM_Y), (2 * PAN_X + 40, 24)), [
            {"type": "Image", "color": WOOD, "shape": "RoundedRect", "cornerRadius": 12, "raycastTarget": False},
            wood(WOOD)[1],
            {"type": "OrvTweenRot", "duration": 0.6, "easeType": "BackOut"},
            {"type": "BalanceComponent", "ganTw": base + "beam", "tuo1Par": beam + "pan1/things",
             "tuo2Par": beam + "pan2/things", "zRot": 12}], [
            pan("pan1", -PAN_X, beam, turn), pan("pan2", PAN_X, beam, turn),
            shape("knob", rect((0.5, 0.5), (0, 0), (54, 54)), GOLD, "Circle"),
        ]),
    ], active)


def answer_item(color, size, path):
    """One picture button with its right and wrong marks, the countdown bar and the pause seconds; references
    are child paths from the template root (path is the item's)."""
    ok = {"type": "Image", "color": "#4FB86A", "shape": "RoundedRect", "cornerRadius": 40, "outlineWidth": 12,
          "raycastTarget": False}
    bad = dict(ok, color="#E0483C")
    pic = int(size * 0.7)
    return node("item", rect(size=(size, size)), img(color, radius=40, ray=True) + [
        {"type": "OrvClickComponent", "cd": 150},
        {"type": "AskBtnIcon", "icon": path + "/pic", "errTime": path + "/err", "right": path + "/right",
         "wrong": path + "/wrong", "btn": path, "cdGo": path + "/cd", "cdBar": path + "/cd/bar"},
        {"type": "AskBtnItem", "btn": path},
    ], [
        node("plate", rect((0.5, 0.5), (0, 0), (size - 24, size - 24)), img("#FFFFFF", radius=30)),
        node("pic", rect((0.5, 0.5), (0, 4), (pic, pic)),
             [{"type": "Image", "color": "#FFFFFF", "sprite": ITEMS[0], "preserveAspect": True,
               "raycastTarget": False}]),
        label("", 40, TEXT, bold=True, r=rect((0.5, 0), (0, 8), (size, 50), (0.5, 0)), name="err"),
        node("right", full(), [ok], [label("√", 56, "#4FB86A", bold=True,
                                           r=rect((1, 1), (-34, -30), (60, 60)), name="mark")], active=False),
        node("wrong", full(), [bad], [label("×", 64, "#E0483C", bold=True,
                                            r=rect((1, 1), (-34, -30), (60, 60)), name="mark")], active=False),
        node("cd", rect((0.5, 0), (0, 14), (0, 12), (0.5, 0), amin=(0, 0), amax=(1, 0)) | {"size": [-40, 12]},
             [{"type": "Image", "color": "#FFFFFF55", "shape": "RoundedRect", "cornerRadius": 6,
               "raycastTarget": False}], [
            node("bar", full(), [{"type": "Image", "color": "#FFFFFF", "shape": "RoundedRect", "cornerRadius": 6,
                                  "imageType": "Filled", "fillMethod": "Horizontal", "raycastTarget": False}])],
             active=False),
    ])


def answer_list(path, color, size, height, bottom):
    return node("answers", rect((0.5, 0), (0, bottom), (1010, height), (0.5, 0)), [
        {"type": "ListView", "grid": path + "/Viewport", "itemSources": path + "/Viewport/item",
         "itemParent": path + "/Viewport"},
    ], [node("Viewport", full(), [
        {"type": "GridLayoutGroup", "cellSize": [size, size], "spacing": [24, 24],
         "childAlignment": "MiddleCenter", "constraint": "Flexible"}], [answer_item(color, size, path + "/Viewport/item")])])


def weight_area(name, base, player, color, layout, turn=0):
    """A weight play area under node `name`: the prompt, the balances on a card, the picture buttons."""
    top, answers_h, btn, banner = layout["top"], layout["answers"], layout["button"], layout["banner"]
    ui = {"type": "WeightGameUI", "playerId": player, "isPianoSe": True,
          "listAskBtn": base + "answers", "askBtnSrc": base + "answers/Viewport/item",
          "balancePar": base + "card/balances", "balanceSrc": base + "card/balances/balance",
          "posOne": layout["one"], "posTwo": layout["two"], "posThree": layout["three"],
          "scales": layout["scales"], "icons": ITEMS}
    bottom = answers_h + 50 + banner
    card = node("card", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                         "pos": [0, (bottom - top) / 2], "size": [-40, -(bottom + top)]},
                img(CARD, radius=48), [
        node("balances", rect((0.5, 0.5), (0, 0), (0, 0)), [], [balance("balance", base + "card/balances/balance/", turn=turn)])])
    return node(name, full(), [ui], [
        label("", layout["font"], SUB, PROMPT, True, r=rect((0.5, 1), (0, -14), (1000, top - 20), (0.5, 1)),
              name="hint"),
        card, answer_list(base + "answers", color, btn, btn + 20, 30 + banner)])


# Places are offsets from the card's centre; the scales' own centre sits a little below their middle. "banner":
# room kept free at the bottom (none: the panel already keeps the banner's strip out of the play area).
ONE = {"top": 120, "answers": 260, "button": 230, "font": 56, "banner": 0,
       "one": [0, 20, 0], "two": [[0, 250, 0], [0, -235, 0]], "three": [[0, 330, 0], [0, 10, 0], [0, -310, 0]],
       "scales": [1.0, 0.92, 0.64]}
TWO = {"top": 70, "answers": 200, "button": 180, "font": 40, "banner": 0,
       "one": [0, 10, 0], "two": [[-262, 10, 0], [262, 10, 0]], "three": [[-262, 135, 0], [262, 135, 0], [0, -125, 0]],
       "scales": [0.8, 0.47, 0.47]}


def head_to_head(name, make):
    """Player 1 on the lower half, player 2 on the upper half turned half a turn; the panel's middle band
    (clocks, scores, pause) covers the centre 240 px, half of it on each side."""
    band = 120
    lower = {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5], "pos": [0, -band / 2],
             "size": [0, -band]}
    upper = dict(lower, anchorMin=[0, 0.5], anchorMax=[1, 1], pos=[0, band / 2], rotation=180)
    p1 = make("player1", "player1/", 1, RED)
    p2 = make("player2", "player2/", 2, BLUE)
    p1["rect"], p2["rect"] = lower, upper
    return node(name, full(), [{"type": "CalGameWrap", "gameUI1": "player1", "gameUI2": "player2"}], [p1, p2])


def single(name, area):
    area["rect"] = full()
    return node(name, full(), [{"type": "CalGameWrap", "gameUI1": "play"}], [area])


# ---------------------------------------------------------------- the puzzle editor
def click(name, r, color, caption="", key=None, size=48, txtcolor="#FFFFFF", kind="RoundedRect", active=True,
          children=()):
    kids = [label(caption, size, txtcolor, key, True)] if caption or key else []
    return node(name, r, img(color, kind, 30, True) + [{"type": "OrvClickComponent", "cd": 150}],
                kids + list(children), active)


def input_field(name, path, r, limit=12):
    return node(name, r, img("#FFFFFF", radius=20, ray=True, outlineWidth=0) + [
        {"type": "InputField", "textComponent": path + "/text", "characterLimit": limit}], [
        node("frame", full(), [{"type": "Image", "color": LINE, "shape": "RoundedRect", "cornerRadius": 20,
                                "outlineWidth": 4, "raycastTarget": False}]),
        label("", 48, TEXT, bold=True, name="text")])


def tab_bar(path, r, element_w, element_h, titles=()):
    """An OrvTab with its element template: a card whose highlight shows while its toggle is on."""
    el = path + "/element"
    element = node("element", rect(size=(element_w, element_h)), img("#EDE7DA", radius=24, ray=True) + [
        {"type": "Toggle", "graphic": el + "/on", "targetGraphic": el},
        {"type": "OrvTabElement", "toggle": el, "txt": el + "/txt", "bg": el}], [
        node("on", full(), [{"type": "Image", "color": ORANGE, "shape": "RoundedRect", "cornerRadius": 24,
                             "raycastTarget": False}]),
        label("", 44, TEXT, bold=True, name="txt")], active=False)
    comp = {"type": "OrvTab", "elementSrc": el, "elementWidth": element_w, "elementHeight": element_h,
            "space": 12, "dir": "Horizontal"}
    if titles:
        comp["titles"] = list(titles)
    return node(path.split("/")[-1], r, [comp, {"type": "ToggleGroup"}], [element])


def puzzle_item(path):
    return node("item", rect(size=(1000, 112)), img(CARD, radius=28) + [
        {"type": "WeightEditorLvlItem", "txt": path + "/btnOpen/txt", "btnOpen": path + "/btnOpen",
         "btnDel": path + "/btnDel", "btnAdd": path + "/btnAdd"}], [
        node("btnOpen", rect((0, 0.5), (10, 0), (860, 100), (0, 0.5)),
             [{"type": "Image", "color": "#00000000", "raycastTarget": True},
              {"type": "OrvClickComponent", "cd": 150}],
             [label("", 44, TEXT, r=rect((0, 0.5), (24, 0), (830, 100), (0, 0.5)), align="MiddleLeft",
                    name="txt")]),
        click("btnDel", rect((1, 0.5), (-70, 0), (90, 90)), RED, "×", size=56, kind="Circle"),
        click("btnAdd", rect((0.5, 0.5), (0, 0), (1000, 112)), GREEN, "+", size=64, active=False),
    ])


def balance_item(path):
    return node("item", rect(size=(1000, 124)), img(CARD, radius=28) + [
        {"type": "WeightEditorBCItem", "left": path + "/left", "right": path + "/right", "tab": path + "/tab",
         "btnDel": path + "/btnDel", "btnAdd": path + "/btnAdd"}], [
        input_field("left", path + "/left", rect((0, 0.5), (20, 0), (260, 96), (0, 0.5))),
        tab_bar(path + "/tab", rect((0.5, 0.5), (-40, 0), (276, 96)), 84, 96),
        input_field("right", path + "/right", rect((1, 0.5), (-120, 0), (260, 96), (1, 0.5))),
        click("btnDel", rect((1, 0.5), (-58, 0), (84, 84)), RED, "×", size=52, kind="Circle"),
        click("btnAdd", rect((0.5, 0.5), (0, 0), (1000, 124)), GREEN, "+", size=64, active=False),
    ])


def scroll_list(name, path, r, item, spacing=18):
    return node(name, r, [{"type": "ListView", "grid": path + "/viewport/content",
                           "itemSources": path + "/viewport/content/item",
                           "itemParent": path + "/viewport/content"}], [
        node("scroll", full(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                {"type": "ScrollRect", "content": path + "/viewport/content",
                                 "viewport": path + "/viewport", "horizontal": False}]),
        node("viewport", full(), [{"type": "RectMask2D"}], [
            node("content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)),
                 [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                   "childForceExpandHeight": False, "padding": [0, 0, 10, 40]},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [item])])])


def editor():
    base = "lvlContent/preview/game/"
    preview_ui = {"type": "WeightGameUI", "balancePar": base + "balances", "balanceSrc": base + "balances/balance",
                  "posOne": [0, 0, 0], "posTwo": [[0, 150, 0], [0, -150, 0]],
                  "posThree": [[-250, 150, 0], [250, 150, 0], [0, -150, 0]], "scales": [1.0, 0.6, 0.5],
                  "icons": ITEMS}
    below_top = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -200],
                 "size": [0, -320]}
    lvls = node("lvls", below_top, [], [
        tab_bar("lvls/tab", rect((0, 1), (40, -10), (860, 100), (0, 1)), 110, 100),
        click("btnAddTab", rect((1, 1), (-40, -12), (96, 96)), GREEN, "+", size=60, kind="Circle"),
        scroll_list("list", "lvls/list", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "pos": [0, -140], "size": [0, -140]}, puzzle_item("lvls/list/viewport/content/item")),
    ])
    content = node("lvlContent", below_top, [], [
        node("preview", rect((0.5, 1), (0, -10), (1000, 640), (0.5, 1)), img(CARD, radius=48), [
            node("game", full(), [preview_ui], [
                node("balances", rect((0.5, 0.5), (0, 0), (0, 0)), [], [balance("balance", base + "balances/balance/")])])]),
        node("answer", rect((0.5, 1), (0, -670), (1000, 110), (0.5, 1)), [], [
            label("", 44, SUB, "答案", True, rect((0, 0.5), (0, 0), (170, 100), (0, 0.5)), align="MiddleLeft"),
            input_field("ans", "lvlContent/answer/ans", rect((0, 0.5), (180, 0), (180, 100), (0, 0.5)), 3),
            node("icon", rect((0, 0.5), (380, 0), (100, 100), (0, 0.5)),
                 [{"type": "Image", "color": "#FFFFFF", "sprite": ITEMS[0], "preserveAspect": True,
                   "raycastTarget": False}]),
        ]),
        node("btns", rect((1, 1), (0, -670), (480, 110), (1, 1)), [], [
            click("btnSet", rect((0, 0.5), (30, 0), (280, 100), (0, 0.5)), BLUE, key="应用"),
            click("btnLvl", rect((1, 0.5), (-60, 0), (100, 100)), CARD, "≡", size=60, txtcolor=TEXT, kind="Circle"),
        ]),
        scroll_list("balances", "lvlContent/balances", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "pos": [0, -800], "size": [0, -800]},
                    balance_item("lvlContent/balances/viewport/content/item")),
    ], active=False)
    top = node("top", rect((0.5, 1), (0, 0), (0, 200), (0.5, 1), amin=(0, 1), amax=(1, 1)), [], [
        click("btnReturn", rect((0, 1), (100, -100), (120, 120)), CARD, "‹", size=90, txtcolor=TEXT, kind="Circle"),
        label("", 56, TEXT, "重量比较", True, rect((0.5, 0.5), (-70, -10), (480, 120)), name="title",
              resizeTextForBestFit=True, resizeTextMinSize=30, resizeTextMaxSize=56),
        click("btnSave", rect((1, 1), (-140, -100), (220, 110)), GREEN, key="保存"),
    ])
    status = label("", 40, SUB, r=rect((0.5, 0), (0, 20), (1000, 100), (0.5, 0)), name="status")
    return node("weighteditor", full(), [{"type": "WeightEditorMgr"}],
                [node("bg", full(), img(BG, "Rectangle", ray=True)), top, lvls, content, status])


# Shown and hidden by the editor's entries: a night look would show them again (see menu_templates.TOGGLED).
EDITOR_TOGGLED = {"btnDel", "btnAdd", "btnOpen", "left", "right", "tab"}


def strip_toggled(n):
    if n["name"] in EDITOR_TOGGLED:
        n["components"] = [c for c in n["components"] if c["type"] != "NightModeComponent"]
    for c in n["children"]:
        strip_toggled(c)


def main():
    write("gameWeight", single("gameWeight", weight_area("play", "play/", 0, ORANGE, ONE)))
    write("gameWeight2", head_to_head("gameWeight2", lambda n, b, p, c: weight_area(n, b, p, c, TWO, 180 if p == 2 else 0)))
    doc = editor()
    strip_toggled(doc)
    write("weighteditor", doc)
    print("wrote gameWeight, gameWeight2, weighteditor")


if __name__ == "__main__":
    main()
