#!/usr/bin/env bash
# Installs everything the build, the tests and the application need on a fresh Debian 12 machine.
# Idempotent: when every package and font is already present it returns at once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  # toolchain
  cmake ninja-build g++ clang-format ccache
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # Qt 6 Quick; the QML module packages do not pull each other in
  qt6-base-dev qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-shapes qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qttest libgl1-mesa-dri
  # the file dialogs, and the folder list their own QML dialog shows
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  # core libraries, tests and benchmarks
  libicu-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
  # built-in fonts
  fonts-noto-core fonts-ukij-uyghur fonts-noto-color-emoji
  # derives the built-in faces from them at build time (scripts/derive_fonts.py)
  python3-fonttools
  # end-to-end tests and outside measurements
  xvfb openbox xdotool x11-xkb-utils x11-utils imagemagick pulseaudio pulseaudio-utils python3 xclip
  libx11-dev libxext-dev libxtst-dev libxdamage-dev libxfixes-dev pkg-config
  # the screen-reader tests (a private session bus with the accessibility bus, walked from Python)
  dbus at-spi2-core python3-pyatspi
  # the optional voice: the speech library (loaded at run time when present) and its voices
  libespeak-ng1 libespeak-ng-dev espeak-ng-data
  # the Debian package: its dependencies, icons, checks, and a trace of the installed program
  dpkg-dev librsvg2-bin lintian desktop-file-utils appstream strace
)
# npm fetches the Space Grotesk package; a machine with its own Node.js already has it
command -v npm >/dev/null 2>&1 || packages+=(npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Space Grotesk is not packaged by Debian; the npm registry carries the TTFs.
fonts="$root/.deps/fonts"
if ! ls "$fonts"/SpaceGrotesk_*.ttf >/dev/null 2>&1; then
  echo "setup: fetching Space Grotesk"
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && npm pack --silent @expo-google-fonts/space-grotesk >/dev/null)
  tar -xzf "$tmp"/*.tgz -C "$tmp"
  mkdir -p "$fonts"
  find "$tmp/package" -name 'SpaceGrotesk_[457]00*.ttf' -exec cp {} "$fonts/" \;
  ls "$fonts"/SpaceGrotesk_*.ttf >/dev/null
fi
