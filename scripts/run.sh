#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on the default wall.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/talvoren-cli" "$@"
