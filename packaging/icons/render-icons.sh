#!/usr/bin/env bash
# Makes the PNG icons of the hicolor theme from their sources: 32 pixels
# from the program's window icon (icon 104, resources/icons/kavo.xpm), 16
# pixels from the drawing kavo-16.xpm, the larger sizes from kavo.svg. The
# PNGs are committed, so building needs neither tool; run this after
# changing a source (a test says when one is out of date).
set -euo pipefail
# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
kavo_install librsvg2-bin imagemagick
icons="$KAVO_ROOT/packaging/icons"
mkdir -p "$icons/png"
pixel_art() { /usr/bin/convert "$1" -strip -define png:exclude-chunks=date,time "$2"; }
pixel_art "$KAVO_ROOT/resources/icons/kavo.xpm" "$icons/png/kavo-32.png"
pixel_art "$icons/kavo-16.xpm" "$icons/png/kavo-16.png"
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/kavo.svg" --output "$icons/png/kavo-$size.png"
done
