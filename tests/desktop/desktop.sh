#!/usr/bin/env bash
# A real X desktop for the tests that need a window manager: Xvfb with openbox on a display
# of its own, started and stopped around the tests by CTest, every wait bounded.
#   desktop.sh start STATE_DIR [openbox|none]   starts Xvfb, and openbox unless none, and waits
#                                    until the display (and the window manager) is ready
#   desktop.sh run STATE_DIR PROGRAM [ARGS...]   runs the program on that display
#   desktop.sh stop STATE_DIR        stops both
set -euo pipefail
command=$1
state=$2
shift 2
manager=openbox
if [ "$command" = start ] && [ $# -gt 0 ]; then
    manager=$1
fi
wait_steps=100 # of 0.1 s each

stop() {
    local name pid
    for name in openbox xvfb; do
        if [ -s "$state/$name.pid" ]; then
            pid=$(cat "$state/$name.pid")
            kill "$pid" 2>/dev/null || true
            rm -f "$state/$name.pid"
        fi
    done
}

start() {
    stop
    mkdir -p "$state"
    rm -f "$state/display"
    # Both run detached, with their output in files, so CTest does not wait on them.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$state/display" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    local step
    for step in $(seq "$wait_steps"); do
        [ -s "$state/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$state/display" ]; then
        echo "Xvfb did not start within 10 s:" >&2
        cat "$state/xvfb.log" >&2
        stop
        exit 1
    fi
    local display=":$(tr -d '\n' <"$state/display")"
    if [ "$manager" = none ]; then
        return 0
    fi
    DISPLAY=$display setsid openbox --sm-disable </dev/null >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    # openbox names itself on the root window once it manages the screen.
    for step in $(seq "$wait_steps"); do
        if xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
            grep -q "window id"; then
            return 0
        fi
        sleep 0.1
    done
    echo "openbox did not take the display $display within 10 s:" >&2
    cat "$state/openbox.log" >&2
    stop
    exit 1
}

case "$command" in
    start) start ;;
    stop) stop ;;
    run)
        # The toolkit wants a private runtime folder, and warns without one.
        mkdir -p -m 700 "$state/runtime"
        XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$state/runtime} DISPLAY=":$(tr -d '\n' <"$state/display")" QT_QPA_PLATFORM=xcb exec "$@"
        ;;
    *)
        echo "usage: desktop.sh start STATE_DIR [openbox|none] | run STATE_DIR PROGRAM [ARGS...] |" \
            "stop STATE_DIR" >&2
        exit 2
        ;;
esac
