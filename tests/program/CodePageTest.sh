#!/usr/bin/env bash
# Starts the program with the code page variable set: a text that names no code page must end
# it at once with one line on its error output that names the variable and its text; a code
# page it names lets it start and wait for its user.
# Usage: CodePageTest.sh path/to/kitforge
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0

status=0
env KITFORGE_CODE_PAGE=latin1 QT_QPA_PLATFORM=offscreen timeout 10 "$program" \
    >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || [ -s "$work/out" ] ||
    ! grep -q 'KITFORGE_CODE_PAGE is "latin1"' "$work/err"; then
    echo "an unknown code page: status $status, error output:" >&2
    cat "$work/err" >&2
    failed=1
fi

for setting in 1251 CP932; do
    status=0
    env KITFORGE_CODE_PAGE=$setting QT_QPA_PLATFORM=offscreen timeout 3 "$program" \
        >/dev/null 2>&1 || status=$?
    if [ "$status" -ne 124 ]; then
        echo "with code page $setting the program ended at once with status $status" >&2
        failed=1
    fi
done
exit $failed
