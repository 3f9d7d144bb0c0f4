# shellcheck shell=bash
# What the benchmark scripts share; they source it, it is not run on its own.

# Qt wants a private runtime folder; without one every Qt program warns on start. Where none is
# set, one is made in the given folder, which the script removes at its end.
use_runtime_folder_in() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$1/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
}

# The median of the numbers read, one per line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
