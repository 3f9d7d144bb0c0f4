#!/usr/bin/env bash
# The Windows program under Wine, measured as the Linux one is, each ratio side by side in this
# one run: the start until the first page is painted against a minimal Win32 program showing
# one dialog from an in-memory template (and, as extra lines, against the same program built
# with the program's manifest, and that one against the plain one), and the copy through the
# program, from the answer to the copy question until the settings page is painted, against a
# small program that copies the same files with CopyFileW, one call per file, timed inside its
# main. Two installer sets: 500 files of 300 MiB and 5,000 files of 4 KiB. The sides take turns,
# each going first in every other turn; the ratio is the median of the turns' own ratios,
# printed with their spread.
# Needs an X server in DISPLAY; scripts/bench.sh starts one. The Wine server is kept running
# for the whole run, so that no start pays for starting it.
# Usage: scripts/bench-windows.sh WINDOWS-BUILD LINUX-COPY-PROBE [start-turns] [copy-rounds]
#   WINDOWS-BUILD is the windows preset's build folder with target benchmarks_win32 built;
#   LINUX-COPY-PROBE is the Linux copy_to_settings_probe, which writes the installer sets.
set -euo pipefail
build=$(cd "$1" && pwd)
make_sets=$2
turns=${3:-21}
rounds=${4:-9}
bench=$build/bench/win32
scripts=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C

# shellcheck source=scripts/bench-common.sh
. "$scripts/bench-common.sh"

work=$(mktemp -d)
export WINEPREFIX=$build/wineprefix-bench
export WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree,mshtml=
stop() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
# The first run makes the prefix, with Wine's virtual desktop set in its registry.
"$scripts/wine-run.sh" "$WINEPREFIX" "$bench/minimal_dialog_win32.exe" >/dev/null
# The server that lingers from that run, this prefix's own, gives way to one that stays.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p

wine_path() {
    local folder=$1
    echo "Z:${folder//\//\\}"
}

# Milliseconds of one start, taken with bash's clock around it.
time_start() {
    local started ended
    started=$EPOCHREALTIME
    wine "$1" >/dev/null 2>&1
    ended=$EPOCHREALTIME
    awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# Pairs "ours reference" one per line in; prints the medians, the median of the turns' ratios
# and their spread, and the goal where one is given.
summary() {
    local samples=$1 label=$2 reference=$3 goal=$4 ours theirs ratio spread
    pair_figures "$samples"
    echo "median: kitforge.exe $ours ms, $reference $theirs ms"
    echo "ratio Windows program under Wine, $label/$reference, median of the ratios of" \
        "$(wc -l <"$samples") turns: ${ratio}x" \
        "(spread ${spread}x${goal:+; goal at most $goal})"
}

# The three sides of the start take turns in one order and then in the reverse one, so that of
# any two each goes first in every other turn.
measure_start() {
    local samples=$work/start.samples manifest_samples=$work/start-manifest.samples
    local alone_samples=$work/manifest-alone.samples ours minimal manifest
    for _ in 1 2 3; do
        wine "$bench/startup_probe_win32.exe" >/dev/null 2>&1
        wine "$bench/minimal_dialog_win32.exe" >/dev/null 2>&1
        wine "$bench/minimal_dialog_manifest_win32.exe" >/dev/null 2>&1
    done
    for turn in $(seq "$turns"); do
        if ((turn % 2)); then
            ours=$(time_start "$bench/startup_probe_win32.exe")
            minimal=$(time_start "$bench/minimal_dialog_win32.exe")
            manifest=$(time_start "$bench/minimal_dialog_manifest_win32.exe")
        else
            manifest=$(time_start "$bench/minimal_dialog_manifest_win32.exe")
            minimal=$(time_start "$bench/minimal_dialog_win32.exe")
            ours=$(time_start "$bench/startup_probe_win32.exe")
        fi
        echo "$ours $minimal" >>"$samples"
        echo "$ours $manifest" >>"$manifest_samples"
        echo "$manifest $minimal" >>"$alone_samples"
        echo "  start: kitforge.exe $ours ms, minimal dialog $minimal ms," \
            "with the manifest $manifest ms"
    done
    summary "$samples" "start until the first page is painted" "minimal dialog" 1.0x
    echo "extra, not a goal:"
    summary "$manifest_samples" "start until the first page is painted" \
        "minimal dialog with the program's manifest" ""
    pair_figures "$alone_samples"
    echo "ratio minimal dialog with the program's manifest/without, median of the ratios of" \
        "$(wc -l <"$alone_samples") turns: ${ratio}x (spread ${spread}x; medians $ours ms" \
        "and $theirs ms; what the manifest alone costs under Wine)"
}

# Milliseconds of one copy into a fresh folder after a sync, as the program prints them.
time_program() {
    local line
    rm -rf "$2"
    sync
    line=$(wine "$bench/copy_probe_win32.exe" "$(wine_path "$1")" "$(wine_path "$2")" \
        2>"$work/probe.err") || cat "$work/probe.err" >&2
    rm -rf "$2"
    sed -n 's/.*settings page painted \([0-9.]*\) ms.*/\1/p' <<<"$line"
}

time_copy_file_w() {
    local line
    rm -rf "$2"
    sync
    line=$(wine "$bench/copy_file_w.exe" "$(wine_path "$1")" "$(wine_path "$2")" 2>/dev/null)
    rm -rf "$2"
    sed -n 's/.* in \([0-9.]*\) ms.*/\1/p' <<<"$line"
}

measure_copy() {
    local shape=$1 label=$2 goal=$3 count=$4 source=$work/$1 samples=$work/$1.samples ours theirs
    mkdir "$source"
    "$make_sets" --make-set "$shape" "$source"
    time_program "$source" "$work/out" >/dev/null
    time_copy_file_w "$source" "$work/out" >/dev/null
    for round in $(seq "$count"); do
        if ((round % 2)); then
            ours=$(time_program "$source" "$work/out")
            theirs=$(time_copy_file_w "$source" "$work/out")
        else
            theirs=$(time_copy_file_w "$source" "$work/out")
            ours=$(time_program "$source" "$work/out")
        fi
        if [ -z "$ours" ] || [ -z "$theirs" ]; then
            echo "a copy of $label did not complete" >&2
            exit 1
        fi
        echo "$ours $theirs" >>"$samples"
        echo "  copy $label: kitforge.exe $ours ms, CopyFileW $theirs ms"
    done
    summary "$samples" "copy $label, answer to settings page" "CopyFileW per file" "$goal"
    rm -rf "$source"
}

measure_start
measure_copy usual "500 files/300 MiB" 1.15x "$rounds"
# Each turn of the small files takes some twenty seconds under Wine.
measure_copy small "5,000 files/4 KiB" 1.25x $(((rounds + 1) / 2))
