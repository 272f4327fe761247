#!/usr/bin/env bash
# The weight game from the catalogue, answered by solving each question (weight_journey.py): timer mode to its
# game-over panel and its best after a restart; endless lost, revived by the rewarded video, lost again to its
# per-question limit.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=${DATA_DIR:-$work/data}
rm -rf "$data"
mkdir -p "${SHOTS_DIR:=$work/shots}"
export PUZZLE_ADS_DELAY_MS=0 PUZZLE_ADS_FILL=1 PUZZLE_ADS_AUTOCLOSE=0
python3 "$(dirname "$0")/weight_journey.py" "$1" "$2" "$work" "$SHOTS_DIR" "$data" timer endless
