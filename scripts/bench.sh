#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in one go, then repeats the ratios that
# they printed. Speed and memory goals are checked here, never by timed tests. Every ratio is
# measured side by side in this one run. Where the two sides take turns (the copies and the
# start-up, Finish through the program), the ratio is the median of the turns' own ratios,
# printed with their spread and the medians of the times; the options-file rows compare the
# medians of repeated runs.
#
# The options-file benchmarks, Finish through the program and the copy alone run on Qt's
# offscreen platform; the copy alone runs again, and the copy through the program and the
# start-up run only, in a real X server (Xvfb) with a window manager (openbox), started here
# for the run and stopped at its end.. The
# Windows program's start and copy run under Wine on that display (scripts/bench-windows.sh).
# Usage: scripts/bench.sh
# The build goes to build/release and build/windows; set KITFORGE_BENCH_BUILD_DIR and
# KITFORGE_BENCH_WINDOWS_DIR to build elsewhere with the same presets.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KITFORGE_BENCH_BUILD_DIR:-build/release}

cmake --preset release -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target benchmarks
# The Windows program's benchmarks, run under Wine on the same display.
windows_dir=${KITFORGE_BENCH_WINDOWS_DIR:-build/windows}
cmake --preset windows -B "$windows_dir" >/dev/null
cmake --build "$windows_dir" -j "$(nproc)" --target benchmarks_win32

work=$(mktemp -d)
server_pid=
manager_pid=
stop() {
    # Only the two processes started here, by their ids.
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
log=$work/bench.log
export QT_QPA_PLATFORM=offscreen
# shellcheck source=scripts/bench-common.sh
. scripts/bench-common.sh
use_runtime_folder_in "$work"
run() {
    echo "== $*" | tee -a "$log"
    "$@" 2>&1 | tee -a "$log"
}

# Waits at most ten seconds for a condition, checked every tenth of a second.
wait_for() {
    local _
    for _ in $(seq 100); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

display_named() {
    [ -s "$work/display" ]
}

manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# A display of its own (Xvfb picks a free number), then the window manager on it.
start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server_pid=$!
    if ! wait_for display_named; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=:$(head -n 1 "$work/display")
    openbox >/dev/null 2>&1 &
    manager_pid=$!
    if ! wait_for manager_running; then
        echo "openbox did not start on $DISPLAY" >&2
        exit 1
    fi
}

# ReadString on 10,000 lines in absolute terms: no earlier scanner runs beside it here, so its
# gain is given against the 4.2 ms that the scanner before took on this machine.
read_string_figure() {
    awk '$1 == "ReadString/10000/repeats:5/real_time_median" {
             t = $2; if ($3 == "ms") t *= 1000; if ($3 == "ns") t /= 1000
             printf "ratio ReadString 10000 lines, earlier scanner 4.2 ms/now (absolute, not side by side): %.1fx (now %.3f ms; goal at least 5x)\n", 4200 / t, t / 1000
         }' "$log"
}

run "$build_dir/bench/options_file_bench"
read_string_figure | tee -a "$log"
run "$build_dir/bench/save_chain_bench"
run scripts/bench-finish.sh "$build_dir/bench/finish_probe"
run "$build_dir/bench/copy_bench"
start_x
echo "== on X display $DISPLAY with openbox" | tee -a "$log"
QT_QPA_PLATFORM=xcb run "$build_dir/bench/copy_bench"
run scripts/bench-copy-window.sh "$build_dir/bench/copy_to_settings_probe"
QT_QPA_PLATFORM=xcb KITFORGE_STARTUP_GOAL=1.05x run scripts/bench-startup.sh \
    "$build_dir/bench/startup_probe" "$build_dir/bench/minimal_dialog" 100
run scripts/bench-windows.sh "$windows_dir" "$build_dir/bench/copy_to_settings_probe"

echo
echo "== Ratios"
grep '^ratio ' "$log"
