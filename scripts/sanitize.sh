#!/usr/bin/env bash
# Builds Spirex with sanitizers and runs the tests under them:
#   build-asan/  AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, every test;
#   build-tsan/  ThreadSanitizer, the engine's tests (its thread pool).
# A report fails its test (the programs the tests start stop at their first report too), and the
# run ends with the distinct reports and a non-zero status. Known noise from outside the project
# is suppressed in scripts/sanitize/*.supp. The worker's tests are left out of ThreadSanitizer:
# the worker hands its report to the interface thread through Qt's event queue, whose locks live in
# the uninstrumented Qt library, so every hand-over reads as a race.
# Usage: bash scripts/sanitize.sh [asan] [tsan]   (both when none is named)
# JOBS sets the parallel build and test jobs (default: every core). A compiler launcher such as
# ccache is used when CMAKE_CXX_COMPILER_LAUNCHER is set in the environment. Options given in
# ASAN_OPTIONS, UBSAN_OPTIONS or TSAN_OPTIONS come after the script's and win, e.g.
# UBSAN_OPTIONS=halt_on_error=0 to see every report of a test rather than its first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
supp=$root/scripts/sanitize
jobs=${JOBS:-$(nproc)}
bash scripts/setup.sh

# Configures and builds one sanitized tree: -O1 keeps the tests quick and the reports' lines
# exact. The sanitizers' options are exported first: test discovery runs the test programs during
# the build.
build() {
  local dir=$1 flags=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  cmake --build "$dir" -j"$jobs" "$@"
}

# Runs the tests of a tree, keeping every test's whole output in its log, and lists the distinct
# reports found there: UBSan's "file:line:col: runtime error: ..." line, the other sanitizers'
# SUMMARY line. Fails when a test fails or anything is reported.
check() {
  local dir=$1 name=$2
  shift 2
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" \
    --test-output-size-passed 100000000 --test-output-size-failed 100000000 "$@" || status=1
  local log=$dir/Testing/Temporary/LastTest.log
  local reports
  reports=$(grep -E "runtime error:|^SUMMARY: [A-Za-z]+Sanitizer" "$log" | sed -E -e "s|$root/||g" -e 's/0x[0-9a-f]+/0x.../g' \
    | sort | uniq -c | sort -rn || true)
  if [ -n "$reports" ]; then
    echo "$name: distinct reports (times seen, first line), details in $log:"
    echo "$reports"
    status=1
  elif [ $status -eq 0 ]; then
    echo "$name: no reports"
  fi
  return $status
}

run_asan() {
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  # A report ends the program through halt_on_error rather than -fno-sanitize-recover, under which
  # no report could be suppressed.
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  build build-asan "-fsanitize=address,undefined"
  check build-asan "AddressSanitizer/UndefinedBehaviorSanitizer"
}

run_tsan() {
  export TSAN_OPTIONS="second_deadlock_stack=1:suppressions=$supp/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
  build build-tsan "-fsanitize=thread" --target engine_tests
  # ctest in the program's own folder runs its tests alone.
  check build-tsan/tests/engine "ThreadSanitizer"
}

status=0
for which in ${@:-asan tsan}; do
  case $which in
    asan) (run_asan) || status=1 ;;
    tsan) (run_tsan) || status=1 ;;
    *) echo "unknown: $which (asan or tsan)" >&2; exit 2 ;;
  esac
done
exit $status
