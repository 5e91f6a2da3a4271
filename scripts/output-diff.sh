#!/usr/bin/env bash
# Compares every output of two builds of talvoren-cli on the default wall and WALLS seeded
# random walls (default 400): --json, --text, --save, --dxf, --ifc, --rtf and --html, with the
# clock fixed by SOURCE_DATE_EPOCH. IFC identifiers and time stamps are masked, so that a build
# that draws them from another source still compares. For a change that must leave every output
# as it was (a move of code, a new layer):
#
#   bash scripts/output-diff.sh OLD/talvoren-cli NEW/talvoren-cli [WALLS] [SEED]
#
# Prints each wall and output that differs, then "N walls identical" and exits 1 on a difference.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 CLI_A CLI_B [WALLS] [SEED]" >&2; exit 64; }
a=$(realpath "$1"); b=$(realpath "$2")
walls=${3:-400}; seed=${4:-1}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000

# Random plausible walls around the default one, as parameter files.
/usr/bin/env python3 - "$work" "$walls" "$seed" <<'PY'
import random, sys
work, walls, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
open(f"{work}/w0.pzid", "w").write("h=4\r\n")  # the default wall
for n in range(1, walls + 1):
    h = rng.uniform(2, 8)
    tTop = rng.choice([0.2, 0.25, 0.3, 0.35])
    p = {"h": h, "tTop": tTop, "tBot": tTop + rng.choice([0, 0.1, 0.15, 0.25, 0.4]),
         "b1": rng.uniform(0.3, 0.35 * h), "b3": rng.uniform(0.3 * h, 0.75 * h),
         "df": rng.choice([0.4, 0.5, 0.6, 0.8]), "d1": rng.choice([0.3, 0.4, 0.5]),
         "d3": rng.choice([0.3, 0.4, 0.5]), "useKey": rng.randint(0, 1),
         "kx": rng.uniform(0, 1.5), "kh": rng.choice([0.4, 0.5, 0.7]), "hf": rng.uniform(0.5, 1.5),
         "beta": rng.choice([0, 0, 5, 10, 15]), "cls": rng.randint(0, 4), "drn": rng.choice([0, 0, 0, 1]),
         "phiF": rng.uniform(24, 38), "cF": rng.choice([0, 0, 5, 10]), "cuF": rng.uniform(60, 200),
         "usePas": rng.randint(0, 1), "phiB": rng.uniform(26, 36), "gB": rng.uniform(17, 21),
         "qG": rng.choice([0, 0, 5]), "qQ": rng.choice([0, 5, 10, 20]), "Vg": rng.choice([0, 0, 20]),
         "Hq": rng.choice([0, 0, 5]), "eq": rng.randint(0, 1), "agR": rng.uniform(0.08, 0.3),
         "r": rng.choice([1, 1.5, 2]), "kType": rng.randint(0, 2), "auto": rng.choice([1, 1, 0]),
         "gRd": rng.randint(0, 4)}
    with open(f"{work}/w{n}.pzid", "w") as f:
        for k, v in p.items():
            f.write(f"{k}={round(v, 3)}\r\n")
PY

same=0; differ=0; declare -a count
for ((n = 0; n <= walls; n++)); do
  wall="$work/w$n.pzid"; bad=""
  for side in a b; do
    cli=${!side}; out="$work/$side"; rm -rf "$out"; mkdir -p "$out/html"
    (cd "$out" && { st=0; "$cli" "$wall" --json j.json --save s.pzid --dxf d.dxf --ifc m.ifc \
       --rtf r.rtf --html html >/dev/null 2>e.txt || st=$?; echo $st >status; })
    (cd "$out" && "$cli" "$wall" --text >t.txt 2>/dev/null || true)
    [ -f "$out/m.ifc" ] && sed -E -i "s/'[0-3][0-9A-Za-z_\$]{21}'/'GUID'/g; s/'[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}'/'TIME'/g" "$out/m.ifc"
  done
  for f in status e.txt j.json t.txt s.pzid d.dxf m.ifc r.rtf; do
    if [ -e "$work/a/$f" ] || [ -e "$work/b/$f" ]; then
      cmp -s "$work/a/$f" "$work/b/$f" || bad+=" $f"
    fi
  done
  diff -rq "$work/a/html" "$work/b/html" >/dev/null || bad+=" html"
  st=$(cat "$work/a/status"); count[$st]=$(( ${count[$st]:-0} + 1 ))
  if [ -z "$bad" ]; then same=$((same + 1)); else differ=$((differ + 1)); echo "wall $n:$bad"; fi
done
echo "exit status of the first build: ${count[0]:-0} all checks satisfied, ${count[1]:-0} failing," \
  "${count[2]:-0} invalid, ${count[3]:-0} faulted"
echo "$same walls identical, $differ differ"
[ "$differ" -eq 0 ]
