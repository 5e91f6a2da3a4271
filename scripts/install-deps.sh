#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, and the IFC checker's npm
# package (web-ifc). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
PACKAGES=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  # Readers written by others that the tests hand our files to: a browser for the report
  # page, a word processor and a PDF text extractor for the RTF report, a font for its pages,
  # a CAD library that audits and renders the DXF sheet (tools/dxf-check).
  chromium
  libreoffice-writer-nogui poppler-utils fonts-dejavu-core
  python3-ezdxf python3-matplotlib
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js and npm run the IFC checker; any installed build of them serves (a Node.js build
# that brings its own npm conflicts with Debian's npm package, so the commands are tested).
command -v node >/dev/null 2>&1 || missing+=(nodejs)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Debian's nodejs comes without npm.
if ! command -v npm >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends npm
fi

# The IFC checker (tools/ifc-check): web-ifc at the version of its lock file, installed again
# only when the lock file changed.
checker=tools/ifc-check
if [ ! -f "$checker/node_modules/.package-lock.json" ] ||
  [ "$checker/package-lock.json" -nt "$checker/node_modules/.package-lock.json" ]; then
  (cd "$checker" && npm ci --no-audit --no-fund)
fi
