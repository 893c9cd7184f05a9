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
# Opens the main window; on a machine without a display the program says so
# and draws the window into a picture whose path it prints.
exec "$build/src/Tolva/tolva"
