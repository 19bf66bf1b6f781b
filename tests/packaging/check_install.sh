#!/usr/bin/env bash
# What an install puts where:
#   check_install.sh BUILD_DIR EXPECTED_LIST HAS_KAVO
# EXPECTED_LIST holds the files under the prefix /usr; HAS_KAVO is 1 when
# the build has the program itself (it has Qt), whose binary and the
# drawing helper of kavo-cli then belong there too.
set -euo pipefail
build=$1 list=$2 has_kavo=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

expected() {
  { cat "$list"; [ "$has_kavo" = 1 ] && printf '%s\n' usr/bin/kavo usr/libexec/kavo/kavo-cli-draw; } | sort
}

same_files() {
  local actual=$1
  diff -u <(expected) <(sort <<<"$actual") >&2 || fail "the files differ from $list (- expected, + found)"
}

check_install() {
  DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
  same_files "$(cd "$scratch/root" && find . -type f | sed 's|^\./||')"
  # A stripped install leaves neither debug information nor the compiler's notes.
  DESTDIR="$scratch/stripped" cmake --install "$build" --prefix /usr --strip >/dev/null
  local program sections
  for program in "$scratch"/stripped/usr/bin/*; do
    sections=$(readelf -S --wide "$program")
    if grep -qE '\.(comment|debug_info)' <<<"$sections"; then fail "$program is not stripped"; fi
  done
}

check_install
