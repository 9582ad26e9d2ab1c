#!/usr/bin/env bash
# Builds and runs the consumer project against Veko, installed or as a subfolder.
# Usage: consumer_test.sh installed|subdirectory SOURCE_DIR BUILD_DIR WORK_DIR
# For the subdirectory mode WORK_DIR should sit directly under SOURCE_DIR (compiler cache hits).
set -euo pipefail
mode="$1" src="$2" build="$3" work="$4"
if ! command -v cmake >/dev/null; then echo "cmake is missing: skipped"; exit 0; fi
rm -rf "$work"; mkdir -p "$work"
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
if [ "$mode" = installed ]; then
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  cmake -S "$src/tests/packaging/consumer" -B "$work/consumer" "${gen[@]}" \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DVEKO_CONSUMER_MODE=installed >/dev/null
  out="$work/consumer"
else
  # Same build type and compiler cache as the main build: with the cache's base folder at the
  # source root and the work folder one level under it, the sources compile from the cache.
  launcher=(); command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1
  cmake -S "$src/tests/packaging/consumer" -B "$work" "${gen[@]}" "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE="${VEKO_BUILD_TYPE:-RelWithDebInfo}" \
    -DVEKO_CONSUMER_MODE=subdirectory -DVEKO_SOURCE_DIR="$src" >/dev/null
  out="$work"
fi
cmake --build "$out" >/dev/null
export VEKO_ASSETS_DIR="$src/assets" VEKO_DATA_DIR="$work/data"
"$out/uses_data"
"$out/uses_runtime"
"$out/uses_two"
# Only a failure leaves the folder behind to look at; a pass frees the space at once.
rm -rf "$work"
