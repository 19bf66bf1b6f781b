#!/usr/bin/env bash
# How the programs answer on the command line, without a display:
#   check_command_line.sh KAVO_CLI SAMPLE_FILE [KAVO]
set -euo pipefail
cli=$1 sample=$2 kavo=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect STATUS STDOUT_PATTERN STDERR_PATTERN PROGRAM ARGUMENT...: the
# patterns are extended regular expressions for the whole output; "" is
# no output at all.
expect() {
  local status=$1 out=$2 err=$3 actual=0; shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "$@" \
    >"$scratch/out" 2>"$scratch/err" || actual=$?
  [ "$actual" = "$status" ] || fail "$*: exit status $actual, not $status"
  matches "$scratch/out" "$out" || fail "$*: standard output: $(cat "$scratch/out")"
  matches "$scratch/err" "$err" || fail "$*: standard error: $(cat "$scratch/err")"
}

one_line() { [ "$(wc -l <"$1")" = 1 ] || fail "more than one line: $(cat "$1")"; }

# With -z, the pattern spans the whole output, newlines included.
matches() {
  if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -qzE "^$2\$" "$1"; fi
}

expect 0 'kavo-cli 1\.0\.0.' '' "$cli" --version
expect 0 'usage: kavo-cli COMMAND .*--version.' '' "$cli" --help
for command in rhythm compat entries ics render; do
  expect 0 "usage: kavo-cli $command .*" '' "$cli" "$command" --help
done
expect 0 'usage: kavo-cli rhythm .*' '' "$cli" rhythm 1990-01-01 --help
expect 2 '' "kavo-cli: unknown command 'frobnicate'.*" "$cli" frobnicate
one_line "$scratch/err"
expect 2 '' 'kavo-cli: no command given.*' "$cli"
one_line "$scratch/err"
# Qt's own complaints stay out: only the tool's messages are printed.
expect 0 '' '' "$cli" render "$sample" --today 2026-12-20 -o "$scratch/window.png"

if [ -n "$kavo" ]; then
  expect 0 'kavo 1\.0\.0.' '' "$kavo" --version
  expect 0 'usage: kavo \[FILE\].*--version.*' '' "$kavo" --help
fi
