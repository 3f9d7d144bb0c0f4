#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own and exits with the program's code:
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# KITFORGE_WINE_DPI, when set as the prefix is made, gives its screen that DPI.
# The first run makes the prefix. Its registry puts every window on Wine's virtual desktop,
# where a dialog appears at once instead of after seconds; the desktop is set in the registry
# because `wine explorer /desktop=...` loses the program's exit code. Test programs run many
# at a time, so the prefix is made under a lock and only once.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 PREFIX PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi
prefix=$1
shift

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# The prefix must never ask for the .NET or HTML runtimes, which need a download.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The folder as Wine's programs name it: resolved, on drive Z:, with Windows' separators.
wine_folder() {
    local folder
    folder=$(cd "$1" && pwd -P)
    echo "Z:${folder//\//\\}"
}

make_prefix() {
    local made=$prefix.made
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -e "$made" ]; then
        rm -rf "$prefix"
        mkdir -p "$prefix"
        wineboot --init >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f \
            >/dev/null 2>&1
        # The screen's DPI, where the caller names one: the system's fonts and metrics scale
        # with it.
        if [ -n "${KITFORGE_WINE_DPI:-}" ]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
                /d "$KITFORGE_WINE_DPI" /f >/dev/null 2>&1
        fi
        # A crash ends the program with a backtrace on the error output instead of a dialog
        # that nobody answers.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            >/dev/null 2>&1
        # Temporary folders in a folder of the build tree's own, outside the user's profile:
        # Wine's folder browser cannot be sent to a folder inside the profile, which its shell
        # shows as an item of the desktop, nor reliably to one in a folder that other programs
        # keep changing.
        local temp=$prefix-temp
        mkdir -p "$temp"
        temp=$(wine_folder "$temp")
        wine reg add 'HKCU\Environment' /v TEMP /d "$temp" /f >/dev/null 2>&1
        wine reg add 'HKCU\Environment' /v TMP /d "$temp" /f >/dev/null 2>&1
        # The registry reaches the disk when the server ends.
        wineserver -w
        touch "$made"
    fi
    exec 9>&-
}

if [ ! -e "$prefix.made" ]; then
    mkdir -p "$(dirname "$prefix")"
    make_prefix
fi

# Debian's wineserver ends the moment the last program of its session does (-p0), and a program
# that starts in that moment loses its connection ("recvmsg: Connection reset by peer"). Test
# programs follow one another, so the server is started to wait a minute for the next one;
# where a server runs already, this ends at once and changes nothing.
wineserver -p60 </dev/null >/dev/null 2>&1 || true

# Wine's folder browser, sent to a folder, does not find it when a folder on the way changes
# while the browser is open: tests that made and removed folders beside the one browsed to
# made it fail at once. Test programs run many at a time, so each takes one of a fixed set of
# slots and keeps its temporary folders in that slot's folder: the folders above do not change
# while tests run.
kSlots=32
temp_root=$prefix-temp
take_slot() {
    local k
    mkdir -p "$temp_root"
    for k in $(seq 0 $((kSlots - 1))); do
        mkdir -p "$temp_root/slot-$k"
        exec 8>>"$temp_root/slot-$k.lock"
        if flock -n 8; then
            slot=$temp_root/slot-$k
            return
        fi
        exec 8>&-
    done
    # Every slot is taken: wait for one.
    k=$(($$ % kSlots))
    exec 8>>"$temp_root/slot-$k.lock"
    flock 8
    slot=$temp_root/slot-$k
}
take_slot
KITFORGE_TEST_TEMP=$(wine_folder "$slot")
export KITFORGE_TEST_TEMP

# The Wine server and the services that the first program of a session starts outlive it and
# keep whatever output it had open, and CTest waits for a test's output to close. The program
# therefore writes into a file of its own, shown once it has ended; the slot's file is kept,
# so that no folder on the browser's way loses an entry.
log=$slot.log
status=0
wine "$@" 8>&- </dev/null >"$log" 2>&1 || status=$?
cat "$log"
exit "$status"
