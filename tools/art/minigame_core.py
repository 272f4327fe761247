#!/usr/bin/env python3
"""Writes the mini-game catalogue and panel templates into resources/ (run from anywhere):
othergamemainwindow, othergamepanel, othergame2panel, calothergameoverpanel, continuepanel.
Also a small kit for the games' own play-area templates (answer_list, play_area_root), so every game's
answer buttons follow the same binding contract. Flat shapes and texts only; colours that change at night carry
a NightModeComponent (see menu_templates)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_templates import (BG, CARD, TEXT, SUB, BLUE, GREEN, ORANGE, RED, PURPLE, TEAL, GOLD, LINE, DIM,  # noqa
                            node, rect, full, img, text, label, round_btn, top_bar, screen, dim_screen, card,
                            night, write, for_white_text)

GAME_COLORS = [ORANGE, BLUE, GREEN, PURPLE, TEAL, RED]
MODE_COLORS = [BLUE, RED, GREEN, ORANGE]
HARD_COLORS = [GREEN, BLUE, ORANGE, RED]
P1_COLOR, P2_COLOR = RED, BLUE


def turned(r, degrees):
    r = dict(r)
    r["rotation"] = degrees
    return r


def click(**kw):
    c = {"type": "OrvClickComponent"}
    c.update(kw)
    return c


def click_btn(name, r, color, caption="", key=None, size=52, txtcolor="#FFFFFF", radius=40, children=(),
              shape="RoundedRect", active=True):
    """A tap target with OrvClickComponent (the panels' buttons are click components, not buttons)."""
    kids = []
    if caption or key:
        kids.append(label(caption, size, txtcolor, key, True))
    kids += list(children)
    return node(name, r, img(color, shape, radius, True) + [click()], kids, active)


def catalogue_list(name, count, colors, item_h=190, spacing=34):
    """gameUI/<name>: ListView + ColorList over Viewport (the layout) holding the item template."""
    base = "gameUI/%s/Viewport/item" % name
    item = node("item", rect((0.5, 1), (0, 0), (860, item_h), (0.5, 1)),
                [{"type": "Image", "color": "#FFFFFF", "shape": "RoundedRect", "cornerRadius": 60,
                  "raycastTarget": True},
                 {"type": "Button", "transition": "None"},
                 {"type": "OtherGamesItem", "title": [base + "/txt"], "img": base, "clickObj": base}],
                [label("", 62, "#FFFFFF", None, True, rect((0.5, 0.5), (0, 0), (760, 150)), name="txt")])
    n = count
    height = n * item_h + (n - 1) * spacing
    return node(name, rect((0.5, 1), (0, -250), (900, height), (0.5, 1)),
                [{"type": "ListView"}, {"type": "ColorList", "colors": for_white_text(colors)}], [
                    node("Viewport", full(), [{"type": "VerticalLayoutGroup", "spacing": spacing,
                                               "childAlignment": "UpperCenter", "childControlWidth": False,
                                               "childControlHeight": False, "childForceExpandWidth": False,
                                               "childForceExpandHeight": False}], [item])])


def catalogue():
    return screen("othergamemainwindow", [
        node("gameUI", full(), [], [
            catalogue_list("gameList", 6, GAME_COLORS, 180, 30),
            catalogue_list("modeList", 4, MODE_COLORS),
            catalogue_list("hardList", 4, HARD_COLORS),
        ]),
        top_bar("更多游戏"),
    ])


def pause_btn(name, r):
    """The pause button: its own node only catches taps (the name is toggled elsewhere, so it keeps no night
    colour); the round face under it carries the colours."""
    return node(name, r, [{"type": "Image", "color": "#00000000", "raycastTarget": True}, click()], [
        node("face", full(), img(CARD, "Circle"), [label("II", int(r["size"][0] * 0.42), TEXT, bold=True)])])


def clock(name, r, color, size=56, width=380):
    """A CutDownBar whose text child is 'txt' and whose fill bar is 'fill' (bound by the panel)."""
    return node(name, r, img(CARD, radius=40) + [{"type": "CutDownBar"}], [
        node("fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-16, -16]},
             [{"type": "Image", "color": color + "55", "shape": "RoundedRect", "cornerRadius": 34,
               "imageType": "Filled", "fillMethod": "Horizontal", "raycastTarget": False}]),
        node("icon", rect((0, 0.5), (52, 0), (56, 56)),
             [{"type": "Image", "color": color, "shape": "Circle", "outlineWidth": 7, "raycastTarget": False}],
             [node("hand", rect((0.5, 0.5), (0, 0), (7, 20), (0.5, 0)),
                   [{"type": "Image", "color": color, "raycastTarget": False}]),
              node("hand2", turned(rect((0.5, 0.5), (0, 0), (7, 15), (0.5, 0)), -90),
                   [{"type": "Image", "color": color, "raycastTarget": False}])]),
        label("120", size, TEXT, bold=True, r=rect((0, 0.5), (95, 0), (width - 115, 100), (0, 0.5)), name="txt"),
    ])


def score_box(name, r, color, size=60):
    return node(name, r, img(CARD, radius=40), [
        label("★", size, GOLD, bold=True, r=rect((0, 0.5), (60, 0), (80, 80)), name="icon"),
        label("0", size, color, bold=True, r=rect((0.5, 0.5), (20, 0), (200, 100)), name="score")])


def se_button(name, r, color=CARD, glyph_color=TEXT, size=120):
    """SeBtn: the speaker, with the off mark 'noSe' over it."""
    return node(name, r, img(color, "Circle", ray=True) + [{"type": "OrvButton"}], [
        label("♪", int(size * 0.5), glyph_color, bold=True),
        node("noSe", full(), [], [
            node("slash", turned(rect((0.5, 0.5), (0, 0), (int(size * 0.9), 12)), 45),
                 [{"type": "Image", "color": RED, "raycastTarget": False}])], active=False)])


def with_se(n, path):
    n["components"].append({"type": "SeBtn", "btnSe": path, "noSe": path + "/noSe"})
    return n


def single_panel():
    top = node("top", rect((0.5, 1), (0, 0), (0, 200), (0.5, 1), amin=(0, 1), amax=(1, 1)), [], [
        node("topPar", full(), [], [
            node("left", rect((0, 0.5), (0, 0), (240, 200), (0, 0.5)), [], [
                pause_btn("btnClose", rect((0, 0.5), (100, 0), (120, 120)))]),
            with_se(se_button("btn_se", rect((1, 0.5), (-100, 0), (120, 120))), "top/topPar/btn_se"),
            click_btn("btnHelp", rect((1, 0.5), (-250, 0), (120, 120)), CARD, shape="Circle",
                      children=[label("?", 60, TEXT, bold=True)], active=False),
        ])])
    time_score = node("timeScore", rect((0.5, 1), (0, -200), (0, 130), (0.5, 1), amin=(0, 1), amax=(1, 1)), [], [
        clock("cutdown", rect((0.5, 0.5), (-220, 0), (380, 110)), BLUE),
        node("scoreBox", rect((0.5, 0.5), (220, 0), (380, 110)), img(CARD, radius=40), [
            label("★", 60, GOLD, bold=True, r=rect((0, 0.5), (60, 0), (80, 80)), name="icon")]),
        label("0", 60, ORANGE, bold=True, r=rect((0.5, 0.5), (240, 0), (200, 100)), name="score"),
    ])
    # Below the clock row and above the banner's strip.
    game_par = node("gamePar", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "pos": [0, 160],
                                "size": [0, -500]}, [], [])
    return screen("othergamepanel", [game_par, time_score, top])


