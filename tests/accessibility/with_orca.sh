#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside an X display and a private D-Bus session (dbus-run-session): starts the
# AT-SPI bus and its registry, a sound server of our own with one null sink, and
# the Orca screen reader with its own settings folder, logging what it does to a
# debug file; then runs the client command given, which plays the game by keys and
# listens to Orca. What Orca speaks is each "SPEECH OUTPUT:" line of that file.
# The client gets, in its environment:
#   ORCA_LOG   Orca's debug file, written a line at a time
#   WORK       an empty folder of its own, removed afterwards
# Stops everything it started, whatever happens.
# Usage: with_orca.sh CLIENT [ARGUMENT...]
set -uo pipefail

pids=()
work=$(mktemp -d)
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    # Orca starts a speech server that leaves by itself once Orca is gone; ours
    # lives in our runtime folder, so it goes now.
    if [ -f "$work/run/speech-dispatcher/pid/speech-dispatcher.pid" ]; then
        kill "$(cat "$work/run/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "screen reader: $1"
    for log in orca.out pulseaudio.log; do
        [ -s "$work/$log" ] && sed "s/^/  $log: /" "$work/$log" | tail -15
    done
    exit 1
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
# Debian keeps the AT-SPI daemons in /usr/libexec; older releases in /usr/lib/at-spi2-core.
daemon() {
    local dir
    for dir in /usr/libexec /usr/lib/at-spi2-core; do
        [ -x "$dir/$1" ] && echo "$dir/$1" && return 0
    done
    return 1
}
has_owner() {  # has_owner BUS NAME
    [ "$(dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$2" | tr -d ' ')" \
        = "booleantrue" ]
}
a11y_bus() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' '
}
registry_is_up() { has_owner "--bus=$(a11y_bus)" org.a11y.atspi.Registry; }

command -v orca >/dev/null || fail "orca is not installed (Debian package orca)"
launcher=$(daemon at-spi-bus-launcher) || fail "no AT-SPI bus launcher (at-spi2-core)"
registryd=$(daemon at-spi2-registryd) || fail "no AT-SPI registry daemon (at-spi2-core)"
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
wait_until 10 has_owner --session org.a11y.Bus || fail "the AT-SPI bus did not come up"
"$registryd" >/dev/null 2>&1 &
pids+=($!)
wait_until 10 registry_is_up || fail "the AT-SPI registry did not come up"

# A home, settings and runtime folder of our own: neither Orca nor the speech
# server reads or writes the real user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The speech server must reach a sound server, or Orca may wait for it for ever.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    --load="module-null-sink sink_name=silence" \
    --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse.sock auth-anonymous=1" \
    >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse.sock
wait_until 30 pactl info || fail "the sound server did not start"

# Orca's own launcher, but writing its debug file a line at a time (the launcher
# opens it block-buffered, so the client would hear late or not at all), and taking
# for "another screen reader" only an Orca started from here: the launcher refuses to
# start beside any Orca of the same user, and private desktops may run side by side.
sed -e 's/open(args\.debug_file, *.w.)/open(args.debug_file, "w", buffering=1)/' \
    -e "s/'pgrep -u %s -x orca' % os.getuid()/'pgrep -u %s -x orca -P %d' % (os.getuid(), os.getppid())/" \
    "$(command -v orca)" >"$work/orca"
grep -q 'buffering=1' "$work/orca" || fail "could not make Orca's debug file line-buffered"
grep -q 'os.getppid()' "$work/orca" || fail "could not keep Orca from other desktops' screen readers"
export ORCA_LOG=$work/orca.log WORK=$work/client
mkdir "$WORK"
# Debian's python3, where Orca's modules live (not whatever python3 is first on PATH).
/usr/bin/python3 "$work/orca" --user-prefs "$work/orca-settings" --debug-file "$ORCA_LOG" \
    >"$work/orca.out" 2>&1 &
pids+=($!)
wait_until 30 grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" ||
    fail "Orca did not say it is on within 30 s"

"$@"
