#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program tests: the built game started in an empty folder under Xvfb,
# driven with the keyboard and the mouse as a player would.
# Usage (inside an X display): scenarios.sh PATH-TO-mathzentrix [NAME-REGEX]
# With a regex only the cases whose names match it run (to run one case again and again).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
program=$(realpath "$1")
only=${2:-}

pid=""

start_game() {  # folder [option...]: the game plays there, with a settings folder of its own
    local dir=$1
    shift
    mkdir -p "$dir/config"
    (cd "$dir" && exec env XDG_CONFIG_HOME="$dir/config" "$program" "$@" >"$dir/program.log" 2>&1) &
    pid=$!
}
stop_game() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    pid=""
}
run() {  # name function
    local dir
    [[ -z $only || $1 =~ $only ]] || return 0
    dir=$(mktemp -d)
    run_case "$1" "$2" "$dir"
    stop_game
    rm -rf "$dir"
}

has_icon() {  # window: it carries the icons a window manager shows (_NET_WM_ICON)
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = '
}

new_player_reaches_the_board() {
    # A desktop without a runtime folder of its own: Qt has words for it.
    local runtime=${XDG_RUNTIME_DIR-unset}
    unset XDG_RUNTIME_DIR
    start_game "$1"
    [ "$runtime" = unset ] || export XDG_RUNTIME_DIR=$runtime
    # The splash gets the game's icon, drawn once it is on screen.
    local splash
    splash=$(wait_window '^Math Zentrix$' 30) || return 1
    wait_until 10 has_icon "$splash" || { echo "the splash has no window icon"; return 1; }
    sign_in_new_player "Ann Lee" "Ann" >/dev/null || return 1
    [ -f "$1/fmath.txt" ] && [ ! -s "$1/fmath.txt" ] || { echo "fmath.txt not created empty"; return 1; }
    # Qt's harmless words about the runtime folder and a missing sound server stay off
    # the pupil's terminal.
    if grep -E 'XDG_RUNTIME_DIR|PulseAudio|No audio device' "$1/program.log"; then
        echo "harmless warnings reached the terminal"
        return 1
    fi
}

damaged_file_still_reaches_sign_in() {
    # Junk bytes, a cut line, a line without its end: none of it may stop the game.
    printf '"Ann Lee","03-14-1998",5,#FALSE#,1130,30\r\n\x00\xff\xfe junk\r\n"Bob","01-0' >"$1/fmath.txt"
    head -c 3000 /dev/urandom >>"$1/fmath.txt"
    printf '\n"Cy","02-02-2002",3,#TRUE#,400' >>"$1/fmath.txt"
    local before
    before=$(md5sum <"$1/fmath.txt")
    start_game "$1"
    sign_in_new_player "Zoe Quinn" "Zoe" >/dev/null || return 1
    [ "$(md5sum <"$1/fmath.txt")" = "$before" ] || { echo "the damaged file was changed"; return 1; }
}

# Plays a whole Ten Problem Game on board $2: clicks the start button, then the
# answer squares in turn until each problem ends, ten times, then "show scores",
# until a window captioned $3 (a regex) shows. Prints the summary's id.
play_to_the_summary() {  # folder board summary_regex
    local board=$2 summary_regex=$3
    local start_x=57 start_y=64 squares=(176 241 308 374 444) deadline=$((SECONDS + 240))
    while [ $SECONDS -lt $deadline ]; do
        if xdotool search --onlyvisible --name "$summary_regex" >/dev/null 2>&1; then
            break
        fi
        kill -0 "$pid" 2>/dev/null || { echo "the game stopped" >&2; return 1; }
        click_client "$board" 404 $start_x $start_y 2>/dev/null || true
        sleep 0.2
        for x in "${squares[@]}"; do
            click_client "$board" 404 "$x" 147 2>/dev/null || true
            sleep 0.05
        done
    done
    wait_window "$summary_regex" 5
}

