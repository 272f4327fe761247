#!/usr/bin/env bash
# The cube-counting journeys end to end (what they play: cube_journey.py).
# Args: GAME_BINARY TOOL_BINARY; env SHOTS_DIR.
exec python3 "$(dirname "$0")/cube_journey.py" "$@"
