#!/usr/bin/env python3
"""The cube-counting game end to end, headless, on fresh data folders: main menu -> more games -> the game ->
a mode -> a difficulty; questions answered right and wrong by counting the cubes drawn on screen; the game-over
panel with the score and the stored best, which a restarted program still shows; an endless game lost,
revived by the rewarded video and lost again (at night, in Chinese); a two-player game played by both sides
to its result; the catalogue's back button and back key; puzzle-tool's cube questions. Args: GAME_BINARY
TOOL_BINARY; env SHOTS_DIR."""
import os

from quiz_replay import (BLUE_KEYS, GAME_Y, MODE_Y, Game, best_scores, fail, journey_args, night_in_chinese,
                         open_game, quiz)

binary, tool, work, shots = journey_args()
ONE = "gamePar/gameCube/play/"


def read_cube(g, area, buttons):
    """Counts the cubes on screen; the buttons are consecutive numbers, so the first one places the count."""
    n = g.count(area + "picture/cubes/cube%d")
    first = int(g.text(area + "answers/Viewport/item0/answer"))
    if not first <= n < first + buttons:
        fail("%d cubes shown, but the buttons run from %d" % (n, first))
    return n, n - first



# 0. The maintainer's view of the same question maker: the count is the sum of the picture's heights and sits at
#    the right index of consecutive answers; 8 buttons at the hardest difficulty, 4 for two players; seeded.
for mode, buttons in [(0, 8), (3, 4)]:
    rows = quiz(tool, "cube", 3, mode, 40, 5)
    for r in rows:
        n = sum(sum(row) for row in r["ext"])
        first = int(r["answers"][0])
        if len(r["answers"]) != buttons or r["answers"] != [str(first + k) for k in range(buttons)] \
                or r["answers"][r["rightIndex"]] != str(n):
            fail("puzzle-tool quiz cube: %s" % r)
    if rows != quiz(tool, "cube", 3, mode, 40, 5):
        fail("puzzle-tool quiz cube is not the same for the same seed")

# 1. The catalogue's back button and back key, then a timer game at the hardest difficulty: right answers by
#    tap and by key, one wrong answer (its pause marks the right button, then the next question comes).
g = Game(binary, os.path.join(work, "timer"), shots)
g.step("wait 0.5", "tap menus/btnMoreGame", "wait 0.8", "shot 01_catalogue", "tap 540,%d" % GAME_Y[0], "wait 0.4",
       "shot 02_modes", "tap 540,%d" % MODE_Y[0], "wait 0.4", "shot 03_difficulties",
       "tap top/topPar/top/btnCloseR", "wait 0.3", "expect-active gameUI/modeList", "expect-inactive gameUI/hardList",
       "tap top/topPar/top/btnCloseR", "wait 0.3", "expect-active gameUI/gameList", "key escape", "wait 0.6",
       "expect-active menus/btnMoreGame")
open_game(g, 0, 0, 3)
g.step("expect-layout", "shot 04_timer_master")
right = 0
for q in range(5):
    n, i = read_cube(g, ONE, 8)
    if q == 3:
        wrong = (i + 1) % 8
        g.step("key %d" % (wrong + 1), "wait 0.2", "expect-active %sanswers/Viewport/item%d/wrong" % (ONE, wrong),
               "expect-active %sanswers/Viewport/item%d/right" % (ONE, i),
               'expect-text %sanswers/Viewport/item%d/answer "%d(2)"' % (ONE, i, n), "shot 05_wrong_pause",
               "wait 3.1")
    elif q == 0:
        g.step("tap %sanswers/Viewport/item%d" % (ONE, i), "wait 0.3")
        right += 1
    else:
        g.step("key %d" % (i + 1), "wait 0.3")
        right += 1
g.step("shot 06_timer_playing", "wait 120", 'expect-text top/ver/score/score "%d"' % right,
       'expect-text top/ver/best/best "%d"' % right, 'expect-text top/Image/title "Game over"', "shot 07_timer_over")
data = g.keep()
if best_scores(data).get("Cal_OG_0_0_3") != right:
    fail("best after the timer game: %s" % best_scores(data))

