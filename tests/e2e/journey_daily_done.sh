#!/usr/bin/env bash
# The puzzle of the day solved by tapping cells and pad keys, and its done mark on the main menu, also after a
# restart. The first run opens the day's puzzle and leaves it, which saves it; its givens, read from that save,
# are solved with the puzzle tool (which must agree with the saved solution) into the taps of the second run.
# Design-canvas points: cell (row r, column c) of the 9 x 9 board at (92 + 112c, 372 + 112r); pad key v at
# (74 + 116.25(v - 1), 1585).
set -euo pipefail
game=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data=$work/data
export PUZZLE_ADS_DELAY_MS=0
run() {
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$1" --shots "$shots" 2>"$work/game.log" ||
    { echo "run of $(basename "$1") failed:"; tail -20 "$work/game.log"; exit 1; }
}

cat >"$work/open.script" <<'SCRIPT'
wait 0.5
expect-inactive menus/btnDaily/clear
shot 01_main_not_done
tap menus/btnDaily
wait 1.0
expect-text game/topPar/top/title "Daily puzzle"
shot 02_daily_new
key escape
wait 0.4
tap /UIEngine/message/messageBox/panel/btn1
wait 0.8
expect-active menus/btnDaily
expect-inactive menus/btnDaily/clear
quit
SCRIPT
run "$work/open.script"

save=$data/Data/Sudoku/daily.txt
[ -f "$save" ] || { echo "no daily save after leaving the game"; find "$data"; exit 1; }
givens=$(python3 - "$save" <<'PY'
import json, sys
doc = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
known = {int(k) for k in doc["kowned"].split(",") if k}
print("".join(doc["content"][i] if i in known else "0" for i in range(81)))
PY
)
solution=$("$tool" sudoku solve --raw "$givens" | head -1 | tr -cd '0-9')
[ ${#solution} -eq 81 ] || { echo "the puzzle tool found no solution of $givens"; exit 1; }

python3 - "$save" "$solution" >"$work/solve.script" <<'PY'
import json, sys
doc = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
solution = sys.argv[2]
if solution != doc["content"]:
    sys.exit(f"the saved solution {doc['content']} is not the puzzle's {solution}")
known = {int(k) for k in doc["kowned"].split(",") if k}
steps = ["wait 0.5", "tap menus/btnDaily", "wait 1.0", 'expect-text game/topPar/top/title "Daily puzzle"',
         "shot 03_daily_resumed"]
empty = [i for i in range(81) if i not in known]
for n, i in enumerate(empty):
    r, c = divmod(i, 9)
    v = int(solution[i])
    steps += [f"tap {92 + 112 * c},{372 + 112 * r}", f"tap {round(74 + 116.25 * (v - 1))},1585", "wait 0.6"]
    if n == len(empty) - 2:
        steps.append("shot 04_daily_one_left")
steps += ["wait 0.6", "expect-active center/time", "shot 05_daily_won",
          "tap bottom/btns/btn_close", "wait 1.0", "expect-active menus/btnDaily/clear", "shot 06_main_done",
          "quit"]
print("\n".join(steps))
PY
run "$work/solve.script"

cat >"$work/again.script" <<'SCRIPT'
wait 0.5
expect-active menus/btnDaily/clear
# The day's puzzle is done: the button opens nothing more today.
tap menus/btnDaily
wait 1.0
expect-active menus/btnDaily
shot 07_main_done_after_restart
quit
SCRIPT
run "$work/again.script"
echo "the day's puzzle solved and marked done, also after a restart"
