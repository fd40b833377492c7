#!/usr/bin/env bash
# Checks the formatting of the sources, builds stroymeh and runs every test: the normal build,
# the web page (built with Emscripten and tested in headless Chromium, when its packages can be
# had), then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer. Under CI (the
# variable CI set) every compiler warning is an error.
set -u
cd "$(dirname "$0")"
. tools/deps.sh
stroymeh_ensure_packages || exit 1
stroymeh_ensure_locale || exit 1
jobs=$(stroymeh_jobs)
export LC_ALL=C.UTF-8

# Said on every configure, so that a build folder configured once under CI does not keep it.
werror=OFF
[ -n "${CI:-}" ] && werror=ON

run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DSTROYMEH_WERROR=$werror "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

# Every tracked C++ source must be as clang-format (with the repository's .clang-format) leaves it.
check_format() {
  if ! command -v clang-format >/dev/null; then
    echo "clang-format not found: format check skipped"
    return 0
  fi
  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git work tree: format check skipped"
    return 0
  fi
  local out bad
  if out=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror 2>&1) &&
    [ -z "$out" ]; then
    echo "all sources formatted"
    return 0
  fi
  bad=$(printf '%s\n' "$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -z "$bad" ]; then
    printf '%s\n' "$out"
  else
    echo "not formatted (clang-format -i FILE formats one):"
    printf '%s\n' "$bad" | sed 's/^/  /'
  fi
  return 1
}

status=0
echo "== format check =="
check_format || status=1
echo "== normal build =="
run_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
# The page's data files and the reports it is compared with come from the normal build.
echo "== web page (WebAssembly, in headless Chromium) =="
if [ ! -x build/stroymeh ] || [ ! -d build/data ]; then
  echo "web page skipped: the normal build made no build/stroymeh"
elif stroymeh_ensure_web; then
  if STROYMEH_HOST_DATA=build/data STROYMEH_WERROR=$werror tools/web.sh; then
    node tests/web/browser_test.mjs build-web/site build/stroymeh . build-web/test || status=1
  else
    status=1
  fi
else
  echo "web page skipped"
fi
echo "== sanitizer build (ASan + UBSan) =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_build build-asan -DCMAKE_BUILD_TYPE=Debug -DSTROYMEH_SANITIZE=ON || status=1
if [ $status -eq 0 ]; then echo "test.sh: all tests passed"; else echo "test.sh: FAILED"; fi
exit $status
