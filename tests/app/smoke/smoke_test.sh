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
source "$(dirname "$0")/program_run.sh"

# A real window on the X server, whatever platform the caller chose.
unset QT_QPA_PLATFORM
"$program" "$@" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

window=$("$x11window" wait "$main_title" 20) || fail "no window titled \"$main_title\" appeared"
"$x11window" maximised "$window" || fail "the main window is not maximised"
# The print service's library comes with the first print job, not with the window.
grep -q 'libcups\.so' "/proc/$pid/maps" && fail "the window loaded the print service's library"
background=$(open_background_window "$window") || fail "no background window appeared"
size=$("$x11window" size "$background")
[[ "$size" == "544 399 544 399" ]] || fail "the background window is $size (outer, then client)"
close_and_wait_for_exit "$window"
[[ $status -eq 0 ]] || fail "exit code $status"
echo "PASS: started, showed its maximised window, closed with exit code 0"
