#!/usr/bin/env python3
"""Plays a quiz game headless by replays: the game runs deterministically (fixed seed and frame time), so a
script can be extended step by step. To read the screen, a replay ends in a check meant to fail: its message
names the text a node shows, or the line of the first cube that is not shown. Each replay starts from a copy
of the same data folder; a kept run writes its screenshots and its data folder stays for the next stage.

Used by the journeys of the cube and mixed-arithmetic games (cube.sh, mulcal.sh and their .py)."""
import atexit
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHOWS = re.compile(r'node "[^"]*" shows "(.*)", expected')
LINE = re.compile(r"script line (\d+)")


class Game:
    def __init__(self, binary, work, shots, start_data=None, size=None):
        self.binary, self.work, self.shots, self.size = binary, work, shots, size
        self.base = os.path.join(work, "base")  # the data folder every replay of this stage starts from
        shutil.rmtree(self.base, ignore_errors=True)
        if start_data:
            shutil.copytree(start_data, self.base)
        else:
            os.makedirs(self.base)
        self.lines = []
        self.runs = 0

    def step(self, *lines):
        self.lines += list(lines)

    def _run(self, lines, keep=False):
        data = os.path.join(self.work, "kept" if keep else "probe")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(self.base, data)
        script = os.path.join(self.work, "run.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        self.runs += 1
        p = subprocess.run([self.binary, "--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--data", data,
                            "--script", script, "--shots", self.shots if keep else os.path.join(self.work, "x")]
                           + (["--size", self.size] if self.size else []),
                           capture_output=True, text=True, encoding="utf-8", errors="replace")
        return p.returncode, p.stderr, data

    def text(self, path):
        """The text node `path` shows after the steps so far."""
        rc, err, _ = self._run(self.lines + ['expect-text %s "\x01"' % path])
        m = SHOWS.search(err)
        if not m:
            fail("cannot read %s (exit %d): %s" % (path, rc, tail(err)))
        return m.group(1)

    def count(self, pattern, most=100):
        """How many of the nodes pattern % 0, pattern % 1, ... are shown, counting up to the first that is not."""
        checks = ["expect-active " + pattern % i for i in range(most)]
        rc, err, _ = self._run(self.lines + checks)
        if rc == 0:
            return most
        m = LINE.search(err)
        if not m or int(m.group(1)) <= len(self.lines):
            fail("cannot count %s (exit %d): %s" % (pattern, rc, tail(err)))
        return int(m.group(1)) - len(self.lines) - 1

    def keep(self):
        """Runs the steps so far for real (screenshots written); fails on any failed step. Returns its data."""
        rc, err, data = self._run(self.lines, keep=True)
        if rc != 0:
            fail("the journey failed after %d replays: %s" % (self.runs, tail(err)))
        return data


# Design-canvas points of the catalogue's lists (the 1080-wide column, in a wide window too): games, then modes
# and difficulties.
GAME_Y = [340, 550, 760, 970, 1180, 1390]
MODE_Y = [344, 568, 792, 1016]
BLUE_KEYS = ["7", "8", "9", "0"]  # player 2's keys for buttons 1-4 in a two-player game


def open_game(g, game, mode, hard=None):
    """Main menu -> more games -> game -> mode (-> difficulty) by taps."""
    g.step("wait 0.5", "tap menus/btnMoreGame", "wait 0.8", "tap 540,%d" % GAME_Y[game], "wait 0.4",
           "tap 540,%d" % MODE_Y[mode], "wait 0.6")
    if hard is not None:
        g.step("tap 540,%d" % MODE_Y[hard], "wait 1.0")


def journey_args():
    """GAME_BINARY TOOL_BINARY from the command line; a work folder removed at exit; $SHOTS_DIR (made); ads that
    load at once and full-screen ads that wait to be closed."""
    if len(sys.argv) < 3:
        fail("usage: %s GAME_BINARY TOOL_BINARY" % sys.argv[0])
    work = tempfile.mkdtemp()
    atexit.register(shutil.rmtree, work, True)
    shots = os.environ.get("SHOTS_DIR") or os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)
    os.environ.update(PUZZLE_ADS_DELAY_MS="0", PUZZLE_ADS_AUTOCLOSE="0")
    return sys.argv[1], sys.argv[2], work, shots


def night_in_chinese(g):
    """From the main menu: the settings' language list -> Simplified Chinese, back, the night switch."""
    g.step("wait 0.5", "tap topPar/top/btns/btnSet", "wait 0.5", "tap tw/language/dd", "wait 0.3",
           'tap "/UIEngine/Dropdown List/Item 0: 简体中文"', "wait 0.3", "key escape", "wait 0.6",
           "tap topPar/top/btnMoon", "wait 0.5")


def tail(text, n=6):
    return " | ".join(l for l in text.strip().splitlines()[-n:])


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def evaluate(chain):
    """7-3+2 (a leading minus allowed) as a number."""
    return sum(int(t) for t in re.findall(r"[+-]?\d+", chain))


def quiz(tool, game, difficulty, mode, count, seed):
    """puzzle-tool's questions: one JSON object per line."""
    out = subprocess.run([tool, "quiz", game, "--difficulty", str(difficulty), "--mode", str(mode), "--count",
                          str(count), "--seed", str(seed)], capture_output=True, text=True, check=True).stdout
    rows = [json.loads(line) for line in out.splitlines()]
    if len(rows) != count:
        fail("puzzle-tool quiz %s printed %d questions, not %d" % (game, len(rows), count))
    return rows


def best_scores(data):
    with open(os.path.join(data, "prefs.json"), encoding="utf-8") as f:
        prefs = json.load(f)
    return {k: v.get("v") for k, v in prefs.items() if k.startswith("Cal_OG_")}
