#!/usr/bin/env bash
# Installs what is missing, checks the C++ layout (scripts/check_format.sh), builds, and runs
# every test suite: the unit tests in an optimised build, then again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzz targets for a bounded time (tests/fuzz), then the end-to-end tests: the real program under
# Xvfb, driven by X key events (tests/e2e), then the Debian package: built, validated, installed,
# started, typed in and removed (tests/package/check.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

jobs="$(nproc)"
echo "== C++ layout (.clang-format)"
bash scripts/check_format.sh

echo "== build and unit tests"
cmake --preset test >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== unit tests under ASan + UBSan"
cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets (document loader, diagnostic requests), 60 s each"
bash tests/fuzz/run.sh 60

echo "== end-to-end tests"
bash tests/e2e/run.sh build/src/host/zentavo

echo "== Debian package"
bash tests/package/check.sh
