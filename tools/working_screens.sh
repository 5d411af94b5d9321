#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture of the working: for three kinds of function (a line, a remainder
# and a largest prime) Ann Lee, whose last game was that function's practice, signs in,
# answers the first problem by pressing every purple square's key, and the board is
# taken with the working and the graph; the three boards are put one under the other.
#   xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" tools/working_screens.sh PROGRAM OUT [lang]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/program/lib.sh"
# shellcheck source=tools/screens_lib.sh
source "$here/screens_lib.sh"
program=$(realpath "$1")
out=$(realpath -m "$2")
lang=${3:-en}
mkdir -p "$(dirname "$out")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
parts=()
work=$(mktemp -d)

for function in 1 6 15; do
    dir=$(mktemp -d)
    # The last game was the practice of the function: its board opens.
    printf '"Ann Lee","%s",-%s,#FALSE#,700,30\r\n' "$(date +%m-%d-%Y)" "$function" \
        >"$dir/fmath.txt"
    start_in_folder "$dir" "$program" --lang "$lang"
    if sign_in_listed_player && board=$(wait_window "^Math Zentrix - .* - Ann " 30); then
        focus_window "$board"
        sleep 1
        xdotool key Return && sleep 4
        for key in 1 2 3 4 5; do
            xdotool key "$key"
            sleep 0.3
        done
        sleep 1
        info=$(xwininfo -id "$board")
        x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
        y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
        w=$(awk '/Width:/ {print $2}' <<<"$info")
        h=$(awk '/Height:/ {print $2}' <<<"$info")
        import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$function.png"
        parts+=("$work/$function.png")
    fi
    stop_process "$pid"
    rm -rf "$dir"
done
stop_process "$wm"
if [ "${#parts[@]}" -eq 3 ]; then
    convert "${parts[@]}" -background white -splice 0x6 -append "$out"
fi
rm -rf "$work"
[ -f "$out" ]
