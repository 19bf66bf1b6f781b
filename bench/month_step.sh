#!/usr/bin/env bash
# What one month step costs in the real window: presses the next-month key
# many times in the running program on Xvfb with openbox and reads the CPU
# time of all its threads from /proc, less what it spends idle over as long;
# beside it the same for a window of the same Qt widgets whose panels only
# change their pictures at the key, the cost of the pixels alone.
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

# One round: milliseconds of CPU per press of process $1 over $2 presses,
# less what it spends idle over as long just before.
measure_round() {
  local program=$1 count=$2 keys idle_start idle_cpu idle_ns busy_start busy_cpu busy_ns
  mapfile -t keys < <(yes Right | head -n "$count")
  idle_start=$(now_ns) idle_cpu=$(cpu_ns "$program")
  sleep 1
  idle_ns=$(($(now_ns) - idle_start)) idle_cpu=$(($(cpu_ns "$program") - idle_cpu))
  busy_start=$(now_ns) busy_cpu=$(cpu_ns "$program")
  xdotool key --delay 10 "${keys[@]}"
  sleep 0.3
  busy_ns=$(($(now_ns) - busy_start)) busy_cpu=$(($(cpu_ns "$program") - busy_cpu))
  awk -v b="$busy_cpu" -v bt="$busy_ns" -v i="$idle_cpu" -v it="$idle_ns" -v n="$count" \
    'BEGIN { printf "%.3f\n", (b - i * bt / it) / n / 1e6 }'
}

# Milliseconds of CPU per press at scale $1 of the program run by the rest
# of the arguments: the median of five rounds, so that a burst of load on
# the machine spoils one round, not the figure.
measure_scale() {
  local scale=$1 program rounds warm
  shift
  QT_SCALE_FACTOR=$scale "$@" 2>/dev/null &
  program=$!
  xdotool search --sync --onlyvisible --pid "$program" >/dev/null
  sleep 1
  mapfile -t warm < <(yes Right | head -n 20)
  xdotool key --delay 5 "${warm[@]}"
  mapfile -t rounds < <(for _ in 1 2 3 4 5; do measure_round "$program" $((presses / 5)); done | sort -n)
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "${rounds[2]} [${rounds[0]}-${rounds[4]}]"
}

echo "month step, $presses presses a scale; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ms of CPU per next-month key, median [range] of 5 rounds (all threads, idle subtracted)"
for scale in "${scales[@]}"; do
  kavo=$(measure_scale "$scale" "$build/app/kavo" "$here/../examples/KAVO.BIR")
  widgets=$(measure_scale "$scale" "$build/bench/bare_qt_window" widgets)
  echo "scale $scale: kavo $kavo, qt widgets $widgets, kavo / qt widgets $(awk -v k="${kavo%% *}" -v w="${widgets%% *}" 'BEGIN { printf "%.2fx", k / w }')"
done
