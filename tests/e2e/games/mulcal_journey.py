#!/usr/bin/env python3
"""The mixed-arithmetic game end to end, headless, on fresh data folders: main menu -> more games -> the game ->
a mode -> a difficulty; chains read from the screen, worked out, answered right and wrong; the game-over panel
with the score and the stored best, which a restarted program (in a wider window) still shows; an endless game
lost, revived by the rewarded video and lost again (at night, in Chinese); a two-player game played by both
sides to a draw; the catalogue's back button and back key; puzzle-tool's chains. Args: GAME_BINARY
TOOL_BINARY; env SHOTS_DIR."""
import os

from quiz_replay import (BLUE_KEYS, GAME_Y, Game, best_scores, evaluate, fail, journey_args, night_in_chinese,
                         open_game, quiz)

binary, tool, work, shots = journey_args()
ONE = "gamePar/gameMulNums/play/"


def read_chain(g, area):
    """The chain on screen, its value and the button that shows it."""
    chain = g.text(area + "card/quesion")
    value = evaluate(chain)
    for i in range(4):
        if g.text(area + "answers/Viewport/item%d/answer" % i) == str(value):
            return chain, value, i
    fail("no button shows %d, the value of %s" % (value, chain))



# 0. The maintainer's view of the same question maker: the chain's value is the right answer and the sum of its
#    terms; never negative at the easiest difficulty; seeded.
rows = quiz(tool, "mulcal", 0, 1, 200, 5) + quiz(tool, "mulcal", 3, 1, 200, 5)
for r in rows:
    value = evaluate(r["askTitle"])
    if r["answers"][r["rightIndex"]] != str(value) or sum(r["ext"]) != value or (r["hard"] == 0 and value < 0):
        fail("puzzle-tool quiz mulcal: %s" % r)
if not any(evaluate(r["askTitle"]) < 0 for r in rows if r["hard"] == 3):
    fail("puzzle-tool quiz mulcal: no negative chain at the hardest difficulty")
if quiz(tool, "mulcal", 2, 0, 30, 9) != quiz(tool, "mulcal", 2, 0, 30, 9):
    fail("puzzle-tool quiz mulcal is not the same for the same seed")

# 1. The catalogue's back button and back key, then a timer game at "Hard": right answers by tap and by key, a
#    wrong one (the right button counts down the pause), the clock runs out.
g = Game(binary, os.path.join(work, "timer"), shots)
g.step("wait 0.5", "tap menus/btnMoreGame", "wait 0.8", "tap 540,%d" % GAME_Y[1], "wait 0.4", "shot 01_modes",
       "tap top/topPar/top/btnCloseR", "wait 0.3", "expect-active gameUI/gameList", "expect-inactive gameUI/modeList",
       "key escape", "wait 0.6", "expect-active menus/btnMoreGame")
open_game(g, 1, 0, 2)
g.step("expect-layout", "shot 02_timer_hard")
right = 0
for q in range(4):
    chain, value, i = read_chain(g, ONE)
    if q == 2:
        wrong = (i + 1) % 4
        g.step("key %d" % (wrong + 1), "wait 0.2", "expect-active %sanswers/Viewport/item%d/wrong" % (ONE, wrong),
               'expect-text %sanswers/Viewport/item%d/answer "%d(2)"' % (ONE, i, value), "shot 03_wrong_pause",
               "wait 3.1")
    else:
        g.step("tap %sanswers/Viewport/item%d" % (ONE, i) if q == 0 else "key %d" % (i + 1), "wait 0.3")
        right += 1
g.step("wait 120", 'expect-text top/ver/score/score "%d"' % right, 'expect-text top/ver/best/best "%d"' % right,
       "shot 04_timer_over")
data = g.keep()
if best_scores(data).get("Cal_OG_1_0_2") != right:
    fail("best after the timer game: %s" % best_scores(data))

# 2. Endless at "Easy", at night and in Chinese: one right answer, a wrong one, the revive offer, the video, the
#    game goes on with its score; another wrong answer, the offer skipped, the game-over panel.
g = Game(binary, os.path.join(work, "endless"), shots)
night_in_chinese(g)
open_game(g, 1, 1, 0)
g.step("expect-layout", "shot 07_endless_night_cn")
chain, value, i = read_chain(g, ONE)
g.step("key %d" % (i + 1), "wait 0.3")
chain, value, i = read_chain(g, ONE)
g.step("key %d" % ((i + 1) % 4 + 1), "wait 3.3", "expect-active /UIEngine/windows/continuepanel/btnRevive",
       "shot 08_revive_offer", "tap /UIEngine/windows/continuepanel/btnRevive", "wait 0.5",
       "expect-active /AdsOverlay/full", "wait 5.0", "tap /AdsOverlay/full/close", "wait 1.0",
       "expect-inactive /UIEngine/windows/continuepanel", "shot 09_revived")
chain, value, i = read_chain(g, ONE)
g.step("key %d" % ((i + 2) % 4 + 1), "wait 3.3", "expect-active /UIEngine/windows/continuepanel/btnRevive",
       "wait 2.0", "tap /UIEngine/windows/continuepanel/btnSkip", "wait 0.8", 'expect-text top/ver/score/score "1"',
       'expect-text top/Image/title "游戏结束"', "shot 10_endless_over")
data = g.keep()
if best_scores(data).get("Cal_OG_1_1_0") != 1:
    fail("best after the endless game: %s" % best_scores(data))

# 3. A restarted program (in a wider window, 600 x 800): an endless game lost at once, the revive offer
#    skipped: the score is 0 and the stored best still shows.
g = Game(binary, os.path.join(work, "restart"), shots, start_data=data, size="600x800")
open_game(g, 1, 1, 0)
chain, value, i = read_chain(g, ONE)
g.step("expect-layout", "shot 05_wide_window", "key %d" % ((i + 1) % 4 + 1), "wait 3.3",
       "expect-active /UIEngine/windows/continuepanel/btnRevive", "wait 2.0",
       "tap /UIEngine/windows/continuepanel/btnSkip", "wait 0.8", 'expect-text top/ver/score/score "0"',
       'expect-text top/ver/best/best "1"', "shot 06_restart_best_kept")
g.keep()

# 4. Two players: red picks Easy, blue picks Master; one right answer each and a wrong one by blue: a draw,
#    shown with red's side, whose difficulty keeps the two-player best.
g = Game(binary, os.path.join(work, "double"), shots)
open_game(g, 1, 3)
g.step("tap menu/hardSelect/hard1/adpter/btns/b0", "tap menu/hardSelect/hard2/adpter/btns/b3", "wait 0.8",
       "expect-layout", "shot 11_double_playing")
RED, BLUE = "gamePar/gameMulNums2/player1/", "gamePar/gameMulNums2/player2/"
for who, ok in [("blue", False), ("red", True), ("blue", True)]:
    chain, value, i = read_chain(g, RED if who == "red" else BLUE)
    if not ok:
        i = (i + 1) % 4
    g.step("key %s" % (str(i + 1) if who == "red" else BLUE_KEYS[i]), "wait 0.3" if ok else "wait 3.2")
g.step("shot 12_double_answered", "wait 121", 'expect-text top/Image/title "Draw"',
       'expect-text top/ver/score/score "1"', "shot 13_double_draw")
data = g.keep()
if best_scores(data).get("Cal_OG_1_3_0") != 1:
    fail("best after the two-player game: %s" % best_scores(data))
print("mixed-arithmetic journeys passed")