# Succeeds when fmath.txt in $1 holds exactly one record: today's Ten Problem Game of
# $2 on level 1 with a hint delay of 30, in the file's one format whatever the
# language of the game (MM-DD-YYYY, #FALSE#, CR LF).
one_level_one_record() {  # folder name
    local lines
    lines=$(grep -c $'\r$' "$1/fmath.txt")
    [ "$lines" = 1 ] || { echo "fmath.txt holds $lines lines"; cat -A "$1/fmath.txt"; return 1; }
    local line today score
    line=$(cat "$1/fmath.txt")
    today=$(date +%m-%d-%Y)
    if ! [[ $line =~ ^\"$2\",\"$today\",1,#FALSE#,([0-9]+),30$'\r'$ ]]; then
        echo "unexpected record: $(cat -A "$1/fmath.txt")"
        return 1
    fi
    score=${BASH_REMATCH[1]}
    if [ "$score" -lt 60 ] || [ "$score" -gt 1280 ]; then
        echo "score $score out of range"
        return 1
    fi
    echo "recorded: $line"
}

whole_game_to_the_summary() {
    start_game "$1"
    local board summary_regex summary_id
    board=$(sign_in_new_player "Pat Doe" "Pat" | tail -1) || return 1
    summary_regex=$(caption_regex "$(summary_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")
    summary_id=$(play_to_the_summary "$1" "$board" "$summary_regex") || return 1
    one_level_one_record "$1" "Pat Doe" || return 1
    # Play Again brings a fresh board with the same caption.
    local old_boards
    old_boards=$(xdotool search --name "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")" 2>/dev/null || true)
    click_client "$summary_id" 434 315 374
    wait_new_window "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")" "$old_boards" 20 >/dev/null
}

# Another copy of the game (here a stand-in process) holds fmath.txt locked for the
# whole game: the board says why the score was not saved, the summary counts the game
# and offers Save Again, and once the other copy lets go that one click writes the
# game, once.
a_score_the_file_could_not_take_is_saved_again() {
    start_game "$1"
    local board summary_regex summary_id warning holder
    board=$(sign_in_new_player "Pat Doe" "Pat" | tail -1) || return 1
    python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "r+")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(600)' "$1/fmath.txt" "$1/held" &
    holder=$!
    wait_until 10 test -e "$1/held" || { kill $holder; echo "the stand-in took no lock"; return 1; }
    summary_regex=$(caption_regex "$(summary_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")
    # The warning comes after about five seconds of waiting for the lock.
    warning=$(play_to_the_summary "$1" "$board" '^Score not saved$') || { kill $holder; return 1; }
    focus_window "${warning##*$'\n'}"
    xdotool key Return
    summary_id=$(play_to_the_summary "$1" "$board" "$summary_regex") || { kill $holder; return 1; }
    [ ! -s "$1/fmath.txt" ] || { kill $holder; echo "written under another copy's lock"; return 1; }
    kill $holder
    wait $holder 2>/dev/null
    click_client "$summary_id" 434 110 374  # Save Again
    wait_until 15 one_level_one_record "$1" "Pat Doe" >/dev/null || { one_level_one_record "$1" "Pat Doe"; return 1; }
    sleep 1
    one_level_one_record "$1" "Pat Doe" || return 1
    if xdotool search --onlyvisible --name '^Score not saved$' >/dev/null 2>&1; then
        echo "a second warning after the game was saved"
        return 1
    fi
}

