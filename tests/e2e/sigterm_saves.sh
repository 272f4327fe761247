#!/usr/bin/env bash
# The game asked to stop by SIGTERM saves before it exits, as a phone app entering pause would.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data "$data" --seed 1 &
pid=$!
# Nothing is saved while it runs; give it time to start.
sleep 1
kill -TERM "$pid"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
grep -q '_Moneys' "$data/prefs.json" || { echo "money not saved:"; cat "$data/prefs.json"; exit 1; }
echo "saved on SIGTERM"
