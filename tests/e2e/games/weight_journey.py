#!/usr/bin/env python3
"""The weight game's journeys, answered by working out the heaviest item: the game logs each question's
balances as drawn with its buttons' items, puzzle-tool solves them, and the next run of the same steps (fixed
seed and frame time, so the same questions) presses the right or a wrong button's key.

    weight_journey.py GAME TOOL WORK SHOTS DATA PHASE...   (timer, endless, practice, double, looks)
"""
import os
import re
import shutil
import subprocess
import sys

game, tool, work, shots, data = sys.argv[1:6]
QUESTION = re.compile(r"重量比较题 (\d): (\S+) 选项: (\S+)")
# Design-canvas points of the catalogue's lists (the same rows for games, modes and difficulties).
ROW = {0: 345, 1: 569, 2: 793, 3: 1017}
WEIGHT, TIMER, ENDLESS, PRACTICE, DOUBLE = 2, 0, 1, 2, 3


def run(steps, start_from, name, keep=None):
    """Runs the steps on a copy of the data folder start_from (or in keep itself); returns the questions."""
    folder = keep or os.path.join(work, "probe")
    if not keep:
        shutil.rmtree(folder, ignore_errors=True)
        if os.path.isdir(start_from):
            shutil.copytree(start_from, folder)
    script = os.path.join(work, name + ".script")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(steps + ["quit"]) + "\n")
    p = subprocess.run([game, "--headless", "--verbose", "--fixed-dt", "0.0166667", "--seed", "1", "--data", folder,
                        "--script", script, "--shots", shots], capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit(f"run {name} failed ({p.returncode}):\n" + "\n".join(p.stderr.splitlines()[-15:]))
    return [(int(a), b, c.split(",")) for a, b, c in QUESTION.findall(p.stderr)]


def heaviest(balances):
    out = subprocess.run([tool, "weight", "solve", balances], capture_output=True, text=True, check=True).stdout
    return out.strip()


def key_for(player, index):
    return ("7890" if player == 2 else "12345678")[index]


def answer(steps, start_from, player, right=True):
    """Appends the key of the current question's right (or a wrong) button for player to steps."""
    qs = [q for q in run(steps + ["wait 0.2"], start_from, "probe") if q[0] == player]
    if not qs:
        sys.exit(f"no question shown for player {player}")
    _, balances, items = qs[-1]
    best = heaviest(balances)
    if best not in items:
        sys.exit(f"puzzle-tool says {best} for {balances}, which no button shows ({items})")
    index = items.index(best) if right else next(i for i, x in enumerate(items) if x != best)
    steps += [f"key {key_for(player, index)}", "wait 0.4"]
    return balances, best


def open_game(mode, hard=None):
    steps = ["wait 0.8", "tap menus/btnMoreGame", "wait 0.6", f"tap 540,{ROW[WEIGHT]}", "wait 0.3",
             f"tap 540,{ROW[mode]}", "wait 0.3"]
    if hard is not None:
        steps += [f"tap 540,{ROW[hard]}", "wait 1.0"]
    return steps


def timer():
    # Timer mode, the hardest difficulty (three balances): three right, one wrong, then the clock runs out.
    steps = open_game(TIMER, 3) + ["shot w01_timer_question"]
    for _ in range(3):
        answer(steps, data, 0)
    answer(steps, data, 0, right=False)
    steps += ["wait 0.6", "shot w02_timer_wrong_pause", "wait 125", "expect-text top/ver/score/score \"3\"",
              "expect-text top/ver/best/best \"3\"", "shot w03_timer_over"]
    run(steps, data, "timer", keep=data)

    # The best survives a restart: a game without answers still shows it.
    run(open_game(TIMER, 3) + ["wait 125", "expect-text top/ver/score/score \"0\"",
                               "expect-text top/ver/best/best \"3\"", "shot w04_timer_best_after_restart"],
        data, "timer_again", keep=data)


def endless():
    # Endless, the easiest difficulty: two right, a wrong one loses; the video revives the game, which goes on
    # with its score; the per-question limit (10 s) loses it again and the offer is skipped.
    steps = open_game(ENDLESS, 0)
    for _ in range(2):
        answer(steps, data, 0)
    answer(steps, data, 0, right=False)
    steps += ["wait 3.5", "expect-active /UIEngine/windows/continuepanel/btnRevive",
              "shot w05_endless_revive_offer",
              "tap /UIEngine/windows/continuepanel/btnRevive", "wait 0.5", "expect-active /AdsOverlay/full",
              "wait 5.0", "tap /AdsOverlay/full/close", "wait 1.0", "expect-inactive /UIEngine/windows/continuepanel",
              "shot w06_endless_revived"]
    answer(steps, data, 0)
    steps += ["wait 11", "expect-active /UIEngine/windows/continuepanel", "wait 2.5",
              "tap /UIEngine/windows/continuepanel/btnSkip", "wait 0.6", "expect-text top/ver/score/score \"3\"",
              "shot w07_endless_over"]
    run(steps, data, "endless", keep=data)


def practice():
    # Practice, the catalogue's "Hard" (difficulty 2: always group 3): right, wrong, right; no game clock, and it
    # does not end by itself.
    steps = open_game(PRACTICE, 2)
    answer(steps, data, 0)
    answer(steps, data, 0, right=False)
    steps += ["wait 3.5"]
    answer(steps, data, 0)
    steps += ["shot w08_practice", "wait 20", "expect-inactive timeScore/cutdown",
              "expect-inactive /UIEngine/windows/calothergameoverpanel",
              "key escape", "wait 0.5", "shot w09_practice_paused"]
    run(steps, data, "practice", keep=data)


def double():
    # Two players: red (lower) on the hardest, blue (upper) on the easiest; red answers two, blue one.
    steps = open_game(DOUBLE) + ["shot w10_double_pick", "tap menu/hardSelect/hard1/adpter/btns/b3",
                                 "tap menu/hardSelect/hard2/adpter/btns/b0", "wait 1.0", "shot w11_double_play"]
    answer(steps, data, 1)
    answer(steps, data, 2)
    answer(steps, data, 1)
    steps += ["wait 125", "expect-text top/ver/score/score \"2\"", "expect-text top/Image/title \"Red wins\"",
              "shot w12_double_result"]
    run(steps, data, "double", keep=data)


def looks():
    # The night look in Chinese: one player, then two.
    steps = ["wait 0.8", "tap topPar/top/btnMoon", "wait 0.5", "tap topPar/top/btns/btnSet", "wait 0.6",
             "tap tw/language/dd", "wait 0.4", "tap \"/UIEngine/Dropdown List/Item 0: 简体中文\"", "wait 0.5",
             "key escape", "wait 0.5"]
    run(steps + open_game(TIMER, 3)[1:] + ["expect-text gamePar/gameWeight/play/hint \"哪个最重？\"",
                                           "shot w13_night_chinese"], data, "night", keep=os.path.join(work, "night"))
    run(steps + open_game(DOUBLE)[1:] + ["tap menu/hardSelect/hard1/adpter/btns/b1",
                                         "tap menu/hardSelect/hard2/adpter/btns/b2", "wait 1.0",
                                         "shot w14_night_chinese_double"], data, "night2",
        keep=os.path.join(work, "night2"))


PHASES = {"timer": timer, "endless": endless, "practice": practice, "double": double, "looks": looks}
for phase in sys.argv[6:]:
    PHASES[phase]()
    print("weight", phase, "ok")
