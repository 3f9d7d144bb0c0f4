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

# The figures of turns taken side by side, from a file of pairs "ours reference", one a line:
# sets ours and theirs, the medians of the two sides' times; ratio, the median of the turns'
# own ratios to two places; and spread, the lowest and highest of those ratios.
pair_figures() {
    ours=$(awk '{ print $1 }' "$1" | median)
    theirs=$(awk '{ print $2 }' "$1" | median)
    ratio=$(awk '{ print $1 / $2 }' "$1" | median | awk '{ printf "%.2f", $1 }')
    spread=$(awk '{ r = $1 / $2; if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
                  END { printf "%.2f-%.2f", lo, hi }' "$1")
}
