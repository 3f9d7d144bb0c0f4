#!/usr/bin/env bash
# Installs the build into a folder of its own, in the layout that the Debian package takes
# (./dev release), and starts the program from it.
# Usage: PackageTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
root=$work/root
files=(usr/bin/kitforge usr/share/kitforge/kitforge.HLP usr/share/applications/kitforge.desktop
       usr/share/metainfo/example.kitforge.Kitforge.metainfo.xml)
for size in 16 22 24 32 48 64 128 256; do
    files+=("usr/share/icons/hicolor/${size}x$size/apps/kitforge.png")
    # Desktops take an icon's size from its folder: the picture must have that size.
    picture=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/kitforge.png")
    if [[ "$picture" != *"PNG image data, $size x $size,"* ]]; then
        echo "the ${size}x$size icon is $picture" >&2
        exit 1
    fi
done
for file in "${files[@]}"; do
    if [ ! -s "$root/$file" ]; then
        echo "the installed tree lacks $file" >&2
        exit 1
    fi
done
if [ -e "$root/usr/bin/kitforge.HLP" ]; then
    echo "the help file lies among the programs in usr/bin" >&2
    exit 1
fi
grep -q '^Exec=kitforge$' "$root/usr/share/applications/kitforge.desktop"

# The installed program starts and waits for its user; it must still be running after a while.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/kitforge" >/dev/null 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
    echo "the installed program ended at once with status $status" >&2
    exit 1
fi
echo "installed tree ok"
