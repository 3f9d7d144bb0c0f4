#!/usr/bin/env bash
# The X display that the Windows GUI tests run on under Wine: one Xvfb for a whole test run.
#   scripts/wine-display.sh start STATE [PREFIX]
#                                            starts Xvfb, records its display and process
#   scripts/wine-display.sh stop STATE [PREFIX]
#                                            ends the Xvfb that start recorded
#   scripts/wine-display.sh run STATE PREFIX PROGRAM.exe [ARGUMENTS...]
#                                            runs the program under Wine on that display
# STATE is a file name prefix in the build tree. CTest starts and stops the display as a
# fixture around the tests that need it.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 start|stop|run STATE [PREFIX PROGRAM.exe ARGUMENTS...]" >&2
    exit 2
fi
command=$1
state=$2
shift 2

# An Xvfb that a run interrupted before its stop left behind ends on its own after this.
lifetime=3h

start() {
    stop
    mkdir -p "$(dirname "$state")"
    local displayfile=$state.display
    rm -f "$displayfile"
    # Xvfb writes the display number it took once it accepts clients. Its output goes to a
    # file, so that CTest does not wait for the server's end to close the test's output.
    setsid timeout "$lifetime" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$displayfile" </dev/null >"$state.log" 2>&1 &
    echo $! >"$state.pid"
    local waited=0
    while [ ! -s "$displayfile" ]; do
        if [ $waited -ge 100 ] || ! kill -0 "$(cat "$state.pid")" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$state.log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    echo "Xvfb on :$(cat "$displayfile")"
}

# A Wine server that a program without a display started (listing the tests at build time
# does) gives no windows to the programs that come with one: the tests start a server of
# their own on the display.
end_wine_server() {
    local prefix=${1:-}
    if [ -n "$prefix" ] && [ -d "$prefix" ]; then
        WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
    fi
}

stop() {
    if [ -s "$state.pid" ]; then
        # The process group that setsid made: timeout and the server under it.
        kill -- "-$(cat "$state.pid")" 2>/dev/null || true
    fi
    rm -f "$state.pid" "$state.display"
}

run() {
    # Listing a test program's tests, at build time, shows no window and needs no display.
    if [ -s "$state.display" ]; then
        DISPLAY=:$(tr -d '\n' <"$state.display")
        export DISPLAY
    else
        unset DISPLAY
        echo "note: no X display for Wine; windows fail until the display fixture starts one" >&2
    fi
    exec "$(dirname "$0")/wine-run.sh" "$@"
}

case "$command" in
    start)
        start
        end_wine_server "${1:-}"
        ;;
    stop)
        stop
        end_wine_server "${1:-}"
        ;;
    run) run "$@" ;;
    *)
        echo "unknown command $command" >&2
        exit 2
        ;;
esac
