#!/usr/bin/env bash
# What a test run must leave as it found it on the machine: the system's print service (its
# default printer, its queues and their devices) and the user's printer options.
#   machine_state.sh record FILE    writes the state to FILE
#   machine_state.sh compare FILE   fails, showing the difference, unless the state is FILE's
set -uo pipefail
unset CUPS_SERVER LPDEST PRINTER

state() {
    echo "== default printer"
    lpstat -d 2>&1
    echo "== queues"
    lpstat -v 2>&1 | sort
    echo "== $HOME/.cups/lpoptions"
    if [[ -e $HOME/.cups/lpoptions ]]; then sha256sum <"$HOME/.cups/lpoptions"; else echo "absent"; fi
}

case "${1:-}" in
record) [[ $# -eq 2 ]] && state >"$2" ;;
compare)
    [[ $# -eq 2 && -f $2 ]] || { echo "no state recorded in ${2:-}" >&2; exit 1; }
    if ! state | diff -u "$2" - >&2; then
        echo "The test run changed the machine's state above." >&2
        exit 1
    fi
    ;;
*) echo "usage: $0 record FILE | compare FILE" >&2; exit 2 ;;
esac
