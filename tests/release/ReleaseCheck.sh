#!/usr/bin/env bash
# Checks what ./dev release made in dist/: the checksums; the Windows zip unpacked into an
# empty folder, its kitforge.exe carrying the manifest that Windows needs and started from
# there under Wine to its first page, whose Help shows its topic; the Debian package passed by
# lintian, installed with dpkg into a scratch root and its kitforge started from there in an
# X server, where F1 shows the first page's topic; its AppStream file validated.
#   tests/release/ReleaseCheck.sh [DIST]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
dist=$(realpath "${1:-$source/dist}")
work=$(mktemp -d)
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    [ -e "$work/prefix" ] && WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The first page's topics as the help window names them: its Help button's and F1's.
help_caption="Output folder - Help"
f1_caption="Kitforge Installer Creation Utility - Help"

fail() {
    echo "release check: $*" >&2
    exit 1
}

zip=$(ls "$dist"/kitforge-*-windows-x86.zip)
deb=$(ls "$dist"/kitforge_*_amd64.deb)
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match dist/"

# An X server for both programs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY

check_zip() {
    local folder=$work/windows
    mkdir "$folder"
    (cd "$folder" && unzip -q "$zip")
    local listing
    listing=$(cd "$folder" && ls | sort | tr '\n' ' ')
    [ "$listing" = "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt kitforge.HLP kitforge.exe " ] ||
        fail "the zip holds $listing"
    # The manifest is stored as text in the program's resources.
    for setting in 'level="asInvoker"' '>PerMonitorV2' '>true/pm<'; do
        grep -q -a -F "$setting" "$folder/kitforge.exe" ||
            fail "kitforge.exe's manifest lacks $setting"
    done
    i686-w64-mingw32-objdump -h "$folder/kitforge.exe" | grep -q '\.debug' &&
        fail "kitforge.exe is not stripped"
    i686-w64-mingw32-g++-posix -std=c++20 -O2 -municode -static \
        "$source/tests/release/ReleaseProbe.cpp" -o "$work/release_probe.exe"
    local runner=$source/scripts/wine-run.sh status=0
    "$runner" "$work/prefix" "$folder/kitforge.exe" >"$work/wine.log" 2>&1 &
    program_pid=$!
    "$runner" "$work/prefix" "$work/release_probe.exe" "$help_caption" || status=$?
    [ "$status" -eq 0 ] || fail "kitforge.exe from the zip: see above"
    wait "$program_pid" || fail "kitforge.exe ended with an error: $(cat "$work/wine.log")"
    program_pid=
    echo "zip ok: kitforge.exe started from $folder, Help showed \"$help_caption\""
}

check_deb() {
    lintian --fail-on error,warning "$deb" || fail "lintian found the problems above"
    local root=$work/root
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    # The scratch root holds no libraries: the program runs with the machine's own.
    dpkg --root="$root" --log=/dev/null --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
        fail "dpkg could not install the package: $(cat "$work/dpkg.log")"
    appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml ||
        fail "appstreamcli found the problems above"
    "$root/usr/bin/kitforge" >"$work/kitforge.log" 2>&1 &
    program_pid=$!
    local page=
    for _ in $(seq 300); do
        page=$(xdotool search --onlyvisible --name '^Kitforge - ' 2>/dev/null | head -1) || true
        [ -n "$page" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$page" ] || fail "the installed kitforge showed no page: $(cat "$work/kitforge.log")"
    xdotool windowfocus --sync "$page" key F1
    local help=
    for _ in $(seq 100); do
        help=$(xdotool search --onlyvisible --name ' - Help$' 2>/dev/null | head -1) || true
        [ -n "$help" ] && break
        sleep 0.1
    done
    [ -n "$help" ] || fail "F1 showed no help window in the installed kitforge"
    local caption
    caption=$(xdotool getwindowname "$help")
    kill "$program_pid"
    program_pid=
    [ "$caption" = "$f1_caption" ] ||
        fail "the installed kitforge's help shows \"$caption\""
    echo "deb ok: kitforge started from $root/usr/bin, F1 showed \"$caption\""
}

check_zip
check_deb
