#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz (or $BUILD_DIR) and runs one target,
# or each in turn, for the given seconds (default 180 each):
#   bash scripts/fuzz.sh [pzid|markup|number|compute] [SECONDS]
# Each run starts from fuzz/corpus/TARGET and merges what it found back into it, minimised
# (-merge=1). An input that fails its check, crashes, trips a sanitizer or runs over a second
# stops the run and is written to build-fuzz/artifacts/TARGET/; copy it into
# fuzz/crashes/TARGET/, where the suite replays it, once the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS=(pzid markup number compute)
if [ $# -ge 1 ] && [[ ! "$1" =~ ^[0-9]+$ ]]; then
  case " ${TARGETS[*]} " in
  *" $1 "*) TARGETS=("$1") ;;
  *)
    echo "usage: $0 [pzid|markup|number|compute] [SECONDS]" >&2
    exit 64
    ;;
  esac
  shift
fi
SECONDS_EACH=${1:-180}
BUILD_DIR=${BUILD_DIR:-build-fuzz}
bash scripts/install-deps.sh fuzz
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTALVOREN_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
for target in "${TARGETS[@]}"; do
  corpus=fuzz/corpus/$target
  work=$BUILD_DIR/corpus/$target
  artifacts=$BUILD_DIR/artifacts/$target
  mkdir -p "$corpus" "$work" "$artifacts"
  echo "== $target: $SECONDS_EACH s" >&2
  # One process: the machine's cores are shared.
  "$BUILD_DIR/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=1 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$corpus"
  # The kept corpus: the smallest set of inputs that reaches everything both sets reach.
  merged=$BUILD_DIR/merged/$target
  rm -rf "$merged" && mkdir -p "$merged"
  "$BUILD_DIR/fuzz/fuzz_$target" -merge=1 -timeout=1 "$merged" "$corpus" "$work" 2>/dev/null
  rm -rf "$corpus" && mv "$merged" "$corpus"
  echo "== $target: $(ls "$corpus" | wc -l) inputs kept in $corpus" >&2
done
