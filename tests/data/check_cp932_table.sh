#!/usr/bin/env bash
# data/cp932_table.cpp is what its generator writes from this system's iconv:
#   check_cp932_table.sh GENERATOR TABLE
set -euo pipefail
generator=$1 table=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" >"$scratch/table.cpp"
diff -u "$table" "$scratch/table.cpp" >&2 || {
  echo "FAIL: $table differs from what $generator writes (- kept, + written)" >&2
  exit 1
}
