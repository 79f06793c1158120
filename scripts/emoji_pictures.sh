#!/usr/bin/env bash
# Draws the streak chip's flame from the colour emoji face (fonts-noto-color-emoji) into
# src/qml/frame/flame/<size>.png, one picture per size the top bar asks for: the face draws at
# even pixel sizes, and the chip's 13 pixels at the interface's 80-200 % come to 10-26. Run it
# again when the face or those sizes change; the pictures are kept in the repository.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
c++ -O1 -std=c++17 -fPIC -o "$work/emoji_pictures" "$root/scripts/emoji_pictures/emoji_pictures.cpp" \
  $(pkg-config --cflags --libs Qt6Gui)
out="$root/src/qml/frame/flame"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$work/emoji_pictures" "🔥" "$out" 10 12 14 16 18 20 22 24 26