# Qt's own options go to Qt, the game's --lang to the game: with each line below the
# game shows its splash, lives on, and opens its sign-in window after a key, in a
# right-to-left layout, another widget style, in German as well. (The game once
# crashed on -reverse and -style fusion before its first window.)
# Succeeds once a visible window's caption matches $1, or once the game has ended.
shown_or_ended() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || ! kill -0 "$pid" 2>/dev/null
}
starts_with_qt_options() {
    local lines=("-reverse" "-style fusion" "--lang de -reverse" "-platform xcb -style=fusion")
    local i options splash
    for i in "${!lines[@]}"; do
        options=${lines[$i]}
        echo "mathzentrix $options"
        # shellcheck disable=SC2086  # the line's options are separate words
        start_game "$1/$i" $options
        wait_until 30 shown_or_ended '^Math Zentrix$' || return 1
        if ! kill -0 "$pid" 2>/dev/null || ! splash=$(wait_window '^Math Zentrix$' 5); then
            wait "$pid" 2>/dev/null
            echo "the game ended (status $?) before its splash, with $options"
            tail -5 "$1/$i/program.log"
            return 1
        fi
        focus_window "$splash"
        xdotool key space
        if ! wait_new_window '^Math Zentrix$' "$splash" 30 >/dev/null || ! kill -0 "$pid" 2>/dev/null; then
            echo "no sign-in window, or the game ended, with $options"
            tail -5 "$1/$i/program.log"
            return 1
        fi
        stop_game
        wait_gone '^Math Zentrix$' 10 || return 1
    done
}

# The same game in German, chosen on the command line: the windows speak German
# (their captions say so), and the record is written exactly as in English.
whole_game_in_german() {
    start_game "$1" --lang de
    local board_title summary_title board summary_id
    board_title="Math Zentrix - Stufe 1 - Lea spielt - Zehn-Aufgaben-Spiel"
    summary_title="Math Zentrix -  Stufe 1 - Lea spielt - Zehn-Aufgaben-Spiel"
    board=$(sign_in_new_player "Lea Roth" "Lea" 30 "$board_title" | tail -1) || return 1
    summary_id=$(play_to_the_summary "$1" "$board" "$(caption_regex "$summary_title")") || return 1
    one_level_one_record "$1" "Lea Roth"
}

# The outer frame of window $1 as "left top width height", from the window manager's
# frame extents round the client area.
outer_frame() {
    local id=$1 info X Y WIDTH HEIGHT extents
    # xwininfo's absolute place of the client area (xdotool's counts the frame twice).
    info=$(xwininfo -id "$id")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    local l r t b
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}

# Succeeds when window $1's frame is centred on the screen and lifted $2 pixels above
# the vertical centre, within a pixel; it waits up to $3 seconds (default none) for the
# window to settle there.
centred_and_lifted() {
    local id=$1 lift=$2 screen_w screen_h left top width height deadline=$((SECONDS + ${3:-0}))
    read -r screen_w screen_h < <(xdotool getdisplaygeometry)
    while :; do
        read -r left top width height < <(outer_frame "$id")
        local dx=$((left - (screen_w - width) / 2)) dy=$((top - ((screen_h - height) / 2 - lift)))
        if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then
            echo "frame $width x $height at $left,$top"
            return 0
        fi
        [ $SECONDS -lt $deadline ] || break
        sleep 0.2
    done
    echo "frame $width x $height at $left,$top: $dx px off centre across, $dy px down"
    return 1
}

# Pupils' desktops have a window manager, whose frame the placement must count in.
wm_pid=""
start_window_manager() {
    mkdir -p "$1/wm-config"
    XDG_CONFIG_HOME="$1/wm-config" openbox --sm-disable >"$1/wm.log" 2>&1 &
    wm_pid=$!
    local deadline=$((SECONDS + 10))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ $SECONDS -lt $deadline ] || { echo "openbox did not start"; return 1; }
        sleep 0.1
    done
}
stop_window_manager() {
    stop_process "$wm_pid"
    wm_pid=""
}

