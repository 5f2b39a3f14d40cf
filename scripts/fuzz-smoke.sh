#!/usr/bin/env bash
# Builds the fuzz targets with clang in a build folder of their own and runs each of them for a
# while on a seed corpus made at run time by the program's own writers (fuzz_seeds, and the files
# of the program folder that make_resources draws).
#   MORPHALUX_FUZZ_SECONDS   how long each target runs (20 by default)
#   MORPHALUX_FUZZ_JOBS      how many targets run at once (half the cores by default)
#   MORPHALUX_FUZZ_TARGETS   which targets run (all by default), e.g. "ini_file lyrics"
#   MORPHALUX_FUZZ_BUILD_DIR the build folder (build-fuzz by default)
# Prints for each target the inputs it ran and the coverage it reached. Exits non-zero when a
# target crashes or breaks one of its checks; the input is kept in <build>/fuzz-artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/build-env.sh"
BUILD="${MORPHALUX_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${MORPHALUX_FUZZ_SECONDS:-20}"
FUZZ_JOBS="${MORPHALUX_FUZZ_JOBS:-$(( (MORPHALUX_JOBS + 1) / 2 ))}"
ALL_TARGETS=(ini_file registry_store text_page lyrics address_check bmp_picture ico_picture icns_picture gif_picture
             png_picture svg_picture tga_picture jpeg_picture picture_exif ptt_picture pst_picture library_picture)
read -r -a TARGETS <<<"${MORPHALUX_FUZZ_TARGETS:-${ALL_TARGETS[*]}}"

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

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORPHALUX_FUZZ=ON -DMORPHALUX_TESTS=ON -DMORPHALUX_BENCH=OFF "${MORPHALUX_LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$MORPHALUX_JOBS" --target fuzz_seeds make_resources "${TARGETS[@]/#/fuzz_}"

# The seeds: the writers' own files, and the smallest files of each kind in the program folder.
"$BUILD/tests/fuzz/fuzz_seeds" "$WORK/seeds" "$ROOT/tests/fixtures/pictures"
"$BUILD/tools/make_resources" "$WORK/program" >/dev/null
add_program_files() {
  local target="$1"; shift
  mkdir -p "$WORK/seeds/$target"
  find "$WORK/program" -type f \( "$@" \) -size -64k -printf '%s %p\n' | sort -n | head -n 8 |
    while read -r _ file; do cp "$file" "$WORK/seeds/$target/program-$(basename "$file")"; done
}
add_program_files ini_file -iname '*.ini' -o -iname '*.dat'
add_program_files bmp_picture -iname '*.bmp'
add_program_files ico_picture -iname '*.ico'
add_program_files png_picture -iname '*.png'
add_program_files jpeg_picture -iname '*.jpg'
# The kinds only their own libraries write come from the tests' fixtures.
mkdir -p "$WORK/seeds/library_picture"
cp "$ROOT"/tests/fixtures/pictures/* "$WORK/seeds/library_picture/"

ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$ARTIFACTS"

run_target() {
  local target="$1" corpus="$WORK/corpus-$1"
  cp -r "$WORK/seeds/$target" "$corpus"
  local rc=0
  "$BUILD/tests/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$ARTIFACTS/$target-" "$corpus" >"$WORK/$target.log" 2>&1 || rc=$?
  echo "$rc" >"$WORK/$target.rc"
}

echo "fuzz-smoke: ${#TARGETS[@]} targets, ${SECONDS_EACH}s each, $FUZZ_JOBS at a time"
for target in "${TARGETS[@]}"; do
  while (( $(jobs -rp | wc -l) >= FUZZ_JOBS )); do wait -n || true; done
  run_target "$target" &
done
wait

status=0
for target in "${TARGETS[@]}"; do
  if [[ "$(cat "$WORK/$target.rc")" == 0 ]]; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$WORK/$target.log")"
    cov="$(grep -E '^#[0-9]+' "$WORK/$target.log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[^ ]+' || true)"
    printf 'fuzz-smoke: %-16s %10s runs  %s\n' "$target" "$runs" "$cov"
  else
    tail -n 60 "$WORK/$target.log" >&2
    echo "fuzz-smoke: fuzz_$target failed; the input is in $ARTIFACTS" >&2
    status=1
  fi
done
exit "$status"
