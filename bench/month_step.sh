#!/usr/bin/env bash
# What one month step costs in the real window: presses the next-month key
# many times in the running program on Xvfb with openbox and reads the CPU
# time of all its threads from /proc, and of the X server's and openbox's,
# less what each spends idle over as long; beside it the same for the floor,
# a plain xcb window that only puts the five changed panels with MIT-SHM
# and changes its caption, and for a window of the same Qt widgets whose
# panels only change their pictures at the key.
#
# The programs of a scale run side by side and are measured in turns, one
# round each, the order turning from round to round, so that a change in the
# machine's load or clock touches all of them alike. The program, the X
# server and openbox each run on a CPU of their own, the same for every
# program, so that none of them wins or loses by where the kernel puts it.
#
# Usage: bench/month_step.sh [BUILD_DIR] [PRESSES] [SCALE...]
#   PRESSES: presses per program and scale, over MONTH_STEP_ROUNDS rounds
#   (9 unless set). MONTH_STEP_BEFORE=DIR measures the kavo of another
#   build in the same rounds, as "before". MONTH_STEP_CPUS="P X W" names
#   the CPUs of the program, the X server and openbox (the last three this
#   shell may use unless set; "none" leaves them where the kernel puts them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
presses=${2:-900}
shift $(($# > 2 ? 2 : $#))
scales=("$@")
[ "${#scales[@]}" -gt 0 ] || scales=(1 2 3)
rounds=${MONTH_STEP_ROUNDS:-9}
before=${MONTH_STEP_BEFORE:-}
per_round=$((presses / rounds))
[ "$per_round" -gt 0 ] || { echo "month_step.sh: fewer presses than rounds" >&2; exit 2; }
# shellcheck source=x_session.sh
source "$here/x_session.sh"
work=$(mktemp -d)
trap 'kill $kavo_wm $kavo_server 2>/dev/null; rm -rf "$work" "$kavo_display_file"' EXIT

# The last three CPUs of a list such as "0-3,8,10-11".
last_cpus() {
  tr ',' '\n' | awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' | tail -n 3 | paste -sd' '
}
cpus=${MONTH_STEP_CPUS:-$(taskset -pc $$ | sed 's/.*: //' | last_cpus)}
pin=()
if [ "$cpus" != none ]; then
  read -r program_cpu server_cpu wm_cpu <<<"$cpus"
  [ -n "${wm_cpu:-}" ] || { echo "month_step.sh: MONTH_STEP_CPUS needs three CPUs" >&2; exit 2; }
  taskset -a -p -c "$server_cpu" "$kavo_server" >/dev/null
  taskset -a -p -c "$wm_cpu" "$kavo_wm" >/dev/null
  pin=(taskset -c "$program_cpu")
fi

# Nanoseconds on a CPU, summed over the threads of process $1.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

now_ns() { date +%s%N; }

# CPU nanoseconds of the program $1, the X server and the window manager.
cpu_all() { echo "$(cpu_ns "$1") $(cpu_ns "$kavo_server") $(cpu_ns "$kavo_wm")"; }

# One round of $3 presses for the program $1 with the window $2:
# milliseconds of CPU per press of the program, the X server and the window
# manager, each less what it spends idle over as long just before.
measure_round() {
  local program=$1 window=$2 count=$3 keys idle_start idle_cpu idle_end busy_cpu busy_end
  xdotool windowactivate --sync "$window"
  sleep 0.3
  mapfile -t keys < <(yes Right | head -n "$count")
  idle_start=$(now_ns) idle_cpu=$(cpu_all "$program")
  sleep 1
  idle_end=$(now_ns) busy_cpu=$(cpu_all "$program")
  xdotool key --delay 10 "${keys[@]}"
  sleep 0.3
  busy_end="$(now_ns) $(cpu_all "$program")"
  awk -v n="$count" -v t0="$idle_start" -v t1="$idle_end" -v t2="${busy_end%% *}" \
    -v i="$idle_cpu" -v b="$busy_cpu" -v e="${busy_end#* }" 'BEGIN {
      split(i, c0); split(b, c1); split(e, c2)
      for (k = 1; k <= 3; k++) {
        idle = (c1[k] - c0[k]) / (t1 - t0)
        cost[k] = (c2[k] - c1[k] - idle * (t2 - t1)) / n / 1e6
      }
      printf "%.3f %.3f %.3f %.3f\n", cost[1], cost[2], cost[3], cost[1] + cost[2] + cost[3]
    }'
}

# The median [range] of column $1 of the rounds on standard input.
column_median() {
  sort -n -k"$1","$1" | awk -v k="$1" '{ v[NR] = $k } END { printf "%.3f [%.3f-%.3f]", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# Starts the program of the rest of the arguments at scale $2 as the one
# named $1 and gives it 20 presses to warm up.
start_program() {
  local name=$1 scale=$2 program window warm
  shift 2
  QT_SCALE_FACTOR=$scale "${pin[@]}" "$@" 2>/dev/null &
  program=$!
  window=$(xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
  xdotool windowactivate --sync "$window"
  sleep 0.5
  mapfile -t warm < <(yes Right | head -n 20)
  xdotool key --delay 5 "${warm[@]}"
  echo "$name $program $window" >>"$work/programs"
}

ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { printf "%.2fx", a / b }'; }

echo "month step, $presses presses a program and scale in $rounds rounds; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ms of CPU per next-month key, median [range] of the rounds (all threads, idle subtracted);"
echo "system: the program, the X server and openbox together. The floor puts the five panels"
echo "with MIT-SHM and changes its caption; the qt widgets window changes its panels' pictures."
[ "$cpus" = none ] || echo "CPUs: program $program_cpu, X server $server_cpu, openbox $wm_cpu"
for scale in "${scales[@]}"; do
  : >"$work/programs"
  start_program kavo "$scale" "$build/app/kavo" "$here/../examples/KAVO.BIR"
  [ -z "$before" ] || start_program before "$scale" "$before/app/kavo" "$here/../examples/KAVO.BIR"
  start_program floor "$scale" "$build/bench/month_step_floor" "$scale"
  start_program widgets "$scale" "$build/bench/bare_qt_window" widgets
  mapfile -t programs <"$work/programs"
  for ((round = 0; round < rounds; ++round)); do
    for ((i = 0; i < ${#programs[@]}; ++i)); do
      read -r name program window <<<"${programs[(round + i) % ${#programs[@]}]}"
      measure_round "$program" "$window" "$per_round" >>"$work/$name"
    done
  done
  for entry in "${programs[@]}"; do
    read -r name program _ <<<"$entry"
    kill "$program"
    wait "$program" 2>/dev/null || true
    for column in 1 2 3 4; do printf '%s|' "$(column_median "$column" <"$work/$name")"; done >"$work/$name.summary"
    echo >>"$work/$name.summary"
    rm "$work/$name"
  done
  IFS='|' read -r kavo_client kavo_x kavo_openbox kavo_system <"$work/kavo.summary"
  IFS='|' read -r floor_client floor_x floor_openbox floor_system <"$work/floor.summary"
  IFS='|' read -r widgets_client _ _ widgets_system <"$work/widgets.summary"
  echo "scale $scale:"
  echo "  kavo       client $kavo_client  X $kavo_x  openbox $kavo_openbox  system $kavo_system"
  if [ -n "$before" ]; then
    IFS='|' read -r before_client before_x before_openbox before_system <"$work/before.summary"
    echo "  before     client $before_client  X $before_x  openbox $before_openbox  system $before_system"
  fi
  echo "  floor      client $floor_client  X $floor_x  openbox $floor_openbox  system $floor_system"
  echo "  qt widgets client $widgets_client  system $widgets_system"
  echo "  kavo / floor: client $(ratio "$kavo_client" "$floor_client"), system $(ratio "$kavo_system" "$floor_system");" \
    "kavo / qt widgets: client $(ratio "$kavo_client" "$widgets_client")"
  [ -z "$before" ] || echo "  kavo / before: client $(ratio "$kavo_client" "$before_client"), system $(ratio "$kavo_system" "$before_system")"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
