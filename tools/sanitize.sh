#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own, runs every test
# there, then runs each fuzz target of tests/Fuzz briefly from its seed corpus.
# Not part of CI: it takes far longer than the normal build. Set
# TOLVA_SANITIZE_BUILD_DIR to change the folder and TOLVA_FUZZ_SECONDS to
# fuzz each target longer. A failing step says in one line what failed and
# what to do, and the script exits with status 1.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TOLVA_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
fuzz_seconds="${TOLVA_FUZZ_SECONDS:-20}"

fail() {
  echo "sanitize: $1" >&2
  exit 1
}

# clang with its sanitizer and libFuzzer runtimes, and the symbolizer that
# turns the reports' addresses into source lines. It says itself in one line
# what failed.
"$root/tools/install-deps.sh" clang libclang-rt-14-dev llvm-14 || exit 1

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers -fno-omit-frame-pointer" -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DTOLVA_FUZZ=ON >/dev/null ||
  fail "configuring the clang build in $build failed (CMake's message is above): mend it, then run this again."
cmake --build "$build" --parallel "$(nproc)" ||
  fail "the clang build in $build failed (the compiler's errors are above): mend them, then run this again."

# Any report ends the process with a failure, so the test or fuzz run fails.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
# Tests run side by side; one BLAS thread each keeps them from starving one another.
export OPENBLAS_NUM_THREADS=1
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 1800) ||
  fail "tests failed under the sanitizers (the reports are above): mend the faults they name, then run this again."

findings="$build/fuzz-findings"
mkdir -p "$findings" || fail "cannot make $findings: check that folder's permissions."
for source in "$root"/tests/Fuzz/*Fuzz.cpp; do
  name=$(basename "$source" .cpp)
  # New inputs go to a scratch folder, so the seed corpus stays as committed.
  scratch=$(mktemp -d) || fail "cannot make a scratch folder for $name: check the temporary folder."
  log="$findings/$name.log"
  echo "fuzzing $name for ${fuzz_seconds}s"
  if ! "$build/tests/Fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$name-" "$scratch" "$root/tests/Fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    rm -rf "$scratch"
    fail "fuzz target $name found a fault; the input is in $findings/$name-* (log: $log): mend it, then run this again."
  fi
  rm -rf "$scratch"
done
echo "sanitize: every test and fuzz target passed under AddressSanitizer and UndefinedBehaviorSanitizer"
