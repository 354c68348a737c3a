#!/usr/bin/env bash
# Installs the build into an empty prefix and checks that a desktop finds the program there.
# Usage: install_test.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

program=$prefix/bin/dorvelle
entry=$prefix/share/applications/dorvelle.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/dorvelle.svg
[[ -x $program ]] || fail "no program at bin/dorvelle"
[[ -f $entry ]] || fail "no desktop entry at share/applications/dorvelle.desktop"
[[ -f $icon ]] || fail "no icon at share/icons/hicolor/scalable/apps/dorvelle.svg"

# The entry starts the program by its name and shows the icon by its name.
grep -qx 'Exec=dorvelle' "$entry" || fail "the entry does not run dorvelle"
grep -qx 'Icon=dorvelle' "$entry" || fail "the entry does not name the icon dorvelle"
grep -qx "Name=Dorvelle's Multiplying Rods" "$entry" || fail "the entry's name is not the window's"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"
fi
grep -q '<svg' "$icon" || fail "the icon is not an SVG"

# The installed program runs from there, without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>/dev/null)
[[ $version == dorvelle\ * ]] || fail "the installed program answers --version with '$version'"
echo "PASS: program, desktop entry and icon installed under bin/ and share/"
