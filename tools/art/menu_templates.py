#!/usr/bin/env python3
"""Writes the screen templates of the menus and panels into resources/ (run from anywhere):
mainscenewindow, lvlwindow, SettingPanel, StarUI, morewindow, overwindow, losewindow, losevideowindow,
stoppanel, guidepanel, playrulewindow. Flat shapes and texts only; every colour that changes at night
carries a NightModeComponent with its night colour."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

BG, CARD, TEXT, SUB = "#F3EFE6", "#FFFFFF", "#2E3440", "#7A7468"
BLUE, GREEN, ORANGE, RED, PURPLE, TEAL, GOLD = ("#4A7BD0", "#5FB583", "#F08A4B", "#D0665A", "#8E6BC9",
                                                "#3FA7A0", "#F2B134")
LINE, DIM = "#E4DED2", "#00000099"
NIGHT = {BG: "#141925", CARD: "#232A3A", TEXT: "#E5E9F0", SUB: "#9AA3B5", LINE: "#343D52",
         BLUE: "#3D66B0", GREEN: "#4C9469", ORANGE: "#C9713D", RED: "#AE5449", PURPLE: "#7458A8",
         TEAL: "#348A84", GOLD: "#B68424", "#EDE7DA": "#2B3344", "#C9C2B4": "#4A536A"}
# Writing in a colour reads against dark fills at night, so it takes a lighter night colour than a fill does.
TEXT_NIGHT = {BLUE: "#7FA3E0", GOLD: "#F2B134", "#C9C2B4": "#6D7999"}
# Grey fills under white writing (the back-to-menu buttons) darken at night instead of lightening as grey text does.
FILL_NIGHT = {SUB: "#56607A"}
# Tiles coloured from a list in code (no night colour) carry white names in day and night alike: the light
# colours take shades dark enough for that (3 : 1 for their large writing).
FOR_WHITE_TEXT = {TEAL: "#3A9A94", GREEN: "#499D6C", ORANGE: "#E86413"}


def for_white_text(colors):
    return [FOR_WHITE_TEXT.get(c, c) for c in colors]


CHAPTER_COLORS = for_white_text([TEAL, GREEN, BLUE, ORANGE, RED, PURPLE])


def night(color, table=None):
    table = table or NIGHT
    return [{"type": "NightModeComponent", "mode": "Color", "sunC": color, "nightC": table[color]}] \
        if color in table else []


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, amin=None, amax=None):
    r = {}
    if amin is not None:
        r["anchorMin"], r["anchorMax"] = list(amin), list(amax)
    else:
        r["anchor"] = list(anchor)
    r["pivot"] = list(pivot if pivot else anchor if amin is None else (0.5, 0.5))
    r["pos"], r["size"] = list(pos), list(size)
    return r


def full(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-inset, -inset]}


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(comps), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def img(color, shape="RoundedRect", radius=36, ray=False, **kw):
    c = {"type": "Image", "color": color, "shape": shape, "raycastTarget": ray}
    if shape == "RoundedRect":
        c["cornerRadius"] = radius
    c.update(kw)
    return [c] + night(color, FILL_NIGHT if color in FILL_NIGHT else NIGHT)


def text(s, size=48, color=TEXT, align="MiddleCenter", bold=False, key=None, **kw):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(kw)
    # White writing stays white at night (it sits on coloured buttons and cards).
    out = [c] + (night(color, TEXT_NIGHT if color in TEXT_NIGHT else NIGHT) if color != "#FFFFFF" else [])
    if key:
        out.append({"type": "OrvLanguageComponent", "key": key})
    return out


def label(s, size=48, color=TEXT, key=None, bold=False, r=None, align="MiddleCenter", name="txt", **kw):
    return node(name, r or full(), text(s, size, color, align, bold, key, **kw))


def button(name, r, color, caption="", key=None, size=52, txtcolor="#FFFFFF", radius=40, children=(), shape="RoundedRect",
           extra=(), active=True):
    kids = []
    if caption or key:
        kids.append(label(caption, size, txtcolor, key, True))
    kids += list(children)
    return node(name, r, img(color, shape, radius, True) + [{"type": "OrvButton"}] + list(extra), kids, active)


def round_btn(name, pos, glyph, color=CARD, glyph_color=TEXT, size=130, anchor=(0.5, 0.5), children=(),
              glyph_scale=0.5):
    return button(name, rect(anchor, pos, (size, size)), color, shape="Circle",
                  children=[label(glyph, int(size * glyph_scale), glyph_color, bold=True)] + list(children))


def lock_mark(name, pos, anchor=(1, 0.5), scale=1.0, color="#FFFFFFE6", active=True):
    s = scale
    return node(name, rect(anchor, pos, (90 * s, 110 * s)), [], [
        node("ring", rect((0.5, 1), (0, -8 * s), (60 * s, 70 * s), (0.5, 1)),
             [{"type": "Image", "color": color, "shape": "Circle", "outlineWidth": 10 * s, "raycastTarget": False}]),
        node("body", rect((0.5, 0), (0, 0), (90 * s, 66 * s), (0.5, 0)),
             [{"type": "Image", "color": color, "shape": "RoundedRect", "cornerRadius": 14 * s,
               "raycastTarget": False}]),
    ], active)


def back_button():
    """The back button, centred on the bar's middle line like the title beside it."""
    b = round_btn("btnCloseR", (100, 0), "‹", anchor=(0, 0.5), size=120, glyph_scale=0.8)
    b["rect"]["pivot"] = [0.5, 0.5]
    return b


