#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${TOLVA_BUILD_DIR:-$root/build}"
# Compiler cache hits also for a checkout in another folder (as CI's is).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# Tests run side by side; one BLAS thread each keeps them from starving one another.
export OPENBLAS_NUM_THREADS=1
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
