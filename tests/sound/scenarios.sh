#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound tests: the built game plays into a private PulseAudio server whose only
# output is a null sink, and a recorder on that sink's monitor hears what a player
# would. Each case starts the game in an empty folder of its own, with its own
# settings folder, and records from before the game starts.
# Usage (inside an X display): scenarios.sh PATH-TO-mathzentrix
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../program/lib.sh
source "$here/../program/lib.sh"
program=$(realpath "$1")
pcm() { python3 "$here/pcm.py" "$@"; }

# The recording: 16-bit mono at 48000 frames a second, so a second is 96000 bytes.
bytes_per_second=96000
sink=mz_test

pid=""
recorder_pid=""
server_pid=""
work=$(mktemp -d)
runtime=$work/runtime
socket=$runtime/native

stop_game() {
    stop_process "$pid"
    pid=""
}
stop_recorder() {
    stop_process "$recorder_pid"
    recorder_pid=""
}
stop_server() {
    stop_process "$server_pid"
    server_pid=""
}
cleanup() {
    stop_game
    stop_recorder
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A sound server of our own, as root, with none of the machine's configuration
# (-n): one null sink, reached through a socket in our own runtime folder.
start_server() {
    mkdir -p "$runtime" "$work/server-home"
    chmod 700 "$runtime"
    HOME=$work/server-home XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$work/server-home/.config \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
        --load="module-null-sink sink_name=$sink rate=48000 channels=1" \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
        >"$work/pulseaudio.log" 2>&1 &
    server_pid=$!
    local deadline=$((SECONDS + 30))
    until PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1; do
        if ! kill -0 "$server_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            echo "the sound server did not start:"
            sed 's/^/  pulseaudio: /' "$work/pulseaudio.log" | tail -20
            return 1
        fi
        sleep 0.1
    done
}

indented() { sed 's/^/  /'; }

# The size of a recording; 0 before the recorder has opened it.
bytes_of() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Records the sink's monitor into $1 and returns once the recording runs: the
# monitor only delivers once the sink has settled, which takes a moment.
start_recorder() {  # file
    PULSE_SERVER=unix:$socket parec --device="$sink.monitor" --raw --format=s16le --rate=48000 \
        --channels=1 --latency-msec=20 >"$1" 2>"$1.log" &
    recorder_pid=$!
    local deadline=$((SECONDS + 30))
    while [ "$(bytes_of "$1")" -lt $((bytes_per_second / 2)) ]; do
        if ! kill -0 "$recorder_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            echo "the recorder did not start"
            cat "$1.log"
            return 1
        fi
        sleep 0.05
    done
}

start_game() {  # case folder: the game plays in its play/ folder
    mkdir -p "$1/play" "$1/config" "$1/home"
    (cd "$1/play" && exec env PULSE_SERVER="unix:$socket" XDG_RUNTIME_DIR="$runtime" \
        XDG_CONFIG_HOME="$1/config" HOME="$1/home" "$program" >"$1/program.log" 2>&1) &
    pid=$!
}

run() {  # name function
    local dir
    dir=$(mktemp -d "$work/case.XXXXXX")
    run_case "$1" "$2" "$dir"
    stop_game
    stop_recorder
}
# A failed case shows what the recorder heard.
case_failed() {  # case folder
    if [ -f "$1/rec.raw" ]; then
        echo "  the whole recording (name, 20 ms windows, seconds from its start):"
        pcm runs "$1/rec.raw" 0 "$(bytes_of "$1/rec.raw")" | sed 's/^/    /' | tail -40
    fi
}

# Our own cues in the game's folder stand in for the board's: pure tones the
# recording can tell apart, whatever the order and the timing. The click sound
# lasts a second, so only the next cue can cut it short; a column's pop lasts
# 0.2 s of the 0.3 s between two columns.
board_tones() {  # play folder
    pcm tone musica "$1/Musica.wav" 1.0 &&
        pcm tone pop "$1/pop.wav" 0.2 &&
        pcm tone laser "$1/laserppt.wav" 0.3
}

# Starts the game with our tones in its folder and signs in with the sound on
# (the sign-in's click plays our click tone); returns once the board is quiet
# again. Sets `board` to the board window's id.
start_and_sign_in() {  # case folder
    local rec=$1/rec.raw from heard
    mkdir -p "$1/play"
    board_tones "$1/play" || return 1
    start_recorder "$rec" || return 1
    from=$(bytes_of "$rec")
    start_game "$1"
    board=$(sign_in_new_player "Ann Lee" "Ann" | tail -1) || return 1
    heard=$(pcm wait-loud "$rec" "$from" 30 musica) || {
        echo "the sign-in's click was not heard"
        return 1
    }
    pcm wait-quiet "$rec" "$heard" 1.0 30 >/dev/null || {
        echo "the board did not fall quiet after the sign-in"
        return 1
    }
}

# Clicks the start button and records until the answers are offered (the laser
# cue); prints the cues heard from the click on.
start_problem_and_listen() {  # case folder, board id
    local mark offered
    mark=$(bytes_of "$1/rec.raw")
    click_client "$2" 404 57 64
    offered=$(pcm wait-loud "$1/rec.raw" "$mark" 30 laser) || {
        echo "the answers' cue was not heard within 30 s of clicking start" >&2
        return 1
    }
    pcm cues "$1/rec.raw" "$mark" $((offered + bytes_per_second / 2))
}

splash_plays_its_drum_roll() {
    local rec=$1/rec.raw from splash onset quiet loud
    start_recorder "$rec" || return 1
    from=$(bytes_of "$rec")
    start_game "$1"
    splash=$(wait_window '^Math Zentrix$' 30) || return 1
    # The game's own roll (no sound files in its folder), as the splash opens.
    onset=$(pcm wait-loud "$rec" "$from" 30) || { echo "nothing was heard within 30 s"; return 1; }
    if ! xdotool search --onlyvisible --name '^Math Zentrix$' 2>/dev/null | grep -qx "$splash"; then
        echo "the drum roll came after the splash had closed"
        return 1
    fi
    quiet=$(pcm wait-quiet "$rec" "$onset" 0.5 30) || { echo "the drum roll never ended"; return 1; }
    # Silence before it: the recording ran, and held nothing, until the roll.
    local before
    before=$(pcm runs "$rec" 0 "$onset")
    if ! [[ $before =~ ^quiet\ ([0-9]+)\ 0.00$ ]] || [ "${BASH_REMATCH[1]}" -lt 20 ]; then
        echo "not a quiet recording before the drum roll: $before"
        return 1
    fi
    # The roll is 1.5 s of strokes swelling to a crash: over a second of sound.
    loud=$(pcm runs "$rec" "$onset" "$quiet" | awk '$1 != "quiet" { n += $2 } END { print n + 0 }')
    echo "drum roll: $((loud * 20)) ms of sound, $(((onset - from) * 1000 / bytes_per_second)) ms after the start"
    if [ "$loud" -lt 50 ]; then
        echo "the drum roll sounded for only $((loud * 20)) ms"
        return 1
    fi
}

start_button_clicks_with_sound_on() {
    local board cues first
    start_and_sign_in "$1" || return 1
    cues=$(start_problem_and_listen "$1" "$board") || return 1
    echo "heard after the click: $(cut -d' ' -f1 <<<"$cues" | tr '\n' ' ')"
    first=$(head -1 <<<"$cues")
    # The click sounds at once, before the first column pops out.
    if ! [[ $first =~ ^musica\ ([0-9]+) ]] || [ "${BASH_REMATCH[1]}" -lt 5 ]; then
        echo "the first sound after the click was not the click sound:"
        indented <<<"$cues"
        return 1
    fi
    if ! grep -q '^pop ' <<<"$cues"; then
        echo "no column popped out after the click sound"
        return 1
    fi
}

sound_off_silences_the_start_button() {
    local board cues
    start_and_sign_in "$1" || return 1
    # Settings > Sound > Off, from the keyboard once the menu is open: the menu
    # takes the keys in order, so no wait is needed between them.
    focus_window "$board"
    click_client "$board" 404 141 -11
    xdotool key --delay 100 Down Right Down Return
    cues=$(start_problem_and_listen "$1" "$board") || return 1
    echo "heard after the click: $(cut -d' ' -f1 <<<"$cues" | tr '\n' ' ')"
    # The click stays silent; the columns and the answers make their sounds
    # whatever the setting, which shows the click did start the problem.
    if grep -q '^musica ' <<<"$cues"; then
        echo "the click sound played with the sound off:"
        indented <<<"$cues"
        return 1
    fi
    if ! grep -q '^pop ' <<<"$cues"; then
        echo "no column popped out after the click:"
        indented <<<"$cues"
        return 1
    fi
}

if ! start_server; then
    echo "sound: 0 passed, 1 failed"
    exit 1
fi
run "the splash plays its drum roll as it opens" splash_plays_its_drum_roll
run "the start button plays the click sound with Sound On" start_button_clicks_with_sound_on
run "Settings > Sound Off keeps the start button's click silent" sound_off_silences_the_start_button

finish_cases sound
