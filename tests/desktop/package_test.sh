#!/usr/bin/env bash
# The Debian package: built by cpack from the build in a scratch folder, its fields and file
# list, its Depends (the font, the print service's library, and the package of every library the
# program links), then unpacked into a scratch root and run from there: --version, and an export
# that matches the built program's own.
# Usage: package_test.sh CPACK BUILD_DIR PROGRAM APP_ID VERSION
set -u
source "$(dirname "$0")/installed.sh"
cpack=$1
build=$2
built_program=$3
id=$4
version=$5
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need readelf binutils
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$scratch"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made '${debs[*]}', not one .deb"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(basename "$deb") == "dorvelle_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "the package is called $(basename "$deb")"
[[ $(field Package) == dorvelle ]] || fail "the package is '$(field Package)', not dorvelle"
[[ $(field Version) == "$version" ]] || fail "the package's version is '$(field Version)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "the package's architecture is '$(field Architecture)'"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "the package has no maintainer or description"

# Exactly the installed tree, under /usr.
expected="./usr/bin/dorvelle
./usr/share/applications/$id.desktop
./usr/share/bash-completion/completions/dorvelle
./usr/share/doc/dorvelle/copyright
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/dorvelle.1.gz
./usr/share/metainfo/$id.metainfo.xml"
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{ print $6 }' | LC_ALL=C sort)
if [[ $files != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$files")
    fail "the package holds not the files expected (<) but those above (>)"
fi

# Installable here: apt finds every dependency (it only simulates the installation).
if command -v apt-get >/dev/null; then
    apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 &&
        grep -q '^Inst dorvelle ' "$scratch/apt.log" ||
        { cat "$scratch/apt.log"; fail "apt cannot install the package"; }
fi

root=$scratch/root
dpkg -x "$deb" "$root" || fail "dpkg -x cannot unpack the package"
program=$root/usr/bin/dorvelle
readelf -d "$program" | grep -qE 'R(UN)?PATH' && fail "the packaged program carries a library path"

# Depends: the font, and for every library the packaged program needs, the package holding it.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
grep -qx fonts-liberation2 <<<"$depends" || fail "the package does not depend on fonts-liberation2"
grep -qx libcups2 <<<"$depends" ||
    fail "the package does not depend on libcups2, the print service's library a print job loads"
owner() {
    local path
    for path in "$1" "${1#/usr}" "/usr$1"; do
        dpkg -S "$path" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return
    done
}
libraries=$(env -u LD_LIBRARY_PATH ldd "$program") || fail "ldd cannot read the packaged program"
grep -q 'not found' <<<"$libraries" && fail "the packaged program misses libraries: $libraries"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(awk -v name="$library" '$1 == name { print $3 }' <<<"$libraries")
    package=$(owner "$path")
    [[ -n $package ]] || fail "no package holds $library ($path)"
    grep -qx "$package" <<<"$depends" ||
        fail "the program links $library of $package, which the package does not depend on"
done

# Run from the scratch root, with the system's libraries only and no display.
run() { env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
answer=$(run "$program" --version) || fail "the packaged program fails --version"
[[ $answer == "dorvelle $version" ]] || fail "the packaged program's --version says '$answer'"
run "$program" --export "$scratch/packaged.png" --rod 7 --box all ||
    fail "the packaged program cannot export a PNG"
run "$built_program" --export "$scratch/built.png" --rod 7 --box all ||
    fail "the built program cannot export a PNG"
cmp -s "$scratch/packaged.png" "$scratch/built.png" ||
    fail "the packaged program's PNG differs from the built program's"
run "$program" --export "$scratch/set.pdf" --page Letter || fail "the packaged program cannot export a PDF"
[[ $(head -c 5 "$scratch/set.pdf") == %PDF- ]] || fail "the packaged program's PDF is no PDF"
echo "PASS: $(basename "$deb") built, depends on $(field Depends | tr -d '\n'), unpacked and run"
