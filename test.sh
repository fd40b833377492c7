#!/usr/bin/env bash
# Builds stroymeh and runs every test: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -u
cd "$(dirname "$0")"
. tools/deps.sh
stroymeh_ensure_packages || exit 1
jobs=$(stroymeh_jobs)
export LC_ALL=C.UTF-8

run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

status=0
echo "== normal build =="
run_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
echo "== sanitizer build (ASan + UBSan) =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_build build-asan -DCMAKE_BUILD_TYPE=Debug -DSTROYMEH_SANITIZE=ON || status=1
if [ $status -eq 0 ]; then echo "test.sh: all tests passed"; else echo "test.sh: FAILED"; fi
exit $status
