#!/usr/bin/env bash
# Builds the web page with Debian's Emscripten into build-web/: the page's folder is
# build-web/site/ (index.html, stroymeh.js, stroymeh.wasm). The instruction texts and the help
# file come from a native build's data folder: STROYMEH_HOST_DATA when set (test.sh passes
# build/data), otherwise a native build of those files alone in build-web/host/.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
command -v emcmake >/dev/null || {
  echo "web.sh: Emscripten is not installed (Debian package emscripten; tools/deps.sh installs it)"
  exit 1
}
# Emscripten's scripts need Debian's python3 and its JavaScript optimizer Debian's acorn, also
# when another python3 or node comes first on PATH.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

data=${STROYMEH_HOST_DATA:-}
if [ -z "$data" ]; then
  cmake -S . -B build-web/host -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTROYMEH_TESTS=OFF >/dev/null
  cmake --build build-web/host -j "$jobs" --target data_files
  data=$PWD/build-web/host/data
fi
data=$(cd "$data" && pwd)

# -O2 rather than the -O3 of CMake's Release: a smaller page, and no speed a student would miss.
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DSTROYMEH_WEB_DATA="$data" \
  ${STROYMEH_WERROR:+-DSTROYMEH_WERROR=$STROYMEH_WERROR} >/dev/null
cmake --build build-web/wasm -j "$jobs"
rm -rf build-web/site
cp -r build-web/wasm/site build-web/site
echo "web.sh: the page is in build-web/site/"
