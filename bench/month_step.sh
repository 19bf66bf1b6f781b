#!/usr/bin/env bash
# What one month step costs in the real window: presses the next-month key
# many times in the running program on Xvfb with openbox and reads the CPU
# time of all its threads from /proc, and of the X server's and openbox's,
# less what each spends idle over as long; beside it the same for the floor,
# a plain xcb window that only puts the five changed panels with MIT-SHM
# and changes its caption, and for a window of the same Qt widgets whose
# panels only change their pictures at the key.
# Usage: bench/month_step.sh [BUILD_DIR] [PRESSES] [SCALE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
presses=${2:-300}
shift $(($# > 2 ? 2 : $#))
scales=("$@")
[ "${#scales[@]}" -gt 0 ] || scales=(1 2 3)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

# Nanoseconds on a CPU, summed over the threads of process $1.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

now_ns() { date +%s%N; }

# CPU nanoseconds of the program $1, the X server and the window manager.
cpu_all() { echo "$(cpu_ns "$1") $(cpu_ns "$kavo_server") $(cpu_ns "$kavo_wm")"; }

# One round of $2 presses for the program $1: milliseconds of CPU per
# press of the program, the X server and the window manager, each less what
# it spends idle over as long just before.
measure_round() {
  local program=$1 count=$2 keys idle_start idle_cpu idle_end busy_start busy_cpu busy_end
  mapfile -t keys < <(yes Right | head -n "$count")
  idle_start=$(now_ns) idle_cpu=$(cpu_all "$program")
  sleep 1
  idle_end=$(now_ns) busy_cpu=$(cpu_all "$program")
  busy_start=$idle_end
  xdotool key --delay 10 "${keys[@]}"
  sleep 0.3
  busy_end="$(now_ns) $(cpu_all "$program")"
  awk -v n="$count" -v t0="$idle_start" -v t1="$idle_end" -v t2="${busy_end%% *}" \
    -v i="$idle_cpu" -v b="$busy_cpu" -v e="${busy_end#* }" 'BEGIN {
      split(i, c0); split(b, c1); split(e, c2)
      for (k = 1; k <= 3; k++) {
        idle = (c1[k] - c0[k]) / (t1 - t0)
        printf "%.3f%s", (c2[k] - c1[k] - idle * (t2 - t1)) / n / 1e6, k < 3 ? " " : "\n"
      }
    }'
  : "$busy_start"
}

# The median [range] of column $1 of the rounds on standard input.
column_median() {
  sort -n -k"$1","$1" | awk -v k="$1" '{ v[NR] = $k } END { printf "%.3f [%.3f-%.3f]", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# CPU per press at scale $1 of the program run by the rest of the
# arguments, over five rounds, so that a burst of load on the machine
# spoils one round, not the figure: "CLIENT SYSTEM", each a median [range],
# the system being the program, the X server and the window manager.
measure_scale() {
  local scale=$1 program window warm rounds
  shift
  QT_SCALE_FACTOR=$scale "$@" 2>/dev/null &
  program=$!
  window=$(xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
  # openbox need not focus a window mapped just after another one closed.
  xdotool windowactivate --sync "$window"
  sleep 1
  mapfile -t warm < <(yes Right | head -n 20)
  xdotool key --delay 5 "${warm[@]}"
  rounds=$(for _ in 1 2 3 4 5; do measure_round "$program" $((presses / 5)); done |
    awk '{ printf "%s %s %s %.3f\n", $1, $2, $3, $1 + $2 + $3 }')
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "$(column_median 1 <<<"$rounds")|$(column_median 2 <<<"$rounds")|$(column_median 3 <<<"$rounds")|$(column_median 4 <<<"$rounds")"
}

ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { printf "%.2fx", a / b }'; }

echo "month step, $presses presses a scale; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ms of CPU per next-month key, median [range] of 5 rounds (all threads, idle subtracted);"
echo "system: the program, the X server and openbox together. The floor puts the five panels"
echo "with MIT-SHM and changes its caption; the qt widgets window changes its panels' pictures."
for scale in "${scales[@]}"; do
  IFS='|' read -r kavo_client kavo_x kavo_openbox kavo_system < <(measure_scale "$scale" "$build/app/kavo" "$here/../examples/KAVO.BIR")
  IFS='|' read -r floor_client floor_x floor_openbox floor_system < <(measure_scale "$scale" "$build/bench/month_step_floor" "$scale")
  IFS='|' read -r widgets_client _ _ widgets_system < <(measure_scale "$scale" "$build/bench/bare_qt_window" widgets)
  echo "scale $scale:"
  echo "  kavo       client $kavo_client  X $kavo_x  openbox $kavo_openbox  system $kavo_system"
  echo "  floor      client $floor_client  X $floor_x  openbox $floor_openbox  system $floor_system"
  echo "  qt widgets client $widgets_client  system $widgets_system"
  echo "  kavo / floor: client $(ratio "$kavo_client" "$floor_client"), system $(ratio "$kavo_system" "$floor_system");" \
    "kavo / qt widgets: client $(ratio "$kavo_client" "$widgets_client")"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
