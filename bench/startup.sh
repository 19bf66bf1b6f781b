#!/usr/bin/env bash
# Start-up as a user waits for it, timed from outside through the X server:
# the real program against a bare Qt window of its client size, the same
# window drawing a line of IPAGothic text, and one holding the Qt widgets the
# program's window is made of, interleaved, on Xvfb with openbox.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-25}
# shellcheck source=x_session.sh
source "$here/x_session.sh"
echo "start-up, $runs interleaved runs each; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/startup_measure" "$runs" kavo "$build/app/kavo" "$here/../examples/KAVO.BIR" \
  -- "bare+text" "$build/bench/bare_qt_window" text -- bare "$build/bench/bare_qt_window" \
  -- "qt widgets" "$build/bench/bare_qt_window" widgets
