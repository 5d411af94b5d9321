#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of My Progress for looking at it: for each count of games, language and zoom,
# the program plays in a folder of its own with settings of its own, signs in Ann Lee,
# opens Player > My Progress with the keys and takes a picture of that window.
#   xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" tools/progress_screens.sh PROGRAM OUT \
#       [counts] [languages] [zooms]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/program/lib.sh"
program=$(realpath "$1")
out=$(realpath -m "$2")
counts=${3:-"5 70 10000"}
languages=${4:-"en de fr es"}
zooms=${5:-"100 200"}
mkdir -p "$out"
for count in $counts; do
    for lang in $languages; do
        for zoom in $zooms; do
            dir=$(mktemp -d)
            mkdir -p "$dir/config/mathzentrix" "$dir/home"
            printf '[view]\nzoom=%s\n' "$zoom" >"$dir/config/mathzentrix/mathzentrix.conf"
            python3 "$here/progress_games.py" "$count" "$dir/fmath.txt"
            (cd "$dir" && exec env XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" \
                "$program" --lang "$lang" >"$dir/program.log" 2>&1) &
            pid=$!
            splash=$(wait_window '^Math Zentrix$' 30) && {
                focus_window "$splash"
                xdotool key space
                sign_in=$(wait_new_window '^Math Zentrix$' "$splash" 30) && {
                    focus_window "$sign_in"
                    # A returning player: Tab reaches the list of names with hers framed.
                    xdotool key Tab && sleep 0.3
                    xdotool key Return
                    sleep 3
                    xdotool key F10 && sleep 0.5
                    for _ in 1 2 3; do xdotool key Right && sleep 0.3; done
                    xdotool key Down && sleep 0.3
                    xdotool key Return
                    if window=$(wait_window 'Ann Lee' 30); then
                        sleep 2
                        import -window "$(tail -1 <<<"$window")" \
                            "$out/progress-$count-$lang-$zoom.png"
                        echo "progress-$count-$lang-$zoom.png"
                    fi
                }
            }
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            rm -rf "$dir"
        done
    done
done
