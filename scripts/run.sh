#!/usr/bin/env bash
# Sets up, builds and runs the game program. Arguments go to the game (--help lists them).
# The build's output goes to stderr, so stdout carries only the game's own lines.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" --target veko_game_app >&2
build="${VEKO_BUILD_DIR:-$root/build}"
exec "$build/app/veko_game" "$@"
