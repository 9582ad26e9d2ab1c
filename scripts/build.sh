#!/usr/bin/env bash
# Configures and builds the project into build/ (or $VEKO_BUILD_DIR). Extra arguments go to the build tool.
# VEKO_SANITIZE=1 builds with address and undefined-behaviour checks (give it its own VEKO_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${VEKO_BUILD_DIR:-$root/build}"
# Cache keys relative to the project root, so a clone in another folder reuses the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [ ! -f "$build/build.ninja" ]; then
  options=(-DVEKO_SANITIZE=OFF)
  # The checked build is there to run the tests: benchmarks and the game program are the plain build's.
  [ "${VEKO_SANITIZE:-0}" = 1 ] && options=(-DVEKO_SANITIZE=ON -DVEKO_BUILD_BENCH=OFF -DVEKO_BUILD_APP=OFF)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VEKO_BUILD_TYPE:-RelWithDebInfo}" "${options[@]}"
fi
# Without an explicit -j, run as many compiles as memory allows: the checked build's test units
# take about 2 GB each, and the build tool's default (cores + 2) can exhaust an 8-core machine.
jobs=()
case " $* " in *" -j"*|*" --parallel"*) ;; *)
  mem_gb=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
  cores=$(nproc)
  limit=$(( mem_gb * 2 / 5 ))
  [ "$limit" -lt 1 ] && limit=1
  [ "$limit" -gt "$cores" ] && limit=$cores
  jobs=(-j "$limit")
esac
cmake --build "$build" "${jobs[@]}" "$@"
