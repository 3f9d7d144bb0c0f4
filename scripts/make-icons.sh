#!/usr/bin/env bash
# Draws the program's icon in the sizes that desktops ask for into res/icons/, from the same
# shapes as res/kitforge.png (48 pixels): an envelope with a plus badge. Each size is drawn
# four times larger and scaled down, so that its edges are smooth. The icons are kept in the
# tree; run this again only when the icon changes.
# Usage: scripts/make-icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 64 128 256; do
    # The shapes are given on the 48-pixel grid of res/kitforge.png.
    k=$(echo "scale=4; $size * 4 / 48" | bc)
    at() { echo "scale=2; $1 * $k" | bc; }
    convert -size "$((size * 4))x$((size * 4))" xc:none \
        -fill '#1f5fa8' -draw "roundrectangle $(at 2),$(at 8) $(at 46),$(at 41) $(at 3),$(at 3)" \
        -fill none -stroke white -strokewidth "$(at 2.5)" \
        -draw "stroke-linecap round stroke-linejoin round polyline $(at 4),$(at 11) $(at 24),$(at 28.5) $(at 44),$(at 11)" \
        -stroke none -fill '#f2b705' -draw "circle $(at 38),$(at 36) $(at 38),$(at 44.5)" \
        -fill white -draw "rectangle $(at 33.5),$(at 34.8) $(at 42.5),$(at 37.2)" \
        -draw "rectangle $(at 36.8),$(at 31.5) $(at 39.2),$(at 40.5)" \
        -filter Lanczos -resize "${size}x${size}" -strip "PNG32:res/icons/kitforge-$size.png"
done
