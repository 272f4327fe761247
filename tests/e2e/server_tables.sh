#!/usr/bin/env bash
# The game against the maker's server files (server/) on a loopback web server: it fetches the parameter and
# promotion tables and the promotion pictures, and the more-games list shows the promoted apps.
set -euo pipefail
game=$1
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill $srv 2>/dev/null || true; rm -rf "$work"' EXIT
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$src/server" >"$work/server.log" 2>&1 &
srv=$!
port=""
for _ in $(seq 50); do
  port=$(grep -o 'port [0-9]*' "$work/server.log" | head -1 | awk '{print $2}') && [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "web server did not start"; cat "$work/server.log"; exit 1; }
cat >"$work/more.script" <<'SCRIPT'
wait 1.5
expect-active menus/btnLvl
tap menus/btnMoreGame
wait 0.8
shot more_games
quit
SCRIPT
PUZZLE_SERVER_URL="http://127.0.0.1:$port/" "$game" --headless --fixed-dt 0.0166667 --seed 1 --data "$work/data" \
  --script "$work/more.script" --shots "${SHOTS_DIR:-$work/shots}" 2>"$work/game.log"
for path in /table/Android/Google/NetParams.txt /table/Android/Google/InterpolateNew.txt; do
  grep -q "GET $path HTTP/1.1\" 200" "$work/server.log" || { echo "not fetched: $path"; cat "$work/server.log"; exit 1; }
done
if grep -q 'NetParams: download failed' "$work/game.log"; then echo "parameter table rejected"; cat "$work/game.log"; exit 1; fi
echo "tables fetched from the loopback server"
