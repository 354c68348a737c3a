#!/usr/bin/env bash
# Installs, with apt-get, whatever of the packages a command needs is missing (Debian 12).
#   scripts/deps.sh                to build and run the program (scripts/run.sh)
#   scripts/deps.sh --tests        also what the tests need (scripts/test.sh, scripts/sanitize.sh,
#                                  .ci/run)
#   scripts/deps.sh --fuzz         also clang with its fuzzing run-time (scripts/fuzz.sh)
#   scripts/deps.sh --bench        also the benchmark library and libpng (scripts/bench.sh)
#   scripts/deps.sh --screenshots  also a virtual X server (scripts/screenshots.sh)
# The options may be combined.
set -euo pipefail

# The compiler and CMake; Qt with its SVG module and platform plugins; the print service's
# library; the font the drawings are measured in; Qt's translation tools (lupdate, lrelease and
# their CMake package) and Qt's own catalogs for its dialogs and buttons.
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          qt6-qpa-plugins libcups2-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n)
x_server=(xvfb xauth)
for option in "$@"; do
    case $option in
    --tests)
        # The real program's window on a virtual X server; printing through a print service of
        # the tests' own and looking at the pages; the installed tree's validators, the man page,
        # the Debian package; a light window manager for the windows' outer sizes; the format
        # check of .ci/run; GNU awk beside Debian's mawk, as many desktops have it, for the tests
        # that use awk under both; a session D-Bus with the accessibility bus and a listener on it
        # in Python, as a screen reader hears the program.
        packages+=("${x_server[@]}" libx11-dev cups poppler-utils
                   appstream desktop-file-utils man-db dpkg-dev openbox clang-format gawk
                   dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0)
        ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --bench) packages+=(libbenchmark-dev libpng-dev "${x_server[@]}") ;;
    --screenshots) packages+=("${x_server[@]}" libx11-dev) ;;
    *)
        echo "usage: scripts/deps.sh [--tests] [--fuzz] [--bench] [--screenshots]" >&2
        exit 2
        ;;
    esac
done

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
