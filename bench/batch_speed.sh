#!/usr/bin/env bash
# The speeds a teacher feels, each beside its reference in one run:
#  - a batch of 500 and of 4,000 tasks in one folder, one job (linear: ratio at most 9);
#  - 4,000 tasks with one job and with the default, one a core;
#  - the arch's largest task against the same computation on plain doubles (arch_task_bench);
#  - `compute` of one small task against a dynamically linked C++ hello world built here.
# Usage: bench/batch_speed.sh [BUILD_DIR] [RUNS]   (a release build is the one to measure)
# Not run by ctest: it takes about a minute and a half.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
exe="$build/stroymeh"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The median wall time of RUNS runs of the command, in seconds. With settle set, each run starts
# on a settled disk: a batch replaces thousands of reports, and the freeing of the old ones' blocks
# (discarded at the journal's commit on a disk mounted with discard) would be billed to the run
# after it, as it would not be to a teacher's one batch.
median() {
  local times=()
  for ((r = 0; r < runs; ++r)); do
    local start end
    if [[ -n ${settle:-} ]]; then
      sync
      sleep 1
    fi
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e6 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# A small task against the least a C++ program costs to start, first, on a disk that the
# batches' thousands of reports have not yet made busy.
cat >"$scratch/hello.cpp" <<'EOF'
#include <iostream>
int main() { std::cout << "hello, world\n"; }
EOF
g++ -O2 -o "$scratch/hello" "$scratch/hello.cpp"
mkdir "$scratch/small"
cp "$source_dir/tests/data/arch/example.dat" "$scratch/small/task.dat"
repeat() { for ((k = 0; k < 50; ++k)); do "$@" >/dev/null 2>&1 || true; done; }
settle=1
tsmall=$(median repeat "$exe" compute "$scratch/small/task.dat" "$scratch/small/task.txt")
thello=$(median repeat "$scratch/hello")
echo "small compute:    $(ratio "$tsmall" 0.05) ms a run against hello world $(ratio "$thello" 0.05) ms, ratio $(ratio "$tsmall" "$thello")"

# N tasks in one folder: the golden tasks of the four programs over and over.
mapfile -t golden < <(ls "$source_dir"/tests/data/{arch,forces,displacements,stability}/*.dat)
make_folder() {
  local folder=$1 count=$2
  mkdir -p "$folder"
  for ((i = 0; i < count; ++i)); do
    cp "${golden[i % ${#golden[@]}]}" "$folder/task$i.dat"
  done
}
make_folder "$scratch/f500" 500
make_folder "$scratch/f4000" 4000

one_job=()
if "$exe" compute --help | grep -q -- '--jobs'; then one_job=(--jobs 1); fi

settle=1
t500=$(median "$exe" compute "${one_job[@]}" "$scratch/f500")
t4000=$(median "$exe" compute "${one_job[@]}" "$scratch/f4000")
echo "batch, one job:   500 tasks $t500 s, 4000 tasks $t4000 s, ratio $(ratio "$t4000" "$t500") (linear: 8)"

if ((${#one_job[@]})); then
  tdefault=$(median "$exe" compute "$scratch/f4000")
  echo "batch of 4000:    one job $t4000 s, default ($(nproc) cores) $tdefault s, speed-up $(ratio "$t4000" "$tdefault")x"
fi

settle=

if [[ -x "$build/bench/arch_task_bench" ]]; then
  "$build/bench/arch_task_bench" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_ComputeLargestTask/ { c = $4 } /BM_PlainLargestTask/ { p = $4 }
      END { printf "arch largest:     %.1f ms against plain doubles %.1f ms (CPU), ratio %.2f\n", c, p, c / p }'
fi
