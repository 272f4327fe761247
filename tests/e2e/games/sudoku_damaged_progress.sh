#!/usr/bin/env bash
# Damaged chapter progress across three starts of the game on one data folder. First start (Chinese, night
# look, landscape window): Easy's file is garbage and a folder stands under 6x6's file name; both are moved
# aside under dated ".damaged" names, one tip names both chapters, a stale temporary file of an unfinished
# write is removed while a young one and a hidden file that is not the writer's stay. Second start: no tip,
# the kept copies untouched. Third start (English, day, portrait): Medium's file is truncated; its tip names
# only Medium, and the copies kept earlier are still there.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=${DATA_DIR:-$work/data}/run
rm -rf "$data"
mkdir -p "$data/Data/Sudoku" "$shots"
dir=$data/Data/Sudoku
run() {
  local script=$1
  shift
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$script" --shots "$shots" "$@" \
    2>"$work/game.log" || { echo "run of $(basename "$script") failed:"; tail -20 "$work/game.log"; exit 1; }
}
fail() {
  echo "$1"
  exit 1
}
pref_int() { printf '"%s":{"t":"i","v":%s}' "$1" "$2"; }

printf '{"index":0,"unlockIndex":3,"sudo' >"$dir/cp_0.txt"
mkdir -p "$dir/cp_4.txt"
echo '{"index":4,"unlockIndex":2}' >"$dir/cp_4.txt/note.txt"
echo '{"index":1,"unlockIndex":5}' >"$dir/.cp_1.txt.Ab12Cd"
touch -d '2 hours ago' "$dir/.cp_1.txt.Ab12Cd"
echo x >"$dir/.endless.txt.Qw3rTy"
echo x >"$data/.config.backup"
touch -d '2 hours ago' "$data/.config.backup"
echo "{$(pref_int _languageType 0),$(pref_int _language_changeed 1),$(pref_int NumberGarden_IsOpenNight 1)}" \
  >"$data/prefs.json"

cat >"$work/first.script" <<'SCRIPT'
wait 0.5
expect-active /UIEngine/message/messageTip
expect-text /UIEngine/message/messageTip "「简单、6×6」的进度无法读取，已重新开始"
shot 01_tip_cn_night_landscape
wait 4.5
expect-inactive /UIEngine/message/messageTip
quit
SCRIPT
run "$work/first.script" --size 1280x720

day=$(date +%F)
[ "$(cat "$dir/cp_0.txt.damaged-$day")" = '{"index":0,"unlockIndex":3,"sudo' ] || fail "Easy's damaged file was not kept"
[ -f "$dir/cp_4.txt.damaged-$day/note.txt" ] || fail "the folder under 6x6's name was not kept"
[ ! -e "$dir/cp_0.txt" ] && [ ! -e "$dir/cp_4.txt" ] || fail "a damaged file is still under its name"
[ ! -e "$dir/.cp_1.txt.Ab12Cd" ] || fail "the stale temporary file was not removed"
[ -e "$dir/.endless.txt.Qw3rTy" ] || fail "a young temporary file was removed"
[ -e "$data/.config.backup" ] || fail "a hidden file that is not the writer's was removed"
cp -a "$dir" "$work/after_first"

cat >"$work/second.script" <<'SCRIPT'
wait 0.5
expect-absent /UIEngine/message/messageTip
shot 02_no_tip_again
quit
SCRIPT
run "$work/second.script"
for f in "cp_0.txt.damaged-$day" "cp_4.txt.damaged-$day/note.txt"; do
  cmp -s "$dir/$f" "$work/after_first/$f" || fail "$f changed"
done

printf '{"index":1,"unlockIndex":4,"sudokus":[{"ind' >"$dir/cp_1.txt"
echo "{$(pref_int _languageType 1),$(pref_int _language_changeed 1),$(pref_int NumberGarden_IsOpenNight 0)}" \
  >"$data/prefs.json"
cat >"$work/third.script" <<'SCRIPT'
wait 0.5
expect-text /UIEngine/message/messageTip "Your progress in Medium could not be read and starts again"
shot 03_tip_en_day_portrait
quit
SCRIPT
run "$work/third.script"
[ -f "$dir/cp_1.txt.damaged-$day" ] || fail "Medium's damaged file was not kept"
for f in "cp_0.txt.damaged-$day" "cp_4.txt.damaged-$day/note.txt"; do
  cmp -s "$dir/$f" "$work/after_first/$f" || fail "$f changed"
done
echo "damaged progress is kept aside, told once per damage, and never written over"
