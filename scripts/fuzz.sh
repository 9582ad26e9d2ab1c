#!/usr/bin/env bash
# Builds and runs one libFuzzer target:  scripts/fuzz.sh NAME SECONDS [libFuzzer options...]
# NAME is a target under fuzz/ (json, serial, asset, prefs, save_json, save_binary, expression,
# rich_text, rsa_xml, gzip). The committed seed corpus fuzz/corpus/NAME is copied to a scratch corpus, so new inputs
# do not land in the tree; crashes are written to build-fuzz/findings/NAME/.
# The fuzz build has its own folder ($VEKO_FUZZ_BUILD_DIR, default build-fuzz/), line tables only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh NAME SECONDS [libFuzzer options...]" >&2
  exit 2
fi
name="$1" seconds="$2"
shift 2
[ -f "$root/fuzz/${name}_fuzz.cpp" ] || { echo "fuzz: no target fuzz/${name}_fuzz.cpp" >&2; exit 2; }
"$root/scripts/setup.sh" --fuzz

build="${VEKO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
mkdir -p "$build"
# Several targets may be fuzzed at once: one build at a time in the shared folder.
(
  flock 9
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g1 \
      -DVEKO_FUZZ=ON -DVEKO_BUILD_TESTS=OFF -DVEKO_BUILD_BENCH=OFF -DVEKO_BUILD_APP=OFF
  fi
  cmake --build "$build" --target "veko_${name}_fuzz" -j"${VEKO_FUZZ_JOBS:-6}"
) 9>"$build/.build-lock"

work="$build/corpus/$name" findings="$build/findings/$name"
mkdir -p "$work" "$findings"
cp -n "$root/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
  -artifact_prefix="$findings/")
[ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
# The libraries hold a second, uninstrumented copy of each fuzzed reader (see fuzz/CMakeLists.txt).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_odr_violation=0:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/fuzz/veko_${name}_fuzz" "${options[@]}" "$@" "$work"
