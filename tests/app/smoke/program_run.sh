# Sourced by the smoke tests, which define fail, x11window and pid: the program's window titles,
# and the steps they take alike on its windows.
main_title="Dorvelle's Multiplying Rods"
background_title="Dorvelle's Rods"

# Presses "Background Info" from the keyboard in the main window $1 and prints the background
# window that appears; fails (returns 1) when none does.
open_background_window() {
    # The focus starts in the unit height; five tab stops on is "Background Info".
    "$x11window" keys "$1" Tab Tab Tab Tab Tab Return
    "$x11window" wait "$background_title" 20
}

# Closes the main window $1 and waits for the program to end; its exit code in $status.
close_and_wait_for_exit() {
    "$x11window" close "$1"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program is still running after its window was closed"
    wait "$pid"
    status=$?
}

# Starts a light window manager (openbox) on the display, its pid in $manager, and defines fail
# to stop the program ($pid, once set) and the manager before it fails the test.
start_window_manager() {
    command -v openbox >/dev/null ||
        { echo "FAIL: openbox is not installed (scripts/deps.sh --tests)"; exit 1; }
    openbox --config-file /dev/null >/dev/null 2>&1 &
    manager=$!
    pid=
    fail() {
        echo "FAIL: $*"
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
        kill "$manager" 2>/dev/null
        exit 1
    }
    "$x11window" manager 20 || fail "the window manager did not start"
}
