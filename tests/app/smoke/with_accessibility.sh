#!/usr/bin/env bash
# Runs COMMAND as a desktop with a screen reader runs programs: on a session D-Bus of its own with
# the accessibility bus (AT-SPI) on it, whose registry starts when a client first asks for it, and
# Qt's bridge to that bus turned on. Inside xvfb-run; the command's exit code is its own.
# Where no D-Bus or accessibility bus can be started here, it says so and exits with 77, which
# the tests that need nothing else take as skipped.
# Usage: with_accessibility.sh COMMAND [ARGUMENT...]
set -u
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "FAIL: at-spi2-core is not installed (scripts/deps.sh --tests)"; exit 1; }
command -v dbus-run-session >/dev/null ||
    { echo "FAIL: dbus-run-session is not installed (scripts/deps.sh --tests)"; exit 1; }

if [[ -z "${DORVELLE_ACCESSIBILITY_SESSION:-}" ]]; then
    dbus-run-session -- true 2>/dev/null || { echo "SKIP: no session D-Bus can be started here"; exit 77; }
    DORVELLE_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Within the session: the accessibility bus, until the command ends.
"$launcher" --launch-immediately &
bus=$!
registered() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
    registered && break
    kill -0 "$bus" 2>/dev/null || break
    sleep 0.1
done
if ! registered; then
    kill "$bus" 2>/dev/null
    echo "SKIP: the accessibility bus (at-spi-bus-launcher) does not start here"
    exit 77
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
status=$?
kill "$bus" 2>/dev/null
wait "$bus" 2>/dev/null
exit $status
