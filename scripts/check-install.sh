#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what the desktop reads of it: the desktop
# entries, the AppStream metadata and the type package validate, the icons are there at every
# size, the manual page, changelog and copyright file are there, the program files and the
# install mark are in lib/morphalux/, stripped, and bin/morphalux runs.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-${MORPHALUX_BUILD_DIR:-$ROOT/build}}"
PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
SHARE="$PREFIX/share"
fail() { echo "check-install: $*" >&2; exit 1; }

for entry in "$SHARE"/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
done
[[ -f "$SHARE/applications/morphalux.desktop" && -f "$SHARE/applications/morphalux-viewer.desktop" ]] ||
  fail "a desktop entry is missing"
appstreamcli validate --no-net "$SHARE"/metainfo/*.metainfo.xml >/dev/null || fail "the AppStream metadata does not validate"
# The type package is read as the desktop reads it: a package it cannot parse stops the update.
mkdir "$PREFIX/check"
cp -r "$SHARE/mime" "$PREFIX/check/mime"
XDG_DATA_DIRS="$PREFIX/check" update-mime-database "$PREFIX/check/mime" 2>&1 | (! grep .) ||
  fail "the type package does not parse"
grep -q "^image/x-varifex-ptt:\*\.ptt$" "$PREFIX/check/mime/globs" ||
  fail "the type package gives no type for .ptt"
for size in 16 22 24 32 48 64 128 256; do
  icon="$SHARE/icons/hicolor/${size}x${size}/apps/morphalux.png"
  [[ -s "$icon" ]] || fail "no icon of ${size}x${size}"
done
gzip -t "$SHARE/man/man1/morphalux.1.gz" || fail "no compressed manual page"
gzip -t "$SHARE/doc/morphalux/changelog.gz" || fail "no compressed changelog"
[[ -s "$SHARE/doc/morphalux/copyright" ]] || fail "no copyright file"

PROGRAM="$PREFIX/lib/morphalux"
for file in morphalux soft3.dat .morphalux-installed hand1.cur DATA/pic/mainicon.png; do
  [[ -e "$PROGRAM/$file" ]] || fail "lib/morphalux/$file is missing"
done
[[ ! -e "$PROGRAM/sys.dat" ]] || fail "a design was installed"
for file in morphalux soft3.dat; do
  if readelf -S "$PROGRAM/$file" | grep -qE "\.debug_info|\.symtab"; then
    fail "lib/morphalux/$file keeps its debugging information or symbol table"
  fi
done
[[ "$("$PREFIX/bin/morphalux" --version)" == "Morphalux 3.05" ]] || fail "bin/morphalux --version"
echo "check-install: the install in $PREFIX is whole and validates"
