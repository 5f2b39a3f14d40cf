#!/usr/bin/env bash
# Configures and builds Morphalux into build/ (the program folder is build/program/).
# MORPHALUX_BUILD_DIR, MORPHALUX_BUILD_TYPE and MORPHALUX_JOBS choose the folder, the build type
# and the parallel jobs; further arguments go to the configuration.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/build-env.sh"
BUILD="${MORPHALUX_BUILD_DIR:-$ROOT/build}"
TYPE="${MORPHALUX_BUILD_TYPE:-RelWithDebInfo}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" "${MORPHALUX_LAUNCHER[@]}" "$@"
cmake --build "$BUILD" --parallel "$MORPHALUX_JOBS"
