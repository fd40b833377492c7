#!/usr/bin/env bash
# Builds the complex and starts it in this terminal. It runs in work/, the student's folder for
# task and report files; the instruction texts and the help file are copied there from the build
# each time (nothing else in work/ is touched).
set -u
cd "$(dirname "$0")"
. tools/deps.sh
stroymeh_ensure_packages || exit 1
jobs=$(stroymeh_jobs)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j "$jobs" --target stroymeh data_files || exit 1
mkdir -p work || exit 1
cp build/data/*.doc build/data/zebrhl.hlp work/ || exit 1
cd work && exec ../build/stroymeh
