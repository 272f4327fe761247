#!/usr/bin/env bash
# The clock of an endless game counts only play: it holds still behind the leave question, while the window is
# hidden or out of focus, through a rewarded video, behind the end-of-game window and behind the rating prompt,
# and runs on once the board is back in front. The first run opens the endless game and leaves it, which saves
# its puzzle; the second reads the open cells and their answers from that save.
# Design-canvas points: cell (row r, column c) of the 9 x 9 board at (92 + 112c, 372 + 112r); pad key v at
# (74 + 116.25(v - 1), 1585).
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=${DATA_DIR:-$work/data}
rm -rf "$data"
# Ads answer at once, so the video is loaded before it is asked for; full-screen ads wait to be closed.
export PUZZLE_ADS_DELAY_MS=0 PUZZLE_ADS_AUTOCLOSE=0
run() {
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$1" --shots "$shots" 2>"$work/game.log" ||
    { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

cat >"$work/open.script" <<'SCRIPT'
wait 0.5
tap menus/btnEndless
wait 1.0
key escape
wait 0.4
tap /UIEngine/message/messageBox/panel/btn1
wait 0.8
quit
SCRIPT
run "$work/open.script"

save=$data/Data/Sudoku/endless.txt
[ -f "$save" ] || { echo "no endless save after leaving the game"; find "$data"; exit 1; }
# One line per open cell: its point and the point of its answer's key.
python3 - "$save" >"$work/cells" <<'PY'
import json, sys
doc = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
known = {int(k) for k in doc["kowned"].split(",") if k}
for cell in (i for i in range(81) if i not in known):
    r, c = divmod(cell, 9)
    v = int(doc["content"][cell])
    print(f"{92 + 112 * c},{372 + 112 * r} {round(74 + 116.25 * (v - 1))},1585")
PY
mapfile -t cells <"$work/cells"
[ "${#cells[@]}" -ge 6 ] || { echo "too few open cells: ${#cells[@]}"; exit 1; }

{
  cat <<'SCRIPT'
wait 0.5
tap menus/btnEndless
wait 1.1
expect-text game/time "00:02"
# The leave question: the clock holds until it is answered "no".
key escape
wait 2.0
expect-active /UIEngine/message/messageBox
expect-text game/time "00:02"
expect-layout /UIEngine/message
shot 01_leave_question
tap /UIEngine/message/messageBox/panel/btn2
wait 1.0
expect-text game/time "00:03"
# The window hidden and shown, then out of focus and back.
window hidden
wait 2.0
window shown
expect-text game/time "00:03"
window focus-lost
wait 2.0
window focus-gained
expect-text game/time "00:03"
# Losing the focus paused the game: the board stays covered until the player resumes.
expect-active pauseGo
wait 1.0
expect-text game/time "00:03"
tap pauseGo/panel/btnResume
wait 1.0
expect-text game/time "00:04"
SCRIPT
  # Three tips on the first three open cells, then a fourth from a rewarded video.
  for i in 0 1 2; do
    read -r at _ <<<"${cells[$i]}"
    printf 'tap %s\ntap bottom/tools/btnTip\nwait 0.1\n' "$at"
  done
  read -r at _ <<<"${cells[3]}"
  cat <<SCRIPT
expect-text bottom/tools/toolTxt "x0"
tap $at
tap bottom/tools/btnTip
wait 0.5
expect-active /AdsOverlay/full
expect-text game/time "00:04"
shot 02_video
wait 5.0
expect-text game/time "00:04"
tap /AdsOverlay/full/close
wait 1.0
expect-inactive /AdsOverlay/full
expect-text game/time "00:05"
SCRIPT
  # The rest by hand; the last one wins.
  for ((i = 4; i < ${#cells[@]}; i++)); do
    read -r at key <<<"${cells[$i]}"
    printf 'tap %s\ntap %s\nwait 0.7\n' "$at" "$key"
  done
  cat <<'SCRIPT'
wait 1.0
expect-active /UIEngine/windows/overwindow
expect-text /UIEngine/windows/sudokuwindow/game/time "00:09"
shot 03_won
wait 2.0
expect-text /UIEngine/windows/sudokuwindow/game/time "00:09"
# Moving on: the next level's clock holds behind the rating prompt.
tap bottom/btns/btn_next
wait 1.0
expect-active /UIEngine/windows/StarUI/tw
expect-text /UIEngine/windows/sudokuwindow/game/topPar/top/title "Endless - Level 2"
expect-text /UIEngine/windows/sudokuwindow/game/time "00:00"
expect-layout /UIEngine/windows/StarUI
shot 04_rating_prompt
wait 2.0
expect-text /UIEngine/windows/sudokuwindow/game/time "00:00"
tap /UIEngine/windows/StarUI/tw/btnClose
wait 1.6
expect-text /UIEngine/windows/sudokuwindow/game/time "00:01"
shot 05_level_2
SCRIPT
} >"$work/play.script"
run "$work/play.script"
echo "the clock held behind the leave question, a hidden and an unfocused window, a rewarded video, the end of the game and the rating prompt"
