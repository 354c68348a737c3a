#!/usr/bin/env bash
# The program where no display can be opened: no display named, and one named that is not there.
# Each time one line on standard error says so (and that --export needs none), exit code 1,
# and no abort.
# Usage: no_display_test.sh PROGRAM
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

unset WAYLAND_DISPLAY
for display in "" ":$((RANDOM % 1000 + 4000))"; do
    if [[ -z $display ]]; then
        env -u DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>"$errors" </dev/null
    else
        env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" 2>"$errors" </dev/null
    fi
    status=$?
    what=${display:-no display}
    [[ $status -eq 1 ]] || fail "$what: exit code $status; standard error: $(cat "$errors")"
    [[ $(wc -l <"$errors") -eq 1 ]] || fail "$what: not one line: $(cat "$errors")"
    grep -q "^dorvelle: no display could be opened.*--export needs none" "$errors" ||
        fail "$what: $(cat "$errors")"
done
echo "PASS: one line, exit code 1, with no display and with one that is not there"
