#!/usr/bin/env bash
# kavo-cli measured from outside, as a script calling it waits for it:
# rhythm and compat side by side with gcal's biorhythm for one date, the
# commands that read a birthday file of 1,000 people (remind beside the
# today --json it must not cost more than 1.5 times), and the month sheet
# of 100 people.
# Usage: bench/cli.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
runs=${2:-200}
cli=$build/tools/kavo-cli
compare=$build/bench/compare_commands
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# people FILE COUNT: a birthday file of COUNT people, born 1930 to 2019.
people() {
  awk -v count="$2" 'BEGIN { for (i = 1; i <= count; i++)
    printf "P%04d %d-%d-%d %s\r\n", i, 1930 + (i * 37) % 90, 1 + (i * 7) % 12, 1 + (i * 13) % 28, (i % 2 ? "M" : "F") }' >"$1"
}
people "$scratch/1000.bir" 1000
people "$scratch/100.bir" 100

echo "== one date: kavo-cli against gcal (ratio to gcal; load: $(cut -d' ' -f1-3 /proc/loadavg))"
"$compare" "$runs" "gcal %,DATE biorhythm" gcal -f/dev/null '-#0*d1#999_%,19620921' %19961212 -x \
  -- "kavo-cli rhythm" "$cli" rhythm 1962-09-21 1996-12-12 \
  -- "kavo-cli rhythm --json" "$cli" rhythm 1962-09-21 1996-12-12 --json \
  -- "kavo-cli compat" "$cli" compat 1962-09-21 1996-12-12

echo "== 1,000 people: ics streams, memory stays flat (ratio to 12 months)"
for months in 12 1200; do
  echo "ics over $months months: $("$cli" ics "$scratch/1000.bir" --from 2000-01-01 --months "$months" | wc -c) bytes"
done
"$compare" 10 "ics, 12 months" "$cli" ics "$scratch/1000.bir" --from 2000-01-01 --months 12 \
  -- "ics, 120 months" "$cli" ics "$scratch/1000.bir" --from 2000-01-01 --months 120 \
  -- "ics, 1200 months" "$cli" ics "$scratch/1000.bir" --from 2000-01-01 --months 1200 \
  -- "entries --json" "$cli" entries --json "$scratch/1000.bir"

echo "== 1,000 people: today (target: under 20 ms)"
"$compare" "$runs" "today" "$cli" today "$scratch/1000.bir" --date 2025-06-15 \
  -- "today --json" "$cli" today "$scratch/1000.bir" --date 2025-06-15 --json

echo "== 1,000 people: remind's choices beside today --json (target: at most 1.5)"
echo "remind --dry-run: $("$cli" remind "$scratch/1000.bir" --date 2025-06-15 --dry-run | wc -l) notifications"
"$compare" "$runs" "today --json" "$cli" today "$scratch/1000.bir" --date 2025-06-15 --json \
  -- "remind --dry-run" "$cli" remind "$scratch/1000.bir" --date 2025-06-15 --dry-run

echo "== 100 people: the month sheet (target: under 1 s)"
"$compare" 10 "sheet, 100 people" "$cli" sheet "$scratch/100.bir" --month 2025-03 --today 2025-03-11 -o "$scratch/100.pdf"
echo "$(pdfinfo "$scratch/100.pdf" | awk '/^Pages:/ {print $2}') pages, $(stat -c %s "$scratch/100.pdf") bytes"