def top_bar(title_key, title=""):
    """top/topPar/top with the back button btnCloseR and the screen title."""
    return node("top", rect((0.5, 1), (0, 0), (0, 200), (0.5, 1), amin=(0, 1), amax=(1, 1)), [], [
        node("topPar", full(), [], [
            node("top", full(), [], [
                back_button(),
                label(title, 64, TEXT, title_key, True, rect((0.5, 0.5), (0, 0), (700, 120)), name="title"),
            ])
        ])
    ])


def screen(name, children, comps=(), bg=BG):
    return node(name, full(), list(comps), [node("bg", full(), img(bg, "Rectangle", ray=True))] + list(children))


def tween(duration=0.25, frm=(0.6, 0.6, 1)):
    return {"type": "OrvTweenScale", "from": list(frm), "to": [1, 1, 1], "duration": duration, "easeType": "BackOut"}


def dim_screen(name, children, comps=()):
    return node(name, full(), [{"type": "Image", "color": DIM, "raycastTarget": True}] + list(comps), children)


def card(name, size, children, comps=(), pos=(0, 0)):
    return node(name, rect((0.5, 0.5), pos, size), img(CARD, radius=56, ray=True) + list(comps), children)


# The night look recolours a graphic and (by the night component's rule) activates its object, so nodes that
# code or the template hide must not carry one: they would reappear when night mode is switched.
TOGGLED = {"noSe", "noShock", "lockSp", "icon", "clear", "best", "time", "btn_restart", "btn_close", "btn_next",
           "btn_share", "btnClose", "btnClose2", "template", "Item", "on", "noApps", "high", "smallCpUI", "bigCpUI",
           "txtHeart2", "heart", "btn_video", "item", "dot", "light", "btnCustom", "btnCustomEditor"}


# Toggled nodes whose own fill must still change at night: the fill moves to a first child "face" that carries
# the night colour, and the node keeps a clear image to take the taps.
FACED = {"btnClose2", "btnClose", "btn_restart", "btn_next", "btn_share", "btn_close", "btn_video", "time", "best",
         "lockSp"}


def split_face(n):
    comps = n["components"]
    imgs = [c for c in comps if c["type"] == "Image"]
    if not imgs or not any(c["type"] == "NightModeComponent" for c in comps):
        return
    face = dict(imgs[0], raycastTarget=False)
    nights = [c for c in comps if c["type"] == "NightModeComponent"]
    n["components"] = [dict(imgs[0], color="#00000000") if c is imgs[0] else c for c in comps
                       if c["type"] != "NightModeComponent"]
    n["children"].insert(0, node("face", full(), [face] + nights))


def strip_night(n, root=True):
    if not root and n["name"] in FACED:
        split_face(n)
    if root or n["name"] in TOGGLED or n.get("active") is False:
        n["components"] = [c for c in n["components"] if c["type"] != "NightModeComponent"]
    for c in n["children"]:
        strip_night(c, False)


