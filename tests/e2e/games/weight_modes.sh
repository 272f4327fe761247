#!/usr/bin/env bash
# The weight game's practice mode, a two-player game to its result, and the night look in Chinese, answered by
# solving each question (weight_journey.py).
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=${DATA_DIR:-$work/data}
rm -rf "$data"
mkdir -p "${SHOTS_DIR:=$work/shots}"
export PUZZLE_ADS_DELAY_MS=0 PUZZLE_ADS_FILL=1 PUZZLE_ADS_AUTOCLOSE=0
python3 "$(dirname "$0")/weight_journey.py" "$1" "$2" "$work" "$SHOTS_DIR" "$data" practice double looks