def hard_picker(name, color, rotation):
    """menu/hardSelect/<name>: a title and four difficulty buttons (adpter/btns carries HardBtns)."""
    base = "menu/hardSelect/%s/adpter/btns" % name
    keys = ["Easy", "Normal", "Hard", "Master"]
    btns = []
    for i, key in enumerate(keys):
        x = -330 + i * 220
        btns.append(click_btn("b%d" % i, rect((0.5, 0.5), (x, 0), (200, 150)), HARD_COLORS[i], "", key, 42))
    picker = node("btns", rect((0.5, 0.5), (0, -60), (900, 170)),
                  [{"type": "HardBtns", "btns": [base + "/b%d" % i for i in range(4)],
                    "selected": base + "/selected"}],
                  btns + [node("selected", rect((0.5, 0.5), (0, 0), (222, 172)),
                               [{"type": "Image", "color": color, "shape": "RoundedRect", "cornerRadius": 46,
                                 "outlineWidth": 12, "raycastTarget": False}], active=False)])
    half = node(name, {"anchorMin": [0, 0 if rotation == 0 else 0.5], "anchorMax": [1, 0.5 if rotation == 0 else 1],
                       "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, -240], "rotation": rotation}, [], [
        node("adpter", full(), [], [
            node("card", rect((0.5, 0.5), (0, 0), (980, 500)), img(CARD, radius=56)),
            node("flag", rect((0.5, 0.5), (0, 160), (420, 100)), img(color, radius=50),
                 [label("", 48, "#FFFFFF", "选择难度", True)]),
            picker])])
    return half


