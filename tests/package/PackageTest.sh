#!/usr/bin/env bash
# Usage: PackageTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
package=$(ls "$work"/out/kitforge_*.deb)
# Read whole before searching: grep -q would end the pipe early and fail it under pipefail.
info=$(dpkg-deb --info "$package")
if ! grep -q "Version: 1.0.0.2" <<<"$info"; then
    echo "the package has not the project's version:" >&2
    echo "$info" >&2
    exit 1
fi
dpkg-deb -x "$package" "$work/root"

for file in usr/bin/kitforge usr/bin/kitforge.HLP usr/share/applications/kitforge.desktop \
            usr/share/icons/hicolor/48x48/apps/kitforge.png; do
    if [ ! -s "$work/root/$file" ]; then
        echo "the package lacks $file" >&2
        exit 1
    fi
done
grep -q '^Exec=kitforge$' "$work/root/usr/share/applications/kitforge.desktop"

# The installed program starts and waits for its user; it must still be running after a while.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/kitforge" >/dev/null 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
    echo "the installed program ended at once with status $status" >&2
    exit 1
fi
echo "package ok: $(basename "$package")"
