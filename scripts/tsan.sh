#!/usr/bin/env bash
# Builds the suite with ThreadSanitizer into build-tsan (or $BUILD_DIR) and runs the tests of
# recomputations side by side; with --all it runs the whole suite. Any data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVOREN_TSAN=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
# A race report makes the process exit with 66 and stops at the first report. Races inside Qt,
# which is not built with the sanitizer, are suppressed (scripts/tsan.supp says why).
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$PWD/scripts/tsan.supp ${TSAN_OPTIONS:-}"
if [ "${1:-}" = "--all" ]; then
  # The two window tests that host Qt WebEngine are left out: its Chromium threads are not
  # built with the sanitizer either and report races inside the browser engine.
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" \
    -E '^app\.(main_window_test|report_web_view_test)$'
else
  "$BUILD_DIR/talvoren_tests" --gtest_filter='ConcurrentCompute.*:ParallelFor.*:Batch.*'
fi