def double_panel():
    middle = node("middle", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0],
                             "size": [0, 240]}, img(BG, "Rectangle", ray=True), [
        pause_btn("btnClose", rect((0.5, 0.5), (0, 0), (130, 130))),
        with_se(se_button("btn_se", rect((0, 0.5), (100, 55), (100, 100)), size=100), "menu/middle/btn_se"),
        node("flagAndTs", full(), [], [
            node("timeScore1", rect((0, 0.5), (40, -55), (440, 110), (0, 0.5)), [], [
                clock("cutdown", rect((0, 0.5), (0, 0), (250, 100), (0, 0.5)), P1_COLOR, 48, 250),
                node("Image", rect((0, 0.5), (265, 0), (170, 100), (0, 0.5)), img(P1_COLOR, radius=40),
                     [label("0", 56, "#FFFFFF", bold=True, name="score")])]),
            node("timeScore2", turned(rect((1, 0.5), (-260, 55), (440, 110), (0.5, 0.5)), 180), [], [
                clock("cutdown", rect((0, 0.5), (0, 0), (250, 100), (0, 0.5)), P2_COLOR, 48, 250),
                node("Image", rect((0, 0.5), (265, 0), (170, 100), (0, 0.5)), img(P2_COLOR, radius=40),
                     [label("0", 56, "#FFFFFF", bold=True, name="score")])]),
        ], active=False),
    ])
    menu = node("menu", full(), [], [
        node("hardSelect", full(), [], [hard_picker("hard1", P1_COLOR, 0), hard_picker("hard2", P2_COLOR, 180)]),
        middle])
    return screen("othergame2panel", [node("gamePar", full(), [], []), menu])


def result_row(name, key, color, y, value_name, value="0"):
    # The row's own name is toggled elsewhere in the kit's night rules, so its card is a child.
    return node(name, rect((0.5, 1), (0, y), (700, 120), (0.5, 1)), [], [
        node("bg", full(), img(BG, radius=36)),
        label("", 46, SUB, key, r=rect((0, 0.5), (50, 0), (300, 100), (0, 0.5)), align="MiddleLeft",
              name="label"),
        label(value, 60, color, bold=True, r=rect((1, 0.5), (-50, 0), (320, 100), (1, 0.5)), align="MiddleRight",
              name=value_name)])


def confetti():
    pieces = []
    for i, c in enumerate([RED, GOLD, BLUE, GREEN, PURPLE, ORANGE]):
        pieces.append(node("p%d" % i, rect(size=(30, 18)), [{"type": "Image", "color": c, "raycastTarget": False}]))
    return node("eff", rect((0.5, 0.5), (0, 560), (10, 10)),
                [{"type": "LanchParticalOther", "effs": ["eff/p%d" % i for i in range(6)], "effCount": 40,
                  "speeds": [14, 24], "rotations": [-40, 40], "lifeTime": 2.2, "g": 0.5, "radius": [20, 20],
                  "isColorToAlpha": True}], pieces, active=False)


