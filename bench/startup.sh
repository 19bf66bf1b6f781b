#!/usr/bin/env bash
# Start-up to the first complete paint and peak memory of the program,
# side by side with a bare Qt window of the same client size, on a real X
# server (Xvfb with openbox). Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
runs=${2:-20}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
sample=$(cd "$(dirname "$0")/.." && pwd)/examples/KAVO.BIR
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>/tmp/kavo-startup-display &
server=$!
trap 'kill $wm $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -s /tmp/kavo-startup-display ] && break; sleep 0.1; done
display=$(cat /tmp/kavo-startup-display)
export DISPLAY=":$display"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/bench/startup_measure" "$runs" "$build/bench/kavo_startup_probe" "$sample" -- "$build/bench/bare_qt_window"
