#!/usr/bin/env bash
# The kill loop over Finish beyond the suite's forty kills: the real program, killed at random
# moments around its Finish as many times as asked (600 unless told otherwise), must leave the
# options file as it was or with the whole of Finish, never a state between pages, and nothing
# beside it that outlives the next write. Runs the fault test of the release build, which it
# builds first.
# Usage: scripts/kill-finish.sh [kills]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KITFORGE_BENCH_BUILD_DIR:-build/release}

cmake --preset release -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j 4 --target fault_tests
export QT_QPA_PLATFORM=offscreen
KITFORGE_FINISH_KILLS=${1:-600} "$build_dir/tests/faults/fault_tests" \
    --gtest_filter='KillDuringFinish.*'
