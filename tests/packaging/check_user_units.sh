#!/usr/bin/env bash
# The reminder's systemd user units as an install leaves them, checked by
# systemd itself:
#   check_user_units.sh BUILD_DIR
# The build is installed under a scratch prefix, so that the service names
# a kavo-cli that is there and the man page its Documentation= names is
# found; systemd-analyze verify must find nothing to say about either unit.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
units=$prefix/lib/systemd/user
service=$units/kavo-reminder.service
timer=$units/kavo-reminder.timer
{ [ -f "$service" ] && [ -f "$timer" ]; } || fail "the install has no kavo-reminder.service and .timer in lib/systemd/user"
grep -qxF "ExecStart=$prefix/bin/kavo-cli remind %h/KAVO.BIR" "$service" ||
  fail "the service does not start the installed kavo-cli: $(grep '^ExecStart=' "$service")"

# systemd-analyze keeps a manager's state under XDG_RUNTIME_DIR: one of
# the check's own, as a machine without a user session has none.
mkdir -m 700 "$scratch/runtime"
out=$(XDG_RUNTIME_DIR=$scratch/runtime MANPATH=$prefix/share/man \
  systemd-analyze --user verify "$service" "$timer" 2>&1) || fail "systemd-analyze verify: $out"
[ -z "$out" ] || fail "systemd-analyze verify: $out"
