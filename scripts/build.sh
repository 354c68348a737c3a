#!/usr/bin/env bash
# Configures with the preset "default" of CMakePresets.json (RelWithDebInfo, with the tests) and
# builds into build/ (or $BUILD_DIR): everything, or only the given targets. BUILD_TYPE sets
# another build type, JOBS the number of compile jobs (default: one per processor).
#   scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake --preset default -B "$build_dir" ${BUILD_TYPE:+"-DCMAKE_BUILD_TYPE=$BUILD_TYPE"} >/dev/null
targets=()
[[ $# -eq 0 ]] || targets=(--target "$@")
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" "${targets[@]}"
