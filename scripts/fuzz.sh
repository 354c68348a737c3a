#!/usr/bin/env bash
# A bounded libFuzzer session of every fuzz target: builds them with clang (the preset "fuzz")
# into build-fuzz/ (or $BUILD_DIR) and runs each for SECONDS (default 60), starting from its
# corpus in fuzz/corpus/, JOBS targets at a time (default 2). Fails when any target finds an
# input that fails.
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
targets=(conversion rodset draw_command division command_line page multiply_input sheet_arguments
         sheet_texts sheet_layout millimetres)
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
                   [multiply_input]=2 [sheet_arguments]=1 [sheet_texts]=1 [sheet_layout]=1
                   [millimetres]=1)

# One target's run, its summary into $scratch/<target>.log; fails when it found a failing input.
fuzz() {
    local target=$1
    local status=0
    mkdir -p "$scratch/$target" "fuzz/crashes/$target"
    "$build_dir/fuzz/fuzz_${target}_libfuzzer" "$scratch/$target" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout="${timeout[$target]}" -rss_limit_mb=4096 \
        -max_len=256 -artifact_prefix="fuzz/crashes/$target/" -print_final_stats=1 \
        >"$scratch/$target.out" 2>&1 || status=$?
    grep -E '^==[0-9]+==|ERROR|SUMMARY|^stat::(number_of_executed_units|peak_rss)|Test unit written' \
        "$scratch/$target.out" >"$scratch/$target.log"
    return $status
}

status=0
declare -A running=()
report() {
    local target=$1
    if wait "${running[$target]}"; then
        echo "== $target: $seconds seconds"
    else
        echo "== $target: $seconds seconds: FAILED"
        status=1
    fi
    cat "$scratch/$target.log"
    unset "running[$target]"
}
pending=("${targets[@]}")
started=()
while [[ ${#pending[@]} -gt 0 || ${#running[@]} -gt 0 ]]; do
    if [[ ${#pending[@]} -gt 0 && ${#running[@]} -lt $jobs ]]; then
        target=${pending[0]}
        pending=("${pending[@]:1}")
        fuzz "$target" &
        running[$target]=$!
        started+=("$target")
        continue
    fi
    # The oldest run still going ends first: all run for the same time.
    for target in "${started[@]}"; do
        if [[ -n ${running[$target]:-} ]]; then
            report "$target"
            break
        fi
    done
done
[[ $status -eq 0 ]] || echo "Failing inputs are in fuzz/crashes/: add them to the repository once mended."
exit $status
