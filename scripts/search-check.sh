#!/usr/bin/env bash
# Compares the default dimensioning search with the exhaustive one on seeded random walls
# (heights 2-8 m, soils, loads, seismic situation on and off, key free) over coarse grids of
# four to six free parameters, and prints how many found the same least cost.
#   bash scripts/search-check.sh [WALLS] [SEED]      (default 50 walls, seed 1)
# TALVOREN_CLI names another build of the program (then nothing is built).
set -euo pipefail
cd "$(dirname "$0")/.."
WALLS=${1:-50}
SEED=${2:-1}
[ -n "${TALVOREN_CLI:-}" ] || bash scripts/build.sh talvoren-cli >&2
exec python3 - "$WALLS" "$SEED" <<'PY'
import os, random, re, subprocess, sys, time

walls, seed = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(seed)
cli = os.environ.get("TALVOREN_CLI") or "build/talvoren-cli"

def best(args):
    """The least cost; without a design satisfying every check, the least eta_max."""
    out = subprocess.run([cli] + args, capture_output=True, text=True).stdout
    m = re.search(r"sve dokaze[^:]*: ([0-9.]+,[0-9]+) €/m", out)
    if m:
        return m.group(1)
    m = re.search(r"Najmanji eta_max = ([0-9]+,[0-9]+)", out)
    return "none, eta_max " + m.group(1) if m else "none"

def r2(x, step):
    return round(round(x / step) * step, 4)

equal = feasible = 0
start = time.time()
for w in range(walls):
    h = r2(rng.uniform(2, 8), 0.5)
    sets = {
        "h": h, "tTop": 0.25, "tBot": r2(0.25 + 0.1 * h, 0.05),
        "phiF": rng.choice([26, 28, 30, 32, 35]), "cF": rng.choice([0, 0, 5, 10]),
        "phiB": rng.choice([28, 30, 32, 35]), "qQ": rng.choice([0, 5, 10, 20]),
        "qG": rng.choice([0, 0, 5]), "hf": rng.choice([0.8, 1.0, 1.2]),
        "eq": rng.choice([0, 1]), "agR": rng.choice([0.1, 0.16, 0.22]),
        "r": rng.choice([1.0, 1.5, 2.0]), "useKey": 0, "kx": 0, "kh": 0.4,
        "kbt": 0.4, "kbb": 0.4, "df": r2(max(0.3, 0.08 * h), 0.05),
        "d1": 0.3, "d3": 0.3, "b1": r2(0.3 * h, 0.25), "b3": r2(0.5 * h, 0.25),
    }
    args = []
    for k, v in sets.items():
        args += ["--set", f"{k}={v}"]
    step = 0.25 if h < 5 else 0.5
    vary = [f"b1=0:{r2(0.8 * h, step)}:{step}", f"b3={step}:{r2(1.2 * h, step)}:{step}",
            f"df=0.3:{r2(max(0.5, 0.15 * h), 0.1)}:0.1", "useKey=0:1", "kx=0:2:1",
            "kh=0.2:0.8:0.3"]
    nfree = rng.choice([4, 5, 6])
    vary = vary[:2] + vary[2:nfree] if nfree < 6 else vary
    opt = ["--optimize"]
    for v in vary:
        opt += ["--vary", v]
    for k in ["b1", "b3", "tBot", "df", "d1", "d3", "useKey", "kx", "kh", "kbt", "kbb"]:
        if not any(v.startswith(k + "=") for v in vary):
            opt += ["--fix", k]
    fast = best(args + opt)
    full = best(args + opt + ["--exhaustive"])
    same = fast == full
    equal += same
    feasible += not full.startswith("none")
    print(f"wall {w + 1}: h {h}, {len(vary)} free, search {fast}, exhaustive {full}"
          + ("" if same else "  DIFFERENT\n    " + " ".join(args + opt)), flush=True)
print(f"{walls} walls ({feasible} with a design satisfying every check), {equal} equal, "
      f"{walls - equal} different, {time.time() - start:.0f} s")
sys.exit(0 if equal == walls else 1)
PY
