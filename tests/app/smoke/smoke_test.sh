#!/usr/bin/env bash
# The real program in a real X server: it starts, shows its maximised main window with its
# caption, opens the background window at its designed size (no window manager, so no frame),
# and ends with exit code 0 when the main window is closed.
# Usage (inside xvfb-run): smoke_test.sh PROGRAM X11WINDOW [ARGUMENT...]
# The arguments are the program's; they must leave it opening its window.
set -u
program=$1
x11window=$2
shift 2
title="Dorvelle's Multiplying Rods"
background_title="Dorvelle's Rods"

# A real window on the X server, whatever platform the caller chose.
unset QT_QPA_PLATFORM
"$program" "$@" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

window=$("$x11window" wait "$title" 20) || fail "no window titled \"$title\" appeared"
"$x11window" maximised "$window" || fail "the main window is not maximised"
# The focus starts in the unit height; five tab stops on is "Background Info".
"$x11window" keys "$window" Tab Tab Tab Tab Tab Return
background=$("$x11window" wait "$background_title" 20) || fail "no background window appeared"
size=$("$x11window" size "$background")
[[ "$size" == "544 399 544 399" ]] || fail "the background window is $size (outer, then client)"
"$x11window" close "$window"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after its window was closed"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "exit code $status"
echo "PASS: started, showed its maximised window, closed with exit code 0"
