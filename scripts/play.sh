#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (for example --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target puzzlegame
exec ./build/app/puzzlegame "$@"
