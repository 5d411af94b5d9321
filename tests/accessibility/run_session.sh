#!/usr/bin/env bash
# Inside an X display and a private D-Bus session (dbus-run-session): starts the
# AT-SPI bus and its registry, the game in an empty folder with Qt's accessibility
# bridge switched on, then the client board_reader.py. Stops everything it started,
# whatever happens. Usage: run_session.sh PATH-TO-mathzentrix
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

pids=()
folder=$(mktemp -d)
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$folder"
}
trap cleanup EXIT

# Debian keeps the AT-SPI daemons in /usr/libexec; older releases in /usr/lib/at-spi2-core.
daemon() {
    local dir
    for dir in /usr/libexec /usr/lib/at-spi2-core; do
        if [ -x "$dir/$1" ]; then
            echo "$dir/$1"
            return 0
        fi
    done
    echo "accessibility: $1 not found (Debian package at-spi2-core)" >&2
    return 1
}
# Waits (up to $1 seconds) until the command after it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}
# Asks without starting anything: a call to org.a11y.Bus itself would have D-Bus
# start a second launcher while ours is still coming up.
a11y_bus_is_up() {
    [ "$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
        tr -d ' ')" = "booleantrue" ]
}
a11y_bus_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' '
}
registry_is_up() {
    [ "$(dbus-send --bus="$(a11y_bus_address)" --print-reply=literal \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | tr -d ' ')" \
        = "booleantrue" ]
}
fail() {
    echo "$1"
    echo "accessibility: 0 passed, 1 failed"
    exit 1
}

launcher=$(daemon at-spi-bus-launcher) || fail "no AT-SPI bus launcher"
registryd=$(daemon at-spi2-registryd) || fail "no AT-SPI registry daemon"
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
wait_until 10 a11y_bus_is_up || fail "the AT-SPI bus did not come up within 10 s"
"$registryd" >/dev/null 2>&1 &
pids+=($!)
wait_until 10 registry_is_up || fail "the AT-SPI registry did not come up within 10 s"

(cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program" >"$folder/program.log" 2>&1) &
pids+=($!)

# Debian's python3, where python3-pyatspi lives (not whatever python3 is first on PATH).
timeout 180 /usr/bin/python3 "$here/board_reader.py"
status=$?
if [ $status -eq 124 ]; then
    echo "the client did not finish within 180 s"
    echo "accessibility: 0 passed, 1 failed"
fi
if [ $status -ne 0 ]; then
    sed 's/^/  program: /' "$folder/program.log" | tail -20
fi
exit $status
