#!/usr/bin/env bash
# The viewer's first frame, whole process: the program started with a picture, full screen
# (1920x1080 under Xvfb with openbox), timed until the screen's centre shows the picture, beside
# the picture viewers people use instead (feh, nsxiv, qimgv). Every round starts each viewer once,
# in turn, so that they share the machine's load; the figures are medians, and each viewer's
# ratio is Morphalux's median over its own. Compare ratios of one run, never times of two.
#
#   bench/first-frame.sh [PROGRAM_FOLDER] [ROUNDS]        (default build/program, 7 rounds)
#
# MORPHALUX_BASELINE=<another program folder> adds an older build as one more viewer.
# Needs no display of its own; installs Xvfb, openbox, ImageMagick and the three viewers when
# they are missing.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
PROGRAM="$(cd "${1:-$HERE/../build/program}" && pwd)/morphalux"
ROUNDS="${2:-7}"
[[ -x $PROGRAM ]] || { echo "no program $PROGRAM" >&2; exit 2; }
BASELINE=""
if [[ -n ${MORPHALUX_BASELINE:-} ]]; then
  BASELINE="$(cd "$MORPHALUX_BASELINE" && pwd)/morphalux"
  [[ -x $BASELINE ]] || { echo "no program $BASELINE" >&2; exit 2; }
fi

missing=()
for package in xvfb openbox imagemagick feh nsxiv qimgv libxcb1-dev gcc; do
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

# Ends the X server, the window manager and the message-bus daemons the Qt viewers started on
# this display (they leave their process group, so the probe's kill misses them).
cleanup() {
  for pid in $(pgrep -x dbus-daemon; pgrep -x dbus-launch); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "DISPLAY=$DISPLAY_NAME"; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  kill "${WM_PID:-}" "${X_PID:-}" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

cc -O2 "$HERE/first_frame_probe.c" -o "$WORK/probe" -lxcb

# A 12-megapixel photo stand-in (fractal colour with noise, 4.9 MB) and a small picture, each
# with magenta where the screen's centre shows it.
convert -size 4000x3000 -seed 7 plasma:fractal -attenuate 0.3 +noise Gaussian \
  \( -size 600x600 xc:'#ff00ff' \) -gravity center -composite -quality 90 "$WORK/photo.jpg"
mkdir -p "$WORK/small"
convert -size 640x480 xc:'#ff00ff' "$WORK/small/small.jpg"

Xvfb "$DISPLAY_NAME" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
X_PID=$!
export DISPLAY="$DISPLAY_NAME" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_CONFIG_HOME/qimgv" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# qimgv: no first-run dialog, full screen like the others.
printf '[General]\nfirstRun=false\nlastVerMajor=1\nlastVerMinor=0\nlastVerMicro=2\nopenInFullscreen=true\n' \
  >"$XDG_CONFIG_HOME/qimgv/qimgv.conf"
sleep 1
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

declare -A COMMAND=([morphalux]="$PROGRAM" [feh]="feh -F" [nsxiv]="nsxiv -f" [qimgv]="qimgv")
VIEWERS=(morphalux feh nsxiv qimgv)
if [[ -n $BASELINE ]]; then
  COMMAND[baseline]="$BASELINE"
  VIEWERS=(morphalux baseline feh nsxiv qimgv)
fi
median() { grep -E '^[0-9.]+$' | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

for picture in "$WORK/photo.jpg" "$WORK/small/small.jpg"; do
  declare -A TIMES=()
  for round in $(seq "$ROUNDS"); do
    for viewer in "${VIEWERS[@]}"; do
      # shellcheck disable=SC2086
      TIMES[$viewer]+="$("$WORK/probe" 960 540 ff00ff 15000 ${COMMAND[$viewer]} "$picture" 2>/dev/null || true) "
    done
  done
  if [[ $picture == *photo.jpg ]]; then
    echo "== 12 MP JPEG (4000x3000, 4.9 MB), first frame at 1920x1080, median of $ROUNDS rounds"
  else
    echo "== 640x480 JPEG (the cost of starting), first frame at 1920x1080, median of $ROUNDS rounds"
  fi
  ours=$(tr ' ' '\n' <<<"${TIMES[morphalux]}" | median)
  for viewer in "${VIEWERS[@]}"; do
    theirs=$(tr ' ' '\n' <<<"${TIMES[$viewer]}" | median)
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { if (b + 0 > 0 && a + 0 > 0) printf "%.2f", a / b; else print "-" }')
    printf '  %-10s %8s ms   morphalux/%-10s %5s   (%s)\n' "$viewer" "$theirs" "$viewer" "$ratio" "${TIMES[$viewer]% }"
  done
  unset TIMES
done
