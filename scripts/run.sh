#!/usr/bin/env bash
# Sets up, builds and runs the game program. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" --target veko_game_app
build="${VEKO_BUILD_DIR:-$root/build}"
exec "$build/app/veko_game" "$@"
