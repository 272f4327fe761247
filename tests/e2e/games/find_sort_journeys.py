#!/usr/bin/env python3
"""Journeys of the find-the-pattern and balloon-ordering games through the real game, headless.

    find_sort_journeys.py find|sort GAME_BINARY TOOL_BINARY      (env SHOTS_DIR, DATA_DIR)

A script cannot branch on what the screen shows, so each journey grows its script step by step: to read a text
it replays the script so far on a copy of the data folder and ends it with a check that must fail, whose message
names the text shown ("shows "..."). Runs are deterministic (fixed seed, fixed frame time), so the replay reaches
the same screen. The pattern game is answered by computing the hidden term from the question text; balloons are
popped by tapping them where the scene has them (they are named by rank: ball0 is the smallest)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

MENU_Y = {"game": {"sort": 970, "find": 1180}, "row": [345, 569, 793, 1017]}
TIMER, ENDLESS, PRACTICE, DOUBLE = 0, 1, 2, 3


class Journey:
    def __init__(self, game, shots, data, work):
        self.game, self.shots, self.data, self.work = game, shots, data, work
        self.runs = 0

    def run(self, lines, data, shots=None, env=None):
        self.runs += 1
        path = os.path.join(self.work, "step.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        cmd = [self.game, "--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--data", data, "--script",
               path, "--shots", shots or os.path.join(self.work, "probe_shots")]
        e = dict(os.environ, PUZZLE_ADS_AUTOCLOSE="1")
        e.pop("PUZZLE_SERVER_URL", None)
        p = subprocess.run(cmd, capture_output=True, text=True, env=e, timeout=240)
        return p.returncode, p.stdout + p.stderr

    def scratch(self):
        """A copy of the journey's data folder for a look ahead, so looking leaves the journey's data alone."""
        copy = os.path.join(self.work, "probe_data")
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.data, copy)
        return copy

    def read(self, lines, target):
        """The text `target` shows at the end of `lines`, read on a throw-away copy of the data folder."""
        rc, out = self.run(lines + ['expect-text %s "\u00a7no such text\u00a7"' % target], self.scratch())
        m = re.search(r'node "%s" shows "(.*)", expected' % re.escape(target), out)
        if not m:
            sys.exit("could not read %s (rc %d):\n%s" % (target, rc, out[-3000:]))
        return m.group(1)

    def holds(self, lines, check):
        """Whether a check passes at the end of `lines` (on a throw-away copy of the data folder)."""
        rc, _ = self.run(lines + [check, "quit"], self.scratch())
        return rc == 0

    def play(self, lines, what):
        """Runs the phase for real on the journey's data folder, keeping its screenshots."""
        rc, out = self.run(lines + ["quit"], self.data, self.shots)
        if rc != 0:
            sys.exit("%s failed (rc %d):\n%s" % (what, rc, out[-4000:]))


def hidden_term(text):
    """The hidden term of "3,5,(  ),9": the lowest-degree polynomial in the position through the shown terms."""
    parts = text.split(",")
    hole = parts.index("(  )")
    known = [(i, int(p)) for i, p in enumerate(parts) if i != hole]
    for degree in range(len(known)):
        base = known[:degree + 1]

        def value(x):
            total = Fraction(0)
            for j, (xj, yj) in enumerate(base):
                term = Fraction(yj)
                for k, (xk, _) in enumerate(base):
                    if k != j:
                        term *= Fraction(x - xk, xj - xk)
                total += term
            return total
        if all(value(x) == y for x, y in known):
            v = value(hole)
            assert v.denominator == 1, text
            return int(v)
    raise AssertionError("no rule fits " + text)


def open_game(name, mode, hard=None):
    lines = ["wait 0.5", "tap menus/btnMoreGame", "wait 0.8", "tap 540,%d" % MENU_Y["game"][name], "wait 0.6",
             "tap 540,%d" % MENU_Y["row"][mode], "wait 0.6"]
    if hard is not None:
        lines += ["tap 540,%d" % MENU_Y["row"][hard], "wait 1.0"]
    return lines


# ---- find the pattern ----

def find_answer(j, lines, area, keys, right=True):
    """Reads the question and the buttons of `area` and presses the key of the right (or a wrong) answer."""
    text = j.read(lines, area + "/question/txt")
    value = str(hidden_term(text))
    # Buttons are read only until the one needed is known: the right one, or for a wrong answer any other.
    i = None
    for k in range(3):
        shown = j.read(lines, "%s/answers/grid/ans%d" % (area, k))
        if (shown == value) == right:
            i = k
            break
        if not right:
            break
    if i is None:
        i = 3 if right else 1
    return lines + ["key %s" % keys[i], "wait 0.2"], text, value


