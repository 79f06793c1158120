#!/usr/bin/env bash
# Checks that every tracked C++ file under src/, tests/ and bench/ is laid out as .clang-format
# says; lists the files that are not and fails. scripts/format.sh lays them out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

format="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$format" ] || { echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2; exit 2; }

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h')
# One run over all files; each line that is off is reported as "file:line:col: error: ...".
status=0
report="$("$format" --dry-run --Werror "${files[@]}" 2>&1 >/dev/null)" || status=$?
mapfile -t differ < <(printf '%s\n' "$report" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ "${#differ[@]}" -eq 0 ]; then
  printf '%s\n' "$report" >&2
  echo "format: $format failed" >&2
  exit 2
fi
if [ "${#differ[@]}" -gt 0 ]; then
  echo "format: ${#differ[@]} of ${#files[@]} files differ from .clang-format" \
    "(bash scripts/format.sh lays them out):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
