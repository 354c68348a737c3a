#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (the preset "bench") into build-bench/
# (or $BUILD_DIR) and runs each; the start-up benchmark opens windows on a virtual X server.
# Arguments go to every benchmark, e.g. --benchmark_filter=FullSet.
#   scripts/bench.sh [BENCHMARK ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --bench
build_dir=${BUILD_DIR:-build-bench}
cmake --preset bench -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"${JOBS:-2}" --target bench_drawing bench_waits bench_export bench_start
"$build_dir/bench/bench_drawing" "$@"
"$build_dir/bench/bench_waits" "$@"
"$build_dir/bench/bench_export" "$@"
xvfb-run -a "$build_dir/bench/bench_start" "$@"
