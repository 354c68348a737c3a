#!/usr/bin/env bash
# Exports every case below with the program's --export and compares the digest of what each file
# shows (export_digest) with the reference, one "case digest" line per case.
#
#   check_exports.sh DORVELLE EXPORT_DIGEST REFERENCE           compare; list the cases that differ
#   check_exports.sh DORVELLE EXPORT_DIGEST REFERENCE --update  write the reference anew
# GOLDEN_UPDATE=1 in the environment does what --update does.
#
# A case is named after the file it writes; the name says what it draws.
set -uo pipefail

if [[ $# -lt 3 || $# -gt 4 || ( $# -eq 4 && "$4" != --update ) ]]; then
    echo "usage: $0 DORVELLE EXPORT_DIGEST REFERENCE [--update]" >&2
    exit 2
fi
dorvelle=$1 export_digest=$2 reference=$3 update=${4:-}
[[ "${GOLDEN_UPDATE:-0}" == 1 ]] && update=--update

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs_at_once=4

# What went to standard error, without Qt's notice about a missing runtime folder.
errors_of() { grep -v XDG_RUNTIME_DIR "$1"; }

# digest_of DPI FILE [DORVELLE OPTION...]: writes FILE and its digest into FILE.digest, or says
# on standard error why it could not.
digest_of() {
    local dpi=$1 name=$2
    shift 2
    local file=$work/$name
    if ! "$dorvelle" --export "$file" "$@" 2>"$file.error"; then
        echo "$name: dorvelle --export $name $* failed: $(errors_of "$file.error")" >&2
    elif ! "$export_digest" --dpi "$dpi" "$file" >"$file.digest" 2>"$file.error"; then
        echo "$name: $(errors_of "$file.error")" >&2
        rm -f "$file.digest"
    fi
    rm -f "$file"
}

# run_case DPI FILE [DORVELLE OPTION...]: digest_of in the background, a few at once.
names=()
run_case() {
    while [[ $(jobs -rp | wc -l) -ge $jobs_at_once ]]; do wait -n; done
    digest_of "$@" &
    names+=("$2")
}

# export_case FILE [DORVELLE OPTION...]: one picture, PNG or SVG.
export_case() { run_case 300 "$@"; }

# page_case DPI FILE [DORVELLE OPTION...]: a PDF, its pages compared as rendered at DPI.
page_case() { run_case "$@"; }

# The Draw command's four choices: the full set, one box of every rod, every box of one rod and
# one box of one rod, at the initial 40/24 and at other widths, heights and font sizes.
export_case full-40x24.png
export_case full-40x24.svg
export_case full-41x25.png --rod-width 41 --unit-height 25
export_case full-41x25.svg --rod-width 41 --unit-height 25
export_case full-100x100.png --rod-width 100 --unit-height 100
export_case full-100x100.svg --rod-width 100 --unit-height 100
export_case full-20x10.png --rod-width 20 --unit-height 10
export_case full-20x10.svg --rod-width 20 --unit-height 10
export_case full-40x24-font10.png --font-size 10
export_case full-40x24-font10.svg --font-size 10
export_case full-33x17-font24.png --rod-width 33 --unit-height 17 --font-size 24
export_case full-77x9-font1.png --rod-width 77 --unit-height 9 --font-size 1

export_case box3-40x24.png --box 3
export_case box3-40x24.svg --box 3
export_case box9-100x100.png --box 9 --rod-width 100 --unit-height 100
export_case box1-21x13-font8.png --box 1 --rod-width 21 --unit-height 13 --font-size 8
export_case box7-41x25-font14.svg --box 7 --rod-width 41 --unit-height 25 --font-size 14

export_case rod7-40x24.png --rod 7
export_case rod7-40x24.svg --rod 7
export_case rod0-41x25.png --rod 0 --rod-width 41 --unit-height 25
export_case rod9-100x100.svg --rod 9 --rod-width 100 --unit-height 100
export_case rod4-23x11-font6.png --rod 4 --rod-width 23 --unit-height 11 --font-size 6

export_case rod7-box3-40x24.png --rod 7 --box 3
export_case rod7-box3-40x24.svg --rod 7 --box 3
export_case rod0-box9-100x100.png --rod 0 --box 9 --rod-width 100 --unit-height 100
export_case rod5-box1-21x13-font12.svg --rod 5 --box 1 --rod-width 21 --unit-height 13 \
    --font-size 12
export_case rod9-box6-99x37-font20.png --rod 9 --box 6 --rod-width 99 --unit-height 37 \
    --font-size 20

# Digits and indexes outside 0 to 9, which the Draw command accepts and draws as they come.
export_case box0-40x24.png --box 0
export_case box12-40x24.png --box 12
export_case rod10-40x24.svg --rod 10

# The printed page: paper sizes with their margins, turned, and an exact printable area, the last
# also at its own resolution.
page_case 300 page-A4.pdf
page_case 300 page-Letter-landscape.pdf --page Letter --landscape
page_case 300 page-Legal.pdf --page Legal
page_case 300 page-A3-landscape.pdf --page A3 --landscape
page_case 300 page-4800x6600at600.pdf --page 4800x6600@600
page_case 600 page-4800x6600at600-600dpi.pdf --page 4800x6600@600

# A multiplication laid out on the rods: one-digit and several-digit multipliers, a digit 0 in
# the multiplier, the longest number, and other rod widths and unit heights.
export_case multiply-8563x4.png --multiply 8563x4
export_case multiply-8563x4.svg --multiply 8563x4
export_case multiply-52749x47.png --multiply 52749x47
export_case multiply-52749x47.svg --multiply 52749x47
export_case multiply-7x9.png --multiply 7x9
export_case multiply-90210x305.png --multiply 90210x305
export_case multiply-52749x47-61x31.png --multiply 52749x47 --rod-width 61 --unit-height 31
export_case multiply-52749x47-10x10.svg --multiply 52749x47 --rod-width 10 --unit-height 10
export_case multiply-40digits-x123-25x13.png \
    --multiply 1234567890098765432112345678900987654321x123 --rod-width 25 --unit-height 13

# The dividing set as "Draw division set" draws it and as its page prints, and divisions worked on
# the rulers, by long division with the rods, and by 1.
export_case dividing-40x24.png --set dividing
export_case dividing-40x24.svg --set dividing
export_case dividing-41x25-font10.png --set dividing --rod-width 41 --unit-height 25 --font-size 10
export_case dividing-100x100.svg --set dividing --rod-width 100 --unit-height 100
page_case 300 dividing-page-4800x6600at600.pdf --set dividing --page 4800x6600@600
page_case 300 dividing-page-A4-landscape.pdf --set dividing --page A4 --landscape
export_case divide-8563by4.png --divide 8563/4
export_case divide-8563by4.svg --divide 8563/4
export_case divide-0042by5-61x31.png --divide 0042/5 --rod-width 61 --unit-height 31
export_case divide-123456by47.png --divide 123456/47
export_case divide-123456by47.svg --divide 123456/47
export_case divide-40digits-by-20digits-25x13.png \
    --divide 9999999999999999999999999999999999999999/12345678901234567890 --rod-width 25 \
    --unit-height 13
export_case divide-815by1.png --divide 0815/1

wait
declare -A digests
failures=0
for name in "${names[@]}"; do
    if [[ -s "$work/$name.digest" ]]; then
        digests[$name]=$(<"$work/$name.digest")
    else
        failures=$((failures + 1))
    fi
done
if [[ $failures -gt 0 ]]; then
    echo "$failures case(s) could not be exported or looked at" >&2
    exit 1
fi

if [[ "$update" == --update ]]; then
    for name in "${!digests[@]}"; do
        echo "$name ${digests[$name]}"
    done | LC_ALL=C sort >"$reference"
    echo "Wrote ${#digests[@]} cases to $reference"
    exit 0
fi

declare -A expected
while read -r name digest; do
    [[ -n "$name" ]] && expected[$name]=$digest
done <"$reference"

differ=0
for name in $(printf '%s\n' "${!digests[@]}" | LC_ALL=C sort); do
    if [[ -z "${expected[$name]:-}" ]]; then
        echo "NEW      $name: not in the reference"
        differ=$((differ + 1))
    elif [[ "${expected[$name]}" != "${digests[$name]}" ]]; then
        echo "DIFFERS  $name: ${digests[$name]}, the reference has ${expected[$name]}"
        differ=$((differ + 1))
    fi
done
for name in $(printf '%s\n' "${!expected[@]}" | LC_ALL=C sort); do
    if [[ -z "${digests[$name]:-}" ]]; then
        echo "MISSING  $name: in the reference but no longer a case"
        differ=$((differ + 1))
    fi
done
if [[ $differ -gt 0 ]]; then
    echo "$differ of ${#digests[@]} exports differ from the reference. If that is meant, run" \
        "scripts/golden-exports.sh --update and commit tests/golden/exports.txt."
    exit 1
fi
echo "All ${#digests[@]} exports show what the reference says."