def over_panel():
    ver = node("ver", rect((0.5, 1), (0, -150), (800, 700), (0.5, 1)), [], [
        label("", 54, TEXT, bold=True, r=rect((0.5, 1), (0, 0), (700, 80), (0.5, 1)), name="title"),
        label("", 44, SUB, r=rect((0.5, 1), (0, -80), (700, 60), (0.5, 1)), name="titleHard"),
        result_row("score", "score", ORANGE, -170, "score"),
        result_row("best", "最佳", GOLD, -310, "best"),
        result_row("time", "用时", BLUE, -450, "txtTime", "00:00"),
    ])
    inter = node("interAd", rect((0.5, 0), (0, 230), (760, 170), (0.5, 0)),
                 img(BG, radius=36) + [{"type": "InterpolateNewInterAd", "title": "top/interAd/title",
                                        "des": "top/interAd/des", "icon": "top/interAd/icon",
                                        "btnInstall": "top/interAd/btnInstall", "pos": 2}], [
        node("icon", rect((0, 0.5), (90, 0), (120, 120)), [{"type": "RawImage", "color": "#FFFFFF"}]),
        label("", 42, TEXT, bold=True, r=rect((0, 0.5), (170, 25), (400, 60), (0, 0.5)), align="MiddleLeft",
              name="title"),
        label("", 30, SUB, r=rect((0, 0.5), (170, -30), (380, 50), (0, 0.5)), align="MiddleLeft", name="des"),
        node("btnInstall", rect((1, 0.5), (-90, 0), (140, 90)), img(GREEN, radius=30, ray=True)
             + [{"type": "OrvButton"}], [label("↓", 50, "#FFFFFF", bold=True)]),
    ], active=False)
    top = card("top", (940, 1300), [
        node("Image", rect((0.5, 1), (0, 70), (600, 150), (0.5, 1)), img(GOLD, radius=75),
             [label("", 64, "#FFFFFF", None, True, name="title")]),
        ver, inter,
        click_btn("btnHome", rect((0.5, 0), (-200, 60), (360, 140), (0.5, 0)), SUB, "", "返回", 50),
        click_btn("btnReplay", rect((0.5, 0), (200, 60), (360, 140), (0.5, 0)), ORANGE, "", "重玩", 50),
    ], pos=(0, -40))
    return dim_screen("calothergameoverpanel", [top, confetti()])


def continue_panel():
    kids = [
        node("card", rect((0.5, 0.5), (0, 80), (940, 1000)), img(CARD, radius=56, ray=True)),
        node("face", rect((0.5, 0.5), (0, 420), (200, 200)), img(GREEN, "Circle"), [label("♥", 110, "#FFFFFF", bold=True)]),
        label("", 54, TEXT, "复活继续", True, rect((0.5, 0.5), (0, 240), (900, 100)), name="title"),
        node("track", rect((0.5, 0.5), (0, 80), (700, 70)), img(LINE, radius=35)),
        node("bar", rect((0.5, 0.5), (0, 80), (700, 70)),
             [{"type": "Image", "color": GOLD, "shape": "RoundedRect", "cornerRadius": 35, "imageType": "Filled",
               "fillMethod": "Horizontal", "raycastTarget": False}, {"type": "CutDownBar"}], [
                 # "time" keeps one colour by day and night (the kit toggles that name), so one that reads on both.
                 label("9", 56, ORANGE, bold=True, r=rect((0.5, 0.5), (0, -90), (200, 80)), name="time")]),
        click_btn("btnRevive", rect((0.5, 0.5), (0, -160), (640, 150)), GREEN, "", "观看视频", 54,
                  children=[node("play", rect((0, 0.5), (70, 0), (80, 80)), img("#FFFFFF40", "Circle"),
                                 [label("▶", 40, "#FFFFFF", bold=True)])]),
        click_btn("btnSkip", rect((0.5, 0.5), (0, -340), (400, 110)), SUB, "", "跳过", 46),
    ]
    return dim_screen("continuepanel", kids)


