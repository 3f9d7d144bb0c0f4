#!/usr/bin/env bash
# The copy as the administrator lives it, through the real program in a real X window, against
# "cp -p" of the same files: from the answer to the copy question until the settings page is
# shown and painted. Two installer sets: the usual 500 files of 300 MiB, and 5,000 files of
# 4 KiB. Needs an X server with a window manager in DISPLAY; scripts/bench.sh starts one.
# The program and cp take turns round by round, each copying into a fresh folder on the same
# file system after a sync, so that a change of the machine's load burdens both alike. One
# round of each goes first unmeasured. Single rounds range widely on a shared machine, so the
# ratio is the median of the rounds' own ratios, over 15 rounds unless told otherwise: the two
# sides of a round run back to back, under the same load.
# Usage: scripts/bench-copy-window.sh path/to/copy_to_settings_probe [rounds]
set -euo pipefail
probe=$1
rounds=${2:-15}
export QT_QPA_PLATFORM=xcb
export LC_ALL=C

# shellcheck source=scripts/bench-common.sh
. "$(dirname "$0")/bench-common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
use_runtime_folder_in "$work"

# Milliseconds from the answer to the painted settings page, as the probe prints them.
time_program() {
    local source=$1 output=$2 line
    rm -rf "$output"
    sync
    line=$("$probe" "$source" "$output" 2>/dev/null)
    rm -rf "$output"
    sed -n 's/.*settings page painted \([0-9.]*\) ms.*/\1/p' <<<"$line"
}

# Milliseconds of cp -p; the names are expanded before the clock starts, as the program lists
# the folder itself inside its measurement.
time_cp() {
    local source=$1 output=$2 started ended
    local files=("$source"/*)
    rm -rf "$output"
    mkdir "$output"
    sync
    started=$EPOCHREALTIME
    cp -p "${files[@]}" "$output"/
    ended=$EPOCHREALTIME
    rm -rf "$output"
    awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

measure() {
    local shape=$1 label=$2 goal=$3 source=$work/$1 samples=$work/$1.samples ours cp theirs ratio
    local spread
    mkdir "$source"
    "$probe" --make-set "$shape" "$source"
    time_program "$source" "$work/out" >/dev/null
    time_cp "$source" "$work/out" >/dev/null
    for round in $(seq "$rounds"); do
        # Each goes first in every other round.
        if ((round % 2)); then
            ours=$(time_program "$source" "$work/out")
            cp=$(time_cp "$source" "$work/out")
        else
            cp=$(time_cp "$source" "$work/out")
            ours=$(time_program "$source" "$work/out")
        fi
        if [ -z "$ours" ]; then
            echo "the program did not reach the settings page with the copy complete" >&2
            exit 1
        fi
        echo "$ours $cp" >>"$samples"
        echo "  $label: program $ours ms, cp -p $cp ms"
    done
    pair_figures "$samples"
    echo "median: program $ours ms, cp -p $theirs ms"
    echo "ratio copy in a real window, $label, answer to settings page/cp -p, median of the" \
        "ratios of $rounds rounds: ${ratio}x (spread ${spread}x; goal at most $goal)"
}

measure usual "500 files/300 MiB" 1.15x
measure small "5,000 files/4 KiB" 1.30x
