#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test headless.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/build-env.sh"
BUILD="${MORPHALUX_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --parallel "$MORPHALUX_JOBS" --timeout 600
