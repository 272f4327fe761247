#!/usr/bin/env bash
# Hostile things where the saves live: for the preference file and the 4 x 4 chapter's progress file, a pipe,
# links to endless devices, a folder, a file over its size cap, a document nested 50,000 deep, and odd but
# parseable records. Each time the game starts (under a time limit, and a memory limit outside sanitizer
# builds), plays the 4 x 4 chapter's first puzzle to the win, and quits; what it could not read is still there
# as it was, what it read and found damaged is kept aside, and an odd record is repaired, never locking the
# chapter. Puzzle 1 is 2134 / 4321 / 1243 / 3412; the taps are those of the chapter journey.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
asan=0
if ldd "$game" 2>/dev/null | grep -q libasan; then asan=1; fi

cat >"$work/play.script" <<'SCRIPT'
wait 0.5
tap menus/btnLvl
wait 0.6
tap 540,374
wait 0.3
tap 156,374
wait 0.8
expect-text game/topPar/top/title "4×4 - Level 1"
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
tap 162,1198
tap 674,1585
wait 1.0
expect-active center/time
quit
SCRIPT

# make KIND PATH: puts a hostile thing of that kind at PATH.
make() {
  mkdir -p "$(dirname "$2")"
  case $1 in
    pipe) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    urandom) ln -s /dev/urandom "$2" ;;
    folder) mkdir -p "$2/inside" ;;
    big) python3 -c 'import sys; sys.stdout.write("{}" + " " * (5 << 20))' >"$2" ;;
    deep) python3 -c 'import sys; sys.stdout.write("[" * 50000 + "]" * 50000)' >"$2" ;;
    index-only) printf '{"index":5}' >"$2" ;;
    unlock-0) printf '{"index":5,"unlockIndex":0,"sudokus":[{"index":99,"bestTime":5}]}' >"$2" ;;
  esac
}
# fingerprint PATH: what is there, without reading a pipe or a device.
fingerprint() {
  if [ -L "$1" ]; then echo "link $(readlink "$1")"
  elif [ -p "$1" ]; then echo pipe
  elif [ -d "$1" ]; then echo "folder $(ls "$1")"
  elif [ -f "$1" ]; then echo "file $(sha1sum <"$1")"
  else echo none; fi
}

handled=0
tried=0
for target in prefs.json Data/Sudoku/cp_5.txt; do
  for kind in pipe zero urandom folder big deep index-only unlock-0; do
    case $target:$kind in prefs.json:index-only | prefs.json:unlock-0) continue ;; esac
    tried=$((tried + 1))
    data=$work/data-$tried
    path=$data/$target
    make "$kind" "$path"
    before=$(fingerprint "$path")
    set +e
    (
      [ "$asan" = 1 ] || ulimit -v $((4 << 20))
      exec timeout 60 "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$data" --script "$work/play.script" \
        --shots "$work/shots"
    ) >"$work/game.log" 2>&1
    code=$?
    set -e
    if [ "$code" -ne 0 ]; then
      echo "$target as $kind: exit code $code"
      tail -15 "$work/game.log"
      exit 1
    fi
    after=$(fingerprint "$path")
    case $kind in
      pipe | zero | urandom | folder | big)
        [ "$after" = "$before" ] || { echo "$target as $kind: written over ($before -> $after)"; exit 1; }
        grep -q "left as it is" "$work/game.log" || { echo "$target as $kind: not reported"; exit 1; } ;;
      deep)
        kept=$(ls "$path".damaged-* 2>/dev/null | head -1)
        [ -n "$kept" ] && [ "$(fingerprint "$kept")" = "$before" ] ||
          { echo "$target as $kind: the damaged file was not kept"; ls -la "$(dirname "$path")"; exit 1; } ;;
      index-only | unlock-0)
        python3 - "$path" <<'PY'
import json, sys
cp = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
assert cp["unlockIndex"] >= 1, cp
assert [s["index"] for s in cp.get("sudokus", [])] == [1], cp
PY
        ;;
    esac
    handled=$((handled + 1))
  done
done
echo "hostile saves handled: $handled of $tried"
