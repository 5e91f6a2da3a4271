#!/usr/bin/env bash
# Installs what the program needs, builds the program (window and talvoren-cli, no tests) and
# starts it: the window on the default wall, or on the .pzid file given as the only argument;
# with any option (an argument starting with "-") talvoren-cli with all the arguments, so that
# "bash scripts/run.sh --json -" prints the default wall's JSON. Installation and build report
# on standard error only: standard output holds the program's own output.
#
# On a built tree in which nothing of the sources, the build files or this script's package list
# is newer than the two programs, neither the package check nor CMake runs: the program starts at
# once.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
PROGRAMS=("$BUILD_DIR/talvoren" "$BUILD_DIR/talvoren-cli")

up_to_date() {
  local program
  for program in "${PROGRAMS[@]}"; do
    [[ -x "$program" ]] || return 1
    # A folder counts too: a file added or removed makes it newer.
    [[ -z "$(find src CMakeLists.txt scripts/install-deps.sh scripts/build.sh \
      -newer "$program" -print -quit)" ]] || return 1
  done
}

if ! up_to_date; then
  bash scripts/install-deps.sh program >&2
  bash scripts/build.sh talvoren talvoren-cli >&2
  # A program that the build left as it was is as new as the sources now.
  touch "${PROGRAMS[@]}"
fi
for arg in "$@"; do
  if [[ "$arg" == -* ]]; then exec "$BUILD_DIR/talvoren-cli" "$@"; fi
done
exec "$BUILD_DIR/talvoren" "$@"
