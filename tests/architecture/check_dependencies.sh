#!/usr/bin/env bash
# Checks the direction of the includes between the folders of the program:
#   calc/ sees only the standard library;
#   Qt is included only in platform/qt/ (and in the bare Qt window that the
#   start-up benchmark measures the program against, and in the file
#   manager's stand-in that the end-to-end tests drag files from);
#   platform/core internals are included only by the platform layer and its tests;
#   data/ and panels/ see app/ only through the application state.
set -u
root=${1:?usage: check_dependencies.sh SOURCE_DIR}
cd "$root" || exit 2
failures=0

# fail DESCRIPTION LINES...: reports offending include lines.
fail() {
  local description=$1 lines=$2
  [ -z "$lines" ] && return
  echo "dependency rule broken: $description"
  echo "$lines" | sed 's/^/  /'
  failures=$((failures + 1))
}

sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null; }
includes() { local files; files=$(sources "$@"); [ -n "$files" ] && grep -Hn -E '^\s*#\s*include' $files; }

fail "calc/ includes something other than the standard library and calc/" \
  "$(includes calc | grep -v -E '#\s*include\s*<[a-z_]+>|#\s*include\s*"calc/')"

fail "Qt is included outside platform/qt/" \
  "$(includes calc data panels app resources tools platform/core platform/include bench fuzz tests |
     grep -E '#\s*include\s*[<"](Q[A-Za-z]|qt)' | grep -v -E '^(tests/qt/|bench/startup/bare_window.cpp:|tests/e2e/drag_source.cpp:)')"

fail "platform internals are included above the layer" \
  "$(includes calc data panels app resources tools | grep -E '#\s*include\s*"(core|qt)/')"

fail "data/ includes panels/ or app/ beyond the application state" \
  "$(includes data | grep -E '#\s*include\s*"(panels|app)/' | grep -v '"app/app_state.h"')"

fail "panels/ includes data/ or app/ beyond the application state" \
  "$(includes panels | grep -E '#\s*include\s*"(data|app)/' | grep -v -E '"app/app_state.h"|"data/person_selection.h"')"

fail "calc/, data/ or panels/ include the companion tool" \
  "$(includes calc data panels app | grep -E '#\s*include\s*"tools/')"

exit $((failures > 0))