def write(path, doc):
    strip_night(doc)
    with open(os.path.join(ROOT, path + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def calendar():
    return [node("page", rect(size=(70, 64)), [{"type": "Image", "color": "#FFFFFF", "shape": "RoundedRect",
                                                 "cornerRadius": 12, "raycastTarget": False}], [
        node("bar", rect((0.5, 1), (0, 0), (70, 18), (0.5, 1)),
             [{"type": "Image", "color": "#FFFFFFAA", "shape": "RoundedRect", "cornerRadius": 8,
               "raycastTarget": False}]),
        label("1", 40, ORANGE, bold=True, r=rect((0.5, 0), (0, 2), (70, 46), (0.5, 0)))])]


def menu_button(name, key, color, glyph, y, children=(), active=True):
    icon = calendar() if glyph == "calendar" else [label(glyph, 64, "#FFFFFF", bold=True)]
    return button(name, rect((0.5, 1), (0, y), (860, 190), (0.5, 1)), color, radius=60, active=active, children=[
        node("icon", rect((0, 0.5), (110, 0), (120, 120)),
             [{"type": "Image", "color": "#00000020", "shape": "Circle", "raycastTarget": False}], icon),
        label("", 62, "#FFFFFF", key, True, rect((0.5, 0.5), (40, 0), (560, 150)), name="txt"),
    ] + list(children))


def main_menu():
    btns = node("btns", rect((1, 0.5), (-40, -10), (640, 140), (1, 0.5)),
                [{"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleRight",
                  "childControlWidth": False, "childControlHeight": False,
                  "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        round_btn("btnShare", (0, 0), "↪"), round_btn("btnStar", (0, 0), "★", glyph_color=GOLD),
        round_btn("btnGuide", (0, 0), "?"), round_btn("btnSet", (0, 0), "≡")])
    moon = button("btnMoon", rect((0, 0.5), (110, -10), (130, 130)), CARD, shape="Circle", children=[
        node("moon", rect((0.5, 0.5), (0, 0), (70, 70)),
             [{"type": "Image", "color": GOLD, "shape": "Circle", "raycastTarget": False}],
             [node("cut", rect((0.5, 0.5), (22, 14), (58, 58)), img(CARD, "Circle"))])])
    logo_cells = []
    for i in range(9):
        r, c = divmod(i, 3)
        col = [BLUE, GREEN, ORANGE][(r + c) % 3] if i in (0, 4, 8) else CARD
        logo_cells.append(node("c%d" % i, rect((0, 1), (c * 96 + 48, -r * 96 - 48), (86, 86), (0.5, 0.5)),
                               img(col, radius=18),
                               [label(str([5, 3, 9, 1, 7, 4, 8, 2, 6][i]), 48,
                                      "#FFFFFF" if i in (0, 4, 8) else TEXT, bold=True)]))
    return screen("mainscenewindow", [
        node("topPar", rect((0.5, 1), (0, 0), (0, 200), (0.5, 1), amin=(0, 1), amax=(1, 1)), [], [
            node("top", full(), [], [btns, moon])]),
        node("logo", rect((0.5, 1), (0, -250), (300, 300), (0.5, 1)), img(LINE, radius=28),
             [dict(c, rect=dict(c["rect"], pos=[c["rect"]["pos"][0] + 6, c["rect"]["pos"][1] - 6])) for c in logo_cells]),
        label("数独", 120, TEXT, "数独", True, rect((0.5, 1), (0, -580), (900, 160), (0.5, 1)), name="title"),
        node("menus", rect((0.5, 1), (0, -800), (900, 1000), (0.5, 1)), [], [
            menu_button("btnLvl", "选择关卡", BLUE, "▶", 0),
            menu_button("btnEndless", "Endless", GREEN, "∞", -230),
            menu_button("btnDaily", "每日一题", ORANGE, "calendar", -460, children=[
                node("clear", rect((1, 0.5), (-90, 0), (100, 100)),
                     [{"type": "Image", "color": "#FFFFFF", "shape": "Circle", "raycastTarget": False}],
                     [label("✓", 62, ORANGE, bold=True)], active=False)]),
            menu_button("btnMoreGame", "更多游戏", PURPLE, "+", -690),
            # The custom-puzzle buttons have no screen behind them yet; they stay out of sight.
            menu_button("btnCustom", "自定义", TEAL, "✎", -690, active=False),
            menu_button("btnCustomEditor", "自定义", TEAL, "✎", -690, active=False),
        ]),
    ])


def lvl_window():
    big_item = node("item", rect((0.5, 1), (0, 0), (900, 230), (0.5, 1)),
                    [{"type": "Image", "color": "#4A7BD1", "shape": "RoundedRect", "cornerRadius": 56,
                     "raycastTarget": True}, {"type": "Button", "transition": "None"},
                                                      {"type": "BigCpListItem", "txt": "bigCpUI/bigList/sv/viewport/content/item/txt",
                                                       "txt2": "bigCpUI/bigList/sv/viewport/content/item/txt2",
                                                       "btn": "bigCpUI/bigList/sv/viewport/content/item",
                                                       "clickObj": "bigCpUI/bigList/sv/viewport/content/item",
                                                       "lockSp": "bigCpUI/bigList/sv/viewport/content/item/lockSp",
                                                       "bg": "bigCpUI/bigList/sv/viewport/content/item"}], [
        label("", 72, "#00000026", bold=True, r=rect((0, 0.5), (86, -6), (700, 140), (0, 0.5)),
              align="MiddleLeft", name="txt2"),
        label("", 72, "#FFFFFF", bold=True, r=rect((0, 0.5), (80, 0), (700, 140), (0, 0.5)),
              align="MiddleLeft", name="txt"),
        lock_mark("lockSp", (-90, 0)),
    ])
    big = node("bigCpUI", full(), [{"type": "ColorList", "colors": CHAPTER_COLORS}], [
        node("bigList", rect((0.5, 1), (0, -220), (1080, 1700), (0.5, 1), amin=(0, 0), amax=(1, 1)) |
             {"size": [0, -220], "pos": [0, -220]}, [{"type": "ListView"}], [
            node("sv", full(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                {"type": "ScrollRect", "content": "bigCpUI/bigList/sv/viewport/content",
                                 "viewport": "bigCpUI/bigList/sv/viewport", "horizontal": False,
                                 "movementType": "Elastic"}], [
                node("viewport", full(), [{"type": "RectMask2D"}], [
                    node("content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)),
                         [{"type": "VerticalLayoutGroup", "spacing": 110, "childAlignment": "UpperCenter",
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False,
                           "padding": [0, 0, 40, 80]},
                          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [big_item])])])])])
    base = "smallCpUI/smallList/sv/viewport/content/item"
    small_item = node("item", rect(size=(230, 250)),
                      [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                       {"type": "Button", "transition": "None"},
                                                        {"type": "SmallCpListItem", "time": base + "/time",
                                                         "name": base + "/name", "name2": base + "/name2",
                                                         "icon": base + "/icon", "lockSp": base + "/lockSp",
                                                         "clickObj": base}], [
        node("card", full(), img(CARD, radius=40)),
        label("", 40, SUB, r=rect((0.5, 1), (0, -30), (220, 60), (0.5, 1)), name="name2"),
        label("", 40, TEXT, bold=True, r=rect((0.5, 1), (0, -30), (220, 60), (0.5, 1)), name="name"),
        label("00:00", 46, BLUE, bold=True, r=rect((0.5, 0), (0, 40), (220, 70), (0.5, 0)), name="time"),
        node("icon", rect((1, 1), (-12, 8), (52, 52)),
             [{"type": "Image", "color": GREEN, "shape": "Circle", "raycastTarget": False}],
             [label("✓", 34, "#FFFFFF", bold=True)], active=False),
        node("lockSp", full(), img("#C9C2B4", radius=40), [lock_mark("lock", (0, 0), (0.5, 0.5), 0.9)]),
    ])
    small = node("smallCpUI", full(), [], [
        node("smallList", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -220],
                           "size": [0, -220]}, [{"type": "ListView"}], [
            node("sv", full(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                {"type": "ScrollRect", "content": "smallCpUI/smallList/sv/viewport/content",
                                 "viewport": "smallCpUI/smallList/sv/viewport", "horizontal": False,
                                 "movementType": "Elastic"}], [
                node("viewport", full(), [{"type": "RectMask2D"}], [
                    node("content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)),
                         [{"type": "GridLayoutGroup", "cellSize": [230, 250], "spacing": [26, 30],
                           "constraint": "FixedColumnCount", "constraintCount": 4, "childAlignment": "UpperCenter",
                           "padding": [0, 0, 30, 80]},
                          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [small_item])])])])], active=False)
    return screen("lvlwindow", [big, small, top_bar("选择关卡")])


def switch(name, mark):
    return button(name, rect((1, 0.5), (-60, 0), (180, 96), (1, 0.5)), GREEN, radius=48, children=[
        node("knob", rect((1, 0.5), (-8, 0), (80, 80), (1, 0.5)),
             [{"type": "Image", "color": "#FFFFFF", "shape": "Circle", "raycastTarget": False}]),
        node(mark, full(), img("#C9C2B4", radius=48), [
            node("knob", rect((0, 0.5), (8, 0), (80, 80), (0, 0.5)),
                 [{"type": "Image", "color": "#FFFFFF", "shape": "Circle", "raycastTarget": False}])],
             active=False)])


def row(name, key, y, right):
    return node(name, rect((0.5, 1), (0, y), (820, 130), (0.5, 1)), img(BG, radius=36),
                [label("", 50, TEXT, key, True, rect((0, 0.5), (50, 0), (400, 100), (0, 0.5)),
                       align="MiddleLeft", name="label"), right])


def setting_panel():
    dd = node("dd", rect((1, 0.5), (-40, 0), (400, 100), (1, 0.5)),
              img(CARD, radius=28, ray=True) + [{"type": "Dropdown", "template": "tw/language/dd/template",
                                                 "captionText": "tw/language/dd/caption"}], [
        label("", 42, TEXT, r={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [30, 0],
                               "size": [-90, 0]}, align="MiddleLeft", name="caption"),
        label("▼", 30, SUB, r=rect((1, 0.5), (-40, 0), (50, 50)), name="arrow"),
        node("template", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "pos": [0, -6],
                          "size": [0, 860]}, img(CARD, radius=28, ray=True), [
            node("Item", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 84]},
                 [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                  {"type": "Toggle", "graphic": "tw/language/dd/template/Item/on", "transition": "None"}], [
                node("on", full(12), img("#4A7BD033", radius=20)),
                label("", 40, TEXT, r={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                       "pos": [30, 0], "size": [-30, 0]}, align="MiddleLeft", name="label")])],
             active=False)])
    link = lambda name, key, y, color: button(name, rect((0.5, 1), (0, y), (820, 120), (0.5, 1)), color, "", key, 48)
    # The desktop keys, one short line each under a heading.
    key_lines = ["快捷键_填数", "快捷键_笔记", "快捷键_提示", "快捷键_重玩", "快捷键_退出"]
    keys = node("keys", rect((0.5, 1), (0, -960), (820, 70 + 52 * len(key_lines)), (0.5, 1)), [], [
        label("", 44, TEXT, "快捷键", True, rect((0, 1), (50, 0), (720, 60), (0, 1)), align="MiddleLeft",
              name="title")] + [
        label("", 34, SUB, k, r=rect((0, 1), (50, -70 - 52 * i), (720, 50), (0, 1)), align="MiddleLeft",
              name="line%d" % i, resizeTextForBestFit=True, resizeTextMinSize=24, resizeTextMaxSize=34)
        for i, k in enumerate(key_lines)])
    panel = card("tw", (940, 1780), [
        label("", 68, TEXT, "设置", True, rect((0.5, 1), (0, -50), (600, 100), (0.5, 1)), name="title"),
        round_btn("btnClose2", (-80, -80), "✕", BG, SUB, 110, anchor=(1, 1)),
        row("sound", "音效", -200, switch("btnSe", "noSe")),
        row("shock", "震动", -350, switch("btnShock", "noShock")),
        row("language", "语言", -500, dd),
        row("pad", "计数键盘", -650, switch("btnPad", "noPad")),
        row("numberFirst", "数字优先", -800, switch("btnNumberFirst", "noNumberFirst")),
        keys,
        link("btnAbout", "关于我们", -1310, BLUE),
        link("btnContact", "联系我们", -1460, TEAL),
        link("btnMoreGame", "更多游戏", -1610, PURPLE),
    ], [tween()])
    comp = {"type": "SettingPanel", "myWeb": "https://www.example.com/", "email": "feedback@example.com"}
    return node("SettingPanel", full(), [comp], [
        node("btnClose", full(), [{"type": "Image", "color": DIM, "raycastTarget": True},
                                  {"type": "OrvButton", "hasDownScale": False, "hasClickSe": False}]), panel])


