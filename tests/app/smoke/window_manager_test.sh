#!/usr/bin/env bash
# The real program under a window manager in a real X server: the restored main window and the
# background window take their designed outer sizes, frame and title bar included.
# Usage (inside xvfb-run): window_manager_test.sh PROGRAM X11WINDOW
set -u
program=$1
x11window=$2
source "$(dirname "$0")/program_run.sh"

unset QT_QPA_PLATFORM
start_window_manager

# Waits until the window's outer and client sizes are "OUTER_W OUTER_H CLIENT_W CLIENT_H" with
# the outer size given; prints what it saw last.
outer_size_becomes() {
    local window=$1 expected=$2 seen=
    for _ in $(seq 50); do
        seen=$("$x11window" size "$window")
        [[ "$seen" == "$expected "* ]] && { echo "$seen"; return 0; }
        sleep 0.1
    done
    echo "$seen"
    return 1
}

"$program" &
pid=$!
window=$("$x11window" wait "$main_title" 20) || fail "no window titled \"$main_title\" appeared"
"$x11window" maximised "$window" || fail "the main window is not maximised"
"$x11window" restore "$window" 10 || fail "the main window was not restored"
seen=$(outer_size_becomes "$window" "808 608") ||
    fail "the restored main window is $seen (outer, then client), not 808 x 608 outside"
read -r _ _ client_width client_height <<<"$seen"
(( client_width < 808 && client_height < 608 )) || fail "no frame around the main window: $seen"

background=$(open_background_window "$window") || fail "no background window appeared"
seen=$(outer_size_becomes "$background" "544 399") ||
    fail "the background window is $seen (outer, then client), not 544 x 399 outside"

close_and_wait_for_exit "$window"
kill "$manager" 2>/dev/null
[[ $status -eq 0 ]] || fail "exit code $status"
echo "PASS: under a window manager, outer sizes 808 x 608 (restored) and 544 x 399"
