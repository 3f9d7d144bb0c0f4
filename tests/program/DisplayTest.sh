#!/usr/bin/env bash
# Starts the program with no display under each platform choice that needs one: it must end
# at once with one line on its error output that names the display and how to run it under
# Xvfb. On a platform that needs no display it must start and wait for its user.
# Usage: DisplayTest.sh path/to/kitforge
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0

without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}

# name, then the command that starts the program
expect_refusal() {
    local name=$1 status=0
    shift
    without_display timeout 10 "$@" >"$work/out" 2>"$work/err" || status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
        ! grep -q "no display" "$work/err" || ! grep -q "xvfb-run -a $program" "$work/err"; then
        echo "$name: status $status, error output:" >&2
        cat "$work/err" >&2
        failed=1
    fi
}

expect_refusal "the toolkit's own choice" "$program"
expect_refusal "X11 named in the environment" env QT_QPA_PLATFORM=xcb "$program"
expect_refusal "Wayland named on the command line" "$program" -platform wayland
# The line names the variable that the chosen platform reads.
if ! grep -q "WAYLAND_DISPLAY is not set" "$work/err"; then
    echo "the Wayland refusal names another variable" >&2
    failed=1
fi

status=0
without_display env QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    echo "on the offscreen platform the program ended at once with status $status" >&2
    failed=1
fi
exit $failed
