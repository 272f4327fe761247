#!/usr/bin/env bash
# The first screens at four window shapes (phone portrait, landscape, full HD, square), by day and by night:
# every visible button inside the window and none overlapping (the script's expect-layout), screenshots kept.
# usage: window_shapes.sh GAME_BINARY   (env SHOTS_DIR, DATA_DIR)
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
shots=${SHOTS_DIR:-/tmp/window_shapes}
data=${DATA_DIR:-/tmp/window_shapes_data}
fail=0
night=$(mktemp)
# The night look: switched on from the main menu first, then the same visit.
{ echo "wait 0.5"; echo "tap topPar/top/btnMoon"; echo "wait 0.3"; grep -v '^#' "$here/screens.script"; } >"$night"
for size in 540x960 1280x720 1920x1080 800x800; do
  for look in day night; do
    script="$here/screens.script"
    [ "$look" = night ] && script=$night
    rm -rf "$data/$size-$look"
    if ! "$game" --headless --fixed-dt 0.0166667 --seed 3 --size "$size" --data "$data/$size-$look" \
        --script "$script" --shots "$shots/$size-$look" >/dev/null 2>"$data-$size-$look.err"; then
      echo "FAIL at $size ($look): $(grep -m1 'script line' "$data-$size-$look.err")"
      fail=1
    fi
  done
done
rm -f "$night"
exit $fail
