# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for driving the real program under Xvfb with xdotool.
# Sourced by the whole-program tests; needs DISPLAY, xdotool and the built program.

# The exact captions of the game's windows.
blanks() { printf '%*s' "$1" ''; }
# The level title may come with the blanks that place it on the status bar; the
# window's title leaves them out.
trim_blanks() { local t=${1#"${1%%[! ]*}"}; printf '%s' "${t%"${t##*[! ]}"}"; }
board_caption() {  # level_title first_name game_title
    printf 'Math Zentrix - %s - %s Playing - %s' "$(trim_blanks "$1")" "$2" "$3"
}
summary_caption() {  # level_title first_name game_title
    printf 'Math Zentrix -  %s - %s Playing - %s' "$(trim_blanks "$1")" "$2" "$3"
}
# A caption as an anchored regular expression for xdotool's --name.
caption_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|]/\\&/g')"; }

# Waits (up to $2 seconds, default 20) for a visible window whose caption matches
# the regex $1 and prints its ids, newest last.
wait_window() {
    local regex=$1 limit=${2:-20} ids
    local deadline=$((SECONDS + limit))
    while [ $SECONDS -lt $deadline ]; do
        ids=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true)
        if [ -n "$ids" ]; then
            printf '%s\n' "$ids"
            return 0
        fi
        sleep 0.1
    done
    echo "timed out waiting for a window named $regex" >&2
    return 1
}

# Waits for a visible window matching $1 other than the ids listed in $2.
wait_new_window() {
    local regex=$1 old=$2 limit=${3:-20} id
    local deadline=$((SECONDS + limit))
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true); do
            if ! grep -qx "$id" <<<"$old"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "timed out waiting for a new window named $regex" >&2
    return 1
}

# Waits until no visible window matches $1.
wait_gone() {
    local regex=$1 limit=${2:-20}
    local deadline=$((SECONDS + limit))
    while [ $SECONDS -lt $deadline ]; do
        if [ -z "$(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true)" ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "timed out waiting for $regex to close" >&2
    return 1
}

# The ids of the game's visible windows, menus included, one a line. (A menu is a
# window of its own, known by its class but not by a caption.)
game_windows() { xdotool search --onlyvisible --classname '^mathzentrix$' 2>/dev/null || true; }

# Waits (up to $2 seconds, default 20) for a menu of the game to open, other than the
# windows listed in $1, and prints its id.
wait_new_menu() {
    local old=$1 limit=${2:-20} id
    local deadline=$((SECONDS + limit))
    while [ $SECONDS -lt $deadline ]; do
        for id in $(game_windows); do
            grep -qx "$id" <<<"$old" && continue
            if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _POPUP_MENU; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "timed out waiting for a menu to open" >&2
    return 1
}

# Runs the command $2... every tenth of a second until it succeeds, for up to $1
# seconds; fails when it never did.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if [ $SECONDS -ge $deadline ]; then
            echo "timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Stops the process $1 started by this shell, if there is one, and waits for it.
stop_process() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}

# Clicks at client coordinates x y of window $1 whose client area is $2 pixels high
# (the menu bar, if any, lies above it).
click_client() {
    local id=$1 client_height=$2 x=$3 y=$4
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local top=$((Y + HEIGHT - client_height))
    xdotool mousemove --sync $((X + x)) $((top + y)) click 1
}

focus_window() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }

# From the splash to the sign-in screen with a key, then a new name and Enter.
# Prints the board window's id. Each window is waited for up to $3 seconds (default 30).
# The board is known by its caption: $4, else the English one of a first game.
sign_in_new_player() {  # name first_name [seconds] [board caption]
    local splash sign_in limit=${3:-30}
    local board=${4:-$(board_caption " Level 1$(blanks 23)" "$2" "Ten Problem Game")}
    splash=$(wait_window '^Math Zentrix$' "$limit") || return 1
    focus_window "$splash"
    xdotool key space
    sign_in=$(wait_new_window '^Math Zentrix$' "$splash" "$limit") || return 1
    focus_window "$sign_in"
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_window "$(caption_regex "$board")" "$limit"
}

# Each test case: a name, a function that gets the case's folder and succeeds or
# fails, and a count of both. On a failure the end of the program's log (the
# folder's program.log) is shown, and `case_failed FOLDER` is called when the
# scenarios define it. The caller makes the folder and cleans up after the case.
passed=0
failed=0
run_case() {  # name function folder
    local name=$1 dir=$3
    echo "---- $name"
    if "$2" "$dir"; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
        [ -s "$dir/program.log" ] && sed 's/^/  program: /' "$dir/program.log" | tail -20
        if declare -F case_failed >/dev/null; then case_failed "$dir"; fi
    fi
}
# The last line of a run ("program: 3 passed, 0 failed"); fails when any case failed.
finish_cases() {  # suite name
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
