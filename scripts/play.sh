#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (for example --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Players get an optimised build of its own; the tests keep theirs in build/.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target puzzlegame
exec ./build-release/app/puzzlegame "$@"
