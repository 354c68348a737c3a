#!/usr/bin/env bash
# A bounded libFuzzer session of every fuzz target: builds them with clang (the preset "fuzz")
# into build-fuzz/ (or $BUILD_DIR) and runs each for SECONDS (default 60), starting from its
# corpus in fuzz/corpus/.
# New inputs go to a scratch folder; an input that fails is written to fuzz/crashes/<target>/,
# where the test suite picks it up.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --fuzz
seconds=${1:-60}
build_dir=${BUILD_DIR:-build-fuzz}
jobs=${JOBS:-2}

cmake --preset fuzz -B "$build_dir" >/dev/null
targets=(conversion rodset draw_command division command_line page multiply_input)
cmake --build "$build_dir" -j"$jobs" --target $(printf "fuzz_%s_libfuzzer " "${targets[@]}") \
    2>&1 | sed -n '/error/p;/FAILED/p'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# One second per input for the drawing itself; the window target also draws every picture a
# second time to compare, and pictures of a few million pixels take longer.
declare -A timeout=([conversion]=1 [rodset]=1 [draw_command]=5 [division]=1 [command_line]=2 [page]=1
                   [multiply_input]=2)
status=0
for target in "${targets[@]}"; do
    echo "== $target: $seconds seconds"
    mkdir -p "$scratch/$target" "fuzz/crashes/$target"
    set +e
    "$build_dir/fuzz/fuzz_${target}_libfuzzer" "$scratch/$target" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout="${timeout[$target]}" -rss_limit_mb=4096 \
        -max_len=256 -artifact_prefix="fuzz/crashes/$target/" -print_final_stats=1 2>&1 |
        grep -E '^==[0-9]+==|ERROR|SUMMARY|^stat::(number_of_executed_units|peak_rss)|Test unit written'
    [[ ${PIPESTATUS[0]} -eq 0 ]] || status=1
    set -e
done
[[ $status -eq 0 ]] || echo "Failing inputs are in fuzz/crashes/: add them to the repository once mended."
exit $status
