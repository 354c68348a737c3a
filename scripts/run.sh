#!/usr/bin/env bash
# Installs what is missing, builds the program and nothing else (the preset "program": the tests
# are not configured) into build/ (or $BUILD_DIR) and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build_dir=${BUILD_DIR:-build}
cmake --preset program -B "$build_dir" ${BUILD_TYPE:+"-DCMAKE_BUILD_TYPE=$BUILD_TYPE"} >/dev/null
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" --target dorvelle
exec "$build_dir/src/dorvelle" "$@"
