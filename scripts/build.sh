#!/usr/bin/env bash
# Configures and builds the project into build/ (or $VEKO_BUILD_DIR). Extra arguments go to the build tool.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${VEKO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VEKO_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" "$@"
