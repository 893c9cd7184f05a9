#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${TOLVA_BUILD_DIR:-$root/build}"
# A full build with every test program takes a few gigabytes; a full disk
# otherwise shows up only as a linker error deep in the build.
mkdir -p "$build"
free_kb=$(df -Pk "$build" | awk 'NR==2 {print $4}')
if [ "$free_kb" -lt $((6 * 1024 * 1024)) ]; then
  echo "Not enough disk space: $build has $((free_kb / 1024)) MB free and a full build needs about 6 GB; free some space and run again." >&2
  exit 1
fi
# Compiler cache hits also for a checkout in another folder (as CI's is).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# Tests run side by side; one BLAS thread each keeps them from starving one another.
export OPENBLAS_NUM_THREADS=1
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
