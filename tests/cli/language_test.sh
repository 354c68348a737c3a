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
exit $((failures > 0))
