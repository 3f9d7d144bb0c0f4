#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in one go, then repeats the ratios that
# they printed. Speed and memory goals are checked here, never by timed tests.
# Usage: scripts/bench.sh
# The build goes to build/release; set KITFORGE_BENCH_BUILD_DIR to build elsewhere with the
# same preset.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KITFORGE_BENCH_BUILD_DIR:-build/release}

cmake --preset release -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target benchmarks

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/bench.log
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; without one every Qt program warns on start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
run() {
    echo "== $*" | tee -a "$log"
    "$@" 2>&1 | tee -a "$log"
}

run "$build_dir/bench/options_file_bench"
run "$build_dir/bench/save_chain_bench"
run "$build_dir/bench/copy_bench"
run scripts/bench-startup.sh "$build_dir/bench/startup_probe" "$build_dir/bench/minimal_dialog"

echo
echo "== Ratios"
grep '^ratio ' "$log"
