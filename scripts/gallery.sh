#!/usr/bin/env bash
# Takes the README's gallery: every page of the real wizard, the copy question and progress
# window, the Add Setting dialog and the help window, each in a real X window framed by a
# window manager (openbox) under Xvfb, saved into docs/ as PNG files. The driver walks the
# wizard through (tests/gallery); every wait is bounded, and a run that fails leaves the
# pictures in docs/ as they were.
# Usage: scripts/gallery.sh [build-folder]   (default build/release, configured with its preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
pictures=docs
screen=1600x900x24

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset release -B "$build" >/dev/null
fi
cmake --build "$build" -j 4 --target kitforge gallery

# The folders the wizard is shown appear in the pictures: a fixed place keeps them the same
# from run to run.
work=${TMPDIR:-/tmp}/kitforge-gallery
if ! mkdir "$work" 2>/dev/null; then
    echo "$work exists: another gallery run is using it, or a killed one left it (remove it)" >&2
    exit 1
fi
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/pictures"

# Runs on the virtual display: starts the window manager, waits (bounded) until it has taken
# the screen, and walks the wizard through.
cat >"$work/on-display.sh" <<'SCRIPT'
set -euo pipefail
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "the window manager did not start:" >&2
    cat "$WORK/openbox.log" >&2
    exit 1
fi
timeout 120 "$GALLERY" "$PROGRAM" "$WORK" "$WORK/pictures"
SCRIPT

WORK=$work GALLERY=$build/tests/gallery/gallery PROGRAM=$(realpath "$build/kitforge") \
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    xvfb-run --auto-servernum --server-args="-screen 0 $screen -dpi 96" \
    bash "$work/on-display.sh"

cp "$work"/pictures/*.png "$pictures/"
echo "pictures in $pictures/: $(cd "$work/pictures" && echo *.png)"