def journey_find(j):
    area = "gamePar/gameFind/game"
    keys = "1234"
    # Timer mode: three right, one wrong (3 s pause), then the clock runs out.
    lines = open_game("find", TIMER, 0) + ["shot find_01_timer_question"]
    for k in range(3):
        lines, text, value = find_answer(j, lines, area, keys)
        print("timer question %d: %s -> %s" % (k + 1, text, value))
    lines, _, _ = find_answer(j, lines, area, keys, right=False)
    lines += ["wait 0.5", "shot find_02_wrong_pause", "wait 3.0", "expect-text timeScore/score \"3\"",
              "wait 118", "expect-active /UIEngine/windows/calothergameoverpanel", "wait 0.8",
              'expect-text top/ver/score/score "3"', 'expect-text top/ver/best/best "3"', "shot find_03_timer_over"]
    j.play(lines, "find timer game")

    # After a restart the best is still there: a game of one right answer shows best 3.
    lines = open_game("find", TIMER, 0)
    lines, _, _ = find_answer(j, lines, area, keys)
    lines += ["wait 121", "wait 0.8", 'expect-text top/ver/score/score "1"', 'expect-text top/ver/best/best "3"',
              "shot find_04_best_kept"]
    j.play(lines, "find timer game after a restart")

    # Endless: two right, a wrong one ends it, the video revives it, another wrong one ends it for good.
    lines = open_game("find", ENDLESS, 1) + ["shot find_05_endless"]
    for _ in range(2):
        lines, _, _ = find_answer(j, lines, area, keys)
    lines, _, _ = find_answer(j, lines, area, keys, right=False)
    lines += ["wait 3.3", "expect-active /UIEngine/windows/continuepanel", "shot find_06_revive_offer",
              "tap btnRevive", "wait 7", "expect-inactive /UIEngine/windows/continuepanel",
              'expect-text timeScore/score "2"']
    lines, _, _ = find_answer(j, lines, area, keys)
    lines, _, _ = find_answer(j, lines, area, keys, right=False)
    lines += ["wait 3.3", "expect-active /UIEngine/windows/continuepanel", "wait 2.2", "tap btnSkip", "wait 0.8",
              'expect-text top/ver/score/score "3"', "shot find_07_endless_over"]
    j.play(lines, "find endless game")

    # Practice: it never ends by itself; two answers and a wrong one, then home through the pause panel.
    lines = open_game("find", PRACTICE, 3)
    for _ in range(2):
        lines, _, _ = find_answer(j, lines, area, keys)
    lines, _, _ = find_answer(j, lines, area, keys, right=False)
    lines += ["wait 0.3", "shot find_08_practice_wrong", "wait 3.0", 'expect-text timeScore/score "2"',
              "tap top/topPar/left/btnClose", "wait 0.6", "shot find_09_practice_paused", "tap tw/btneBack",
              "wait 0.8"]
    j.play(lines, "find practice game")

    # Two players: each picks a difficulty, both answer on their own side, red wins when the clocks run out.
    lines = open_game("find", DOUBLE) + ["shot find_10_two_pick", "tap menu/hardSelect/hard1/adpter/btns/b0",
                                         "wait 0.2", "tap menu/hardSelect/hard2/adpter/btns/b2", "wait 1.0",
                                         "shot find_11_two_play"]
    p1, p2 = "gamePar/gameFind2/p1/game", "gamePar/gameFind2/p2/turn/game"
    for _ in range(2):
        lines, _, _ = find_answer(j, lines, p1, "1234")
    lines, _, _ = find_answer(j, lines, p2, "7890")
    lines += ["wait 0.3", "shot find_12_two_scores", "wait 121", "wait 0.8", 'expect-text top/Image/title "Red wins"',
              'expect-text top/ver/score/score "2"', "shot find_13_two_result"]
    j.play(lines, "find two-player game")


# ---- balloons ----

def pop(area, ranks):
    out = []
    for r in ranks:
        out += ["tap %s/field/balls/ball%d" % (area, r), "wait 0.05"]
    return out


# How many balloons a question of each difficulty may have.
SORT_COUNTS = {0: (3, 4), 1: (4, 5), 2: (5, 5), 3: (5, 5)}


def count(j, lines, area, hard):
    """How many balloons the current question has: one look at the last possible one when it may vary."""
    lo, hi = SORT_COUNTS[hard]
    if lo == hi:
        return lo
    return hi if j.holds(lines, "expect-active %s/field/balls/ball%d" % (area, hi - 1)) else lo


def sort_question(j, lines, area, hard, wrong=False, read=False):
    """Pops the current question's balloons smallest first (or taps the second one first when wrong)."""
    lines = lines + ["wait 0.6"]
    n = count(j, lines, area, hard)
    nums = [j.read(lines, "%s/field/balls/ball%d" % (area, r)) for r in range(n)] if read else []
    if wrong:
        return lines + pop(area, [1]), nums
    return lines + pop(area, range(n)), nums


