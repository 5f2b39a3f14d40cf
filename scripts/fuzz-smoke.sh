#!/usr/bin/env bash
# Builds the fuzz targets with clang in a build folder of their own and runs each of them for a
# short while (MORPHALUX_FUZZ_SECONDS, 20 by default) on a seed corpus made at run time.
# Exits non-zero when a target crashes; the crashing input is kept in <build>/fuzz-artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${MORPHALUX_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${MORPHALUX_FUZZ_SECONDS:-20}"
TARGETS=(ptt_picture pst_picture)

for tool in clang clang++; do
  command -v "$tool" >/dev/null || { echo "fuzz-smoke: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$WORK/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address "$WORK/probe.cpp" -o "$WORK/probe" 2>"$WORK/probe.log"; then
  cat "$WORK/probe.log" >&2
  echo "fuzz-smoke: clang cannot link libFuzzer (install libclang-rt-14-dev)" >&2
  exit 1
fi

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORPHALUX_FUZZ=ON -DMORPHALUX_TESTS=ON -DMORPHALUX_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target fuzz_seeds "${TARGETS[@]/#/fuzz_}"

"$BUILD/tests/fuzz/fuzz_seeds" "$WORK/seeds"
ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$ARTIFACTS"

status=0
for target in "${TARGETS[@]}"; do
  kind="${target%_picture}"
  corpus="$WORK/corpus-$kind"
  cp -r "$WORK/seeds/$kind" "$corpus"
  echo "fuzz-smoke: fuzz_$target for ${SECONDS_EACH}s"
  if ! "$BUILD/tests/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$ARTIFACTS/$target-" "$corpus" 2>"$WORK/$target.log"; then
    tail -n 60 "$WORK/$target.log" >&2
    echo "fuzz-smoke: fuzz_$target failed; the input is in $ARTIFACTS" >&2
    status=1
  else
    grep -E "^stat::(number_of_executed_units|new_units_added)" "$WORK/$target.log" || true
  fi
done
exit "$status"
