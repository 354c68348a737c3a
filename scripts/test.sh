#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless. The tests print through a
# print service of their own, which CTest starts and stops; the machine's is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
