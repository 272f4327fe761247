#!/usr/bin/env bash
# The maker's links on the desktop, tapped as a player would in four looks (day and night, four languages, two
# window shapes): About opens our own panel with name, version, licence and libraries, Contact hands the mail
# link to the opener, Share puts the text on the clipboard and says so, Rate opens the store page.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=${DATA_DIR:-$work/data}
export PUZZLE_ADS_DELAY_MS=0
version=$("$game" --version | awk '{print $2}')
[ -n "$version" ] || { echo "no version from $game --version"; exit 1; }

look() {  # look NAME SIZE NIGHT(0|1) "DROPDOWN ITEM"
  local name=$1 size=$2 night=$3 item=$4
  rm -rf "$data/$name"
  {
    echo "wait 0.5"
    [ "$night" = 1 ] && printf 'tap topPar/top/btnMoon\nwait 0.3\n'
    cat <<SCRIPT
tap topPar/top/btns/btnSet
wait 0.5
tap tw/language/dd
wait 0.3
tap "/UIEngine/Dropdown List/$item"
wait 0.3
tap tw/btnAbout
wait 0.6
expect-text tw/version/value "$version"
expect-text tw/licence/value "MIT"
expect-contains tw/libs "nlohmann/json"
expect-layout
shot ${name}_1_about
key escape
wait 0.5
expect-active tw/btnContact
tap tw/btnContact
wait 0.2
key escape
wait 0.5
tap topPar/top/btns/btnShare
wait 0.3
shot ${name}_2_share_tip
tap topPar/top/btns/btnStar
wait 0.2
quit
SCRIPT
  } >"$work/$name.script"
  "$game" --headless --verbose --fixed-dt 0.0166667 --seed 1 --size "$size" --data "$data/$name" \
    --script "$work/$name.script" --shots "$shots" 2>"$work/$name.log" ||
    { echo "$name failed:"; grep -E '\[E\]|script line' "$work/$name.log" | tail -10; exit 1; }
  for want in "OpenURL: mailto:feedback@example.com?subject=" "Share (share to:)" \
              "OpenURL: https://play.google.com/store/apps/details?id="; do
    grep -qF "$want" "$work/$name.log" || { echo "$name: no '$want' in the log"; exit 1; }
  done
  if grep -q "拒绝打开链接" "$work/$name.log"; then echo "$name: a link was refused"; exit 1; fi
}

look en_day_portrait 540x960 0 "Item 1: English"
look cn_night_landscape 1280x720 1 "Item 0: 简体中文"
look rus_day_landscape 1280x720 0 "Item 6: Русский"
look hant_night_portrait 540x960 1 "Item 5: 繁體中文"
echo "about, contact, share and rate reach their desktop stand-ins in four looks"
