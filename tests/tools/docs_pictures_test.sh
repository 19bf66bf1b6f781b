#!/usr/bin/env bash
# The README's pictures are what its own commands draw: docs/screenshot.png
# is kavo-cli render of the sample file on 2025-06-15, docs/sheet.png page 1
# of kavo-cli sheet for March 2025 at 75 dpi, pixel for pixel. A picture
# that differs is written with its difference to PICTURE_DIR.
set -euo pipefail
cli=${1:?usage: docs_pictures_test.sh KAVO_CLI SOURCE_DIR PICTURE_DIR}
root=${2:?usage: docs_pictures_test.sh KAVO_CLI SOURCE_DIR PICTURE_DIR}
pictures=${3:?usage: docs_pictures_test.sh KAVO_CLI SOURCE_DIR PICTURE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# same NAME DRAWN: whether docs/NAME.png and the picture DRAWN are alike.
same() {
  local name=$1 drawn=$2 differ
  differ=$(compare -metric AE "$root/docs/$name.png" "$drawn" "$work/$name.diff.png" 2>&1 >/dev/null) || true
  [ "$differ" = 0 ] && return 0
  mkdir -p "$pictures"
  cp "$drawn" "$pictures/docs-$name.actual.png"
  [ -f "$work/$name.diff.png" ] && cp "$work/$name.diff.png" "$pictures/docs-$name.diff.png"
  echo "docs/$name.png is not what its command draws ($differ pixels differ); see $pictures/docs-$name.*.png"
  failures=$((failures + 1))
}

"$cli" render "$root/examples/KAVO.BIR" --today 2025-06-15 -o "$work/screenshot.png"
same screenshot "$work/screenshot.png"
"$cli" sheet "$root/examples/KAVO.BIR" --month 2025-03 --today 2025-03-11 -o "$work/family.pdf"
pdftoppm -r 75 -png -f 1 -l 1 "$work/family.pdf" "$work/page"
same sheet "$work/page-1.png"
exit $((failures > 0))
