#!/usr/bin/env bash
# The Debian package as a maintainer receives it:
#   check_package.sh DEB OTHER_DEB
# OTHER_DEB is the same sources built in another folder and must be the
# same file, byte for byte. lintian must find nothing in DEB, not even an
# info or a pedantic hint, and the programs carry Debian's hardening.
set -euo pipefail
deb=$1 other=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

check_same() {
  [ "$(sha256sum <"$deb")" = "$(sha256sum <"$other")" ] && return 0
  diff -u <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") >&2 || true
  dpkg-deb -x "$deb" "$scratch/a"
  dpkg-deb -x "$other" "$scratch/b"
  diff -r "$scratch/a" "$scratch/b" >&2 || true
  fail "two builds in different folders make different packages: $deb $other"
}

check_lintian() {
  local out
  out=$(lintian -I -E --pedantic "$deb" 2>&1 | grep -v 'running with root privileges') || true
  [ -z "$out" ] || fail "lintian: $out"
}

# Fortified calls, immediate binding, and no compiler notes left in.
check_programs() {
  local program
  dpkg-deb -x "$deb" "$scratch/root"
  for program in "$scratch"/root/usr/bin/*; do
    # Read whole before grep: grep -q would cut readelf's pipe short.
    grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -d "$program")" || fail "$program is not linked with -z now"
    grep -q '__[a-z]*_chk@' <<<"$(readelf -s --wide "$program")" || fail "$program calls no fortified functions"
    if grep -q '\.comment' <<<"$(readelf -S --wide "$program")"; then fail "$program keeps its .comment section"; fi
  done
}

check_same
check_lintian
check_programs
