#!/usr/bin/env bash
# The window measured from outside, as a learner feels it: keystroke to changed pixels, CPU while
# a run waits for a key, warm start to window mapped and to content drawn, peak resident memory,
# on the OpenGL (Mesa llvmpipe under Xvfb) and the software Qt Quick backends. Builds the program
# (Release) and the instruments of ../shared/tools, then runs bench/ui/uibench.py under an
# Xvfb of its own. Figures are reported, never asserted.
#
#   bash bench/ui/run.sh [--rounds N] [--presses N] [--gap MS] [--backends opengl,software,default]
#                        [--wait-quiet S] [--raw FILE]
#
# ZV_UIBENCH_BUILD  build folder (default build-uibench; scripts/bench.sh passes build-bench)
# ZV_TOOLS_DIR      where keylat.c, damlat.c and waitmap.c are (default ../shared/tools beside the repository)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

build="${ZV_UIBENCH_BUILD:-build-uibench}"
tools_src="${ZV_TOOLS_DIR:-$root/../shared/tools}"

for t in keylat damlat waitmap; do
  if [ ! -f "$tools_src/$t.c" ]; then
    echo "bench/ui: skipped, the instrument $tools_src/$t.c is not there (set ZV_TOOLS_DIR)" >&2
    exit 0
  fi
done

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target zentavo >/dev/null
# A program just linked keeps its pages dirty in the page cache until they are written back, and
# smaps counts them as its own written memory (3-4 MiB more here): write them back first.
sync
build="$(cd "$build" && pwd)"

tools="$build/bench-ui"
mkdir -p "$tools"
cc -O2 -o "$tools/keylat" "$tools_src/keylat.c" -lX11 -lXext -lXtst
cc -O2 -o "$tools/damlat" "$tools_src/damlat.c" -lX11 -lXdamage -lXtst
cc -O2 -o "$tools/waitmap" "$tools_src/waitmap.c" -lX11 -lXdamage -lXfixes
cc -O2 -o "$tools/floor" bench/ui/floor.c -lX11
cc -O2 -o "$tools/drawwait" bench/ui/drawwait.c -lX11 -lXdamage
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
c++ -O2 -std=c++17 -fPIC -o "$tools/quick_floor" bench/ui/quick_floor.cpp $(pkg-config --cflags --libs Qt6Quick)

exec python3 bench/ui/uibench.py --app "$build/src/host/zentavo" \
  --keylat "$tools/keylat" --damlat "$tools/damlat" --waitmap "$tools/waitmap" --drawwait "$tools/drawwait" --floor "$tools/floor" --quick-floor "$tools/quick_floor" "$@"
