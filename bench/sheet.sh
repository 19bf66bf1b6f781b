#!/usr/bin/env bash
# The month sheet of 100 and of 1,000 people side by side with the same
# command built from an earlier commit, c4f6c09 unless BASE_COMMIT says
# otherwise: wall time, the runs interleaved, the files' sizes, and whether
# pages of the two sheets are the same at 300 dpi, dot for dot. The earlier
# build goes to BASE_BUILD_DIR (kavo-cli and its drawing helper only) when
# it is not there yet.
# Usage: bench/sheet.sh [BUILD_DIR] [BASE_BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
base=${2:-$build/sheet-base}
runs=${3:-20}
base_commit=${BASE_COMMIT:-c4f6c09}
compare=$build/bench/compare_commands
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ ! -x "$base/tools/kavo-cli-draw" ]; then
  mkdir -p "$base/source"
  git -C "$here/.." archive "$base_commit" | tar -x -C "$base/source"
  cmake -S "$base/source" -B "$base" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DKAVO_WITH_BENCH=OFF >/dev/null
  cmake --build "$base" --target kavo-cli kavo-cli-draw >/dev/null
fi

# people FILE COUNT: a birthday file of COUNT people, born 1930 to 2019.
people() {
  awk -v count="$2" 'BEGIN { for (i = 1; i <= count; i++)
    printf "P%04d %d-%d-%d %s\r\n", i, 1930 + (i * 37) % 90, 1 + (i * 7) % 12, 1 + (i * 13) % 28, (i % 2 ? "M" : "F") }' >"$1"
}

# same_pages A.pdf B.pdf PAGE...: says which pages differ at 300 dpi.
same_pages() {
  local a=$1 b=$2 page differ=()
  shift 2
  for page in "$@"; do
    pdftoppm -r 300 -f "$page" -l "$page" "$a" "$scratch/a"
    pdftoppm -r 300 -f "$page" -l "$page" "$b" "$scratch/b"
    cmp -s "$scratch"/a-*.ppm "$scratch"/b-*.ppm || differ+=("$page")
    rm -f "$scratch"/a-*.ppm "$scratch"/b-*.ppm
  done
  if [ "${#differ[@]}" -eq 0 ]; then echo "pages $* the same at 300 dpi"; else echo "pages ${differ[*]} DIFFER"; fi
}

month=(--month 2025-03 --today 2025-03-11)
for count in 100 1000; do
  people "$scratch/$count.bir" "$count"
  echo "== the sheet of $count people against $base_commit, $runs runs each (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
  "$compare" "$runs" "$base_commit" "$base/tools/kavo-cli" sheet "$scratch/$count.bir" "${month[@]}" -o "$scratch/base.pdf" \
    -- "this build" "$build/tools/kavo-cli" sheet "$scratch/$count.bir" "${month[@]}" -o "$scratch/this.pdf"
  echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  pages=$(pdfinfo "$scratch/this.pdf" | awk '/^Pages:/ {print $2}')
  echo "$pages pages; $base_commit $(stat -c %s "$scratch/base.pdf") bytes, this build $(stat -c %s "$scratch/this.pdf") bytes"
  # The first pages, with triple critical days on the sixth, and the last.
  same_pages "$scratch/base.pdf" "$scratch/this.pdf" $(seq 1 8) "$pages"
done
