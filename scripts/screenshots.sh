#!/usr/bin/env bash
# Builds the screenshot tool (tests/support/tools/screenshot_scenes.cpp) and writes its pictures,
# windows filled by hand, into MORPHALUX_SCREENSHOTS (build/screenshots by default) to be looked
# at. The tests write the pictures of the windows they check there as well when they run.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/build-env.sh"
BUILD="${MORPHALUX_BUILD_DIR:-$ROOT/build}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja "${MORPHALUX_LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$MORPHALUX_JOBS" --target screenshot_scenes
export MORPHALUX_SCREENSHOTS="${MORPHALUX_SCREENSHOTS:-$BUILD/screenshots}"
QT_QPA_PLATFORM=offscreen "$BUILD/tests/tools/screenshot_scenes" --gtest_brief=1
echo "screenshots: $MORPHALUX_SCREENSHOTS"
