#!/usr/bin/env bash
# The time stamp of the package's files, as cpack's project file sets it:
#   check_source_date.sh CPACK_PROJECT_FILE SOURCE_DIR SOURCE_CHANGELOG
# SOURCE_DATE_EPOCH when it is set; else the last commit's time in a clone;
# else, in sources without their history, the newest changelog entry's.
set -euo pipefail
project=$1 source=$2 changelog=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# epoch SOURCE_DIR [VARIABLE=VALUE]: the SOURCE_DATE_EPOCH cpack would use.
epoch() {
  local dir=$1; shift
  # shellcheck disable=SC2016 # $ENV{...} is CMake's, not the shell's.
  printf 'include("%s")\nmessage("$ENV{SOURCE_DATE_EPOCH}")\n' "$project" >"$scratch/print.cmake"
  env -u SOURCE_DATE_EPOCH "$@" cmake -DCPACK_PACKAGE_CONTACT=test -DKAVO_SOURCE_DIR="$dir" -P "$scratch/print.cmake" 2>&1
}

[ "$(epoch "$source" SOURCE_DATE_EPOCH=1234567890)" = 1234567890 ] || fail "SOURCE_DATE_EPOCH is not honoured"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
  [ "$(epoch "$source")" = "$(git -C "$source" log -1 --format=%ct)" ] || fail "not the last commit's time"
fi
mkdir "$scratch/tarball"
# dpkg reads the date of the changelog kept in the sources, given a maintainer.
sed 's/@KAVO_PACKAGE_CONTACT@/Test <test@kavo.invalid>/' "$changelog" >"$scratch/changelog"
[ "$(epoch "$scratch/tarball")" = "$(dpkg-parsechangelog -l "$scratch/changelog" -S Timestamp)" ] ||
  fail "without history, not the changelog's time: $(epoch "$scratch/tarball")"
