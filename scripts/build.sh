#!/usr/bin/env bash
# Configures and builds Morphalux into build/ (the program folder is build/program/).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${MORPHALUX_BUILD_DIR:-$ROOT/build}"
TYPE="${MORPHALUX_BUILD_TYPE:-RelWithDebInfo}"

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" "${LAUNCHER[@]}" "$@"
cmake --build "$BUILD" --parallel "$(nproc)"
