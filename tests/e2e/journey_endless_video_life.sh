#!/usr/bin/env bash
# An endless game lost to the last life with a rewarded video ready: three wrong entries, the lose prompt
# offering the video, the video watched to its end and closed, then the reward: one more life and the clock
# running on. The first run opens the endless game and leaves it, which saves its puzzle; the wrong entries of
# the second run are read from that save.
# Design-canvas points: cell (row r, column c) of the 9 x 9 board at (92 + 112c, 372 + 112r); pad key v at
# (74 + 116.25(v - 1), 1585).
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=$work/data
# Ads answer at once, so the video is loaded before the first entry; full-screen ads wait to be closed.
export PUZZLE_ADS_DELAY_MS=0 PUZZLE_ADS_AUTOCLOSE=0
run() {
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$1" --shots "$shots" 2>"$work/game.log" ||
    { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

cat >"$work/open.script" <<'SCRIPT'
wait 0.5
tap menus/btnEndless
wait 1.0
expect-text game/topPar/top/title "Endless - Level 1"
expect-text game/topPar/top/life "3"
shot 01_endless_new
key escape
wait 0.4
tap /UIEngine/message/messageBox/panel/btn1
wait 0.8
expect-active menus/btnEndless
quit
SCRIPT
run "$work/open.script"

save=$data/Data/Sudoku/endless.txt
[ -f "$save" ] || { echo "no endless save after leaving the game"; find "$data"; exit 1; }
# The first open cell and three numbers that are not its answer.
read -r x y wrong <<<"$(python3 - "$save" <<'PY'
import json, sys
doc = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
known = {int(k) for k in doc["kowned"].split(",") if k}
cell = next(i for i in range(81) if i not in known)
answer = int(doc["content"][cell])
# Numbers the board still lacks: the counting pad refuses one placed nine times.
placed = [int(doc["content"][k]) for k in known]
wrong = [v for v in range(1, 10) if v != answer and placed.count(v) < 9][:3]
r, c = divmod(cell, 9)
print(92 + 112 * c, 372 + 112 * r, " ".join(str(round(74 + 116.25 * (v - 1))) for v in wrong))
PY
)"
read -r k1 k2 k3 <<<"$wrong"

cat >"$work/lose.script" <<SCRIPT
wait 0.5
tap menus/btnEndless
wait 1.0
expect-text game/topPar/top/life "3"
tap $x,$y
tap $k1,1585
wait 0.8
expect-text game/topPar/top/life "2"
tap $x,$y
tap $k2,1585
wait 0.8
expect-text game/topPar/top/life "1"
tap $x,$y
tap $k3,1585
wait 0.8
expect-text game/topPar/top/life "0"
expect-active /UIEngine/message/messageBox
expect-text /UIEngine/message/messageBox/panel/content "No lives left. Watch an ad to get one more life."
shot 02_lose_prompt
# The clock stops with the last life.
expect-text game/time "00:04"
wait 1.5
expect-text game/time "00:04"
tap /UIEngine/message/messageBox/panel/btn1
wait 0.5
expect-active /AdsOverlay/full
shot 03_video_playing
wait 5.0
shot 04_video_done
tap /AdsOverlay/full/close
wait 1.0
expect-inactive /AdsOverlay/full
expect-text game/topPar/top/life "1"
shot 05_life_back
# The game resumes: the clock runs on and the board takes entries again.
expect-text game/time "00:05"
wait 2.0
expect-text game/time "00:07"
tap $x,$y
tap $k1,1585
wait 0.8
expect-text game/topPar/top/life "0"
SCRIPT
run "$work/lose.script"
echo "lost to the last life, the video watched, one more life given and the clock running on"
