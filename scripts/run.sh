#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program from build/program/.
# Any arguments are handed to the program (a picture file starts the viewer); a relative path is
# taken from the folder the script was started in.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${MORPHALUX_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"

# The program finds its folder by itself.
exec "$BUILD/program/morphalux" "$@"
