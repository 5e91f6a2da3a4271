#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it (talvoren-cli, with the arguments
# given; the default wall without any). Installation and build report on standard error only,
# so standard output holds the program's own output (bash scripts/run.sh --json - is JSON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program >&2
bash scripts/build.sh talvoren-cli >&2
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/talvoren-cli" "$@"
