#!/usr/bin/env bash
# Copies the pictures the docs show from an end-to-end run's screenshots into docs/screenshots/:
#   bash scripts/publish_screenshots.sh [shots folder]
# The folder defaults to $ZV_E2E_SHOTS, else build/e2e-shots/ (where `tests/e2e/run.sh
# build/src/host/zentavo` puts them). Only pictures already in docs/screenshots/ are replaced,
# under the same names; the e2e tests themselves never write into the source tree. Fails, and
# copies nothing, when the run lacks one of them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shots="${1:-${ZV_E2E_SHOTS:-$root/build/e2e-shots}}"
docs="$root/docs/screenshots"
[ -d "$shots" ] || { echo "publish: no screenshots folder $shots (run tests/e2e/run.sh first)" >&2; exit 2; }

shopt -s nullglob
pictures=("$docs"/*.png)
[ "${#pictures[@]}" -gt 0 ] || { echo "publish: no pictures in $docs" >&2; exit 2; }
missing=0
for picture in "${pictures[@]}"; do
  name="$(basename "$picture")"
  if [ ! -f "$shots/$name" ]; then
    echo "publish: $shots/$name is missing" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1

for picture in "${pictures[@]}"; do
  cp "$shots/$(basename "$picture")" "$picture"
done
echo "publish: ${#pictures[@]} pictures copied from $shots to docs/screenshots/"
