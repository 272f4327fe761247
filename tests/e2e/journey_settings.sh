#!/usr/bin/env bash
# Settings a new player tries, across two runs on one fresh data folder: the language switched to Chinese and
# back to English (a text checked each time, in the settings and on the main menu), night mode on (the main menu
# and the game screen at night) and off again, and sound off, which the switch still shows after a restart.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=$work/data
export PUZZLE_ADS_DELAY_MS=0
run() {
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$1" --shots "$shots" 2>"$work/game.log" ||
    { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

cat >"$work/first.script" <<'SCRIPT'
wait 0.5
expect-text title "Sudoku"
shot 01_main_day
tap topPar/top/btns/btnSet
wait 0.5
expect-text tw/title "Settings"
expect-inactive tw/sound/btnSe/noSe
tap tw/language/dd
wait 0.3
tap "/UIEngine/Dropdown List/Item 0: 简体中文"
wait 0.3
expect-text tw/title "设置"
expect-text tw/sound/label "音效"
shot 02_settings_chinese
key escape
wait 0.5
expect-text title "数独"
shot 03_main_chinese
tap topPar/top/btns/btnSet
wait 0.5
tap tw/language/dd
wait 0.3
tap "/UIEngine/Dropdown List/Item 1: English"
wait 0.3
expect-text tw/title "Settings"
expect-text tw/sound/label "Sound"
# Sound off.
tap tw/sound/btnSe
wait 0.2
expect-active tw/sound/btnSe/noSe
shot 04_settings_english_sound_off
key escape
wait 0.5
expect-text title "Sudoku"
# Night mode on: the main menu and the game screen.
tap topPar/top/btnMoon
wait 0.3
shot 05_main_night
tap menus/btnEndless
wait 1.0
expect-text game/topPar/top/title "Endless - Level 1"
shot 06_game_night
key escape
wait 0.4
tap /UIEngine/message/messageBox/panel/btn1
wait 0.8
expect-active menus/btnLvl
tap topPar/top/btnMoon
wait 0.3
shot 07_main_day_again
quit
SCRIPT
run "$work/first.script"

cat >"$work/second.script" <<'SCRIPT'
wait 0.5
expect-text title "Sudoku"
tap topPar/top/btns/btnSet
wait 0.5
expect-active tw/sound/btnSe/noSe
shot 08_sound_off_after_restart
tap tw/sound/btnSe
wait 0.2
expect-inactive tw/sound/btnSe/noSe
key escape
wait 0.5
quit
SCRIPT
run "$work/second.script"
echo "language, night mode and sound settings behave and the sound switch persists"
