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
# shellcheck source=tools/screens_lib.sh
source "$here/screens_lib.sh"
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
            mkdir -p "$dir/config/mathzentrix"
            printf '[view]\nzoom=%s\n' "$zoom" >"$dir/config/mathzentrix/mathzentrix.conf"
            python3 "$here/progress_games.py" "$count" "$dir/fmath.txt"
            start_in_folder "$dir" "$program" --lang "$lang"
            if sign_in_listed_player; then
                # Player > My Progress, by the keys.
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
            fi
            stop_process "$pid"
            rm -rf "$dir"
        done
    done
done
