#!/usr/bin/env bash
# check_dependencies.sh on a copy of the tree's sources: the copy as it is
# passes, and each kind of break, planted in the copy one at a time, fails
# with the rule it breaks.
set -euo pipefail
root=${1:?usage: check_dependencies_test.sh SOURCE_DIR}
check=$(dirname "$0")/check_dependencies.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$root" && find calc state data panels resources app tools platform bench fuzz tests -type f \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | tar --null -cf - -T -) | tar -xf - -C "$copy"

"$check" "$copy" >/dev/null || { echo "the unchanged copy fails:"; "$check" "$copy"; exit 1; }

failures=0
# plant FILE LINE EXPECTED: adds the include line to FILE of the copy and
# expects the check to fail with a message holding EXPECTED.
plant() {
  local file=$copy/$1 line=$2 expected=$3 output saved
  saved=$(mktemp)
  cp "$file" "$saved"
  echo "$line" >>"$file"
  if output=$("$check" "$copy"); then
    echo "not caught: $line in $1"
    failures=$((failures + 1))
  elif [[ $output != *"$expected"* ]]; then
    echo "caught with another rule: $line in $1, expected \"$expected\":"
    echo "$output"
    failures=$((failures + 1))
  fi
  cp "$saved" "$file"
  rm -f "$saved"
}

plant platform/include/win16/button.h '#include "core/windows/window_table.h"' "platform/include/ includes something beyond"
plant platform/include/win16/types.h '#include <unistd.h>' "platform/include/ includes something beyond"
plant platform/core/shell/spawn.cpp '#include "qt/qt_host.h"' "platform/core/ includes platform/qt/"
plant calc/calendar.h '#include "data/person_lists.h"' "calc/ includes something beyond"
plant app/commands.cpp '#include "core/surface.h"' "the layer's internals are included above it"
plant data/person_lists.h '#include <QString>' "Qt is included outside a folder named qt/"
plant app/commands.cpp '#include "tools/cli.h"' "tools/ is included outside tools/"
plant tests/calc/calendar_test.cpp '#include "data/person_lists.h"' "tests/calc/ includes something beyond"
plant tests/data/person_lists_test.cpp '#include "app/commands.h"' "tests/data/ includes something beyond"
plant tests/e2e/process.cpp '#include "app/commands.h"' "tests/e2e/ includes something beyond"
plant tests/support/png.cpp '#include "data/person_lists.h"' "tests/support/ includes something beyond"

exit $((failures > 0))
