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
# What building and running the program needs; notify-send and gdbus are
# what kavo-cli remind and its user service start.
# shellcheck disable=SC2034
KAVO_BUILD_PACKAGES=(g++ cmake ninja-build pkgconf qt6-base-dev libfontconfig-dev qt6-translations-l10n
  fonts-ipafont-gothic libgl-dev libxcb1-dev libx11-dev libnotify-bin libglib2.0-bin)
# What the tests add: unit tests, benchmarks, fuzzing, the real X server, and
# the tools that check the desktop files, the icons and the Debian package, and
# a session bus with the accessibility registry and its Python client, the
# Orca screen reader with its speech server and voice, weston with Qt's
# Wayland platform for the Wayland session, and the notification server
# dunst with the hicolor icon theme, systemd's own checker, for the
# reminder, and dbus-launch, with which libdbus would start a bus, to show
# that the program starts none.
# shellcheck disable=SC2034
KAVO_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev libxcb-shm0-dev clang-14 libclang-rt-14-dev xvfb openbox xdotool
  x11-utils imagemagick faketime xauth desktop-file-utils appstream libxml2-utils shared-mime-info groff-base
  librsvg2-bin dpkg-dev file gcal poppler-utils dbus dbus-daemon
  at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
  espeak-ng lintian weston qt6-wayland strace locales dunst hicolor-icon-theme systemd mandoc python3
  dbus-x11)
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

# What scripts/package adds to what building needs; debian/control names
# the rest, which apt-get build-dep installs.
# shellcheck disable=SC2034
KAVO_PACKAGE_PACKAGES=(dpkg-dev debhelper)

# kavo_project_files: the project's files, one a line, relative to the
# tree: git's list in a clone, and without git (a minimal system, an
# unpacked tarball) every file outside the build folders.
kavo_project_files() {
  if command -v git >/dev/null && git -C "$KAVO_ROOT" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$KAVO_ROOT" ls-files
  else
    (cd "$KAVO_ROOT" && find . -path ./.git -prune -o -path './build*' -prune -o -path ./out -prune -o -type f -print |
      sed 's|^\./||' | sort)
  fi
}

# kavo_package DIR: builds the Debian source and binary packages as a
# Debian build server does, from a copy of the tree in DIR, into DIR:
# DIR/kavo_VERSION.orig.tar.xz is the tree without debian/. The copy's
# files take the caller's umask, as a checkout would. DEB_BUILD_OPTIONS
# and DEB_BUILD_PROFILES pass on (nocheck: without the tests).
kavo_package() {
  local dir=$1 version upstream source log status=0
  kavo_install "${KAVO_PACKAGE_PACKAGES[@]}"
  version=$(dpkg-parsechangelog -l "$KAVO_ROOT/debian/changelog" -S Version)
  upstream=${version%-*}
  source="$dir/kavo-$upstream"
  # Only what an earlier run made goes: DIR may hold other files.
  rm -rf "$source" "$dir"/kavo_"$upstream"* "$dir"/kavo_"$version"_* "$dir"/kavo-dbgsym_"$version"_* "$dir/build.log"
  mkdir -p "$source"
  kavo_project_files | tar -C "$KAVO_ROOT" -cf - --verbatim-files-from -T - | tar -C "$source" -xf - --no-same-permissions
  # The upstream tarball: the same bytes from the same tree.
  tar -C "$dir" -cf - --sort=name --owner=0 --group=0 --numeric-owner --mode=go=rX,u+rw,a-s \
    --mtime="@$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)" --exclude="kavo-$upstream/debian" \
    "kavo-$upstream" | xz -6 -T1 >"$dir/kavo_$upstream.orig.tar.xz"
  if ! (cd "$source" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    echo "Installing what debian/control says the package's build needs"
    log=$(mktemp)
    { kavo_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      kavo_as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends "$source"
    } >"$log" 2>&1 || status=$?
    [ "$status" = 0 ] || cat "$log" >&2
    rm -f "$log"
    [ "$status" = 0 ] || return "$status"
  fi
  local parallel=()
  [[ ${DEB_BUILD_OPTIONS:-} == *parallel=* ]] || parallel=(-j"$(nproc)")
  (cd "$source" && dpkg-buildpackage -us -uc "${parallel[@]}") >"$dir/build.log" 2>&1 ||
    { tail -n 60 "$dir/build.log" >&2; echo "dpkg-buildpackage failed: $dir/build.log" >&2; return 1; }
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