def star_ui():
    stars = []
    for i in range(5):
        stars.append(node("star%d" % i, rect((0, 0.5), (i * 150 + 75, 0), (130, 130), (0.5, 0.5)),
                          [{"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "OrvButton"},
                           {"type": "StarItem", "btn": "tw/stars/star%d" % i, "high": "tw/stars/star%d/high" % i}], [
            label("★", 120, "#C9C2B4", name="low"),
            node("high", full(), text("★", 120, GOLD), active=False)]))
    panel = card("tw", (900, 820), [
        round_btn("btnClose", (-80, -80), "✕", BG, SUB, 110, anchor=(1, 1)),
        label("", 54, TEXT, "喜欢这个游戏吗？给我们评个分吧！", True, rect((0.5, 1), (0, -160), (700, 200), (0.5, 1)),
              name="content"),
        node("stars", rect((0.5, 0.5), (0, -20), (750, 140)), [], stars),
        button("btnRate", rect((0.5, 0), (0, 60), (600, 140), (0.5, 0)), GOLD, "", "评分", 56),
    ], [tween()])
    return node("StarUI", full(), [{"type": "Image", "color": DIM, "raycastTarget": True},
                                   {"type": "StarUI"}], [panel])


def more_window():
    base = "sv/viewport/content/item"
    item = node("item", rect((0.5, 1), (0, 0), (900, 180), (0.5, 1)),
                [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                 {"type": "Button", "transition": "None"},
                 {"type": "MoreGameItem", "title": base + "/title", "clickObj": base}],
                [node("card", full(), img(CARD, radius=44)), label("", 52, TEXT, bold=True, r=rect((0, 0.5), (60, 0), (780, 120), (0, 0.5)),
                       align="MiddleLeft", name="title")])
    return screen("morewindow", [
        node("sv", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -220],
                    "size": [0, -220]}, [{"type": "ListView"}], [
            node("scroll", full(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                    {"type": "ScrollRect", "content": "sv/viewport/content",
                                     "viewport": "sv/viewport", "horizontal": False}]),
            node("viewport", full(), [{"type": "RectMask2D"}], [
                node("content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)),
                     [{"type": "VerticalLayoutGroup", "spacing": 30, "childAlignment": "UpperCenter",
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False, "padding": [0, 0, 30, 30]},
                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [item])])]),
        node("noApps", rect((0.5, 0.5), (0, 100), (800, 400)), [], [
            node("circle", rect((0.5, 1), (0, 0), (200, 200), (0.5, 1)), img(LINE, "Circle"),
                 [label("+", 120, SUB, bold=True)]),
            label("", 52, SUB, "暂无更多游戏", r=rect((0.5, 0), (0, 40), (800, 100), (0.5, 0)), name="txt")]),
        top_bar("更多游戏"),
    ])


