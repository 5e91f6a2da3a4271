#!/usr/bin/env bash
# Installs what the program needs, builds the program (window and talvoren-cli, no tests) and
# starts it: the window on the default wall, or on the .pzid file given as the only argument;
# with any option (an argument starting with "-") talvoren-cli with all the arguments, so that
# "bash scripts/run.sh --json -" prints the default wall's JSON. Installation and build report
# on standard error only: standard output holds the program's own output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program >&2
bash scripts/build.sh talvoren talvoren-cli >&2
BUILD_DIR=${BUILD_DIR:-build}
for arg in "$@"; do
  if [[ "$arg" == -* ]]; then exec "$BUILD_DIR/talvoren-cli" "$@"; fi
done
exec "$BUILD_DIR/talvoren" "$@"
