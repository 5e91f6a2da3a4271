#!/usr/bin/env bash
# Builds the benchmarks and records, for each, its median time (5 repetitions) and its
# instructions per iteration under callgrind, which, unlike the time, repeat exactly on a busy
# machine. The table goes to standard output and to build/callgrind.txt (or $CALLGRIND_TABLE).
#   bash scripts/callgrind.sh [REGEX]   only the benchmarks whose names match REGEX
# The instructions are counted inside the benchmark loop alone (from its start to its end), for
# 1 and for 3 iterations; their difference over two leaves out the setup and whatever the first
# iteration does once (fonts, caches). The many-walls benchmarks (BM_DesignsPerSecond,
# BM_OptimizeDefaultWall) run on every core and take long under callgrind: run them directly,
# build/talvoren_bench --benchmark_filter=Designs. The last row is one whole process of
# talvoren-cli --json on the default wall, start-up and dynamic loading included.
set -euo pipefail
cd "$(dirname "$0")/.."
FILTER=${1:-.}
EXCLUDE='^BM_(DesignsPerSecond|OptimizeDefaultWall)'
BUILD_DIR=${BUILD_DIR:-build}
TABLE=${CALLGRIND_TABLE:-$BUILD_DIR/callgrind.txt}

bash scripts/install-deps.sh bench >&2
bash scripts/build.sh talvoren_bench talvoren_qt_bench talvoren-cli >&2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the benchmark loop of NAME (with its "/iterations:N" suffix) in program EXE.
loop_instructions() {
  local exe=$1 name=$2 n=$3 out="$work/cg"
  rm -f "$out" "$out".*
  TALVOREN_BENCH_ITERATIONS=$n valgrind --tool=callgrind --callgrind-out-file="$out" \
    --zero-before='benchmark::State::StartKeepRunning()' \
    --dump-before='benchmark::State::FinishKeepRunning()' \
    "$exe" --benchmark_filter="^${name}\$" >/dev/null 2>"$work/valgrind.log" || {
    cat "$work/valgrind.log" >&2
    return 1
  }
  [ -f "$out.1" ] || {
    echo "callgrind.sh: no loop of $name was recorded" >&2
    return 1
  }
  sed -n 's/^summary: *//p' "$out.1"
}

rows=()
for exe in "$BUILD_DIR/talvoren_bench" "$BUILD_DIR/talvoren_qt_bench"; do
  [ -x "$exe" ] || continue
  mapfile -t once < <(TALVOREN_BENCH_ITERATIONS=1 "$exe" --benchmark_list_tests \
    --benchmark_filter="$FILTER" 2>/dev/null)
  mapfile -t thrice < <(TALVOREN_BENCH_ITERATIONS=3 "$exe" --benchmark_list_tests \
    --benchmark_filter="$FILTER" 2>/dev/null)
  [ ${#once[@]} -gt 0 ] || continue
  # Median real time of each benchmark, in milliseconds.
  "$exe" --benchmark_filter="$FILTER" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$work/times.json" --benchmark_out_format=json >/dev/null
  python3 - "$work/times.json" >"$work/times.txt" <<'PY'
import json, sys
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print(b["run_name"], "%.4f" % (b["real_time"] * scale[b["time_unit"]]))
PY
  for i in "${!once[@]}"; do
    base=${once[$i]/\/iterations:1/}
    [[ $base =~ $EXCLUDE ]] && continue
    echo "callgrind.sh: $base" >&2
    one=$(loop_instructions "$exe" "${once[$i]}" 1)
    three=$(loop_instructions "$exe" "${thrice[$i]}" 3)
    ms=$(awk -v n="$base" '$1 == n { print $2 }' "$work/times.txt")
    rows+=("$(printf '%-36s %14d %12s' "$base" $(((three - one) / 2)) "${ms:--}")")
  done
done

# One whole run of talvoren-cli on the default wall writing its JSON answer, loader and
# start-up included: instructions of the process, median time of 5 runs.
if [ -x "$BUILD_DIR/talvoren-cli" ] && [[ "talvoren-cli" =~ $FILTER ]]; then
  echo "callgrind.sh: talvoren-cli --json" >&2
  cli=$(realpath "$BUILD_DIR/talvoren-cli")
  valgrind --tool=callgrind --callgrind-out-file="$work/cli.cg" "$cli" --json "$work/cli.json" \
    >/dev/null 2>"$work/valgrind.log" || [ $? -eq 1 ] || {
    cat "$work/valgrind.log" >&2
    exit 1
  }
  instructions=$(sed -n 's/^summary: *//p' "$work/cli.cg")
  ms=$(python3 - "$cli" "$work/cli.json" <<'PY'
import statistics, subprocess, sys, time
times = []
for _ in range(5):
    start = time.perf_counter()
    subprocess.run([sys.argv[1], "--json", sys.argv[2]])
    times.append(time.perf_counter() - start)
print("%.4f" % (statistics.median(times) * 1e3))
PY
)
  rows+=("$(printf '%-36s %14d %12s' "talvoren-cli --json (process)" "$instructions" "$ms")")
fi

{
  printf '%-36s %14s %12s\n' "benchmark" "instructions" "median ms"
  printf '%s\n' "${rows[@]}"
} | tee "$TABLE"
echo "callgrind.sh: table written to $TABLE" >&2
