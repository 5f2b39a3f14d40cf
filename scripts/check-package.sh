#!/usr/bin/env bash
# Makes the Debian package of a build (cpack) and checks it with lintian: an error fails the
# check, warnings are shown. README.md names the warnings that stay, with why.
# Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-${MORPHALUX_BUILD_DIR:-$ROOT/build}}" && pwd)"

rm -f "$BUILD"/morphalux_*.deb
(cd "$BUILD" && cpack >/dev/null)
packages=("$BUILD"/morphalux_*.deb)
[[ -f "${packages[0]}" ]] || { echo "check-package: cpack made no package in $BUILD" >&2; exit 1; }
lintian --fail-on error "${packages[0]}"
echo "check-package: ${packages[0]} has no lintian error"
