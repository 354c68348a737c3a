#!/usr/bin/env bash
# Runs a window test program under a light window manager on the display xvfb-run gives, so that
# its windows become active as on a desktop; the program's exit code is its own.
# Usage: window_manager_run.sh X11WINDOW PROGRAM [ARGUMENT...]
set -u
x11window=$1
shift
source "$(dirname "$0")/program_run.sh"
start_window_manager
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
