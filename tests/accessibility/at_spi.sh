# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What run_session.sh and with_orca.sh share: waiting for a thing to come up, and
# starting the AT-SPI bus and its registry inside the private D-Bus session
# (dbus-run-session) they run in. Sourced; the script that sources it keeps the ids
# of what it starts in its array `pids` and defines `fail MESSAGE`, which ends it.

# Waits (up to $1 seconds) until the command after it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}
# Debian keeps the AT-SPI daemons in /usr/libexec; older releases in /usr/lib/at-spi2-core.
daemon() {
    local dir
    for dir in /usr/libexec /usr/lib/at-spi2-core; do
        [ -x "$dir/$1" ] && echo "$dir/$1" && return 0
    done
    return 1
}
# Whether the name $2 has an owner on the bus $1 (--session or --bus=ADDRESS). Asks
# the bus itself, starting nothing: a call to org.a11y.Bus would have D-Bus start a
# second launcher while ours is still coming up.
has_owner() {
    [ "$(dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$2" | tr -d ' ')" \
        = "booleantrue" ]
}
a11y_bus() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' '
}
registry_is_up() { has_owner "--bus=$(a11y_bus)" org.a11y.atspi.Registry; }
# Starts the AT-SPI bus, then its registry, each within 10 s, or fails.
start_at_spi() {
    local launcher registryd
    launcher=$(daemon at-spi-bus-launcher) ||
        fail "no AT-SPI bus launcher (Debian package at-spi2-core)"
    registryd=$(daemon at-spi2-registryd) ||
        fail "no AT-SPI registry daemon (Debian package at-spi2-core)"
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    wait_until 10 has_owner --session org.a11y.Bus ||
        fail "the AT-SPI bus did not come up within 10 s"
    "$registryd" >/dev/null 2>&1 &
    pids+=($!)
    wait_until 10 registry_is_up || fail "the AT-SPI registry did not come up within 10 s"
}
