#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh
scripts/start-print-service.sh || echo "The print service could not be started: printing through it is skipped."
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
