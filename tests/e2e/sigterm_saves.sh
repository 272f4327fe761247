#!/usr/bin/env bash
# The game asked to stop by SIGTERM saves before it exits, as a phone app entering pause would.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data "$data" --seed 1 &
pid=$!
for _ in $(seq 50); do [ -f "$data/prefs.json" ] && break; sleep 0.1; done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
grep -q '_Moneys' "$data/prefs.json" || { echo "money not saved:"; cat "$data/prefs.json"; exit 1; }
echo "saved on SIGTERM"