def over_window():
    def b(name, key, color, tw):
        return button(name, rect(size=(260, 140)), color, "", key, 44, extra=[tween(0.3, (0, 0, 1))] if tw else [])
    return dim_screen("overwindow", [
        card("panel", (940, 1000), [
            node("ribbon", rect((0.5, 1), (0, 70), (560, 140), (0.5, 1)), img(GOLD, radius=70),
                 [label("", 62, "#FFFFFF", "恭喜!闯关成功", True)])]),
        node("top", rect((0.5, 0.5), (0, 290), (900, 120)), [], [
            label("", 60, TEXT, bold=True, name="lvlTxt")]),
        # A column, so that the time alone (no best time in endless, custom and daily games) sits in the middle.
        node("center", rect((0.5, 0.5), (0, 60), (800, 300)),
             [{"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
               "childControlWidth": False, "childControlHeight": False,
               "childForceExpandWidth": False, "childForceExpandHeight": False}], [
            node("time", rect(size=(700, 130)), img(BG, radius=36), [
                label("", 48, SUB, "用时", r=rect((0, 0.5), (50, 0), (300, 100), (0, 0.5)), align="MiddleLeft",
                      name="label"),
                label("00:00", 64, BLUE, bold=True, r=rect((1, 0.5), (-50, 0), (300, 100), (1, 0.5)),
                      align="MiddleRight", name="timeTxt")]),
            node("best", rect(size=(700, 130)), img(BG, radius=36), [
                label("", 48, SUB, "最佳", r=rect((0, 0.5), (50, 0), (300, 100), (0, 0.5)), align="MiddleLeft",
                      name="label"),
                label("00:00", 64, GOLD, bold=True, r=rect((1, 0.5), (-50, 0), (300, 100), (1, 0.5)),
                      align="MiddleRight", name="bestTxt")]),
        ]),
        node("bottom", rect((0.5, 0.5), (0, -300), (860, 160)), [], [
            node("btns", full(), [{"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                                   "childControlWidth": False, "childControlHeight": False,
                                   "childForceExpandWidth": False, "childForceExpandHeight": False}], [
                b("btn_close", "回到主界面", SUB, True), b("btn_restart", "重玩", ORANGE, True),
                b("btn_share", "分享", TEAL, True), b("btn_next", "下一关", GREEN, False)])]),
    ])


