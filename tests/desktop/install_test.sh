#!/usr/bin/env bash
# Installs the build into an empty prefix and checks that a desktop and its software centre find
# the program there: every file at its place and no other, the desktop entry and the
# software-centre entry valid and naming each other, the icon, and the program running.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID SCREENSHOTS_DIR
set -u
source "$(dirname "$0")/installed.sh"
id=$3
screenshots=$4
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
install_scratch "$1" "$2"

expected="bin/dorvelle
share/applications/$id.desktop
share/bash-completion/completions/dorvelle
share/doc/dorvelle/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/dorvelle.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [[ $installed != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$installed")
    fail "the installed files are not those expected (<) but those above (>)"
fi

program=$prefix/bin/dorvelle
entry=$prefix/share/applications/$id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -x $program ]] || fail "bin/dorvelle is not executable"

# The entry starts the program by its name, shows the icon by the id, and names the window
# class the program's windows carry on X11.
grep -qx 'Exec=dorvelle' "$entry" || fail "the entry does not run dorvelle"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
grep -qx "Name=Dorvelle's Multiplying Rods" "$entry" || fail "the entry's name is not the window's"
grep -qx 'StartupWMClass=dorvelle' "$entry" || fail "the entry does not name the window class"
grep -qx 'Categories=Education;Math;' "$entry" || fail "the entry is not in Education and Math"
report=$(desktop-file-validate "$entry" 2>&1) && [[ -z $report ]] ||
    fail "desktop-file-validate finds faults in the entry: $report"
grep -q '<svg' "$icon" || fail "the icon is not an SVG"

# The software-centre entry: valid on its own and with the tree around it (its launchable
# desktop entry found), and true of the installed program.
# Clean: not even a remark (pedantic ones aside).
clean() {
    local report
    report=$(appstreamcli "$@" 2>&1) && ! grep -qE '^ *[EWI]: ' <<<"$report" ||
        fail "appstreamcli $1 finds faults: $report"
}
clean validate --no-net --explain "$metainfo"
clean validate-tree --no-net "$prefix"
# An element's untranslated text, or with a language, its text in that language.
tag() {
    if [[ -z ${2:-} ]]; then
        sed -n "/xml:lang=/d; s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"
    else
        sed -n "s|.*<$1 xml:lang=\"$2\">\(.*\)</$1>.*|\1|p" "$metainfo"
    fi
}
[[ $(tag id) == "$id" ]] || fail "the metainfo's id is '$(tag id)', not $id"
[[ $(tag launchable) == "$id.desktop" ]] || fail "the metainfo launches '$(tag launchable)'"
[[ $(tag binary) == dorvelle ]] || fail "the metainfo provides '$(tag binary)', not dorvelle"
grep -q '<category>Education</category>' "$metainfo" || fail "the metainfo is not in Education"
grep -q '<category>Math</category>' "$metainfo" || fail "the metainfo is not in Math"
summary=$(sed -n 's/^Comment=//p' "$entry")
[[ $(tag summary) == "$summary" ]] || fail "the metainfo's summary differs from the entry's comment"
# Each language's name and summary in both.
for lang in de es fr it nl pt_BR; do
    [[ -n $(tag summary "$lang") && $(tag summary "$lang") == "$(sed -n "s/^Comment\[$lang\]=//p" "$entry")" ]] ||
        fail "the metainfo's summary in $lang differs from the entry's comment in $lang"
    [[ -n $(tag name "$lang") && $(tag name "$lang") == "$(sed -n "s/^Name\[$lang\]=//p" "$entry")" ]] ||
        fail "the metainfo's name in $lang differs from the entry's name in $lang"
done

# The screenshots it shows are the pictures in data/screenshots/, all of them.
listed=$(tag image | sed 's|.*/||' | LC_ALL=C sort)
committed=$(cd "$screenshots" && ls | LC_ALL=C sort)
[[ -n $listed && $listed == "$committed" ]] ||
    fail "the metainfo shows '$(echo $listed)' but data/screenshots/ holds '$(echo $committed)'"
tag image | grep -qv '^https://' && fail "a screenshot is not a web address"

# The installed program runs from there, without a display, and is the release listed.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>/dev/null)
[[ $version == dorvelle\ * ]] || fail "the installed program answers --version with '$version'"
release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo")
[[ $version == "dorvelle $release" ]] || fail "the metainfo's release $release is not $version"
echo "PASS: program, desktop entry, icon, software-centre entry and licence installed and valid"
