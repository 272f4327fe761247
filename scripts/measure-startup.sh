#!/usr/bin/env bash
# Start-up figures of the windowed game: time from process start to the first shown frame, and resident
# memory 3 s after start. Each run gets a fresh X server (xvfb-run); all runs share one data folder, which
# the first (unmeasured) run fills as a player's first start would. Prints every run and the medians.
#   bash scripts/measure-startup.sh [RUNS] [GAME_BINARY]
set -euo pipefail

one_run() {
  local err t0 pid rss shown
  err=$(mktemp)
  t0=$(date +%s%3N)
  PUZZLE_STARTUP_REPORT=1 "$game" --data "$data" 2>"$err" &
  pid=$!
  sleep 3
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  shown=$(grep -o 'first frame shown at [0-9]*' "$err" | awk '{print $5}')
  rm -f "$err"
  [ -n "$shown" ] || { echo "the game showed no frame" >&2; return 1; }
  echo "$((shown - t0)) $rss"
}

# One measured start, inside the X server xvfb-run gives it.
if [ "${1:-}" = "--one" ]; then
  game=$2 data=$3
  one_run
  exit
fi

cd "$(dirname "$0")/.."
runs=${1:-9}
game=$(realpath "${2:-build/app/puzzlegame}")
[ -x "$game" ] || { echo "no game binary at $game (build it first)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
self=$(realpath "$0")

xvfb-run -a bash "$self" --one "$game" "$data" >/dev/null  # first start: writes the preferences
results=()
for _ in $(seq "$runs"); do
  r=$(xvfb-run -a bash "$self" --one "$game" "$data")
  echo "first frame ${r% *} ms, resident ${r#* } KiB"
  results+=("$r")
done
printf '%s\n' "${results[@]}" | python3 -c '
import statistics, sys
rows = [tuple(map(int, l.split())) for l in sys.stdin if l.strip()]
print("median of %d runs: first frame %.0f ms, resident %.1f MiB" % (
    len(rows), statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows) / 1024))'
