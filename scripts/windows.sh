#!/usr/bin/env bash
# The Windows build of the core and talvoren-cli, cross-compiled with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix) into build-windows/ and tested under Wine:
#   - the core tests (GoogleTest compiled from Debian's source package) under Wine;
#   - talvoren-cli.exe against the Linux build (build/talvoren-cli) for the default wall and
#     200 seeded random walls: --json, --text, --dxf, --ifc (SOURCE_DATE_EPOCH fixes the clock
#     and the identifiers) and --save, byte for byte;
#   - a .pzid named with č, š and ž written by one build and read by the other;
#   - --html, --rtf and --pdf answered with the one-line usage error of a build without Qt.
# It ends with the test counts and "N walls identical".
#   bash scripts/windows.sh [WALLS] [SEED]      (default 200 random walls, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
WALLS=${1:-200}
SEED=${2:-1}
start=$(date +%s)

packages=(g++-mingw-w64-x86-64-posix wine wine64 googletest cmake make python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "windows.sh: installing ${missing[*]}" >&2
  SUDO=$([ "$(id -u)" -eq 0 ] || echo sudo)
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2
fi

# The reference: the Linux build of the same sources.
bash scripts/build.sh talvoren-cli >&2
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-windows -j 2 --target talvoren-cli talvoren_tests >&2

export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine}
export WINEDEBUG=-all
# Wine maps file names through the locale: without a UTF-8 one, "č" has no Unix name.
export LC_ALL=C.UTF-8
# No .NET or browser engine in the prefix, and no offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
timeout 300 wineboot --init >/dev/null 2>&1 </dev/null || true
# One Wine server for all the runs below, gone when the script ends.
wineserver --persistent=60 2>/dev/null || true
trap 'wineserver --kill 2>/dev/null || true' EXIT

work=$(mktemp -d)
trap 'rm -rf "$work"; wineserver --kill 2>/dev/null || true' EXIT
linux_cli=$PWD/build/talvoren-cli
windows_cli=$PWD/build-windows/talvoren-cli.exe

# The core tests under Wine, but those that need the Linux machine: a word processor and a
# browser of its own (RtfWriter, HtmlWriter), the source tree's listing with "/" (IncludeDirection),
# POSIX name lengths and folder permissions (FailedSaveKeepsThePreviousFile) and a file named
# "nul", which is a device on Windows (HugeFilesReadInLinearTime).
linux_only='RtfWriter.WordProcessorReadsTheDefaultWallFile:HtmlWriter.BrowserParsesTheDefaultWallPage'
linux_only+=':IncludeDirection.*:PzidFile.FailedSaveKeepsThePreviousFile'
linux_only+=':PzidFile.HugeFilesReadInLinearTime'
# A run that hangs is stopped and fails here rather than holding the whole CI run.
echo "windows.sh: core tests under Wine ($(( $(date +%s) - start )) s)" >&2
timeout 900 wine build-windows/talvoren_tests.exe --gtest_brief=1 --gtest_filter="-$linux_only" </dev/null \
  >"$work/tests.txt" 2>&1 || {
  cat "$work/tests.txt"
  echo "windows.sh: core tests failed under Wine" >&2
  exit 1
}
tests_line=$(tr -d '\r' <"$work/tests.txt" | grep -E '^\[  PASSED  \]' | tail -1)
ran_line=$(tr -d '\r' <"$work/tests.txt" | grep -E '^\[==========\]' | tail -1)

# The walls: the default one, then WALLS random ones around it (heights 2-8 m, soils, loads,
# the seismic situation on and off, the key on and off), as --set arguments, one wall a line.
python3 - "$WALLS" "$SEED" >"$work/walls.txt" <<'PY'
import random, sys
walls, seed = int(sys.argv[1]), int(sys.argv[2])
rnd = random.Random(seed)
print("")
for _ in range(walls):
    h = round(rnd.uniform(2, 8), 2)
    s = {
        "h": h, "tTop": 0.25, "tBot": round(0.25 + rnd.uniform(0, 0.1) * h, 2),
        "b1": round(rnd.uniform(0.1, 0.4) * h, 2), "b3": round(rnd.uniform(0.3, 0.8) * h, 2),
        "df": round(max(0.3, rnd.uniform(0.08, 0.14) * h), 2),
        "d1": 0.3, "d3": 0.3, "hf": round(rnd.uniform(0.5, 1.2), 2),
        "phiF": rnd.choice([26, 28, 30, 32, 35]), "cF": rnd.choice([0, 0, 5, 10]),
        "phiB": rnd.choice([28, 30, 32, 35]), "gB": rnd.choice([18, 19, 20]),
        "qQ": rnd.choice([0, 5, 10, 20]), "qG": rnd.choice([0, 0, 5]),
        "eq": rnd.randint(0, 1), "agR": rnd.choice([0.1, 0.16, 0.22, 0.3]),
        "r": rnd.choice([1, 1.5, 2]), "useKey": rnd.randint(0, 1),
        "kx": round(rnd.uniform(0, 1.5), 2), "kh": round(rnd.uniform(0.3, 0.8), 2),
        "beta": rnd.choice([0, 0, 10, 20]), "usePas": rnd.randint(0, 1),
    }
    print(" ".join("--set %s=%s" % kv for kv in s.items()))
