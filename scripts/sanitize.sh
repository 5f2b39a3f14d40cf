#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer (leaks too) and UndefinedBehaviorSanitizer
# in a build folder of their own (MORPHALUX_SANITIZE_BUILD_DIR, build-sanitize by default), then
# runs every test there: any report fails its test. --build-only stops after the build.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/build-env.sh"
BUILD="${MORPHALUX_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORPHALUX_SANITIZE=ON \
  -DMORPHALUX_BENCH=OFF "${MORPHALUX_LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$MORPHALUX_JOBS"
[[ "${1:-}" == "--build-only" ]] && exit 0

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --parallel "$MORPHALUX_JOBS" --timeout 900
