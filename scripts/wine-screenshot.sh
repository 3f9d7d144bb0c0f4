#!/usr/bin/env bash
# Takes the README's screenshot of the Windows program: kitforge.exe's first page under Wine in
# an X window under Xvfb, in the Wine prefix beside the program (made on the first run).
# Usage: scripts/wine-screenshot.sh build/windows/kitforge.exe docs/first-page-wine.png
set -euo pipefail
program=$(realpath "$1")
output=$(realpath -m "$2")
prefix=$(dirname "$program")/wineprefix
runner=$(dirname "$(realpath "$0")")/wine-run.sh
# The screen is larger than Wine's desktop, so the pointer in its middle hovers over nothing.
xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" bash -c "
    '$runner' '$prefix' '$program' &
    # The first run makes the prefix, which takes a while.
    for attempt in \$(seq 1 300); do
        if xwininfo -root -tree | grep -q '\"Kitforge - Morvik'; then break; fi
        sleep 0.2
    done
    sleep 1
    window=\$(xwininfo -root -tree | grep '\"Kitforge - Morvik' | awk '{print \$1}' | head -1)
    import -window \"\$window\" '$output'
    WINEPREFIX='$prefix' wineserver -k
"
