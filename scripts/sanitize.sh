#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (the preset "asan") into
# build-asan/ (or $BUILD_DIR) and runs every test there. Undefined behaviour ends the run; leaks
# are reported. Qt and fontconfig keep a few one-off allocations until the process ends; only
# those are suppressed (scripts/lsan.supp, named in the test preset), never anything of the
# program's own.
#   scripts/sanitize.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
build_dir=${BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
cmake --preset asan -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$jobs"
ctest --preset asan --test-dir "$build_dir" -j"$jobs" "$@"
