#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: quick when all is present,
# runs apt-get update only when something is missing.
# --fuzz adds clang and its libFuzzer runtime (scripts/fuzz.sh asks for them; the builds do not).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  librttr-dev libtsl-ordered-map-dev nlohmann-json3-dev
  libssl-dev zlib1g-dev libicu-dev
  libbullet-dev libbox2d-dev
  libstb-dev libtinyexr-dev
  libfreexl-dev libzip-dev libpugixml-dev
  libncurses-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
