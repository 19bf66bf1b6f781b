#!/usr/bin/env bash
# kavo-cli measured from outside, as a script calling it waits for it:
# rhythm and compat side by side with gcal's biorhythm for one date.
# Usage: bench/cli.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
runs=${2:-200}
cli=$build/tools/kavo-cli
compare=$build/bench/compare_commands

echo "== one date: kavo-cli against gcal (ratio to gcal; load: $(cut -d' ' -f1-3 /proc/loadavg))"
"$compare" "$runs" "gcal %,DATE biorhythm" gcal -f/dev/null '-#0*d1#999_%,19620921' %19961212 -x \
  -- "kavo-cli rhythm" "$cli" rhythm 1962-09-21 1996-12-12 \
  -- "kavo-cli rhythm --json" "$cli" rhythm 1962-09-21 1996-12-12 --json \
  -- "kavo-cli compat" "$cli" compat 1962-09-21 1996-12-12
