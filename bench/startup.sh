#!/usr/bin/env bash
# Start-up as a user waits for it, timed from outside through the X server:
# the real program against a bare Qt window of its client size, the same
# window drawing a line of IPAGothic text, and one holding the Qt widgets the
# program's window is made of, interleaved, on Xvfb with openbox. Twice: on
# a session bus of its own where the accessibility bus launcher can be
# started, as on a desktop, and with no session bus at all.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-25}
# A runtime folder of no bus, whatever the caller's session has.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# shellcheck source=x_session.sh
source "$here/x_session.sh"
measure=("$build/bench/startup_measure" "$runs" kavo "$build/app/kavo" "$here/../examples/KAVO.BIR"
  -- "bare+text" "$build/bench/bare_qt_window" text -- bare "$build/bench/bare_qt_window"
  -- "qt widgets" "$build/bench/bare_qt_window" widgets)
echo "start-up, $runs interleaved runs each"
echo "on a session bus (dbus-run-session, the AT-SPI bus launcher activatable);" \
  "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# dbus-daemon says once that it may not raise its file limit.
dbus-run-session -- "${measure[@]}" 2> >(grep -v 'fd limit' >&2)
# Without an address, libdbus would start a bus through dbus-launch for
# the bare windows, which the next runs would then find; an address of no
# transport is no bus for every program, as KAVO names for itself.
echo "with no session bus (DBUS_SESSION_BUS_ADDRESS=disabled:);" \
  "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
DBUS_SESSION_BUS_ADDRESS=disabled: "${measure[@]}"
rmdir "$XDG_RUNTIME_DIR" 2>/dev/null || true
