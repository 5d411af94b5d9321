# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the picture scripts: the program plays in a folder of its own, with
# settings of its own, and the one player of its score file signs in.
# Sourced after tests/program/lib.sh.

# Starts PROGRAM (with ARGS) in DIR, its settings and home inside DIR; sets `pid`.
start_in_folder() {  # dir program [args...]
    local dir=$1
    shift
    mkdir -p "$dir/config/mathzentrix" "$dir/home"
    (cd "$dir" && exec env XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" \
        "$@" >"$dir/program.log" 2>&1) &
    # shellcheck disable=SC2034  # the caller stops it
    pid=$!
}

# Skips the splash and signs in the player the sign-in list frames: Tab reaches the
# list, Enter signs in its framed name.
sign_in_listed_player() {
    local splash sign_in
    splash=$(wait_window '^Math Zentrix$' 30) || return 1
    focus_window "$splash"
    xdotool key space
    sign_in=$(wait_new_window '^Math Zentrix$' "$splash" 30) || return 1
    focus_window "$sign_in"
    xdotool key Tab && sleep 0.3
    xdotool key Return
}
