#!/usr/bin/env bash
# The game screen's aids in both looks, two languages and two window shapes: the counting pad (its switch in
# the settings panel, a finished number greyed), the teaching hint's two rungs, fill notes and the pause
# cover. The 4 x 4 chapter puzzle 1 is 2134 / 4321 / 1243 / 3412; cell 10 (the centre an arrow first
# selects) takes the last 4.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=${DATA_DIR:-$work/data}

cat >"$work/aids.script" <<'SCRIPT'
wait 0.5
tap topPar/top/btns/btnSet
wait 0.5
expect-inactive tw/pad/btnPad/noPad
tap tw/pad/btnPad
expect-active tw/pad/btnPad/noPad
tap tw/pad/btnPad
expect-inactive tw/pad/btnPad/noPad
expect-layout
shot aids_01_settings
tap tw/language/dd
wait 0.3
tap "/UIEngine/Dropdown List/Item 0: 简体中文"
wait 0.3
expect-text tw/pad/label "数字计数"
key escape
wait 0.5
tap menus/btnLvl
wait 0.6
tap 540,374
wait 0.3
tap 156,374
wait 0.8
tap top/topPar/top/menus/btnReplay
wait 0.4
tap /UIEngine/message/messageBox/panel/btn1
wait 0.4
expect-active game/four
key right
key 4
wait 0.8
expect-layout
key e
wait 0.2
expect-text game/hintCard/txt "隐性唯一数：看这一宫"
shot aids_02_rung1_day
key e
wait 0.2
expect-text game/hintCard/txt "隐性唯一数：这一宫里，1只能填在这里"
shot aids_03_rung2_day
key a
wait 0.2
shot aids_04_fill_day
# A tap on the card puts the hint away; the next E starts again at its first rung.
tap game/hintCard
tap top/topPar/top/btnMoon
wait 0.3
key e
wait 0.2
expect-text game/hintCard/txt "隐性唯一数：看这一宫"
shot aids_05_rung1_night
key p
wait 0.2
expect-active pauseGo
expect-layout
shot aids_06_paused_night
key p
wait 0.2
expect-inactive pauseGo
shot aids_07_fill_night
tap top/topPar/top/btnMoon
wait 0.3
quit
SCRIPT

for size in default 1280x720; do
  rm -rf "$data"
  args=()
  [ "$size" = default ] || args=(--size "$size")
  out="$shots/$size"
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" "${args[@]}" --script "$work/aids.script" \
    --shots "$out" 2>"$work/game.log" || { echo "aids run ($size) failed:"; tail -20 "$work/game.log"; exit 1; }
done
echo "counting pad, teaching hint, fill notes and pause shown in both looks and window shapes"
