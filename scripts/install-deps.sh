#!/usr/bin/env bash
# Installs the Debian packages Morphalux needs. Safe to run again: packages already present are
# left alone. Without root and without sudo it prints the apt-get line to run as root instead.
#   scripts/install-deps.sh           what running, building and testing need (the scripts' default)
#   scripts/install-deps.sh runtime   what running the program needs beyond the libraries it links
set -euo pipefail

# What the program loads or runs at run time besides the libraries it links (a package of the
# program depends on the same).
RUNTIME=(
  # The picture kinds beyond JPEG, BMP, PNG, GIF, ICO and SVG: WebP, TIFF, TGA, WBMP, ICNS, MNG.
  qt6-image-formats-plugins
  # The toolkit's own pickers and buttons speak Chinese, like the rest of the program.
  qt6-translations-l10n
  # A Wayland session without X needs the toolkit's Wayland platform to start at all.
  qt6-wayland
  # The toolkit's SVG icons.
  libqt6svg6
  # Drawings (SVG), loaded when the first one is drawn.
  librsvg2-2
  # Every caption is Chinese.
  fonts-wqy-zenhei
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # MIDI songs (the song lists offer them) play through fluidsynth with a General MIDI sound font.
  gstreamer1.0-plugins-bad timgm6mb-soundfont
  # The file association: the desktop's type and entry databases, and its default openers.
  shared-mime-info desktop-file-utils xdg-utils
  # Display-mode changes on X11.
  x11-xserver-utils
)

BUILD=(
  build-essential cmake ninja-build ccache pkg-config
  # Links the test programs, each of which holds the whole program, five times faster.
  lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  libjpeg62-turbo-dev libxcb1-dev
  # The launcher's first frame of PNG and WebP pictures.
  libpng-dev libwebp-dev
  # What the media framework lacks when a song does not play.
  libgstreamer1.0-dev
  # The sample songs are made as Ogg Vorbis at build time.
  libvorbis-dev
  # Lossless turns of JPEG files.
  libturbojpeg0-dev
  # The picture kinds Qt reads nowhere on this desktop: HEIC and AVIF, JPEG XL, JPEG 2000.
  libheif-dev libjxl-dev libopenjp2-7-dev
  # Drawings: librsvg's headers (the program loads the library itself), zlib for packed ones.
  librsvg2-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # The program tests type keys into the program as a person does, through the X server's input
  # faking.
  libxcb-xtest0-dev
)

CI=(
  # The fuzz targets and the sanitizers' runtime.
  clang libclang-rt-14-dev
  # CI checks that the code is formatted as .clang-format says.
  clang-format
  # The program tests start the built program on an X server of their own, under a window manager.
  xvfb xauth openbox
  # Tests start an album's desktop entry as desktops do, with gio and with dex.
  libglib2.0-bin dex
  # A test opens pictures with xdg-open in a session of no desktop it knows, where it asks file
  # for their type.
  file
  # The install is checked as the desktop reads it, and the package as Debian does.
  desktop-file-utils appstream lintian
)

case "${1:-all}" in
  runtime) PACKAGES=("${RUNTIME[@]}") ;;
  all) PACKAGES=("${RUNTIME[@]}" "${BUILD[@]}" "${CI[@]}") ;;
  *) echo "usage: $0 [runtime]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing; install them as root, then run this again:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
