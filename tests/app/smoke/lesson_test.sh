#!/usr/bin/env bash
# The lesson view of the real program under a window manager on a 1920 x 1080 screen: for each
# example, F5 fills the screen, every step's frame (the highlight's colour) lies whole on it as
# Page Down walks through the steps and Page Up back, and Escape returns to the window as it was.
# Then, scaled by 2 (QT_SCALE_FACTOR=2), the multiplication, division and "Make a set" windows
# open no larger than the screen.
# Usage (inside xvfb-run with a 1920x1080x24 screen): lesson_test.sh PROGRAM X11WINDOW
set -u
program=$1
x11window=$2
source "$(dirname "$0")/program_run.sh"

unset QT_QPA_PLATFORM
start_window_manager
highlight=d00000

# Waits until the window's outer size begins with $2; prints what it saw last.
size_becomes() {
    local seen=
    for _ in $(seq 100); do
        seen=$("$x11window" size "$1")
        [[ "$seen" == "$2"* ]] && { echo "$seen"; return 0; }
        sleep 0.1
    done
    echo "$seen"
    return 1
}

# The frame of the step is on the screen, whole: pixels of its colour, none at the screen's edge,
# as many as a closed frame around their bounds holds at least.
step_on_screen() {
    local seen count left top right bottom
    for _ in $(seq 50); do
        seen=$("$x11window" colour "$1" "$highlight")
        read -r count left top right bottom <<<"$seen"
        if (( count > 0 )); then
            (( left > 0 && top > 0 && right < 1919 && bottom < 1079 )) || return 1
            (( count >= 2 * (right - left + bottom - top) )) && return 0
        fi
        sleep 0.1
    done
    return 1
}

# Presses the key $2 in the main window $1 until a window titled $3 appears, and prints it: the
# main window takes its shortcuts once the window manager has made it active again, which under
# load can take a while after another window closed.
open_by_key() {
    for _ in $(seq 20); do
        "$x11window" keys "$1" "$2"
        "$x11window" wait "$3" 3 && return 0
    done
    return 1
}

# Example: the window's key, its title, the number, the operand, its steps.
lesson() {
    local key=$1 title=$2 number=$3 operand=$4 steps=$5
    local window before seen step
    window=$(open_by_key "$main" "$key" "$title") || fail "no window titled \"$title\" appeared"
    sleep 1
    # The number's edit has the focus: the number, the operand, Return draws.
    "$x11window" keys "$window" ctrl+a $(sed 's/./& /g' <<<"$number") Tab ctrl+a \
        $(sed 's/./& /g' <<<"$operand") Return
    sleep 1
    before=$("$x11window" size "$window")
    read -r outer_w outer_h _ <<<"$before"
    (( outer_w <= 1920 && outer_h <= 1080 )) || fail "$title opens at $before, larger than the screen"
    "$x11window" keys "$window" F5
    seen=$(size_becomes "$window" "1920 1080 1920 1080") ||
        fail "$number $operand: F5 gives $seen, not the whole screen"
    for step in $(seq "$steps"); do
        "$x11window" keys "$window" Next
        step_on_screen "$window" || fail "$number $operand: step $step is not whole on the screen"
    done
    "$x11window" keys "$window" Prior
    step_on_screen "$window" || fail "$number $operand: Page Up lost the step"
    "$x11window" keys "$window" Escape
    seen=$(size_becomes "$window" "$before") ||
        fail "$number $operand: Escape gives $seen, not the window as it was ($before)"
    "$x11window" close "$window"
    sleep 0.5
}

"$program" &
pid=$!
main=$("$x11window" wait "$main_title" 60) || fail "no window titled \"$main_title\" appeared"
lesson ctrl+m "Multiply a number" 8563 4 5
lesson ctrl+m "Multiply a number" 52749 47 13
lesson ctrl+d "Divide a number" 123456 7 7
lesson ctrl+d "Divide a number" 123456 47 14
close_and_wait_for_exit "$main"
[[ $status -eq 0 ]] || fail "exit code $status"

QT_SCALE_FACTOR=2 "$program" &
pid=$!
main=$("$x11window" wait "$main_title" 60) ||
    fail "no window titled \"$main_title\" appeared at scale 2"
for window in "ctrl+m Multiply a number" "ctrl+d Divide a number" "ctrl+shift+m Make a set"; do
    read -r key title <<<"$window"
    opened=$(open_by_key "$main" "$key" "$title") ||
        fail "no window titled \"$title\" appeared at scale 2"
    sleep 0.5
    read -r outer_w outer_h _ <<<"$("$x11window" size "$opened")"
    (( outer_w <= 1920 && outer_h <= 1080 )) ||
        fail "at scale 2 the window \"$title\" is $outer_w x $outer_h, larger than the screen"
    "$x11window" close "$opened"
done
close_and_wait_for_exit "$main"
kill "$manager" 2>/dev/null
[[ $status -eq 0 ]] || fail "exit code $status at scale 2"
echo "PASS: the lesson fills the screen, every step on it, Escape returns; at scale 2 the windows fit"
