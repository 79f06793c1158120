#!/usr/bin/env bash
# Builds optimised and runs the benchmarks. Figures are reported, never asserted.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build build-bench -j "$(nproc)"
build-bench/bench/zv_core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"

# Key-click output latency through SDL into a PulseAudio null sink the program starts itself.
build-bench/bench/zv_audio_latency_bench

# The window measured from outside under Xvfb (both Qt Quick backends): keystroke to changed
# pixels, CPU while a run waits, warm start to mapped and drawn, peak memory. See bench/ui/.
ZV_UIBENCH_BUILD=build-bench bash bench/ui/run.sh