def lose_window(video):
    kids = [
        node("face", rect((0.5, 1), (0, -70), (200, 200), (0.5, 1)), img(RED, "Circle"), [label("✕", 110, "#FFFFFF", bold=True)]),
        label("", 64, TEXT, "闯关失败", True, rect((0.5, 1), (0, -300), (760, 100), (0.5, 1)), name="title"),
        button("btn_restart", rect((0.5, 0), (0, 200 if video else 210), (640, 130), (0.5, 0)), ORANGE, "", "重新开始", 52),
        button("btn_close", rect((0.5, 0), (0, 50), (640, 120), (0.5, 0)), SUB, "", "回到主界面", 48),
    ]
    if video:
        kids.append(button("btn_video", rect((0.5, 0), (0, 360), (640, 140), (0.5, 0)), GREEN, "", "观看视频", 52,
                           children=[node("heart", rect((1, 0.5), (-60, 0), (90, 90)), img("#FFFFFF", "Circle")),
                                     node("txtHeart2", rect((1, 0.5), (-60, 0), (90, 90)),
                                          text("+1", 40, RED, bold=True))]))
    name = "losevideowindow" if video else "losewindow"
    return dim_screen(name, [card("tw", (900, 1060 if video else 900), kids, [tween()])])


def stop_panel():
    b = lambda name, key, y, color: button(name, rect((0.5, 1), (0, y), (680, 140), (0.5, 1)), color, "", key, 54)
    return dim_screen("stoppanel", [
        button("btnClose", full(), "#00000000", radius=0),
        card("tw", (860, 1000), [
            label("", 72, TEXT, "暂停", True, rect((0.5, 1), (0, -60), (600, 110), (0.5, 1)), name="title"),
            round_btn("btnClose2", (-80, -80), "✕", BG, SUB, 110, anchor=(1, 1)),
            b("btneContinue", "继续游戏", -230, GREEN), b("btneReplay", "重玩", -410, ORANGE),
            b("btneBack", "回到主界面", -590, BLUE), b("btneMoreGame", "更多游戏", -770, PURPLE)], [tween()])])


