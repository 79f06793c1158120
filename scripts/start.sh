#!/usr/bin/env bash
# Installs what is missing, builds the application alone (no tests, no benchmarks) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target zentavo
exec build/src/host/zentavo "$@"
