#!/usr/bin/env bash
# Builds and compares every export with tests/golden/exports.txt, or, with --update, writes that
# reference anew from the program as it now draws: for a change that is meant to change pixels.
#   scripts/golden-exports.sh [--update]
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -gt 1 || ( $# -eq 1 && "$1" != --update ) ]]; then
    echo "usage: $0 [--update]" >&2
    exit 2
fi
scripts/build.sh
cd "${BUILD_DIR:-build}"
if [[ "${1:-}" == --update ]]; then
    GOLDEN_UPDATE=1 ctest -L golden --output-on-failure
    echo "tests/golden/exports.txt written anew: review it with git diff and commit it."
else
    ctest -L golden --output-on-failure
fi
