#!/usr/bin/env bash
# Takes the README's screenshot: the real program's first page in a real X window under Xvfb.
# Usage: scripts/screenshot.sh path/to/kitforge docs/first-page.png
set -euo pipefail
program=$1
output=$2
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c "
    '$program' &
    pid=\$!
    for attempt in \$(seq 1 50); do
        if xwininfo -root -tree | grep -q 'Kitforge - Morvik'; then break; fi
        sleep 0.2
    done
    sleep 1
    window=\$(xwininfo -root -tree | grep 'Kitforge - Morvik' | awk '{print \$1}' | head -1)
    import -window \"\$window\" '$output'
    kill \$pid
"
