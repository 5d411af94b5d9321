#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside an X display and a private D-Bus session (dbus-run-session): starts the
# AT-SPI bus and its registry, a window manager, a sound server of our own with one null sink, and
# the Orca screen reader with its own settings folder, logging what it does to a
# debug file; then runs the client command given, which plays the game by keys and
# listens to Orca. What Orca speaks is each "SPEECH OUTPUT:" line of that file.
# The client gets, in its environment:
#   ORCA_LOG   Orca's debug file, written a line at a time
#   WORK       an empty folder of its own, removed afterwards
# Stops everything it started, whatever happens.
# Usage: with_orca.sh CLIENT [ARGUMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/accessibility/at_spi.sh
source "$here/at_spi.sh"

pids=()
work=$(mktemp -d)
# Asks a process to stop, and makes it after 5 s (Orca can hang on its way out).
stop() {
    local deadline=$((SECONDS + 5))
    kill "$1" 2>/dev/null || return 0
    while kill -0 "$1" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
    done
    # Orca starts a speech server that leaves by itself once Orca is gone; ours
    # lives in our runtime folder, so it goes now.
    if [ -f "$work/run/speech-dispatcher/pid/speech-dispatcher.pid" ]; then
        stop "$(cat "$work/run/speech-dispatcher/pid/speech-dispatcher.pid")"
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
command -v orca >/dev/null || fail "orca is not installed (Debian package orca)"
start_at_spi

# A home, settings and runtime folder of our own: neither Orca nor the speech
# server reads or writes the real user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A pupil's desktop has a window manager: it gives a new window the keyboard.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_until 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "the window manager (openbox) did not start"
# The speech server must reach a sound server, or Orca may wait for it for ever.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    --load="module-null-sink sink_name=silence" \
    --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse.sock auth-anonymous=1" \
    >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse.sock
wait_until 30 pactl info || fail "the sound server did not start"

# Orca's own launcher, but writing its debug file a line at a time (the launcher
# opens it block-buffered, so the client would hear late or not at all), and not
# refusing to start beside another Orca of the same user: that one speaks on
# another desktop (another test, or the developer's own screen reader).
sed -e 's/open(args\.debug_file, *.w.)/open(args.debug_file, "w", buffering=1)/' \
    -e 's/^    if otherOrcas():$/    if False:/' "$(command -v orca)" >"$work/orca"
grep -q 'buffering=1' "$work/orca" || fail "could not make Orca's debug file line-buffered"
grep -q '^    if False:$' "$work/orca" || fail "could not let Orca start beside another"
export ORCA_LOG=$work/orca.log WORK=$work/client
mkdir "$WORK"
# Debian's python3, where Orca's modules live (not whatever python3 is first on PATH).
/usr/bin/python3 "$work/orca" --user-prefs "$work/orca-settings" --debug-file "$ORCA_LOG" \
    >"$work/orca.out" 2>&1 &
pids+=($!)
wait_until 30 grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" ||
    fail "Orca did not say it is on within 30 s"

"$@"
