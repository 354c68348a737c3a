#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh dorvelle
exec "${BUILD_DIR:-build}/src/dorvelle" "$@"
