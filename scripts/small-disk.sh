#!/usr/bin/env bash
# A file system of a few pages for the Windows tests that fill a disk under Wine, which cannot
# mount one itself:
#   scripts/small-disk.sh mount FOLDER     mounts a 64 KiB tmpfs on FOLDER
#   scripts/small-disk.sh unmount FOLDER   takes it away again
# Mounting needs root and the right to mount. Where it fails, FOLDER stays a plain folder
# holding a file "not-mounted" that says why, and the tests skip with that reason. CTest
# mounts and unmounts it as a fixture around the tests.
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 mount|unmount FOLDER" >&2
    exit 2
fi
folder=$2

unmount() {
    if mountpoint -q "$folder" 2>/dev/null; then
        umount "$folder"
    fi
    rm -rf "$folder"
}

case $1 in
    mount)
        unmount
        mkdir -p "$folder"
        if [ "$(id -u)" -ne 0 ]; then
            echo "mounting a tmpfs needs root" >"$folder/not-mounted"
        elif ! failure=$(mount -t tmpfs -o size=64k,mode=0777 kitforge-small-disk "$folder" 2>&1)
        then
            echo "mount -t tmpfs on $folder failed: $failure" >"$folder/not-mounted"
        fi
        ;;
    unmount)
        unmount
        ;;
    *)
        echo "usage: $0 mount|unmount FOLDER" >&2
        exit 2
        ;;
esac
exit 0
