#!/usr/bin/env bash
# The command line in German, by --language and by the environment, and exactly as written in
# English and in a language without a catalog.
#   language_test.sh PROGRAM
set -uo pipefail
program=$1
failures=0
expect() {
    local want=$1
    shift
    local got
    got=$("$@" 2>&1)
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: $* gave '$got', not '$want'"
        failures=$((failures + 1))
    fi
}
first_line() { "$@" | head -n 1; }

expect "7 : 2 = 3 Rest 1" "$program" --language de --divide 7/2
expect "7 : 2 = 3 Rest 1" env LANGUAGE=de "$program" --divide 7/2
expect "7 : 2 = 3 Rest 1" env LC_ALL=de_DE.UTF-8 "$program" --divide 7/2
expect "7 / 2 = 3 remainder 1" "$program" --divide 7/2
expect "7 / 2 = 3 remainder 1" "$program" --language en --divide 7/2
expect "7 / 2 = 3 remainder 1" "$program" --language xx --divide 7/2
expect "7 / 2 = 3 remainder 1" env LANGUAGE=en:de "$program" --divide 7/2
expect "Aufruf: dorvelle [--export DATEI [OPTION...]]" first_line "$program" --language=de --help
expect "Usage: dorvelle [--export FILE [OPTION...]]" first_line "$program" --help
expect "dorvelle: --divide 7/0: Der Divisor ist 0; durch 0 kann man keine Zahl teilen." \
    "$program" --language de --divide 7/0
expect "dorvelle: --divide 7/0: The divisor is 0; no number can be divided by 0." \
    "$program" --divide 7/0
# A code is a language's name, never a path.
expect "dorvelle: --language must be a language code such as de or pt_BR, not '../de'" \
    "$program" --language ../de --divide 7/2

# A sheet's footer in German, and as written without a catalog.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
footer() {
    "$@" >/dev/null 2>&1 || { echo "FAIL: $* did not write its sheets"; failures=$((failures + 1)); }
    pdftotext -layout "$folder/set.pdf" - 2>/dev/null | grep -m1 -o "$footer_pattern"
}
footer_pattern='Bogen 1 von [0-9]*'
expect "Bogen 1 von 2" footer "$program" --language de --sheets "$folder/set.pdf"
footer_pattern='Sheet 1 of [0-9]*'
expect "Sheet 1 of 2" footer "$program" --sheets "$folder/set.pdf"
exit $((failures > 0))