# 2. Endless, at night and in Chinese: one right answer, a wrong one ends the game, the revive offer, the video
#    watched, the game goes on with its score; a second wrong answer, the offer skipped, the game-over panel.
g = Game(binary, os.path.join(work, "endless"), shots)
night_in_chinese(g)
open_game(g, 0, 1, 0)
g.step("expect-layout", "shot 09_endless_night_cn")
n, i = read_cube(g, ONE, 4)
g.step("key %d" % (i + 1), "wait 0.3")
n, i = read_cube(g, ONE, 4)
g.step("key %d" % ((i + 1) % 4 + 1), "wait 3.3", "expect-active /UIEngine/windows/continuepanel/btnRevive",
       "shot 10_revive_offer", "tap /UIEngine/windows/continuepanel/btnRevive", "wait 0.5",
       "expect-active /AdsOverlay/full", "wait 5.0", "tap /AdsOverlay/full/close", "wait 1.0",
       "expect-inactive /UIEngine/windows/continuepanel", "shot 11_revived")
n, i = read_cube(g, ONE, 4)
g.step("key %d" % ((i + 2) % 4 + 1), "wait 3.3", "expect-active /UIEngine/windows/continuepanel/btnRevive",
       "wait 2.0", "tap /UIEngine/windows/continuepanel/btnSkip", "wait 0.8",
       'expect-text top/ver/score/score "1"', 'expect-text top/Image/title "游戏结束"', "shot 12_endless_over")
data = g.keep()
if best_scores(data).get("Cal_OG_0_1_0") != 1:
    fail("best after the endless game: %s" % best_scores(data))

# 3. A restarted program: an endless game lost at once, the revive offer skipped: the score is 0 and the
#    stored best still shows.
g = Game(binary, os.path.join(work, "restart"), shots, start_data=data)
open_game(g, 0, 1, 0)
n, i = read_cube(g, ONE, 4)
g.step("key %d" % ((i + 1) % 4 + 1), "wait 3.3", "expect-active /UIEngine/windows/continuepanel/btnRevive",
       "wait 2.0", "tap /UIEngine/windows/continuepanel/btnSkip", "wait 0.8", 'expect-text top/ver/score/score "0"',
       'expect-text top/ver/best/best "1"', "shot 08_restart_best_kept")
g.keep()

# 4. Two players: red (below) picks Normal, blue (above) picks Hard; red answers three right, blue one right and
#    one wrong; when the clocks run out red has won, and the best is stored for two players at red's difficulty.
g = Game(binary, os.path.join(work, "double"), shots)
open_game(g, 0, 3)
g.step("shot 13_double_pick", "tap menu/hardSelect/hard1/adpter/btns/b1", "tap menu/hardSelect/hard2/adpter/btns/b2",
       "wait 0.8", "expect-layout", "shot 14_double_playing")
RED, BLUE = "gamePar/gameCube2/player1/", "gamePar/gameCube2/player2/"
for who, ok in [("red", True), ("blue", True), ("red", True), ("blue", False), ("red", True)]:
    n, i = read_cube(g, RED if who == "red" else BLUE, 4)
    if not ok:
        i = (i + 1) % 4
    g.step("key %s" % (str(i + 1) if who == "red" else BLUE_KEYS[i]), "wait 0.3")
g.step("shot 15_double_answered", "wait 121", 'expect-text top/Image/title "Red wins"',
       'expect-text top/ver/score/score "3"', "shot 16_double_over")
data = g.keep()
if best_scores(data).get("Cal_OG_0_3_1") != 3:
    fail("best after the two-player game: %s" % best_scores(data))
# 5. A 1280 x 720 window: the timer game, its pause panel and the two-player game drawn whole; a right answer
#    on each side.
g = Game(binary, os.path.join(work, "wide"), shots, size="1280x720")
open_game(g, 0, 0, 3)
n, i = read_cube(g, ONE, 8)
g.step("expect-layout", "shot 17_wide_timer", "key %d" % (i + 1), "wait 0.3", "key escape", "wait 0.5",
       "expect-active /UIEngine/windows/stoppanel/tw/btneContinue", "shot 18_wide_pause")
g.keep()
g = Game(binary, os.path.join(work, "wide2"), shots, size="1280x720")
open_game(g, 0, 3)
g.step("tap menu/hardSelect/hard1/adpter/btns/b3", "tap menu/hardSelect/hard2/adpter/btns/b0", "wait 0.8")
n, i = read_cube(g, RED, 4)
g.step("key %d" % (i + 1), "wait 0.3", "expect-layout", "shot 19_wide_double")
g.keep()
print("cube journeys passed in %d replays" % g.runs)
