#!/usr/bin/env bash
# The 24 screen played headless on fresh data folders with one seed, reached from the main menu through the
# mini-game catalogue. Run 1 reads the dealt cards from the
# screen; the puzzle tool solves them; run 2 plays that solution by mouse drags, sees the next puzzle dealt and
# reads it; run 3 plays the same solution by keys, then loses the next puzzle on purpose, meets the lose window
# and its replay. Further runs only look: night, Chinese, a wide window. Every run starts the same way, so the
# same cards are dealt; each run checks that they are.
# Design-canvas points (1080 wide, y down) are the template's (tools/art/twentyfour_window_template.py).
set -euo pipefail
game=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS_DIR:-$work/shots}
data_root=${DATA_DIR:-$work/data}
rm -rf "$data_root"
mkdir -p "$shots" "$data_root"
export PUZZLE_ADS_DELAY_MS=0 PUZZLE_ADS_AUTOCLOSE=1

n=0
run() {  # run SCRIPT [extra game options...]; the log is left in $work/last.log
  local script=$1
  shift
  n=$((n + 1))
  env ${RUN_ENV:-} "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data_root/run$n" --script "$script" --shots "$shots" \
    "$@" >"$work/last.log" 2>&1 ||
    { echo "run of $(basename "$script") failed:"; grep -v 'web GET\|Interpolate' "$work/last.log" | tail -20; exit 1; }
}
# The four row cards a run printed under the label LABEL, as "a b c d".
hand() {
  python3 - "$work/last.log" "$1" <<'PY'
import re, sys
label = sys.argv[2]
vals = {}
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    m = re.search(r'script print ' + label + r'/card(\d)/fs/num/txt = "(-?\d+)"', line)
    if m:
        vals[int(m.group(1))] = m.group(2)
if sorted(vals) != [0, 1, 2, 3]:
    sys.exit("no four cards read under " + label)
print(" ".join(vals[k] for k in range(4)))
PY
}
open_screen() {  # main menu -> more games -> "Make 24" (the catalogue's sixth row)
  echo "wait 1.0"
  echo "expect-active menus/btnMoreGame"
  echo "tap menus/btnMoreGame"
  echo "wait 1.0"
  echo "expect-active gameUI/gameList"
  echo "tap 540,1390"
  echo "wait 1.5"
  echo "expect-active /UIEngine/windows/twentyfourwindow"
}
print_row() {  # the script lines that print the dealt row
  for k in 0 1 2 3; do echo "print gamePar/row/card$k/fs/num/txt"; done
}

