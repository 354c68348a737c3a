#!/usr/bin/env bash
# The program where no display can be opened: no display named, and one named that is not there.
# Each time one line on standard error says so (and that --export needs none), in the language
# asked for by --language or by the system, exit code 1, and no abort.
# Usage: no_display_test.sh PROGRAM
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

english='dorvelle: no display could be opened for the window (--export needs none)'
german='dorvelle: für das Fenster konnte keine Anzeige geöffnet werden (--export braucht keine)'
unset WAYLAND_DISPLAY
for display in "" ":$((RANDOM % 1000 + 4000))"; do
    for run in "$english|" "$german|--language de" "$german|LANGUAGE=de" "$english|LANGUAGE=en:de"; do
        want=${run%%|*}
        how=${run#*|}
        language=()
        arguments=()
        case $how in
        --*) arguments=($how) ;;
        ?*) language=("$how") ;;
        esac
        if [[ -z $display ]]; then
            env -u DISPLAY "${language[@]}" QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" \
                2>"$errors" </dev/null
        else
            env DISPLAY="$display" "${language[@]}" QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" \
                2>"$errors" </dev/null
        fi
        status=$?
        what="${display:-no display}${how:+, $how}"
        [[ $status -eq 1 ]] || fail "$what: exit code $status; standard error: $(cat "$errors")"
        [[ $(wc -l <"$errors") -eq 1 ]] || fail "$what: not one line: $(cat "$errors")"
        [[ $(cat "$errors") == "$want" ]] || fail "$what: $(cat "$errors")"
    done
done
echo "PASS: one line in the language asked for, exit code 1, with no display and with one that is not there"
