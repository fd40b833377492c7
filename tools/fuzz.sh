#!/usr/bin/env bash
# Runs one fuzz target under AddressSanitizer and UndefinedBehaviorSanitizer.
#   tools/fuzz.sh NAME SECONDS     e.g.  tools/fuzz.sh common_getarray 600
# Builds the fuzz build in build-fuzz with clang, starts from the seed corpus under
# tests/fuzz_corpus/NAME/ and keeps what it finds in build-fuzz/corpus/NAME/ (new inputs) and
# build-fuzz/findings/NAME/ (crashes; copy one into the seed corpus once it is fixed).
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 NAME SECONDS" >&2
  exit 2
fi
name=${1%_fuzz}
seconds=$2
cd "$(dirname "$0")/.."
seeds=tests/fuzz_corpus/$name
[ -d "$seeds" ] || { echo "no seed corpus $seeds" >&2; exit 2; }

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTROYMEH_FUZZ=ON -DSTROYMEH_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)" --target "${name}_fuzz"

work=build-fuzz/corpus/$name
findings=build-fuzz/findings/$name
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$work" "$seeds"