# ---- run 1: read the dealt cards ----
{
  open_screen
  echo 'expect-text top/topPar/timeScore/score "Endless"'
  echo "expect-inactive top/topPar/left/btnNext"
  print_row
  echo "shot 01_dealt"
  echo "quit"
} >"$work/read.script"
run "$work/read.script"
hand1=$(hand "gamePar/row")
read -r a b c d <<<"$hand1"
for v in $a $b $c $d; do [ "$v" -ge 1 ] && [ "$v" -le 10 ] || { echo "card $v is outside 1-10"; exit 1; }; done
solved=$("$tool" 24 solve --raw "$a" "$b" "$c" "$d")
verdict=${solved%% *}
expr=${solved#* }
[ "$verdict" = "true" ] || { echo "the dealt cards $hand1 have no solution: $solved"; exit 1; }
echo "dealt $hand1, solution $expr"

# Turns the solution into moves: slot 1 and slot 2 are the first two steps in evaluation order, the final slot
# the last; a card is taken from the row place where it lies at that moment (results join the row last).
plan() {  # plan drags|keys EXPR CARDS... -> script lines
  python3 - "$@" <<'PY'
import ast, sys
mode, expr, cards = sys.argv[1], sys.argv[2], [int(v) for v in sys.argv[3:7]]
ROW_X, ROW_Y = [180, 420, 660, 900], 1345
SLOT_Y, LEFT_X, OP_X, RIGHT_X = [395, 665, 1050], 230, 420, 610
PAL_X, PAL_Y = {"+": 180, "-": 420, "x": 660, "/": 900}, 1615
OPS = {ast.Add: "+", ast.Sub: "-", ast.Mult: "x", ast.Div: "/"}
steps = []
def walk(n):
    if isinstance(n, ast.Constant):
        return ("card", n.value)
    l, r = walk(n.left), walk(n.right)
    steps.append((l, OPS[type(n.op)], r))
    return ("result", len(steps) - 1)
walk(ast.parse(expr, mode="eval").body)
assert len(steps) == 3, steps
row = [("card", v) for v in cards]
out = []
for s, (l, op, r) in enumerate(steps):
    for side, item in ((0, l), (2, r)):
        k = row.index(item)
        row.pop(k)
        if mode == "drags":
            x = LEFT_X if side == 0 else RIGHT_X
            out.append(f"drag {ROW_X[k]},{ROW_Y} {x},{SLOT_Y[s]} 10")
        else:
            out.append(f"key {k + 1}")
        out.append("wait 0.4")
        if side == 0:
            if mode == "drags":
                out.append(f"drag {PAL_X[op]},{PAL_Y} {OP_X},{SLOT_Y[s]} 10")
            else:
                out.append(f'type "{op}"')
            out.append("wait 0.4")
    if s < 2:
        row.append(("result", s))
        out.append(f"shot step{s + 1}_{mode}")
print("\n".join(out))
PY
}

# ---- run 2: the solution by drags; the next puzzle is dealt at once ----
{
  open_screen
  print_row
  plan drags "$expr" $a $b $c $d
  echo "wait 0.8"
  echo 'expect-text gamePar/anws/anw1/show/fs/num/txt "?"'
  echo 'expect-text gamePar/anws/anw2/show/fs/num/txt "?"'
  echo "expect-inactive gamePar/slots/slot1/op/on"
  for k in 0 1 2 3; do echo "print gamePar/row/card$k/fs/num/txt"; done
  echo "shot 02_next_dealt_after_drags"
  # The back key pauses; the pause panel's way home closes the screen onto the main menu.
  echo "key escape"
  echo "wait 0.6"
  echo "expect-active /UIEngine/windows/stoppanel"
  echo "expect-active /UIEngine/windows/twentyfourwindow"
  echo "shot 02b_paused"
  echo "tap /UIEngine/windows/stoppanel/tw/btneBack"
  echo "wait 1.2"
  echo "expect-inactive /UIEngine/windows/twentyfourwindow"
  echo "expect-active /UIEngine/windows/othergamemainwindow"
  echo "quit"
} >"$work/drags.script"
run "$work/drags.script"
again=$(python3 - "$work/last.log" <<'PY'
import re, sys
seen = [m.group(2) for line in open(sys.argv[1], encoding="utf-8", errors="replace")
        for m in [re.search(r'script print gamePar/row/card(\d)/fs/num/txt = "(-?\d+)"', line)] if m]
print(" ".join(seen[:4]) + "|" + " ".join(seen[4:8]))
PY
)
[ "${again%%|*}" = "$hand1" ] || { echo "run 2 was dealt ${again%%|*}, not $hand1"; exit 1; }
hand2=${again#*|}
read -r e f g h <<<"$hand2"
[ -n "$h" ] || { echo "no next puzzle was read after the win"; exit 1; }
echo "next dealt $hand2"

# A loss on hand 2: ((e + f) + g) with h, by an operator whose result is not 24.
lose_op=$(python3 - $e $f $g $h <<'PY'
import sys
from fractions import Fraction
e, f, g, h = map(int, sys.argv[1:5])
r = Fraction(e + f + g)
for op, v in (("+", r + h), ("-", r - h), ("x", r * h), ("/", r / h)):
    if v != 24:
        print(op)
        break
PY
)

# ---- run 3: the same solution by keys, then a loss and the lose window's replay ----
{
  open_screen
  print_row
  plan keys "$expr" $a $b $c $d
  echo "wait 0.8"
  echo 'expect-text gamePar/anws/anw1/show/fs/num/txt "?"'
  echo "shot 03_next_dealt_after_keys"
  # Hand 2: (e + f) + g, then (that) lose_op h.
  for s in 0 1; do
    echo "key 1"; echo "wait 0.3"; echo 'type "+"'; echo "wait 0.3"
    [ $s -eq 0 ] && { echo "key 1"; echo "wait 0.3"; } || { echo "key 2"; echo "wait 0.3"; }
  done
  # Row now: h, then the result; the result goes left so the operator applies to it and h.
  echo "key 2"; echo "wait 0.3"; echo "type \"$lose_op\""; echo "wait 0.3"; echo "key 1"
  echo "wait 1.0"
  echo "expect-active /UIEngine/windows/losewindow"
  echo "shot 04_lose_window"
  echo "tap /UIEngine/windows/losewindow/tw/btn_restart"
  echo "wait 1.0"
  echo "expect-inactive /UIEngine/windows/losewindow"
  echo 'expect-text gamePar/anws/anw1/show/fs/num/txt "?"'
  echo "expect-inactive gamePar/slots/final/op/on"
  print_row
  echo "shot 05_replay_dealt"
  echo "quit"
} >"$work/keys.script"
run "$work/keys.script"
seen=$(python3 - "$work/last.log" <<'PY'
import re, sys
seen = [m.group(1) for line in open(sys.argv[1], encoding="utf-8", errors="replace")
        for m in [re.search(r'script print gamePar/row/card\d/fs/num/txt = "(-?\d+)"', line)] if m]
print(" ".join(seen[:4]) + "|" + " ".join(seen[4:8]))
PY
)
[ "${seen%%|*}" = "$hand1" ] || { echo "run 3 was dealt ${seen%%|*}, not $hand1"; exit 1; }
[ -n "${seen#*|}" ] || { echo "no puzzle was read after the replay"; exit 1; }

# ---- looks: night, Chinese, a wide window, mid-game with a fraction on the table (opened on start) ----
look() {  # look NAME [DRAG] [game options...]; DRAG: a mouse drag (script "drag" arguments) after the keys
  local name=$1 drag=$2
  shift 2
  {
    echo "wait 1.5"
    echo "expect-active /UIEngine/windows/twentyfourwindow"
    # Slot 1 by keys as a division that leaves a fraction, so the looks show one.
    python3 - $a $b $c $d <<'PY'
import sys
v = [int(x) for x in sys.argv[1:5]]
pairs = [(i, j) for i in range(4) for j in range(4) if i != j and v[i] % v[j]]
i, j = pairs[0] if pairs else (0, 1)
print(f'key {i + 1}\nwait 0.3\ntype "/"\nwait 0.3\nkey {j + 1 if j < i else j}\nwait 0.3')
PY
    [ -z "$drag" ] || { echo "drag $drag"; echo "wait 0.5"; }
    echo "wait 0.5"
    echo "shot $name"
    echo "quit"
  } >"$work/look.script"
  PUZZLE_OPEN_SCREEN=twentyfourwindow run "$work/look.script" "$@"
}
mkdir -p "$data_root/run$((n + 1))"
printf '{"NumberGarden_IsOpenNight": {"t": "i", "v": 1}}\n' >"$data_root/run$((n + 1))/prefs.json"
look 06_night ""
RUN_ENV="LC_ALL=zh_CN.UTF-8" look 07_chinese ""
# 1280 x 720 gives a canvas 607 units tall; the layout hangs from the top centre scaled by (607 - 150) / 1770,
# so the first row card goes to slot 2's left place at these scaled points.
wide=$(python3 -c "s = (607 - 150) / 1770; p = lambda x, y: f'{round(540 + (x - 540) * s)},{round(y * s)}'; print(p(180, 1345), p(230, 665), 20)")
look 08_wide "$wide" --size 1280x720
echo "24 journey done; screenshots in $shots"