def journey_sort(j):
    area = "gamePar/gameSort/game"
    # Timer mode at the hardest level: fractions and negative numbers show up; one wrong balloon.
    lines = open_game("sort", TIMER, 3) + ["wait 0.5", "shot sort_01_timer_balloons"]
    seen = []
    for k in range(3):
        lines, nums = sort_question(j, lines, area, 3, read=True)
        seen.append(nums)
        print("timer question %d: %s" % (k + 1, " < ".join(nums)))
    lines, _ = sort_question(j, lines, area, 3, wrong=True)
    lines += ["wait 0.2", "shot sort_02_wrong_order", "wait 3.2", 'expect-inactive %s/err' % area,
              "wait 118", "wait 0.8", 'expect-text top/ver/score/score "3"', 'expect-text top/ver/best/best "3"',
              "shot sort_03_timer_over"]
    j.play(lines, "sort timer game")

    lines = open_game("sort", TIMER, 3)
    lines, _ = sort_question(j, lines, area, 3)
    lines += ["wait 121", "wait 0.8", 'expect-text top/ver/score/score "1"', 'expect-text top/ver/best/best "3"',
              "shot sort_04_best_kept"]
    j.play(lines, "sort timer game after a restart")

    # Endless: the first wrong balloon ends it at once; revived by the video, lost again.
    lines = open_game("sort", ENDLESS, 2)
    lines, _ = sort_question(j, lines, area, 2)
    lines, _ = sort_question(j, lines, area, 2, wrong=True)
    lines += ["wait 0.5", "expect-active /UIEngine/windows/continuepanel", "shot sort_05_revive_offer",
              "tap btnRevive", "wait 7", "expect-inactive /UIEngine/windows/continuepanel"]
    lines, _ = sort_question(j, lines, area, 2)
    lines, _ = sort_question(j, lines, area, 2, wrong=True)
    lines += ["wait 0.5", "expect-active /UIEngine/windows/continuepanel", "wait 2.2", "tap btnSkip", "wait 0.8",
              'expect-text top/ver/score/score "2"', "shot sort_06_endless_over"]
    j.play(lines, "sort endless game")

    # Practice: a wrong balloon shows the overlay for 3 s and moves on; home through the pause panel.
    lines = open_game("sort", PRACTICE, 0)
    lines, _ = sort_question(j, lines, area, 0)
    lines, _ = sort_question(j, lines, area, 0, wrong=True)
    lines += ["wait 0.3", "expect-active %s/err" % area, "shot sort_07_practice_wrong", "wait 3.2",
              'expect-text timeScore/score "1"', "tap top/topPar/left/btnClose", "wait 0.6", "tap tw/btneBack",
              "wait 0.8"]
    j.play(lines, "sort practice game")

    # Two players: blue pops more and wins.
    lines = open_game("sort", DOUBLE) + ["tap menu/hardSelect/hard1/adpter/btns/b1", "wait 0.2",
                                         "tap menu/hardSelect/hard2/adpter/btns/b0", "wait 1.0"]
    p1, p2 = "gamePar/gameSort2/p1/game", "gamePar/gameSort2/p2/turn/game"
    lines, _ = sort_question(j, lines, p1, 1)
    lines, _ = sort_question(j, lines, p2, 0)
    lines, _ = sort_question(j, lines, p2, 0)
    lines += ["wait 0.3", "shot sort_08_two_play", "wait 121", "wait 0.8", 'expect-text top/Image/title "Blue wins"',
              'expect-text top/ver/score/score "2"', "shot sort_09_two_result"]
    j.play(lines, "sort two-player game")
    return seen


def check_tool(which, tool):
    """puzzle-tool quiz: every difficulty's questions agree with the rules the journeys play by."""
    import json
    for hard in range(4):
        out = subprocess.run([tool, "quiz", which, "--difficulty", str(hard), "--count", "200", "--seed", "7"],
                             capture_output=True, text=True, check=True).stdout.splitlines()
        assert len(out) == 200, len(out)
        for line in out:
            q = json.loads(line)
            if which == "find":
                assert not q["askTitle"].endswith(","), q
                e = q["ext"]
                assert hidden_term(q["askTitle"]) == e["value"] == e["terms"][e["hidden"]], q
                assert q["answers"][q["rightIndex"]] == str(e["value"]), q
            else:
                values = [Fraction(n["fenzi"], n["fenmu"]) if n["fenmu"] else Fraction(n["num"]) for n in q["ext"]]
                assert values == sorted(set(values)), q
                assert len(q["numbers"]) == len(values) and 3 <= len(values) <= 5, q


def main():
    which, game = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3 and sys.argv[3]:
        check_tool(which, sys.argv[3])
    work = tempfile.mkdtemp(prefix="e2e_%s_" % which)
    shots = os.environ.get("SHOTS_DIR") or os.path.join(work, "shots")
    data = os.environ.get("DATA_DIR") or os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    os.makedirs(shots, exist_ok=True)
    j = Journey(game, shots, data, work)
    try:
        journey_find(j) if which == "find" else journey_sort(j)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%s journeys passed in %d runs; screenshots in %s" % (which, j.runs, shots))


if __name__ == "__main__":
    main()
