# shellcheck shell=bash
# Shared by the scripts: installs the Debian packages that are missing,
# runs apt-get update at most once, and works as root or through sudo.

KAVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kavo_as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

kavo_missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}

kavo_install() {
  local missing
  mapfile -t missing < <(kavo_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  # apt and dpkg speak only when something goes wrong.
  local log status=0
  log=$(mktemp)
  { kavo_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    kavo_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } >"$log" 2>&1 || status=$?
  [ "$status" = 0 ] || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# The package lists are read by the scripts that source this file.
# What building and running the program needs.
# shellcheck disable=SC2034
KAVO_BUILD_PACKAGES=(g++ cmake ninja-build pkgconf qt6-base-dev libfontconfig-dev qt6-translations-l10n
  fonts-ipafont-gothic libgl-dev libxcb1-dev)
# What the tests add: unit tests, benchmarks, fuzzing, the real X server, and
# the tools that check the desktop files, the icons and the Debian package, and
# a session bus with the accessibility registry and its Python client, and
# weston with Qt's Wayland platform for the Wayland session, and dbus-launch, with
# which libdbus would start a bus, to show that the program starts none.
# shellcheck disable=SC2034
KAVO_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev clang-14 libclang-rt-14-dev xvfb openbox xdotool
  x11-utils imagemagick faketime xauth desktop-file-utils appstream libxml2-utils shared-mime-info groff-base
  librsvg2-bin dpkg-dev file gcal poppler-utils dbus dbus-daemon
  at-spi2-core python3-pyatspi lintian weston qt6-wayland strace locales dbus-x11)
# What scripts/lint adds: the formatter, clang-tidy and the shell checker.
# shellcheck disable=SC2034
KAVO_LINT_PACKAGES=(clang-format-14 clang-tidy-14 shellcheck)

# kavo_configure DIR [CMAKE_OPTION...]: configures a build folder.
kavo_configure() {
  local dir=$1; shift
  cmake -S "$KAVO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

kavo_build() {
  kavo_configure "$@"
  cmake --build "$1"
}

# The options of a build with every test and benchmark, which scripts/run
# leaves out of a build folder that it makes itself.
# shellcheck disable=SC2034
KAVO_TEST_OPTIONS=(-DBUILD_TESTING=ON -DKAVO_WITH_BENCH=ON)
KAVO_PROGRAM_OPTIONS=(-DBUILD_TESTING=OFF -DKAVO_WITH_BENCH=OFF)

# kavo_build_quietly DIR [CMAKE_OPTION...]: builds into DIR with the
# options, or else the programs only; DIR keeps the tests if it has them
# already. A terminal sees ninja's one status line; otherwise only a failed
# build's output shows. Errors always show in full.
kavo_build_quietly() {
  local dir=$1 options=() log status=0
  shift
  if [ $# -gt 0 ]; then
    options=("$@")
  elif [ ! -f "$dir/CMakeCache.txt" ]; then
    options=("${KAVO_PROGRAM_OPTIONS[@]}")
  fi
  kavo_configure "$dir" "${options[@]}"
  if [ -t 1 ]; then
    cmake --build "$dir"
  else
    log=$(mktemp)
    cmake --build "$dir" >"$log" 2>&1 || status=$?
    [ "$status" = 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$status"
  fi
}

# The maintainer that the tests' builds put into the package: a marker, never
# a release's contact.
KAVO_TEST_CONTACT="KAVO Test Build Not For Release <test-build@kavo.invalid>"

# kavo_package DIR [CMAKE_OPTION...]: builds the Debian package as a packager
# does (no tests, Debian's hardening flags) into DIR and makes DIR/kavo_*.deb.
kavo_package() {
  local dir=$1; shift
  kavo_build "$dir" -DBUILD_TESTING=OFF -DKAVO_WITH_BENCH=OFF -DKAVO_DEBIAN_BUILD_FLAGS=ON \
    -DKAVO_PACKAGE_CONTACT="$KAVO_TEST_CONTACT" "$@"
  rm -f "$dir"/kavo_*.deb
  cpack --config "$dir/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log" >&2; return 1; }
}

# kavo_flaky_tests: reads the output of "ctest --repeat until-pass:N" on
# stdin and names, one a line, every test that failed and then passed.
kavo_flaky_tests() {
  awk '
    # A record: "[i/n ]Test #k: NAME[  # GetParam() = ROW] ...<dots>...
    # RESULT  t sec"; the records of parallel tests come in any order.
    match($0, /Test +#[0-9]+: [^ ]+ ( *# GetParam\(\) = [^ ]+ )?\.\.\..* sec$/) {
      name = substr($0, RSTART)
      sub(/^Test +#[0-9]+: /, "", name)
      sub(/ .*/, "", name)
      if ($0 ~ / Passed +[0-9.]+ sec$/) {
        if (name in failed) print name
        delete failed[name]
      } else {
        failed[name] = 1
      }
    }'
}

# kavo_fuzz DIR SECONDS: builds the libFuzzer target of the birthday file
# reader with clang and runs it for SECONDS on a scratch corpus seeded from
# fuzz/corpus, which stays untouched. Inputs run to 100000 bytes, past the
# three times 32000 that a UTF-8 or UTF-16 file is read for. An input that
# fails is kept in DIR as crash-* (or timeout-*, leak-*).
kavo_fuzz() {
  local dir=$1 seconds=$2 scratch status=0
  kavo_configure "$dir" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 \
    -DKAVO_WITH_FUZZ=ON -DKAVO_WITH_QT=OFF -DKAVO_WITH_BENCH=OFF "${@:3}"
  cmake --build "$dir" --target kavo_fuzz_birthday_file
  scratch=$(mktemp -d)
  "$dir/fuzz/kavo_fuzz_birthday_file" -max_total_time="$seconds" -max_len=100000 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$dir/" \
    "$scratch" "$KAVO_ROOT/fuzz/corpus" >"$dir/fuzz.log" 2>&1 || status=$?
  rm -rf "$scratch"
  tail -n 12 "$dir/fuzz.log"
  return "$status"
}
