#!/usr/bin/env bash
# Builds the suite with ThreadSanitizer into build-tsan (or $BUILD_DIR) and runs the tests of
# recomputations side by side; with --all it runs the whole suite. Any data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVOREN_TSAN=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
# A race report makes the process exit with 66 and stops at the first report.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}"
if [ "${1:-}" = "--all" ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
else
  "$BUILD_DIR/talvoren_tests" --gtest_filter='ConcurrentCompute.*'
fi
