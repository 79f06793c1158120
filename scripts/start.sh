#!/usr/bin/env bash
# Installs what is missing, builds the application alone (no tests, no benchmarks) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset app >/dev/null
cmake --build build -j "$(nproc)" --target zentavo
exec build/src/host/zentavo "$@"
