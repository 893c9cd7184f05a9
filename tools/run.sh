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
# Until the desktop application exists, the program shows the engine at work:
# the quick benchmarks (the heavy model benchmarks are run by hand).
export TOLVA_SOURCE_DIR="$root"
for name in ChunkPlannerBench ConditioningBench CaptureBench SileroVadBench AudioTriageBench; do
  if [ -x "$build/bench/$name" ]; then "$build/bench/$name" --benchmark_min_time=0.05; fi
done
