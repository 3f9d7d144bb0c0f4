#!/usr/bin/env bash
# Start-up to the first page shown, and peak memory, of the wizard against a minimal Qt dialog
# program built the same way. Both run on Qt's offscreen platform (no X server, the same on
# every machine) unless QT_QPA_PLATFORM names another, such as xcb for a real X server in
# DISPLAY; each ends through its Cancel button once its window is shown and painted, and exits
# non-zero if it never was, which stops this script.
# The two programs take turns start by start, so that a machine whose load changes during the
# measurement burdens both alike; the ratio is the median of the turns' own ratios. Wall time
# per start is taken with bash's clock around each start, peak resident memory with GNU time in
# a second round of turns.
# Usage: scripts/bench-startup.sh path/to/startup_probe path/to/minimal_dialog [runs]
set -euo pipefail
probe=$1
minimal=$2
runs=${3:-100}
warmups=5
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=C

# shellcheck source=scripts/bench-common.sh
. "$(dirname "$0")/bench-common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
use_runtime_folder_in "$work"

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# Appends the seconds one start took; the program's own output is dropped.
time_start() {
    local program=$1 log=$2 started ended
    started=$EPOCHREALTIME
    "$program" >/dev/null 2>&1
    ended=$EPOCHREALTIME
    awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.6f\n", b - a }' >>"$log"
}

for _ in $(seq "$warmups"); do
    "$probe" >/dev/null 2>&1
    "$minimal" >/dev/null 2>&1
done
# Each goes first in every other turn.
for run in $(seq "$runs"); do
    if ((run % 2)); then
        time_start "$probe" "$work/wizard.time"
        time_start "$minimal" "$work/minimal.time"
    else
        time_start "$minimal" "$work/minimal.time"
        time_start "$probe" "$work/wizard.time"
    fi
done
for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -a -o "$work/wizard.rss" "$probe" >/dev/null 2>&1
    /usr/bin/time -f %M -a -o "$work/minimal.rss" "$minimal" >/dev/null 2>&1
done

wizard_time=$(median <"$work/wizard.time")
minimal_time=$(median <"$work/minimal.time")
wizard_rss=$(median <"$work/wizard.rss")
minimal_rss=$(median <"$work/minimal.rss")
milliseconds() {
    awk -v t="$1" 'BEGIN { printf "%.1f", t * 1000 }'
}

echo "on the $QT_QPA_PLATFORM platform:"
echo "start-up to the first page shown, median of $runs: wizard $(milliseconds "$wizard_time") ms," \
    "minimal dialog $(milliseconds "$minimal_time") ms"
echo "peak resident memory, median of $runs: wizard $wizard_rss KiB, minimal dialog $minimal_rss KiB"
# The spread: the ratios of the starts that took turns, lowest and highest.
spread() {
    paste "$1" "$2" | awk '{ r = $1 / $2; if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
                           END { printf "%.2f-%.2f", lo, hi }'
}
# The two starts of a turn run back to back, under the same load: the median of their ratios
# is free of the drift between turns that moves the medians of the times.
turn_ratio=$(paste "$work/wizard.time" "$work/minimal.time" | awk '{ print $1 / $2 }' | median)
echo "ratio start-up wizard/minimal dialog ($QT_QPA_PLATFORM), median of the ratios of $runs turns:" \
    "$(awk -v r="$turn_ratio" 'BEGIN { printf "%.2f", r }')x (spread $(spread "$work/wizard.time" "$work/minimal.time")x;" \
    "goal at most ${KITFORGE_STARTUP_GOAL:-1.20x})"
echo "ratio peak memory wizard/minimal dialog ($QT_QPA_PLATFORM), medians of $runs runs:" \
    "$(ratio "$wizard_rss" "$minimal_rss")x (goal at most 1.20x)"
