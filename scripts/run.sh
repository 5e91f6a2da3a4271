#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window on the default wall, or
# on the .pzid file given as the argument.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh talvoren talvoren-cli
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/talvoren" "$@"
