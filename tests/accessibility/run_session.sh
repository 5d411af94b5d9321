#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside an X display and a private D-Bus session (dbus-run-session): starts the
# AT-SPI bus and its registry, parks the pointer in a corner away from every window
# and logs every input event of the display from then on (xinput test-xi2 --root),
# starts the game in an empty folder with its own settings folder and Qt's
# accessibility bridge switched on, then the client board_reader.py, which plays by
# keys and reads the log. Stops everything it started, whatever happens.
# Usage: run_session.sh PATH-TO-mathzentrix
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

pids=()
work=$(mktemp -d)
folder=$work/game
mkdir "$folder" "$work/config"
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/accessibility/at_spi.sh
source "$here/at_spi.sh"

fail() {
    echo "$1"
    echo "accessibility: 0 passed, 1 failed"
    exit 1
}

start_at_spi

# The pointer rests in the bottom right corner, where no window of the game comes:
# windows opening never move under it, so any pointer event in the log is input.
read -r width height < <(xdotool getdisplaygeometry)
xdotool mousemove $((width - 1)) $((height - 1))
# Line-buffered, so the log is up to date whenever the client reads it. A Shift
# press, before the game starts, shows when the watcher is listening.
stdbuf -oL xinput test-xi2 --root >"$work/input.log" 2>&1 &
pids+=($!)
watching() {
    xdotool key shift
    grep -q "RawKeyPress" "$work/input.log"
}
wait_until 10 watching || fail "the input watcher (xinput test-xi2) did not start within 10 s"

(cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" \
    exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)

# Debian's python3, where python3-pyatspi lives (not whatever python3 is first on PATH).
timeout 180 /usr/bin/python3 "$here/board_reader.py" "$folder" "$work/input.log"
status=$?
if [ $status -eq 124 ]; then
    echo "the client did not finish within 180 s"
    echo "accessibility: 0 passed, 1 failed"
fi
if [ $status -ne 0 ]; then
    sed 's/^/  program: /' "$work/program.log" | tail -20
fi
exit $status
