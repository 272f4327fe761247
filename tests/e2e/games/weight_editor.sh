#!/usr/bin/env bash
# puzzle-tool's weight checker, solver and quiz, then the weight puzzle editor from the command line: the first
# group emptied, a puzzle added and edited (7 > 2, answer 7), saved with the checker's verdict on screen; the
# saved file passes puzzle-tool's check and the game, given it as its level file, asks exactly that puzzle.
# Design-canvas points: puzzle entry k at y = 406 + 130k (its delete button at x = 924); the answer input at
# (310, 926), Apply at (770, 926), the list button at (972, 926); balance entry 0's inputs at (190, 1072) and (790, 1072); Save at (830, 154).
set -euo pipefail
game=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=${DATA_DIR:-$work/data}
rm -rf "$data"
export PUZZLE_ADS_DELAY_MS=0
run() {
  "$game" --headless --verbose --fixed-dt 0.0166667 --seed 1 --data "$2" --script "$1" --shots "$shots" "${@:3}" \
    2>"$work/game.log" || { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

# The checker and solver first: the shipped puzzles pass, a wrong answer is named, a file that is no level
# file and a balance text that does not parse are refused with exit code 2.
res=$(dirname "$0")/../../../resources
"$tool" weight check "$res/lvls_Weight.txt" | tail -1 | grep -qx '180 puzzles in 6 groups, 0 failing' ||
  { echo "the shipped puzzles do not pass the check"; exit 1; }
echo '{"lvls":[{"balances":[{"weight":0,"list":[{"left":[0],"right":[1],"weight":2}]}]}]}' >"$work/bad.txt"
rc=0; out=$("$tool" weight check "$work/bad.txt") || rc=$?
[ $rc -eq 1 ] && grep -qx '1.1 (0)0<1 FAIL: the heaviest item is 1, not the answer 0' <<<"$out" ||
  { echo "a wrong answer was not reported (exit $rc): $out"; exit 1; }
echo '[1,2]' >"$work/notlevels.txt"
rc=0; "$tool" weight check "$work/notlevels.txt" 2>/dev/null || rc=$?
[ $rc -eq 2 ] || { echo "a file without groups gave exit $rc"; exit 1; }
[ "$("$tool" weight solve '0+1=2')" = 2 ] || { echo "0+1=2 should leave item 2 heaviest"; exit 1; }
rc=0; "$tool" weight solve '1>2,' 2>/dev/null || rc=$?
[ $rc -eq 2 ] || { echo "a broken balance text gave exit $rc"; exit 1; }
# puzzle-tool quiz weight: every question's balances as shown leave its right answer heaviest.
for d in 0 1 2 3; do
  "$tool" quiz weight --difficulty $d --count 15 --seed 3 | python3 -c '
import json, subprocess, sys
for line in sys.stdin:
    q = json.loads(line)
    best = subprocess.run([sys.argv[1], "weight", "solve", q["balances"]], capture_output=True, text=True).stdout.strip()
    if q["answers"][q["rightIndex"]] != best:
        sys.exit("quiz question %s: right answer %s, heaviest %s" % (q["balances"], q["answers"][q["rightIndex"]], best))
' "$tool" || exit 1
done

puzzles=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["lvls"][0]["balances"]))' \
  "$res/lvls_Weight.txt")
{
  echo "wait 1.0"
  echo "expect-active lvls/tab"
  echo "shot e01_editor_list"
  # Buttons ignore a second tap within 150 ms of wall-clock time; a headless frame is quicker than a real one.
  for _ in $(seq "$puzzles"); do echo "tap 924,406"; echo "wait 3.0"; done
  echo "shot e02_group_emptied"
  echo "tap 540,406"
  echo "wait 0.3"
  echo "tap 300,406"
  echo "wait 0.5"
  echo "expect-active lvlContent"
  echo "tap 190,1072"; echo "key backspace"; echo 'type "7"'
  echo "tap 790,1072"; echo "key backspace"; echo 'type "2"'
  echo "tap 310,926"; echo "key backspace"; echo 'type "7"'
  echo "tap 770,926"
  echo "wait 1.0"
  echo "shot e03_puzzle_edited"
  echo "tap 830,154"
  echo "wait 0.5"
  echo 'expect-contains status "✓"'
  echo "shot e04_saved"
  echo "tap 972,926"
  echo "wait 0.5"
  echo "expect-active lvls"
  echo "shot e05_back_to_list"
} >"$work/editor.script"
run "$work/editor.script" "$data" --editor weight

saved=$data/NewGames/3_Weigth/Lvl/Resources/lvls_Weight.txt
[ -f "$saved" ] || { echo "nothing saved at $saved"; find "$data"; exit 1; }
"$tool" weight check "$saved" >"$work/check.txt" || { echo "the saved puzzles do not pass the check:"; grep -v ' ok$' "$work/check.txt"; exit 1; }
grep -q '^1.1 (7)7>2 ok$' "$work/check.txt" || { echo "the edited puzzle is not first in the saved file:"; head -3 "$work/check.txt"; exit 1; }

# The game with the saved file as its level file: the easiest difficulty draws from the first group only.
cp -r "$res" "$work/res"
cp "$saved" "$work/res/lvls_Weight.txt"
cat >"$work/game.script" <<'SCRIPT'
wait 0.8
tap menus/btnMoreGame
wait 0.6
tap 540,793
wait 0.3
tap 540,345
wait 0.3
tap 540,345
wait 1.0
key 1
wait 0.4
key 1
wait 0.4
shot e06_game_reads_saved_puzzle
SCRIPT
run "$work/game.script" "$work/data2" --resources "$work/res"
asked=$(grep -o '重量比较题 0: [^ ]* 选项: [^ ]*' "$work/game.log" | sort -u)
expected=$'重量比较题 0: 2<7 选项: 7,2\n重量比较题 0: 7>2 选项: 7,2'
if [ -z "$asked" ] || ! grep -qxF -f <(printf '%s\n' "$expected") <<<"$asked" || grep -vxF -f <(printf '%s\n' "$expected") <<<"$asked" >/dev/null; then
  echo "the game did not ask the saved puzzle; it asked:"; echo "$asked"; exit 1
fi
echo "weight editor: puzzle added, saved, checked and played"
