#!/usr/bin/env bash
# The viewer's first frame, whole process: the program started with a picture, full screen
# (1920x1080 under Xvfb with openbox), timed until the screen's centre shows the picture, beside
# the picture viewers people use instead (feh, nsxiv), which fit the picture to the screen.
# Morphalux runs at the picture's own size and in best fit. First a 12-megapixel photo in a folder
# of 1, 1,000 and 10,000 pictures (the folder is listed at the start; the other viewers read the
# one file); then pictures alone as people have them: a small JPEG plain, with a camera's EXIF
# block and with a colour profile, as PNG and WebP, and the photo as PNG and WebP. Every round
# starts each viewer once, in turn, so that they share the machine's load; the figures are
# medians, and each ratio is Morphalux's median over the other viewer's. Compare ratios of one
# run, never times of two.
#
#   bench/first-frame.sh [PROGRAM_FOLDER] [ROUNDS]        (default build/program, 7 rounds)
#
# MORPHALUX_BASELINE=<another program folder> adds an older build as one more viewer.
# FIRST_FRAME_FOLDERS="1 1000 10000" chooses the folder sizes, FIRST_FRAME_KINDS="small small-png"
# the pictures alone (small small-exif small-icc small-png small-webp photo-png photo-webp).
# Needs no display of its own; installs Xvfb, openbox, ImageMagick, the tools that make the
# pictures and the viewers when they are missing.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
PROGRAM="$(cd "${1:-$HERE/../build/program}" && pwd)/morphalux"
ROUNDS="${2:-7}"
FOLDERS=(${FIRST_FRAME_FOLDERS:-1 1000 10000})
KINDS=(${FIRST_FRAME_KINDS:-small small-exif small-icc small-png small-webp photo-png photo-webp})
[[ -x $PROGRAM ]] || { echo "no program $PROGRAM" >&2; exit 2; }
BASELINE=""
if [[ -n ${MORPHALUX_BASELINE:-} ]]; then
  BASELINE="$(cd "$MORPHALUX_BASELINE" && pwd)/morphalux"
  [[ -x $BASELINE ]] || { echo "no program $BASELINE" >&2; exit 2; }
fi

missing=()
for package in xvfb openbox imagemagick feh nsxiv libxcb1-dev gcc libimage-exiftool-perl libgs-common webp; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

