#!/usr/bin/env bash
# Sets up, builds everything (tests and benchmarks included) and runs every test.
#   scripts/test.sh [--sanitize] [ctest arguments...]
# --sanitize builds into build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking on; tests only, no benchmarks or game program) and runs the same suite there,
# but for the packaging tests: their consumer projects build without the checks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = --sanitize ]; then
  shift
  export VEKO_SANITIZE=1 VEKO_BUILD_DIR="${VEKO_BUILD_DIR:-$root/build-sanitize}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}"
fi
"$root/scripts/build.sh"
build="${VEKO_BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
