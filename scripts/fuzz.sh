#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each one briefly on its seed corpus
# (fuzz/corpus/<target>/). Fails when a target crashes, leaks, times out or breaks one of its checks; the input
# is kept as <build>/artifacts/<target>/crash-* (rerun: <build>/fuzz_<target> <that file>).
#   FUZZ_SECONDS  time per target (default 20)      FUZZ_TARGETS  names to run (default: all)
#   BUILD_DIR     build folder (default build-fuzz)  FUZZ_JOBS     build jobs (default: nproc)
#   FUZZ_RUNS     a fixed number of inputs per target with a fixed seed (FUZZ_SEED, default 1) instead of a
#                 time: the same inputs every run, so CI cannot fail on a find that another run would miss
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-20}
TARGETS=${FUZZ_TARGETS:-"store utils_json sudoku_digits chapter templates net_inputs prefs progress"}

command -v clang++ >/dev/null || { echo "fuzz: clang++ not found"; exit 1; }
CC=clang CXX=clang++ cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$BUILD" -j"${FUZZ_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' $TARGETS)

work="$BUILD/corpus-work"
# The targets' private data folders; a crashed target cannot remove its own.
export PUZZLE_FUZZ_TMP="$PWD/$BUILD/fuzz-data"
trap 'rm -rf "$PUZZLE_FUZZ_TMP"' EXIT
failed=()
for t in $TARGETS; do
  mkdir -p "$work/$t" "$BUILD/artifacts/$t"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  limit=(-max_total_time="$SECONDS_EACH")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS" -seed="${FUZZ_SEED:-1}" -max_total_time="${FUZZ_MAX_SECONDS:-120}")
  echo "== fuzz_$t: ${limit[*]}"
  # New inputs go to the work folder; the committed seeds stay as they are.
  if ! ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$BUILD/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
      -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$t/" "${dict[@]}" "$work/$t" "fuzz/corpus/$t" \
      >"$BUILD/artifacts/$t/log.txt" 2>&1; then
    failed+=("$t")
    echo "fuzz_$t FAILED; log: $BUILD/artifacts/$t/log.txt"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$BUILD/artifacts/$t/log.txt" | head -20 || true
  else
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$BUILD/artifacts/$t/log.txt" | tr '\n' ' ' || true
    echo
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: failures in: ${failed[*]}"
  exit 1
fi
echo "fuzz: all targets ran clean"
