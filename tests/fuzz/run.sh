#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time over its seed corpus:
#   bash tests/fuzz/run.sh [seconds per target, default 60]
# A crash, a sanitizer report, a leak or an input that takes too long fails the run; the input
# that did it is kept in build-fuzz/artifacts/. New inputs go to a temporary folder, so the seed
# corpus in tests/fuzz/corpus/ stays as it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-${ZV_FUZZ_SECONDS:-60}}"
build="$root/build-fuzz" # the fuzz preset's folder
corpus="$root/tests/fuzz/corpus"

for tool in clang-14 clang++-14; do
  command -v "$tool" >/dev/null || { echo "fuzz: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

(cd "$root" && cmake --preset fuzz >/dev/null)
cmake --build "$build" -j "$(nproc)" --target zv_fuzz_load_document zv_fuzz_diag_request

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for pair in load_document:documents diag_request:requests; do
  target="${pair%%:*}"
  seeds="$corpus/${pair##*:}"
  artifacts="$build/artifacts/$target"
  mkdir -p "$artifacts" "$work/$target"
  echo "== fuzz $target for ${seconds}s"
  # The seed folders hold sub-folders and a licence; libFuzzer reads the files it finds.
  mapfile -t dirs < <(find "$seeds" -type d)
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/tests/fuzz/zv_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$work/$target" "${dirs[@]}" >"$work/$target.log" 2>&1; then
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$work/$target.log" || true
  else
    failed=1
    echo "fuzz: $target failed; the input is in $artifacts" >&2
    tail -n 60 "$work/$target.log" >&2
  fi
done
exit "$failed"