# Under a window manager the splash, the sign-in screen and the board open where they
# belong at once, by their outer frame: the board centred and 200 twips (13 pixels)
# above the centre, at 100 % and, after 150 % is chosen, the next time too.
windows_open_centred_by_their_frame() {
    start_window_manager "$1" || return 1
    local ok=0 board
    start_game "$1"
    local splash sign_in
    splash=$(wait_window '^Math Zentrix$' 30) || ok=1
    # The first window learns the frame as it shows, and takes its place then; every
    # later one shows in its place.
    [ $ok = 0 ] && { centred_and_lifted "$splash" 13 5 || ok=1; }
    if [ $ok = 0 ]; then
        focus_window "$splash"
        xdotool key space
        sign_in=$(wait_new_window '^Math Zentrix$' "$splash" 30) || ok=1
    fi
    [ $ok = 0 ] && { centred_and_lifted "$sign_in" 0 || ok=1; }
    if [ $ok = 0 ]; then
        focus_window "$sign_in"
        xdotool type --delay 20 "Ann Lee"
        xdotool key Return
        board=$(wait_window "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Ann" "Ten Problem Game")")" 30) || ok=1
    fi
    [ $ok = 0 ] && { centred_and_lifted "$board" 13 || ok=1; }
    if [ $ok = 0 ]; then
        # Settings > Zoom > 150 %, by its letters, each menu waited for as it opens;
        # then the game again.
        local shown menu
        shown=$(game_windows)
        focus_window "$board"
        xdotool key alt+s
        menu=$(wait_new_menu "$shown" 10) || ok=1
        [ $ok = 0 ] && xdotool key z &&
            { wait_new_menu "$shown"$'\n'"$menu" 10 >/dev/null || ok=1; }
        [ $ok = 0 ] && xdotool key 5 &&
            { wait_until 10 grep -qs 'zoom=150' "$1/config/mathzentrix/mathzentrix.conf" ||
                { echo "150 % not chosen"; ok=1; }; }
    fi
    stop_game
    if [ $ok = 0 ]; then
        start_game "$1"
        sign_in_new_player "Ann Lee" "Ann" >/dev/null || ok=1
        board=$(wait_window "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Ann" "Ten Problem Game")")" 5) || ok=1
        [ $ok = 0 ] && { centred_and_lifted "$board" 13 || ok=1; }
        local width
        [ $ok = 0 ] && width=$(xwininfo -id "$board" | sed -n 's/^ *Width: *//p')
        [ $ok = 0 ] && [ "$width" != 948 ] && { echo "the board is $width wide at 150 %"; ok=1; }
    fi
    stop_game
    stop_window_manager
    return $ok
}

without_its_libraries() {
    # A damaged installation: the program alone, without the two libraries it loads
    # late. The game still plays, silently, and says what is missing; the class
    # overview cannot open, says why and fails.
    local whole=$program ok=0
    mkdir "$1/bin"
    cp "$whole" "$1/bin/mathzentrix"
    program=$1/bin/mathzentrix
    start_game "$1"
    sign_in_new_player "Ann Lee" "Ann" >/dev/null || ok=1
    wait_until 10 grep -q 'mathzentrix-sound.so is missing' "$1/program.log" ||
        { echo "no word about the missing sound library: $(cat "$1/program.log")"; ok=1; }
    stop_game
    if (cd "$1" && XDG_CONFIG_HOME="$1/config" timeout 20 "$program" --class >"$1/class.log" 2>&1); then
        echo "--class ended well without its library"
        ok=1
    fi
    grep -q 'mathzentrix-progress.so is missing' "$1/class.log" ||
        { echo "--class said: $(cat "$1/class.log")"; ok=1; }
    program=$whole
    return $ok
}

run "a new player reaches the board" new_player_reaches_the_board
run "a damaged fmath.txt still reaches the sign-in screen" damaged_file_still_reaches_sign_in
run "the game starts with Qt's options -reverse, -style and -platform, and with --lang" starts_with_qt_options
run "a whole Ten Problem Game ends in the summary and one record" whole_game_to_the_summary
run "a whole Ten Problem Game in German ends with its record in the same format" whole_game_in_german
run "a game finished while another copy holds fmath.txt is kept and saved again from the summary" a_score_the_file_could_not_take_is_saved_again
run "under a window manager the windows open centred by their frame, at 100 % and 150 %" windows_open_centred_by_their_frame
run "without its own libraries the game plays silently and the class overview says what is missing" without_its_libraries

finish_cases program
