#!/usr/bin/env bash
# Installs, with apt-get, whatever of the packages the program needs is missing.
#   scripts/deps.sh          to build and run the program
#   scripts/deps.sh --tests  also what the tests need
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          qt6-qpa-plugins fonts-liberation2)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(xvfb xauth cups printer-driver-cups-pdf poppler-utils libbenchmark-dev
               clang libclang-rt-14-dev libx11-dev)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
