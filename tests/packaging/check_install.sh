#!/usr/bin/env bash
# What an install puts where, and the Debian package made from it:
#   install BUILD_DIR EXPECTED_LIST HAS_KAVO | deb BUILD_DIR EXPECTED_LIST HAS_KAVO
# EXPECTED_LIST holds the files under the prefix /usr; HAS_KAVO is 1 when
# the build has the program itself (it has Qt), whose binary and the
# drawing helper of kavo-cli then belong there too.
set -euo pipefail
mode=$1 build=$2 list=$3 has_kavo=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

expected() {
  { cat "$list"; [ "$has_kavo" = 1 ] && printf '%s\n' usr/bin/kavo usr/libexec/kavo/kavo-cli-draw; } | sort
}

same_files() {
  local actual=$1
  diff -u <(expected) <(sort <<<"$actual") >&2 || fail "$mode: the files differ from $list (- expected, + found)"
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

check_deb() {
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack"; }
  local deb
  deb=$(ls "$scratch"/out/kavo_*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = kavo ] || fail "package name"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q 'libc6 (>=' <<<"$depends" || fail "no library dependencies computed: $depends"
  grep -q 'fonts-ipafont-gothic' <<<"$depends" || fail "the font is missing from: $depends"
  if [ "$has_kavo" = 1 ]; then grep -q 'libqt6widgets6' <<<"$depends" || fail "Qt is missing from: $depends"; fi
  [ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, qt6-wayland, libnotify-bin, libglib2.0-bin" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
  same_files "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||')"
}

"check_$mode"