def pages(path, keys, size, heading_keys=None, illus=None):
    """A snapping horizontal page list at `path` and its dots."""
    w, h = size
    kids = []
    for i, key in enumerate(keys):
        page = []
        if illus:
            page.append(illus(i))
        if heading_keys:
            page.append(label("", 60, TEXT, heading_keys[i], True, rect((0.5, 1), (0, -380), (w - 100, 100), (0.5, 1)),
                              name="heading"))
        top = -500 if heading_keys else -80
        height = (h - 560) if heading_keys else (h - 160)
        page.append(node("body", rect((0.5, 1), (0, top), (w - 120, height), (0.5, 1)),
                         [{"type": "Text", "text": "", "fontSize": 46, "color": TEXT, "alignment": "UpperCenter",
                           "raycastTarget": False, "lineSpacing": 1.25}] + night(TEXT) +
                         [{"type": "OrvLanguageComponent", "key": key}]))
        kids.append(node("page%d" % i, rect(size=size), [], page))
    grid = node("grid", {"anchor": [0, 1], "pivot": [0, 1], "pos": [0, 0], "size": [w * len(keys), h]},
                [{"type": "GridLayoutGroup", "cellSize": [w, h], "spacing": [0, 0], "constraint": "FixedRowCount",
                  "constraintCount": 1, "startAxis": "Horizontal", "childAlignment": "UpperLeft"}], kids)
    lst = node("list", rect((0.5, 1), (0, -40), size, (0.5, 1)),
               [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                {"type": "ScrollRect", "content": path + "/list/viewport/grid", "viewport": path + "/list/viewport",
                 "vertical": False, "horizontal": True},
                {"type": "OrvGridCenterOnChildOther", "dir": "Horizontal", "posType": "Middle",
                 "checkIndexType": "DragOffset", "dragOffset": 50, "moveTime": 0.25}],
               [node("viewport", full(), [{"type": "RectMask2D"}], [grid])])
    dots = node("points", rect((0.5, 0), (0, 60), (60 * len(keys), 40), (0.5, 0)),
                [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                  "childControlWidth": False, "childControlHeight": False,
                  "childForceExpandWidth": False, "childForceExpandHeight": False},
                 {"type": "PointBarOther", "item": path + "/points/dot", "group": path + "/points",
                  "max": len(keys)}],
                [node("dot", rect(size=(30, 30)), img("#C9C2B4", "Circle"),
                      [node("light", full(), img(BLUE, "Circle"), active=False)])])
    return lst, dots


