#!/usr/bin/env python3
"""Writes resources/aboutpanel.json, the about panel opened from the settings: title, the game's name, version
and licence rows, and the libraries used. The texts that come from the build are filled in by the panel."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menu_templates as m  # noqa: E402  (the shared look of the menus)


def value(text=""):
    return m.label(text, 50, m.SUB, r=m.rect((1, 0.5), (-50, 0), (360, 100), (1, 0.5)), align="MiddleRight",
                   name="value")


def about_panel():
    # The settings panel's size, so that it covers the settings it opens from exactly.
    panel = m.card("tw", (940, 1190), [
        m.label("", 68, m.TEXT, "关于我们", True, m.rect((0.5, 1), (0, -50), (600, 100), (0.5, 1)), name="title"),
        m.round_btn("btnClose2", (-80, -80), "✕", m.BG, m.SUB, 110, anchor=(1, 1)),
        m.label("", 64, m.BLUE, None, True, m.rect((0.5, 1), (0, -200), (820, 100), (0.5, 1)), name="name"),
        m.row("version", "版本", -350, value()),
        m.row("licence", "许可证", -510, value()),
        m.label("", 46, m.TEXT, "使用的库", True, m.rect((0.5, 1), (0, -700), (820, 80), (0.5, 1)),
                name="libsTitle"),
        m.node("libs", m.rect((0.5, 1), (0, -800), (820, 320), (0.5, 1)),
               [{"type": "Text", "text": "", "fontSize": 42, "color": m.SUB, "alignment": "UpperCenter",
                 "raycastTarget": False, "lineSpacing": 1.25}] + m.night(m.SUB)),
    ], [m.tween()])
    return m.node("aboutpanel", m.full(), [], [
        m.node("btnClose", m.full(), [{"type": "Image", "color": m.DIM, "raycastTarget": True},
                                      {"type": "OrvButton", "hasDownScale": False, "hasClickSe": False}]), panel])


def main():
    m.write("aboutpanel", about_panel())
    print("wrote the about panel into", os.path.normpath(m.ROOT))


if __name__ == "__main__":
    main()
