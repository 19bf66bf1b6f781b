#!/usr/bin/env bash
# The Debian packages as a maintainer receives them:
#   check_package.sh DIR OTHER_DIR
# DIR and OTHER_DIR hold what scripts/package built from the same sources,
# in different folders and under different umasks: each .deb must be the
# same file in both, byte for byte. lintian must find nothing in DIR's
# .changes (sources and binaries), not even an info or a pedantic hint;
# the programs carry Debian's hardening, and the package's own tests
# (debian/tests) pass on the unpacked package.
set -euo pipefail
dir=$1 other=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t debs < <(cd "$dir" && ls -- *.deb)
[ "${#debs[@]}" = 2 ] || fail "not the two packages kavo and kavo-dbgsym: ${debs[*]}"
deb=$(ls "$dir"/kavo_*.deb)

check_same() {
  local name
  for name in "${debs[@]}"; do
    [ -f "$other/$name" ] || fail "$other has no $name"
    cmp -s "$dir/$name" "$other/$name" && continue
    diff -u <(dpkg-deb -c "$dir/$name") <(dpkg-deb -c "$other/$name") >&2 || true
    fail "the same sources make different packages: $dir/$name $other/$name"
  done
}

# Folders 0755, files 0644 or 0755, owned by root, whatever the builder's
# umask: anybody can read the sample files and run the drawing helper.
check_modes() {
  local odd
  odd=$(dpkg-deb -c "$deb" | awk '$1 != "drwxr-xr-x" && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" || $2 != "root/root"')
  [ -z "$odd" ] || fail "modes or owners other than Debian's: $odd"
}

check_fields() {
  local depends recommends
  depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -q 'libc6 (>=' <<<"$depends" || fail "no library dependencies computed: $depends"
  grep -q 'libqt6widgets6' <<<"$depends" || fail "Qt is missing from: $depends"
  grep -q 'fonts-ipafont-gothic' <<<"$depends" || fail "the font is missing from: $depends"
  # The program reads Qt's Japanese texts only if they are there.
  if grep -q qt6-translations-l10n <<<"$depends"; then fail "qt6-translations-l10n is a Depends"; fi
  [ "$recommends" = "libglib2.0-bin, libnotify-bin, qt6-translations-l10n, qt6-wayland, xdg-utils" ] || fail "Recommends: $recommends"
}

# The install's files and Debian's own documentation, nothing else.
check_files() {
  { cat "$root/tests/packaging/installed_files.txt"
    printf '%s\n' usr/bin/kavo usr/libexec/kavo/kavo-cli-draw usr/share/doc/kavo/changelog.Debian.gz \
      usr/share/doc/kavo/changelog.gz usr/share/doc/kavo/copyright usr/share/lintian/overrides/kavo
  } | sort >"$scratch/expected"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$scratch/found"
  diff -u "$scratch/expected" "$scratch/found" >&2 || fail "the package's files differ (- expected, + found)"
  dpkg-deb -x "$deb" "$scratch/root"
  zcat "$scratch/root/usr/share/doc/kavo/changelog.gz" | cmp -s - "$root/NEWS" || fail "changelog.gz is not NEWS"
  zcat "$scratch/root/usr/share/doc/kavo/changelog.Debian.gz" >"$scratch/changelog"
  dpkg-parsechangelog -l "$scratch/changelog" -S Version >/dev/null 2>"$scratch/err" || true
  [ ! -s "$scratch/err" ] || fail "changelog.Debian.gz: $(cat "$scratch/err")"
}

check_lintian() {
  local out
  out=$(lintian -I -E --pedantic "$dir"/*.changes 2>&1 | grep -v 'running with root privileges') || true
  [ -z "$out" ] || fail "lintian: $out"
}

# Fortified calls, immediate binding, and no compiler notes left in.
check_programs() {
  local program
  for program in "$scratch"/root/usr/bin/* "$scratch"/root/usr/libexec/kavo/*; do
    # Read whole before grep: grep -q would cut readelf's pipe short.
    grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -d "$program")" || fail "$program is not linked with -z now"
    grep -q '__[a-z]*_chk@' <<<"$(readelf -s --wide "$program")" || fail "$program calls no fortified functions"
    if grep -q '\.comment' <<<"$(readelf -S --wide "$program")"; then fail "$program keeps its .comment section"; fi
  done
}

# What autopkgtest runs on the installed package, run on the unpacked one.
check_autopkgtest() {
  local tests test
  read -ra tests <<<"$(sed -n 's/^Tests: //p' "$root/debian/tests/control" | paste -sd ' ')"
  for test in "${tests[@]}"; do
    KAVO_TEST_ROOT="$scratch/root" "$root/debian/tests/$test" || fail "debian/tests/$test"
  done
}

check_same
check_modes
check_fields
check_files
check_lintian
check_programs
check_autopkgtest
