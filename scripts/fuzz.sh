#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer) and runs each fuzz target in turn for the given
# number of seconds (default 60) over a working copy of its stored corpus, so that the inputs
# a run discovers do not flood tests/fuzz/corpus. Prints each target's total runs. Logs, the
# working corpora and any crashing input are kept in a fresh folder under ${TMPDIR:-/tmp},
# named at the end. The scratch files the targets write go to /dev/shm when it exists.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
targets=(IniReadFuzz IniWriteFuzz CompletionFuzz)

cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz

runs=$(mktemp -d "${TMPDIR:-/tmp}/kitforge-fuzz.XXXXXX")
scratch=${TMPDIR:-/tmp}
if [[ -d /dev/shm && -w /dev/shm ]]; then
    scratch=/dev/shm
fi

failed=0
for target in "${targets[@]}"; do
    mkdir -p "$runs/$target/corpus" "$runs/$target/crashes"
    cp tests/fuzz/corpus/"$target"/* "$runs/$target/corpus/"
    status=0
    TMPDIR=$scratch "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
        -artifact_prefix="$runs/$target/crashes/" "$runs/$target/corpus" \
        >"$runs/$target/log" 2>&1 || status=$?
    done_line=$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$runs/$target/log" |
        tail -n 1 || true)
    if [[ $status -ne 0 ]]; then
        failed=1
        echo "$target: FAILED (exit $status), see $runs/$target/log and $runs/$target/crashes/"
    else
        echo "$target: ${done_line:-no run count in the log}"
    fi
done
echo "logs and working corpora: $runs"
exit $failed
