#!/usr/bin/env bash
# Checks the direction of the includes between the folders of the program.
# Every folder of the program includes only what lies below it:
#   calc/       the standard library and calc/
#   state/      calc/, state/ and platform/include/
#   data/       calc/, state/, data/ and platform/include/
#   panels/     calc/, state/, panels/, the resource ids and platform/include/
#   resources/  resources/ and platform/include/
#   app/        calc/, state/, data/, panels/, resources/, app/ and platform/include/
#   tools/      all of these and tools/, and Qt's headers in tools/qt/; no
#               other folder of the program includes tools/
# Each of them names a header of its own from the root of the tree
# ("data/person_lists.h"), one of the layer as platform/include/ holds it
# ("win16.h"), and a library header in angle brackets: only the standard
# library's, in tools/ also those of the C library and the system.
# The layer itself:
#   platform/include/  only platform/include/ and the standard library: it
#               is the interface, and names nothing of its implementation
#   platform/core/     platform/include/, platform/core/, the standard and
#               the C library and the system; never platform/qt/
# The tests of a folder (tests/calc/ for calc/, …) include what that folder
# may, plus tests/support/, their own folder, the layer's internals, gtest
# and the system's headers; tests/e2e/ drives the built program from
# outside and includes only its own folder and tests/support/.
# Across the whole tree: a Qt header is included only in folders named qt/,
# and the layer's internals (platform/core/, platform/qt/) only by the layer
# and by the tests.
# There are no exceptions. tests/architecture/check_dependencies_test.sh
# plants each kind of break in a copy of the tree and expects it caught.
set -u
root=${1:?usage: check_dependencies.sh SOURCE_DIR}
cd "$root" || exit 2
failures=0

# fail DESCRIPTION LINES: reports offending include lines.
fail() {
  local description=$1 lines=$2
  [ -z "$lines" ] && return
  echo "dependency rule broken: $description"
  echo "  ${lines//$'\n'/$'\n'  }"
  failures=$((failures + 1))
}

sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort; }

# includes FOLDER...: every include line as FILE:LINE:TARGET, where TARGET
# keeps its quotes or angle brackets.
includes() {
  local files
  files=$(sources "$@")
  [ -z "$files" ] && return
  # shellcheck disable=SC2086
  grep -Hn -E '^\s*#\s*include' $files | sed -E 's/^([^:]*:[0-9]+):\s*#\s*include\s*([<"][^>"]*[>"]).*/\1:\2/'
}

# allowed TARGET RULE...: whether TARGET is one that a RULE admits. A rule
# is a path prefix inside the tree ("calc/" or one header), "include" for
# the headers of platform/include/, "std" for the standard library and
# "system" for the C library's and the system's headers, "qt" for Qt's
# (which the check across the tree keeps to folders named qt/), "gtest" for
# gtest's and gmock's, and "local" for a header of the file's own folder
# named without a path.
allowed() {
  local target=$1 rule
  shift
  for rule in "$@"; do
    case $rule in
      std) [[ $target =~ ^\<[a-z_]+\>$ ]] && return 0 ;;
      gtest) [[ $target =~ ^\<g(test|mock)/[a-z_-]+\.h\>$ ]] && return 0 ;;
      local) [[ $target =~ ^\"[a-z0-9_]+\.h\"$ ]] && return 0 ;;
      system) [[ $target =~ ^\<[a-z0-9_/]+\.h\>$ ]] && return 0 ;;
      qt) [[ $target =~ ^\<Q[A-Za-z]+\>$ ]] && return 0 ;;
      include) [[ $target == \"*\" && -f platform/include/${target//\"/} ]] && return 0 ;;
      *) [[ $target == \"$rule* ]] && return 0 ;;
    esac
  done
  return 1
}

# check_folder FOLDER RULE...: reports every include of FOLDER that no RULE
# admits.
check_folder() {
  local folder=$1 line offending=""
  shift
  while IFS= read -r line; do
    allowed "${line#*:*:}" "$@" || offending+="$line"$'\n'
  done < <(includes "$folder")
  fail "$folder/ includes something beyond: $*" "${offending%$'\n'}"
}

below_app="std include calc/ state/ data/ panels/ resources/"
# Each folder's rules, split into words where they are used.
declare -A rules=(
  [calc]="std calc/"
  [state]="std include calc/ state/"
  [data]="std include calc/ state/ data/"
  [panels]="std include calc/ state/ panels/ resources/resource_ids.h"
  [resources]="std include resources/"
  [app]="$below_app app/"
  [tools]="$below_app app/ tools/ system qt"
)
program_folders=(calc state data panels resources app tools)
for folder in "${program_folders[@]}"; do
  # shellcheck disable=SC2086
  check_folder "$folder" ${rules[$folder]}
done

# The layer: its interface names only itself; its core never Qt's part.
check_folder platform/include std include
check_folder platform/core std system include core/ local

# The tests of each folder: the folder's own rules and the tests' helpers.
# The layer's internals are named from platform/ ("core/…", "qt/…").
test_helpers=(tests/support/ core/ qt/ gtest system local)
# Two fixtures stand more up than their folder includes: the panels' loads
# the program's resources, whose bitmaps the panels draw by id, and the
# Qt layer's draws the whole program's state, on the layer's own fixture.
declare -A more_for_tests=([panels]="resources/program_resources.h")
for folder in "${program_folders[@]}"; do
  # shellcheck disable=SC2086
  check_folder "tests/$folder" ${rules[$folder]} "tests/$folder/" "${test_helpers[@]}" ${more_for_tests[$folder]:-}
done
check_folder tests/platform std include "${test_helpers[@]}" tests/platform/
check_folder tests/qt std include qt "${test_helpers[@]}" tests/qt/ state/app_state.h tests/platform/fixture/
check_folder tests/support std include "${test_helpers[@]}"
check_folder tests/e2e std system gtest qt tests/e2e/ tests/support/

everything=(calc state data panels resources app tools platform bench fuzz tests)

fail "Qt is included outside a folder named qt/" \
  "$(includes "${everything[@]}" | grep -v -E '(^|/)qt/[^:]*:' | grep -E ':[<"](Q[A-Za-z]|qt)')"

fail "platform/core/ includes platform/qt/" \
  "$(includes platform/core | grep -E ':"(platform/)?qt/')"

fail "the layer's internals are included above it" \
  "$(includes "${everything[@]}" | grep -v -E '^(platform|tests)/' | grep -E ':"(platform/)?(core|qt)/')"

fail "tools/ is included outside tools/ and its tests" \
  "$(includes "${everything[@]}" | grep -v -E '^(tools|tests/tools)/' | grep -E ':"tools/')"

exit $((failures > 0))
