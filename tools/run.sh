#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${TOLVA_BUILD_DIR:-$root/build}"
# Compiler cache hits also for a checkout in another folder (as CI's is).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# Until the desktop application exists, the program is the benchmark suite.
for bench in "$build"/bench/*Bench; do
  "$bench" --benchmark_min_time=0.05
done
