#!/usr/bin/env bash
# Makes the PNG icons of the hicolor theme from their sources: 16 and 32
# pixels from the drawings kavo-16.xpm and kavo-32.xpm, the larger sizes
# from kavo.svg. The PNGs are committed, so building needs neither tool;
# run this after changing a source (a test says when one is out of date).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
kavo_install librsvg2-bin imagemagick
icons="$KAVO_ROOT/packaging/icons"
mkdir -p "$icons/png"
for size in 16 32; do
  /usr/bin/convert "$icons/kavo-$size.xpm" -strip -define png:exclude-chunks=date,time "$icons/png/kavo-$size.png"
done
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/kavo.svg" --output "$icons/png/kavo-$size.png"
done
