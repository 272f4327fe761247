#!/usr/bin/env bash
# The find-the-pattern game from the catalogue: timer (best kept over a restart), endless with a
# revive, practice, and a two-player game to its result (see find_sort_journeys.py).
set -euo pipefail
exec python3 "$(dirname "$0")/find_sort_journeys.py" find "$1" "${2:-}"
