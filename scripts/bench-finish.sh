#!/usr/bin/env bash
# Finish through the real program against one WriteString on the same options file of 10,000
# lines: the probe walks the wizard through every page, changes every value that Finish writes,
# times the Finish button's handler, and times one WriteString in the same process, before the
# wizard in every other turn and after it in the others. The ratio is the median of the turns'
# own ratios, over 21 turns unless told otherwise, with their spread and the medians of the
# times.
# Usage: scripts/bench-finish.sh path/to/finish_probe [turns]
set -euo pipefail
probe=$1
turns=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=C

# shellcheck source=scripts/bench-common.sh
. "$(dirname "$0")/bench-common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
use_runtime_folder_in "$work"
samples=$work/samples

for turn in $(seq "$turns"); do
    order=()
    if ((turn % 2 == 0)); then
        order=(--single-first)
    fi
    line=$("$probe" "$work/out$turn" "${order[@]}" 2>/dev/null)
    rm -rf "$work/out$turn"
    finish=$(sed -n 's/^finish \([0-9.]*\) ms.*/\1/p' <<<"$line")
    single=$(sed -n 's/.*single WriteString \([0-9.]*\) ms.*/\1/p' <<<"$line")
    if [ -z "$finish" ] || [ -z "$single" ]; then
        echo "the probe did not finish the wizard: $line" >&2
        exit 1
    fi
    echo "$finish $single" >>"$samples"
    echo "  turn $turn: Finish $finish ms, single WriteString $single ms"
done
pair_figures "$samples"
echo "median: Finish $ours ms, single WriteString $theirs ms"
echo "ratio Finish through the program on 10,000 lines (25 writes)/single WriteString, median" \
    "of the ratios of $turns turns: ${ratio}x" \
    "(spread ${spread}x; goal at most 2x)"