WORK="$(mktemp -d)"
for number in $(seq 150 199); do
  [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || break
done
DISPLAY_NAME=":$number"

cleanup() {
  kill "${WM_PID:-}" "${X_PID:-}" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

cc -O2 "$HERE/first_frame_probe.c" -o "$WORK/probe" -lxcb

# A 12-megapixel photo stand-in (fractal colour with noise, 4.9 MB) with magenta where the
# screen's centre shows it, in folders whose other pictures are small ones.
convert -size 4000x3000 -seed 7 plasma:fractal -attenuate 0.3 +noise Gaussian \
  \( -size 600x600 xc:'#ff00ff' \) -gravity center -composite -quality 90 "$WORK/photo.jpg"
convert -size 64x48 xc:'#808080' "$WORK/other.jpg"
# A small picture alone, whose first frame is mostly the cost of starting; the same as people have
# it: with a camera's EXIF block, with a colour profile, as PNG and WebP; and the photo as PNG and
# WebP, whose decoders cannot decode a part or a reduction.
convert -size 640x480 xc:'#ff00ff' "$WORK/small.jpg"
cp "$WORK/small.jpg" "$WORK/small-exif.jpg"
exiftool -q -overwrite_original -Make=Phone -Model=Camera -Orientation#=1 -DateTimeOriginal='2026:06:01 12:00:00' \
  "$WORK/small-exif.jpg"
convert "$WORK/small.jpg" -profile /usr/share/color/icc/ghostscript/srgb.icc "$WORK/small-icc.jpg"
convert -size 640x480 xc:'#ff00ff' "PNG24:$WORK/small-png.png"
cwebp -quiet -q 90 "$WORK/small-png.png" -o "$WORK/small-webp.webp"
convert "$WORK/photo.jpg" "PNG24:$WORK/photo-png.png"
cwebp -quiet -q 90 "$WORK/photo-png.png" -o "$WORK/photo-webp.webp"
for count in "${FOLDERS[@]}"; do
  mkdir -p "$WORK/$count"
  ln "$WORK/photo.jpg" "$WORK/$count/photo.jpg"
  for ((i = 1; i < count; i++)); do
    ln "$WORK/other.jpg" "$WORK/$count/$(printf 'p%05d.jpg' "$i")"
  done
done

Xvfb "$DISPLAY_NAME" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
X_PID=$!
export DISPLAY="$DISPLAY_NAME" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
sleep 1
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

# Morphalux's display mode is its per-user setting "picshowpic", in a config folder per mode.
for mode in actual fit; do
  mkdir -p "$WORK/config-$mode/morphalux"
  printf '; Morphalux settings\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n"picshowpic"=dword:%08d\n' \
    "$([[ $mode == fit ]] && echo 1 || echo 0)" >"$WORK/config-$mode/morphalux/registry"
done

declare -A COMMAND=(
  [morphalux-actual]="env XDG_CONFIG_HOME=$WORK/config-actual $PROGRAM"
  [morphalux-fit]="env XDG_CONFIG_HOME=$WORK/config-fit $PROGRAM"
  [feh]="feh -F"
  [nsxiv]="nsxiv -f"
)
VIEWERS=(morphalux-actual morphalux-fit feh nsxiv)
if [[ -n $BASELINE ]]; then
  COMMAND[baseline-actual]="env XDG_CONFIG_HOME=$WORK/config-actual $BASELINE"
  COMMAND[baseline-fit]="env XDG_CONFIG_HOME=$WORK/config-fit $BASELINE"
  VIEWERS+=(baseline-actual baseline-fit)
fi
median() { grep -E '^[0-9.]+$' | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0 && a + 0 > 0) printf "%.2f", a / b; else print "-" }'; }

# One row per Morphalux viewer of the picture, beside feh and nsxiv.
measure() {
  local label=$1 picture=$2
  shift 2
  local viewers=("$@" feh nsxiv)
  declare -A TIMES=() MEDIAN=()
  for round in $(seq "$ROUNDS"); do
    for viewer in "${viewers[@]}"; do
      # shellcheck disable=SC2086
      TIMES[$viewer]+="$("$WORK/probe" 960 540 ff00ff 15000 ${COMMAND[$viewer]} "$picture" 2>/dev/null || true) "
    done
  done
  for viewer in "${viewers[@]}"; do
    MEDIAN[$viewer]=$(tr ' ' '\n' <<<"${TIMES[$viewer]}" | median)
  done
  for viewer in "$@"; do
    printf '  %-13s %-17s %8s %8s %8s %10s %10s   (%s)\n' "$label" "$viewer" "${MEDIAN[$viewer]}" "${MEDIAN[feh]}" \
      "${MEDIAN[nsxiv]}" "$(ratio "${MEDIAN[$viewer]}" "${MEDIAN[feh]}")" "$(ratio "${MEDIAN[$viewer]}" "${MEDIAN[nsxiv]}")" \
      "${TIMES[$viewer]% }"
  done
}

MORPHALUX=()
for viewer in "${VIEWERS[@]}"; do
  [[ $viewer == feh || $viewer == nsxiv ]] || MORPHALUX+=("$viewer")
done
ACTUAL=()
for viewer in "${MORPHALUX[@]}"; do
  [[ $viewer == *-actual ]] && ACTUAL+=("$viewer")
done

echo "== first frame at 1920x1080, median of $ROUNDS rounds (ms): a 12 MP JPEG (4000x3000, 4.9 MB) in folders"
echo "   of that many files, then pictures alone (small: 640x480; photo: the 12 MP photo)"
printf '  %-13s %-17s %8s %8s %8s %10s %10s\n' picture viewer ms feh nsxiv "/feh" "/nsxiv"
for count in "${FOLDERS[@]}"; do
  measure "$count files" "$WORK/$count/photo.jpg" "${MORPHALUX[@]}"
done
for kind in "${KINDS[@]}"; do
  case $kind in
    small) measure "$kind" "$WORK/small.jpg" "${MORPHALUX[@]}" ;;
    small-exif | small-icc) measure "$kind" "$WORK/$kind.jpg" "${ACTUAL[@]}" ;;
    small-png | small-webp) measure "$kind" "$WORK/$kind.${kind#small-}" "${ACTUAL[@]}" ;;
    photo-png | photo-webp) measure "$kind" "$WORK/$kind.${kind#photo-}" "${MORPHALUX[@]}" ;;
    *) echo "no such picture: $kind" >&2 ;;
  esac
done
