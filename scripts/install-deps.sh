#!/usr/bin/env bash
# Installs the Debian packages that are missing. "program" installs what building and running
# the program needs; "test" (the default) adds the test libraries, the readers written by
# others that the tests hand our files to, and the npm packages of the IFC checker (web-ifc)
# and the HTML checker (vnu-jar); "bench" adds to the program what scripts/callgrind.sh needs
# (Google Benchmark, valgrind, python3); "fuzz" installs clang with its libFuzzer and sanitizer
# runtimes for scripts/fuzz.sh. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
WHAT=${1:-test}
case "$WHAT" in
program | test | bench | fuzz) ;;
*)
  echo "usage: $0 [program|test|bench|fuzz]" >&2
  exit 64
  ;;
esac

# The program: compiler and build tools; Qt 6 for the window and the figures' canvas, Qt
# WebEngine for the report page and the Croatian texts of Qt's own dialogs; the fonts that
# stand in for "Arial" and "Arial Narrow".
PACKAGES=(
  cmake g++ make
  qt6-base-dev fonts-liberation
  qt6-webengine-dev qt6-translations-l10n
)
# The benchmarks and the instruction counts of scripts/callgrind.sh.
if [ "$WHAT" = bench ]; then
  PACKAGES+=(libbenchmark-dev valgrind python3)
fi
# The fuzz targets build only the core, with clang: no Qt needed.
if [ "$WHAT" = fuzz ]; then
  PACKAGES=(cmake make clang libclang-rt-14-dev)
fi
if [ "$WHAT" = test ]; then
  PACKAGES+=(
    libgtest-dev libgmock-dev libbenchmark-dev python3
    # Readers written by others that the tests hand our files to: a browser for the report
    # page, a word processor and a PDF text extractor for the RTF report, a font for its
    # pages, a CAD library that audits and renders the DXF sheet (tools/dxf-check).
    chromium
    libreoffice-writer-nogui poppler-utils fonts-dejavu-core
    python3-ezdxf python3-matplotlib
    # Java for the Nu HTML checker that validates the report page (tools/html-check).
    default-jre-headless
    # The desktop's checker of the program's desktop entry.
    desktop-file-utils
    # A virtual X display for running the program window by hand on a machine without one
    # (xvfb-run); the window's tests need none (offscreen platform).
    xvfb
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js and npm run the checkers; any installed build of them serves (a Node.js build
# that brings its own npm conflicts with Debian's npm package, so the commands are tested).
if [ "$WHAT" = test ]; then
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ "$WHAT" = test ] || exit 0

# Debian's nodejs comes without npm.
if ! command -v npm >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends npm
fi

# The IFC checker (tools/ifc-check, web-ifc) and the HTML checker (tools/html-check, vnu-jar)
# at the versions of their lock files, installed again only when a lock file changed. The HTML
# checker runs on the system's Java: its package's script that fetches a Java is not run.
install_checker() {
  local checker=$1
  shift
  if [ ! -f "$checker/node_modules/.package-lock.json" ] ||
    [ "$checker/package-lock.json" -nt "$checker/node_modules/.package-lock.json" ]; then
    (cd "$checker" && npm ci --no-audit --no-fund "$@")
  fi
}
install_checker tools/ifc-check
install_checker tools/html-check --ignore-scripts
