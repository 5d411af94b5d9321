#!/usr/bin/env bash
# Whole-program tests: the built game started in an empty folder under Xvfb,
# driven with the keyboard and the mouse as a player would.
# Usage (inside an X display): scenarios.sh PATH-TO-mathzentrix
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
program=$(realpath "$1")

pid=""

start_game() {  # folder: the game plays there, with a settings folder of its own
    mkdir -p "$1/config"
    (cd "$1" && exec env XDG_CONFIG_HOME="$1/config" "$program" >"$1/program.log" 2>&1) &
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
    dir=$(mktemp -d)
    run_case "$1" "$2" "$dir"
    stop_game
    rm -rf "$dir"
}

new_player_reaches_the_board() {
    start_game "$1"
    sign_in_new_player "Ann Lee" "Ann" >/dev/null || return 1
    [ -f "$1/fmath.txt" ] && [ ! -s "$1/fmath.txt" ] || { echo "fmath.txt not created empty"; return 1; }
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

# A whole Ten Problem Game: click the start button, then the answer squares in
# turn until each problem ends, ten times, then "show scores".
whole_game_to_the_summary() {
    start_game "$1"
    local board summary_regex summary_id
    board=$(sign_in_new_player "Pat Doe" "Pat" | tail -1) || return 1
    summary_regex=$(caption_regex "$(summary_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")
    local start_x=57 start_y=64 squares=(176 241 308 374 444) deadline=$((SECONDS + 240))
    while [ $SECONDS -lt $deadline ]; do
        if xdotool search --onlyvisible --name "$summary_regex" >/dev/null 2>&1; then
            break
        fi
        kill -0 "$pid" 2>/dev/null || { echo "the game stopped"; return 1; }
        click_client "$board" 404 $start_x $start_y 2>/dev/null || true
        sleep 0.2
        for x in "${squares[@]}"; do
            click_client "$board" 404 "$x" 147 2>/dev/null || true
            sleep 0.05
        done
    done
    summary_id=$(wait_window "$summary_regex" 5) || return 1
    local lines
    lines=$(grep -c $'\r$' "$1/fmath.txt")
    [ "$lines" = 1 ] || { echo "fmath.txt holds $lines lines"; cat -A "$1/fmath.txt"; return 1; }
    local line today score
    line=$(cat "$1/fmath.txt")
    today=$(date +%m-%d-%Y)
    if ! [[ $line =~ ^\"Pat\ Doe\",\"$today\",1,#FALSE#,([0-9]+),30$'\r'$ ]]; then
        echo "unexpected record: $(cat -A "$1/fmath.txt")"
        return 1
    fi
    score=${BASH_REMATCH[1]}
    if [ "$score" -lt 60 ] || [ "$score" -gt 1280 ]; then
        echo "score $score out of range"
        return 1
    fi
    echo "recorded: $line"
    # Play Again brings a fresh board with the same caption.
    local old_boards
    old_boards=$(xdotool search --name "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")" 2>/dev/null || true)
    click_client "$summary_id" 434 315 374
    wait_new_window "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Pat" "Ten Problem Game")")" "$old_boards" 20 >/dev/null
}

run "a new player reaches the board" new_player_reaches_the_board
run "a damaged fmath.txt still reaches the sign-in screen" damaged_file_still_reaches_sign_in
run "a whole Ten Problem Game ends in the summary and one record" whole_game_to_the_summary

finish_cases program
