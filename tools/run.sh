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
# Puts Tolva in the desktop's menu. A failure says why in one line and the
# program still starts: the entry is a convenience, not a need.
"$root/tools/install-desktop-entry.sh" "$build/src/Tolva/tolva" || true
# Opens the main window; on a machine without a display the program says so
# and draws the window into a picture whose path it prints.
exec "$build/src/Tolva/tolva"
