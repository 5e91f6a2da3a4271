#!/usr/bin/env bash
# Installs what the program needs, builds it and starts its window on the default wall, or on
# the .pzid file given as the argument. Installation and build report on standard error only.
# talvoren-cli is built beside it (build/talvoren-cli) for batch use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program >&2
bash scripts/build.sh talvoren talvoren-cli >&2
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/talvoren" "$@"