PY

# Each wall once by each build, every output of a run without pictures.
export SOURCE_DATE_EPOCH=1767225600
echo "windows.sh: $(( $(wc -l <"$work/walls.txt") )) walls by both builds ($(( $(date +%s) - start )) s)" >&2
count=0
while IFS= read -r wall; do
  count=$((count + 1))
  for side in linux windows; do
    dir="$work/$side/$count"
    mkdir -p "$dir"
    if [ $side = linux ]; then run=("$linux_cli"); else run=(timeout 120 wine "$windows_cli"); fi
    # shellcheck disable=SC2086
    (cd "$dir" && "${run[@]}" $wall --json w.json --dxf w.dxf --ifc w.ifc --save w.pzid --text \
      >w.txt 2>w.err </dev/null; echo $? >w.status) || true
  done
done <"$work/walls.txt"

# Byte for byte, each file of each wall.
python3 - "$work" "$count" "$work/walls.txt" >"$work/compare.txt" <<'PY'
import os, sys
work, count = sys.argv[1], int(sys.argv[2])
walls = open(sys.argv[3]).read().split("\n")
identical = 0
for n in range(1, count + 1):
    differ = []
    for f in ("w.json", "w.txt", "w.dxf", "w.ifc", "w.pzid", "w.status"):
        paths = [os.path.join(work, side, str(n), f) for side in ("linux", "windows")]
        data = [open(p, "rb").read() if os.path.exists(p) else None for p in paths]
        if data[0] != data[1]:
            differ.append(f)
    if not differ:
        identical += 1
        continue
    print("wall %d differs in %s: talvoren-cli %s" % (n, " ".join(differ), walls[n - 1]),
          file=sys.stderr)
    for side in ("linux", "windows"):
        for f in ("w.status", "w.err"):
            p = os.path.join(work, side, str(n), f)
            if os.path.exists(p) and os.path.getsize(p):
                print("  %s %s: %s" % (side, f, open(p, errors="replace").read().strip()[:400]),
                      file=sys.stderr)
print(identical)
PY
read -r identical <"$work/compare.txt"

# A parameter file named with č, š and ž, written by each build and read by the other.
names_ok=1
name="zid čšž ČŠŽ.pzid"
(cd "$work" && timeout 120 wine "$windows_cli" --set h=5.5 --set qQ=12.5 --save "w-$name" >/dev/null 2>&1 </dev/null) || true
(cd "$work" && "$linux_cli" --set h=5.5 --set qQ=12.5 --save "l-$name" >/dev/null 2>&1 </dev/null) || true
cmp -s "$work/w-$name" "$work/l-$name" || names_ok=0
(cd "$work" && "$linux_cli" "w-$name" --json l.json >/dev/null 2>&1 </dev/null) || true
(cd "$work" && timeout 120 wine "$windows_cli" "l-$name" --json w.json >/dev/null 2>&1 </dev/null) || true
for json in l.json w.json; do
  grep -q '"h":5.5,' "$work/$json" 2>/dev/null && grep -q '"qQ":12.5,' "$work/$json" || names_ok=0
done
if [ $names_ok = 1 ]; then
  echo "windows.sh: \"$name\" written and read alike by both builds" >&2
else
  echo "windows.sh: the file \"$name\" does not pass between the builds" >&2
fi

# The outputs with pictures need the Qt build: one line, usage error 64.
usage_ok=1
for option in "--html dir" "--rtf r.rtf" "--pdf r.pdf"; do
  # shellcheck disable=SC2086
  status=0
  (cd "$work" && timeout 120 wine "$windows_cli" $option >out.txt 2>err.txt </dev/null) || status=$?
  message=$(tr -d '\r' <"$work/err.txt")
  if [ $status -ne 64 ] || [ "$(printf '%s\n' "$message" | wc -l)" -ne 2 ] ||
    [[ $message != "talvoren-cli: ${option%% *} draws pictures and needs the Qt build of talvoren-cli"* ]]; then
    usage_ok=0
    echo "windows.sh: $option answered $status: $message" >&2
  fi
done

echo "windows.sh: $(( $(date +%s) - start )) s" >&2
echo "core tests under Wine: ${ran_line#\[==========\] }"
echo "core tests under Wine: ${tests_line#\[  PASSED  \] } passed"
echo "$identical walls identical"
[ "$identical" -eq "$count" ] && [ $names_ok = 1 ] && [ $usage_ok = 1 ]
