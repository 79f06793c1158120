#!/usr/bin/env bash
# Lays out every tracked C++ file under src/, tests/ and bench/ in place as .clang-format says
# (what scripts/check_format.sh checks).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

format="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$format" ] || { echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2; exit 2; }

git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' |
  xargs -0 -r "$format" -i
