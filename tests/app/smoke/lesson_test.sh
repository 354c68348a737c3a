#!/usr/bin/env bash
# The lesson view of the real program under a window manager on a 1920 x 1080 screen: for each
# example, F5 fills the screen, every step's frame (the highlight's colour) lies whole on it as
# Page Down walks through the steps and Page Up back, and Escape returns to the window as it was.
# A screen reader's listener on the accessibility bus hears each step's sentence from the lesson
# view as it comes, and, back in the window, Home has its picture say the example typed, worked,
# at its first step. Then, scaled by 2 (QT_SCALE_FACTOR=2), the multiplication, division and
# "Make a set" windows open no larger than the screen.
# Usage (inside xvfb-run with a 1920x1080x24 screen and with_accessibility.sh):
#   lesson_test.sh PROGRAM X11WINDOW
set -u
program=$1
x11window=$2
source "$(dirname "$0")/program_run.sh"

unset QT_QPA_PLATFORM
start_window_manager
highlight=d00000

# What the listener hears, one description's change a line: "ROLE<tab>NAME<tab>DESCRIPTION".
# Appended to, so that emptying it between examples leaves the listener writing from its start.
events=$(mktemp)
/usr/bin/python3 "$(dirname "$0")/accessibility_events.py" 900 >>"$events" 2>&1 &
listener=$!
trap 'kill "$listener" 2>/dev/null; rm -f "$events"' EXIT
for _ in $(seq 100); do
    grep -q '^ready$' "$events" && break
    sleep 0.1
done
grep -q '^ready$' "$events" || fail "the accessibility listener did not start: $(cat "$events")"

# Waits until the listener has heard a description's change from an object of role $1 and name
# $2 that begins with $3.
heard() {
    local line
    for _ in $(seq 100); do
        while IFS= read -r line; do
            [[ "$line" == "$1"$'\t'"$2"$'\t'"$3"* ]] && return 0
        done <"$events"
        sleep 0.1
    done
    return 1
}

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

# Example: the window's key, its title, the number, the operand, its steps, and the example as
# the window works it.
lesson() {
    local key=$1 title=$2 number=$3 operand=$4 steps=$5 worked=$6
    local window before seen step
    window=$(open_by_key "$main" "$key" "$title") || fail "no window titled \"$title\" appeared"
    sleep 1
    # Alt+N puts the focus in the number's edit (opened again, the window gives it back to the
    # picture, where it was): the number, the operand, Return draws.
    "$x11window" keys "$window" alt+n ctrl+a $(sed 's/./& /g' <<<"$number") Tab ctrl+a \
        $(sed 's/./& /g' <<<"$operand") Return
    sleep 1
    before=$("$x11window" size "$window")
    read -r outer_w outer_h _ <<<"$before"
    (( outer_w <= 1920 && outer_h <= 1080 )) || fail "$title opens at $before, larger than the screen"
    "$x11window" keys "$window" F5
    seen=$(size_becomes "$window" "1920 1080 1920 1080") ||
        fail "$number $operand: F5 gives $seen, not the whole screen"
    # Home goes to the first step (drawn again, an example starts at the step it stood at, or at
    # the whole); Page Down walks on from there.
    "$x11window" keys "$window" Home
    step_on_screen "$window" || fail "$number $operand: step 1 is not whole on the screen"
    : >"$events"
    for step in $(seq 2 "$steps"); do
        "$x11window" keys "$window" Next
        step_on_screen "$window" || fail "$number $operand: step $step is not whole on the screen"
        heard filler Lesson "Step $step of $steps: " ||
            fail "$number $operand: a screen reader did not hear step $step: $(cat "$events")"
    done
    : >"$events"
    "$x11window" keys "$window" Prior
    step_on_screen "$window" || fail "$number $operand: Page Up lost the step"
    heard filler Lesson "Step $((steps - 1)) of $steps: " ||
        fail "$number $operand: a screen reader did not hear Page Up: $(cat "$events")"
    "$x11window" keys "$window" Escape
    seen=$(size_becomes "$window" "$before") ||
        fail "$number $operand: Escape gives $seen, not the window as it was ($before)"
    # The picture has the focus again: the example it says is the one typed.
    "$x11window" keys "$window" Home
    heard filler Picture "$worked, step 1 of $steps: " ||
        fail "$number $operand: the picture does not say \"$worked, step 1 ...\": $(cat "$events")"
    "$x11window" close "$window"
    sleep 0.5
}

"$program" &
pid=$!
main=$("$x11window" wait "$main_title" 60) || fail "no window titled \"$main_title\" appeared"
lesson ctrl+m "Multiply a number" 8563 4 5 "8563 x 4 = 34252"
lesson ctrl+m "Multiply a number" 52749 47 13 "52749 x 47 = 2479203"
lesson ctrl+d "Divide a number" 123456 7 7 "123456 / 7 = 17636 remainder 4"
lesson ctrl+d "Divide a number" 123456 47 14 "123456 / 47 = 2626 remainder 34"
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
echo "PASS: the lesson fills the screen, every step on it and heard, Escape returns to the example" \
    "typed; at scale 2 the windows fit"
