#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan
# (or $BUILD_DIR) and runs every test there. Any report (memory error, leak, undefined
# behaviour) ends its process with a failure, so it fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-asan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVOREN_ASAN=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
# Leaks inside the libraries the program builds on (not built with the sanitizer) are left out
# (scripts/lsan.supp says which and why).
export ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 strict_string_checks=1 ${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp print_suppressions=0 ${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 ${UBSAN_OPTIONS:-}"
# The window test that hosts Qt WebEngine is left out: the browser engine inside it (Chromium,
# not built with the sanitizer) frees its own objects with a sized delete of another size when
# a page closes, which AddressSanitizer reports as a new-delete type mismatch in
# libQt6WebEngineCore; no frame of ours is involved.
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$(nproc)" \
  -E '^app\.report_web_view_test$'