def guide_panel():
    keys = ["24点规则", "24点规则2", "24点规则3"]
    lst, dots = pages("tw", keys, (860, 620))
    for n in lst["children"][0]["children"][0]["children"]:
        n["rect"]["size"] = [860, 620]
    return dim_screen("guidepanel", [card("tw", (900, 1000), [
        label("", 68, TEXT, "游戏规则", True, rect((0.5, 1), (0, -50), (600, 100), (0.5, 1)), name="title"),
        round_btn("btnClose2", (-80, -80), "✕", BG, SUB, 110, anchor=(1, 1)),
        dict(lst, rect=rect((0.5, 1), (0, -190), (860, 620), (0.5, 1))), dots], [tween()])])


def rule_illustration(i):
    """A small picture above each rules page: a mini board for the goal, a tapped cell, hearts, ..."""
    kids = []
    if i == 0:
        digits = [1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1]
        for k, d in enumerate(digits):
            r, c = divmod(k, 4)
            shade = "#EDE7DA" if (r // 2 + c // 2) % 2 == 0 else CARD
            kids.append(node("c%d" % k, rect((0, 1), (c * 72 + 36 + (c // 2) * 8, -r * 72 - 36 - (r // 2) * 8), (66, 66),
                                        (0.5, 0.5)),
                             img(shade, radius=12), [label(str(d), 40, BLUE if k % 5 == 0 else TEXT, bold=True)]))
        return node("picture", rect((0.5, 1), (0, -40), (296, 296), (0.5, 1)), img(LINE, radius=20), kids)
    glyphs = [None, ("✓", BLUE), ("♥", RED), ("?", GOLD), ("▶", GREEN)]
    g, col = glyphs[i]
    return node("picture", rect((0.5, 1), (0, -60), (260, 260), (0.5, 1)), img(col, "Circle"),
                [label(g, 140, "#FFFFFF", bold=True)])


def play_rule_window():
    keys = ["数独规则%d" % i for i in range(1, 6)]
    heads = ["数独规则标题%d" % i for i in range(1, 6)]
    lst, dots = pages("body", keys, (1000, 1380), heads, rule_illustration)
    return screen("playrulewindow", [
        top_bar("游戏规则"),
        node("body", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -220],
                      "size": [1000, -260]}, img(CARD, radius=56), [
            dict(lst, rect=rect((0.5, 1), (0, -20), (1000, 1380), (0.5, 1))), dots,
            label("", 34, SUB, "滑动查看更多", r=rect((0.5, 0), (0, 110), (800, 50), (0.5, 0)), name="hint")]),
    ])


def main():
    for doc in [main_menu(), lvl_window(), setting_panel(), star_ui(), more_window(), over_window(),
                lose_window(False), lose_window(True), stop_panel(), guide_panel(), play_rule_window()]:
        write(doc["name"], doc)
    print("wrote the menu templates into", os.path.normpath(ROOT))


if __name__ == "__main__":
    main()
