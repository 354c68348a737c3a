#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests (scripts/build.sh) and runs every
# test headless with the test preset "default"; a build without tests fails rather than passes.
# The tests print through a print service of their own, which CTest starts and stops; the
# machine's is left alone. Arguments go to ctest, e.g. -L golden or -LE slow.
#   scripts/test.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh
ctest --preset default --test-dir "${BUILD_DIR:-build}" -j"${JOBS:-$(nproc)}" "$@"
