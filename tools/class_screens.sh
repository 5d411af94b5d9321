#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures of the class overview: the window on a class of 24 pupils
# (tools/class_games.py), and the first two pages of its PDF, saved with the window's
# own Save as PDF and its file dialog.
#   xvfb-run -a -s "-screen 0 1400x900x24 -dpi 96" tools/class_screens.sh PROGRAM OUT_DIR [lang]
# makes OUT_DIR/class-overview.png and OUT_DIR/class-overview-pdf.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/program/lib.sh"
# shellcheck source=tools/screens_lib.sh
source "$here/screens_lib.sh"
program=$(realpath "$1")
out=$(realpath -m "$2")
lang=${3:-en}
mkdir -p "$out"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
dir=$(mktemp -d)
python3 "$here/class_games.py" 1200 "$dir/fmath.txt"
start_in_folder "$dir" "$program" --class --lang "$lang"
status=1
if overview=$(wait_window "^Math Zentrix .* - fmath.txt$" 30); then
    focus_window "$overview"
    sleep 2
    import -window "$overview" "$out/class-overview.png"
    # Save as PDF (its letter in the language), the file's whole path in the dialog, Enter.
    case $lang in de) pdf_key=alt+p ;; *) pdf_key=alt+d ;; esac
    xdotool key "$pdf_key" && sleep 2
    xdotool key ctrl+a && xdotool type --delay 20 "$dir/class.pdf" && xdotool key Return
    # Written once every page is painted: pdfinfo reads it whole.
    for _ in $(seq 120); do
        pdfinfo "$dir/class.pdf" >/dev/null 2>&1 && break
        sleep 0.5
    done
    if [ -s "$dir/class.pdf" ]; then
        pdftoppm -r 60 -f 1 -l 2 -png "$dir/class.pdf" "$dir/page"
        convert "$dir"/page-*.png -bordercolor '#888888' -border 1 -background white \
            -splice 8x0 +append "$out/class-overview-pdf.png" && status=0
    fi
fi
stop_process "$pid"
stop_process "$wm"
rm -rf "$dir"
exit $status
