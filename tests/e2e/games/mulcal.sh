#!/usr/bin/env bash
# The mixed-arithmetic journeys end to end (what they play: mulcal_journey.py).
# Args: GAME_BINARY TOOL_BINARY; env SHOTS_DIR.
exec python3 "$(dirname "$0")/mulcal_journey.py" "$@"