# ---- Kit for the games' play-area templates ----

def answer_item(root_path, cell=(220, 160), kind="int", color=BLUE, txt_size=64):
    """The item template of an answer list at root_path/Viewport/item: AskBtnItem + AskBtnInt (or AskBtnIcon)
    with right/wrong marks, a per-question countdown (cdGo with the fill bar cdBar) and a click component."""
    p = root_path + "/Viewport/item"
    w, h = cell
    btn = {"type": "AskBtnInt" if kind == "int" else "AskBtnIcon", "btn": p, "right": p + "/right",
           "wrong": p + "/wrong", "cdGo": p + "/cdGo", "cdBar": p + "/cdGo/bar"}
    kids = []
    if kind == "int":
        btn["answer"] = p + "/answer"
        kids.append(label("", txt_size, "#FFFFFF", bold=True, name="answer"))
    else:
        btn["icon"], btn["errTime"] = p + "/icon", p + "/errTime"
        kids.append(node("icon", full(16), [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                                               "preserveAspect": True}]))
        kids.append(label("", 44, TEXT, bold=True, r=rect((0.5, 0), (0, 10), (w, 60), (0.5, 0)), name="errTime"))
    kids += [
        node("cdGo", rect((0.5, 1), (0, -10), (w - 40, 14), (0.5, 1)),
             [{"type": "Image", "color": "#FFFFFF55", "shape": "RoundedRect", "cornerRadius": 7,
               "raycastTarget": False}],
             [node("bar", full(), [{"type": "Image", "color": "#FFFFFF", "shape": "RoundedRect", "cornerRadius": 7,
                                    "imageType": "Filled", "fillMethod": "Horizontal", "raycastTarget": False}])],
             active=False),
        node("right", rect((1, 1), (-10, -10), (70, 70), (1, 1)), img(GREEN, "Circle"),
             [label("✓", 50, "#FFFFFF", bold=True)], active=False),
        node("wrong", rect((1, 1), (-10, -10), (70, 70), (1, 1)), img(RED, "Circle"),
             [label("✕", 46, "#FFFFFF", bold=True)], active=False),
    ]
    return node("item", rect(size=cell), img(color, radius=40, ray=True) + [
        btn, click(hasDownScale=True), {"type": "AskBtnItem", "btn": p}], kids)


def answer_list(name, root_path, r, columns=4, cell=(220, 160), spacing=(24, 24), kind="int", color=BLUE,
                txt_size=64):
    """A ListView of answer buttons laid out in a grid; pass its path as BaseGameUI's listAskBtn."""
    return node(name, r, [{"type": "ListView"}], [
        node("Viewport", full(), [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                                   "constraint": "FixedColumnCount", "constraintCount": columns,
                                   "childAlignment": "MiddleCenter"}],
             [answer_item(root_path + "/" + name, cell, kind, color, txt_size)])])


def play_area_root(name, game_ui1, game_ui2=None, children=()):
    """The root of a game resource: full-stretch, CalGameWrap naming the play area(s)."""
    wrap = {"type": "CalGameWrap", "gameUI1": game_ui1}
    if game_ui2:
        wrap["gameUI2"] = game_ui2
    return node(name, full(), [wrap], list(children))


def fit(height, pivot_y):
    """Whole in short and wide windows: below `height` the panel scales down as one piece about the top centre
    (pivot_y 1) or the centre (0.5)."""
    return {"type": "PanelFit", "designSize": [1080, height], "pivot": [0.5, pivot_y]}


def main():
    for doc, f in [(catalogue(), fit(1540, 1)), (single_panel(), fit(1920, 1)), (double_panel(), fit(1920, 0.5)),
                   (over_panel(), fit(1580, 0.5)), (continue_panel(), fit(1160, 0.5))]:
        doc["components"].append(f)
        write(doc["name"], doc)
    print("wrote the mini-game panel templates")


if __name__ == "__main__":
    main()
