#!/usr/bin/env bash
# kavo_flaky_tests on the output of "ctest --output-on-failure --repeat
# until-pass:2": a test that failed in any way and then passed is named; one
# that passed at once or failed both times is not.
set -euo pipefail
# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"

output=$(cat <<'CTEST'
Test project /tmp/build
    Start 1: Steady.Passes
1/6 Test #1: Steady.Passes ..........................   Passed    0.00 sec
    Start 2: Flaky.FailsFirst
2/6 Test #2: Flaky.FailsFirst .......................***Failed    3.10 sec
[ RUN      ] Flaky.FailsFirst
tests/e2e/keys_test.cpp:40: Failure
Test #6: Steady.PassesToo quoted in the output of another test is no record of it
[  FAILED  ] Flaky.FailsFirst (3100 ms)

    Start 2: Flaky.FailsFirst
    Test #2: Flaky.FailsFirst .......................   Passed    2.00 sec
    Start 3: Broken.Always
3/6 Test #3: Broken.Always ..........................***Failed    0.00 sec

    Start 3: Broken.Always
    Test #3: Broken.Always ..........................***Failed    0.00 sec
    Start 4: Untitled/CaptionTest.NamesTheMonth/JapaneseFileName
4/6 Test #4: Untitled/CaptionTest.NamesTheMonth/JapaneseFileName ...***Timeout 120.01 sec

    Start 4: Untitled/CaptionTest.NamesTheMonth/JapaneseFileName
    Test #4: Untitled/CaptionTest.NamesTheMonth/JapaneseFileName ...   Passed    4.20 sec
    Start 5: Crash.Once
5/6 Test #5: Crash.Once .............................***Exception: SegFault  0.01 sec

    Start 5: Crash.Once
    Test #5: Crash.Once .............................   Passed    0.00 sec
    Start 6: Steady.PassesToo
    Start 7: Runs/SoakTest.Random/First  # GetParam() = First
7/7 Test #7: Runs/SoakTest.Random/First  # GetParam() = First ...***Failed   20.10 sec
6/7 Test #6: Steady.PassesToo .......................   Passed    0.50 sec

    Start 7: Runs/SoakTest.Random/First  # GetParam() = First
    Test #7: Runs/SoakTest.Random/First  # GetParam() = First ...   Passed   20.00 sec

71% tests passed, 1 tests failed out of 7

The following tests FAILED:
	  3 - Broken.Always (Failed)
Errors while running CTest
CTEST
)

expected='Flaky.FailsFirst
Untitled/CaptionTest.NamesTheMonth/JapaneseFileName
Crash.Once
Runs/SoakTest.Random/First'
actual=$(kavo_flaky_tests <<<"$output")
if [ "$actual" != "$expected" ]; then
  echo "expected:"; echo "$expected"; echo "actual:"; echo "$actual"
  exit 1
fi
[ -z "$(kavo_flaky_tests </dev/null)" ] || { echo "a run without tests names a test"; exit 1; }
