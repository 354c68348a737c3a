#!/usr/bin/env bash
# Takes the software centre's pictures of the real program on a virtual X server: the main
# window after "Draw it" (full-set.png) and after "Usage sample" (usage-sample.png).
#   scripts/screenshots.sh                       builds, then writes them to data/screenshots/
#   scripts/screenshots.sh PROGRAM X11SHOT DIR   with a program and helper already built
# It fails when a click changes nothing, as when the form's buttons have moved.
set -euo pipefail
cd "$(dirname "$0")/.."
width=1280
height=720

if [[ $# -eq 0 ]]; then
    scripts/deps.sh --screenshots
    scripts/build.sh dorvelle x11shot
    build=${BUILD_DIR:-build}
    exec "$0" "$build/src/dorvelle" "$build/tests/desktop/x11shot" data/screenshots
fi
[[ $# -eq 3 ]] || { echo "usage: scripts/screenshots.sh [PROGRAM X11SHOT DIR]" >&2; exit 2; }
if [[ -z ${SCREENSHOTS_ON_XVFB:-} ]]; then
    SCREENSHOTS_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$0" "$@"
fi
program=$1
shot=$2
out=$3
form=src/app/U_Dorvelle.ui
mkdir -p "$out"
scratch=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }

# The middle of a button of the main window's form, from its geometry there.
centre() {
    local rect
    rect=$(sed -n "s|.*name=\"$1\"><property name=\"geometry\"><rect><x>\([0-9]*\)</x><y>\([0-9]*\)</y><width>\([0-9]*\)</width><height>\([0-9]*\)</height>.*|\1 \2 \3 \4|p" "$form")
    [[ -n $rect ]] || fail "no button $1 with a geometry in $form"
    read -r x y w h <<<"$rect"
    echo "$((x + w / 2)) $((y + h / 2))"
}

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$scratch
"$program" &
pid=$!
window=$("$shot" window "Dorvelle's Multiplying Rods" 20) || fail "the main window did not appear"
"$shot" resize "$window" "$width" "$height"
"$shot" grab "$window" "$scratch/start.png" || fail "the main window did not settle"
# shellcheck disable=SC2046
"$shot" click "$window" $(centre DrawItBtn)
"$shot" grab "$window" "$out/full-set.png" "$scratch/start.png" || fail "\"Draw it\" drew nothing"
# shellcheck disable=SC2046
"$shot" click "$window" $(centre SampleBtn)
"$shot" grab "$window" "$out/usage-sample.png" "$out/full-set.png" ||
    fail "\"Usage sample\" showed nothing"
echo "screenshots: full-set.png and usage-sample.png in $out"
