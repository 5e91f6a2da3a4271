#!/usr/bin/env bash
# The Debian package end to end: builds talvoren_1.1_amd64.deb (cmake --build build --target
# package), installs it with apt, runs talvoren-cli from /usr/bin (--version, a wall with its
# JSON and its Word report through the installed module), checks the installed desktop entry
# with desktop-file-validate and the file type with the MIME database, and removes the package
# again. apt needs root (the CI machine runs as root); without it the test is skipped (77).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "package-test.sh: skipped, installing a package needs root" >&2
  exit 77
fi
if dpkg-query -W -f='${Status}' talvoren 2>/dev/null | grep -q "install ok installed"; then
  echo "package-test.sh: a talvoren package is installed already; it is not ours to remove" >&2
  exit 1
fi
for p in dpkg-dev desktop-file-utils shared-mime-info python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" >&2
done

# The target "package" builds everything of the build folder first (tests too), then CPack
# installs what the package holds into its staging folder.
bash scripts/build.sh talvoren talvoren-cli >&2
rm -f build/talvoren_*.deb
cmake --build build --target package >&2
deb=build/talvoren_1.1_amd64.deb
[ -f "$deb" ] || { echo "package-test.sh: $deb was not made" >&2; exit 1; }
echo "package-test.sh: $(dpkg-deb --field "$deb" Package Version Architecture Depends | tr '\n' ' ')" >&2

work=$(mktemp -d)
installed=0
cleanup() {
  [ $installed = 1 ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq talvoren >&2 || true
  rm -rf "$work"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >&2
installed=1

fail() {
  echo "package-test.sh: $*" >&2
  exit 1
}
for f in /usr/bin/talvoren /usr/bin/talvoren-cli /usr/lib/talvoren/talvoren-cli-pictures.so \
  /usr/share/applications/talvoren.desktop /usr/share/icons/hicolor/256x256/apps/talvoren.png \
  /usr/share/mime/packages/talvoren-pzid.xml; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ "$(cd / && talvoren-cli --version)" = "talvoren-cli (Talvoren) 1.1" ] || fail "--version"
status=0
(cd "$work" && /usr/bin/talvoren-cli --set h=5 --set eq=0 --json w.json --rtf w.rtf) || status=$?
[ $status -le 1 ] || fail "a wall ended with $status"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["valid"] and d["params"]["h"] == 5' \
  "$work/w.json" || fail "the JSON of the wall"
grep -q '{\\pict\\emfblip' "$work/w.rtf" || fail "the Word report has no figures"
desktop-file-validate /usr/share/applications/talvoren.desktop || fail "desktop-file-validate"
grep -q 'application/x-talvoren-pzid' /usr/share/mime/globs2 2>/dev/null ||
  fail "the .pzid file type is not in the MIME database"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq talvoren >&2
installed=0
[ ! -e /usr/bin/talvoren-cli ] && [ ! -e /usr/lib/talvoren ] || fail "files stayed after removal"
echo "package-test.sh: $deb installed, run and removed"
