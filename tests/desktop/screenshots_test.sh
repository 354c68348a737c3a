#!/usr/bin/env bash
# The screenshot script run on the built program: it still finds the buttons it clicks and
# makes every picture the software-centre entry shows (those in data/screenshots/), each at the
# size of the virtual screen and each different from the others.
# Usage: screenshots_test.sh SCREENSHOTS_SCRIPT PROGRAM X11SHOT
set -u
script=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is missing: scripts/deps.sh --tests installs it"

bash "$script" "$2" "$3" "$out" || fail "scripts/screenshots.sh failed"

committed=$(cd "$(dirname "$script")/../data/screenshots" && ls)
made=$(cd "$out" && ls)
[[ $made == "$committed" ]] ||
    fail "the script makes '$made' but data/screenshots/ holds '$committed'"
for picture in "$out"/*; do
    [[ $(head -c 8 "$picture" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
        fail "$(basename "$picture") is not a PNG"
    size=$(od -An -tu1 -j16 -N8 "$picture" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
    [[ $size == 1280x720 ]] || fail "$(basename "$picture") is $size, not 1280x720"
done
cmp -s "$out/full-set.png" "$out/usage-sample.png" && fail "the two pictures are the same"
echo "PASS: $(echo $made) made from the program"
