#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: an optimised build, a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, and the engine
# alone without Qt. Any failure or sanitizer report fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

"$root/scripts/install-deps.sh" test

echo "== format"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine platform viewer tutorial assets tools tests bench -name '*.cpp' -o -name '*.h')
if ((${#sources[@]})); then
    clang-format --dry-run -Werror "${sources[@]}"
fi

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# A build whose tests were not built is a failure, not an empty pass.
run_ctest() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
}

# A test program the runs below need, reported by name when it is missing.
require_binary() {
    if [[ ! -x "$1" ]]; then
        echo "test binary missing: $1 (the build did not make it)"
        exit 1
    fi
}

echo "== release build"
"$root/scripts/build.sh" release
run_ctest build/release

echo "== random actions with more seeds"
# seeded_run <test program> <test> <seed> <log>: one run of the test with that
# seed, its output in the log. It fails unless that one test ran and passed:
# GoogleTest passes a filter that selects no test ("0 tests ran"), so a test
# renamed or skipped would pass unseen.
seeded_run() {
    LVX_EXERCISER_SEED="$3" "$1" --gtest_filter="$2" --gtest_brief=1 >"$4" 2>&1 &&
        grep -qx '\[  PASSED  \] 1 test\.' "$4"
}
export -f seeded_run
# Each run prints its seed on a failure; LVX_EXERCISER_SEEDS overrides the list.
seeds="${LVX_EXERCISER_SEEDS:-3 39 46 66 94 113 120 152 219 221 231 232}"
exerciser() {
    local log="build/release/exerciser_$1.log"
    if ! seeded_run build/release/tests/viewer/viewer_tests \
        Exerciser.RandomActionsNeverEndTheProgram "$1" "$log"; then
        cat "$log"
        echo "exerciser failed or did not run: LVX_EXERCISER_SEED=$1 LVX_EXERCISER_ACTIONS=${LVX_EXERCISER_ACTIONS:-1500}"
        return 1
    fi
}
export -f exerciser
require_binary build/release/tests/viewer/viewer_tests
printf '%s\n' $seeds | xargs -P "$jobs" -I{} bash -c 'exerciser {}'
# The tutorial's windows, with seeds that once found faults there.
tutorial_seeds="${LVX_TUTORIAL_EXERCISER_SEEDS:-3 11 24 86 18147238 476970220}"
# Unless the list is given, a few fresh ones beside it each run, printed so
# that a failure can be repeated.
if [[ -z "${LVX_TUTORIAL_EXERCISER_SEEDS:-}" ]]; then
    fresh_seeds="$((RANDOM * 32768 + RANDOM)) $((RANDOM * 32768 + RANDOM)) $((RANDOM * 32768 + RANDOM))"
    echo "fresh tutorial exerciser seeds: $fresh_seeds"
    tutorial_seeds="$tutorial_seeds $fresh_seeds"
fi
tutorial_exerciser() {
    local log="build/release/tutorial_exerciser_$1.log"
    if ! seeded_run build/release/tests/tutorial/tutorial_tests \
        Exerciser.RandomActionsKeepTheTutorialWhole "$1" "$log"; then
        cat "$log"
        echo "tutorial exerciser failed or did not run: LVX_EXERCISER_SEED=$1 LVX_EXERCISER_ACTIONS=${LVX_EXERCISER_ACTIONS:-500}"
        return 1
    fi
}
export -f tutorial_exerciser
require_binary build/release/tests/tutorial/tutorial_tests
printf '%s\n' $tutorial_seeds | xargs -P "$jobs" -I{} bash -c 'tutorial_exerciser {}'

echo "== benchmarks (smoke run)"
for b in build/release/bench/*_bench; do
    [[ -x "$b" ]] || continue
    "$b" --benchmark_min_time=0.01 >/dev/null
done
# Start-up against a bare window: prints the figures, never fails the run.
"$root/bench/startup_bench.sh" "$root/build/release" || true

echo "== engine alone, without Qt"
# Only the engine and its tests: the generators were checked in the release build.
"$root/scripts/build.sh" engine
run_ctest build/engine

echo "== sanitizer build"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
"$root/scripts/build.sh" asan
run_ctest build/asan

echo "== all test runs passed"
