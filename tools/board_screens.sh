#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures of the board and the score summary: the program plays in a folder
# of its own with settings of its own; Ann Lee, who has played two games, signs in, the
# board is taken with its Level menu open, then (at 100 %) a whole game is played by
# pressing the keys of every purple square and the summary is taken.
#   xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" tools/board_screens.sh PROGRAM OUT [zooms]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/program/lib.sh"
# shellcheck source=tools/screens_lib.sh
source "$here/screens_lib.sh"
program=$(realpath "$1")
out=$(realpath -m "$2")
zooms=${3:-"100 200"}
mkdir -p "$out"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The part of the screen a window and its open menu cover, without the frame.
shoot() {  # window file
    local info x y w h
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# Plays a whole game from the board by its keys (Enter starts each problem, then every
# purple square's key) and takes the summary once its promotion has gone. The rank of
# this game blinks, so of two pictures half a blink apart the one with more drawn on it
# is kept.
play_and_shoot_summary() {  # board dir
    local board=$1 dir=$2 summary_regex deadline summary
    summary_regex=$(caption_regex "$(summary_caption "Level 1" Ann "Ten Problem Game")")
    deadline=$((SECONDS + 240))
    while [ $SECONDS -lt $deadline ] &&
        ! xdotool search --onlyvisible --name "$summary_regex" >/dev/null 2>&1; do
        focus_window "$board" 2>/dev/null || true
        xdotool key Return
        sleep 0.3
        for key in 1 2 3 4 5; do
            xdotool key "$key"
            sleep 0.1
        done
    done
    summary=$(wait_window "$summary_regex" 5) || return 1
    sleep 8
    shoot "$summary" "$dir/a.png"
    sleep 0.4
    shoot "$summary" "$dir/b.png"
    if [ "$(stat -c %s "$dir/a.png")" -gt "$(stat -c %s "$dir/b.png")" ]; then
        cp "$dir/a.png" "$out/summary.png"
    else
        cp "$dir/b.png" "$out/summary.png"
    fi
}

for zoom in $zooms; do
    dir=$(mktemp -d)
    mkdir -p "$dir/config/mathzentrix"
    printf '[view]\nzoom=%s\n' "$zoom" >"$dir/config/mathzentrix/mathzentrix.conf"
    printf '"Ann Lee","%s",1,#FALSE#,700,30\r\n"Ann Lee","%s",1,#FALSE#,900,30\r\n' \
        "$(date +%m-%d-%Y)" "$(date +%m-%d-%Y)" >"$dir/fmath.txt"
    start_in_folder "$dir" "$program"
    board_regex=$(caption_regex "$(board_caption "Level 1" Ann "Ten Problem Game")")
    if sign_in_listed_player && board=$(wait_window "$board_regex" 30); then
        focus_window "$board"
        sleep 1
        xdotool key Return && sleep 3  # the first problem
        # The Level menu and its levels, each with its key.
        xdotool key alt+l && sleep 0.7
        xdotool key Right && sleep 1
        suffix=$([ "$zoom" = 100 ] && echo "" || echo "-$zoom")
        shoot "$board" "$out/board$suffix.png"
        xdotool key Escape Escape Escape && sleep 0.5
        if [ "$zoom" = 100 ]; then
            play_and_shoot_summary "$board" "$dir"
        fi
    fi
    stop_process "$pid"
    rm -rf "$dir"
done
stop_process "$wm"
