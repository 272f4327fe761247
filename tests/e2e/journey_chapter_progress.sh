#!/usr/bin/env bash
# A new player's first chapter puzzle, across two runs of the game on one fresh data folder: the 4 x 4 chapter's
# puzzle 1 solved by tapping cells and pad keys, the end-of-game window, on to puzzle 2; then, after a restart,
# the level list shows puzzle 2 unlocked and puzzle 1 solved with its best time.
# Puzzle 1 is 2134 / 4321 / 1243 / 3412 with cells 1, 2, 6, 9, 10 and 12 empty. Design-canvas points: cell
# (row r, column c) of the 4 x 4 board at (162 + 252c, 442 + 252r); pad key v at (140 + 267(v - 1), 1585); level
# n of a chapter at (156 + 256((n - 1) % 4), 374 + 280((n - 1) / 4)).
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=$work/data
run() {
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$1" --shots "$shots" 2>"$work/game.log" ||
    { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

cat >"$work/first.script" <<'SCRIPT'
wait 0.5
expect-active menus/btnLvl
shot 01_main
tap menus/btnLvl
wait 0.6
tap 540,374
wait 0.3
shot 02_chapter_new
tap 156,374
wait 0.8
expect-text game/topPar/top/title "4×4 - Level 1"
expect-text game/time "00:00"
tap 414,442
tap 140,1585
wait 0.7
tap 666,442
tap 674,1585
wait 0.7
tap 666,694
tap 407,1585
wait 0.7
tap 414,946
tap 407,1585
wait 0.7
tap 666,946
tap 941,1585
wait 0.7
expect-text game/topPar/top/life "3"
tap 162,1198
tap 674,1585
wait 1.0
expect-active center/time
expect-text center/time/timeTxt "00:04"
expect-text center/best/bestTxt "00:04"
shot 03_won
tap bottom/btns/btn_next
wait 1.0
# Moving on asks for a rating first.
expect-active /UIEngine/windows/StarUI/tw
shot 04_rate_prompt
tap /UIEngine/windows/StarUI/tw/btnClose
wait 0.6
expect-text game/topPar/top/title "4×4 - Level 2"
expect-text game/topPar/top/score "Score:0"
expect-text game/topPar/top/life "3"
shot 05_puzzle_2
quit
SCRIPT
run "$work/first.script"

save=$data/Data/Sudoku/cp_5.txt
[ -f "$save" ] || { echo "no chapter save after the first run"; find "$data"; exit 1; }
python3 - "$save" <<'PY'
import json, sys
text = open(sys.argv[1], encoding="utf-8-sig").read()
cp = json.loads(text)
one = next((s for s in cp["sudokus"] if s["index"] == 1), None)
assert cp["unlockIndex"] >= 1, f"puzzle 2 not unlocked in the save: {text}"
assert one and one["bestTime"] > 0, f"no best time for puzzle 1 in the save: {text}"
PY

cat >"$work/second.script" <<'SCRIPT'
wait 0.5
tap menus/btnLvl
wait 0.6
tap 540,374
wait 0.3
shot 06_chapter_after_restart
# Puzzle 3 is still locked: a tap on it opens nothing.
tap 668,374
wait 0.8
expect-active smallCpUI
tap 412,374
wait 0.8
expect-text game/topPar/top/title "4×4 - Level 2"
# Puzzle 2 was open when the program quit, so it resumes where it was (quitting saves the game in play).
expect-contains game/time "00:0"
shot 07_puzzle_2_after_restart
quit
SCRIPT
run "$work/second.script"
echo "puzzle 1 solved, puzzle 2 unlocked and reopened after a restart"
