#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Morphalux need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  # The picture kinds beyond JPEG, BMP, PNG, GIF and ICO: WebP, TIFF, TGA, WBMP, ICNS, MNG, and
  # SVG, whose reader libqt6svg6 holds (below).
  qt6-image-formats-plugins
  # The toolkit's own pickers and buttons speak Chinese, like the rest of the program.
  qt6-translations-l10n
  # A Wayland session without X needs the toolkit's Wayland platform to start at all.
  qt6-wayland
  libqt6svg6 libjpeg62-turbo-dev libxcb1-dev
  # Lossless turns of JPEG files.
  libturbojpeg0-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  # CI checks that the code is formatted as .clang-format says.
  clang-format
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # The album's MIDI songs play through fluidsynth with a General MIDI sound font.
  gstreamer1.0-plugins-bad timgm6mb-soundfont
  fonts-wqy-zenhei xvfb xauth x11-xserver-utils
  # A test starts an album's desktop entry as a desktop does, with gio.
  libglib2.0-bin
  # The program tests start the built program on an X server of their own, under a window manager.
  openbox
  # They type keys into it as a person does, through the X server's input faking.
  libxcb-xtest0-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
