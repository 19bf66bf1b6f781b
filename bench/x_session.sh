# shellcheck shell=bash
# Sourced by the benchmarks that need a real X server: starts Xvfb with the
# openbox window manager, exports DISPLAY and stops both on exit.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
kavo_display_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 2048x1536x24 -nolisten tcp 4>"$kavo_display_file" 2>/dev/null &
kavo_server=$!
kavo_wm=
trap 'kill $kavo_wm $kavo_server 2>/dev/null; rm -f "$kavo_display_file"' EXIT
for _ in $(seq 50); do [ -s "$kavo_display_file" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$kavo_display_file")"
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
kavo_wm=$!
sleep 1
