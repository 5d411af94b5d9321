#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program under a private Xvfb:
#  - start-up: launch -> the splash window mapped, over several runs, each in a
#    fresh empty folder (one discarded warm-up run first);
#  - the game against a plain Qt Widgets window (--plain) showing a line of text,
#    and against the same window drawing none (the "bare" one): launch -> first
#    window mapped, and the peak memory (VmHWM) 1.5 s after that map, taken in turn
#    (game, plain, bare, game, ...) after one discarded warm-up of each;
#  - launch -> the sign-in window taking a name, and launch -> the board after
#    Enter, each key sent the moment the window before it maps;
#  - one run driven to the board (splash -> key -> sign-in -> name + Enter ->
#    board -> Start): the CPU the program uses while the problem sits open, and
#    the peak memory (VmHWM) of the running board.
# Every program started gets a fresh empty folder and settings folder of its own.
# Usage: measure.sh [--runs N] [--pairs N] [--drives N] [--idle-seconds S]
#                   [--plain PATH] [--shot FILE.png] PATH-TO-mathzentrix
#   --plain names the plain Qt window to compare with (bench/program/plain_window.cpp,
#   the build's mz_plain_window); without it the comparison is left out.
#   --shot saves a picture of the board with its problem open, to check by eye
#   what was measured.
# Exit status: 0 when measured (the summary says whether each target is met),
# 1 when something could not be measured, 2 on bad usage.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

runs=10
pairs=7
drives=5
idle_seconds=10
program=""
plain=""
shot=""
usage="usage: $0 [--runs N] [--pairs N] [--drives N] [--idle-seconds S] [--plain PATH] [--shot FILE.png] PATH-TO-mathzentrix"
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --pairs) pairs=$2; shift 2 ;;
        --drives) drives=$2; shift 2 ;;
        --idle-seconds) idle_seconds=$2; shift 2 ;;
        --plain) plain=$2; shift 2 ;;
        --shot) shot=$(realpath "$2"); shift 2 ;;
        -h | --help) sed -n '4,24p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) program=$1; shift ;;
    esac
done
if [ -z "$program" ] || [ ! -x "$program" ]; then
    echo "$usage" >&2
    exit 2
fi
if [ -n "$plain" ] && [ ! -x "$plain" ]; then
    echo "--plain: $plain is not a program" >&2
    exit 2
fi
for count in "$runs" "$pairs" "$drives" "$idle_seconds"; do
    if ! [[ $count =~ ^[1-9][0-9]*$ ]]; then
        echo "--runs, --pairs, --drives and --idle-seconds take whole numbers above 0" >&2
        exit 2
    fi
done
program=$(realpath "$program")
[ -z "$plain" ] || plain=$(realpath "$plain")

# Always a private X server of our own (-a picks a free display), 96 dpi like a
# school PC, so nothing else on a display can disturb the figures.
if [ -z "${MZ_BENCH_OWN_XVFB:-}" ]; then
    exec env MZ_BENCH_OWN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        "$here/measure.sh" --runs "$runs" --pairs "$pairs" --drives "$drives" \
        --idle-seconds "$idle_seconds" ${plain:+--plain "$plain"} ${shot:+--shot "$shot"} "$program"
fi

# shellcheck source-path=SCRIPTDIR source=../../tests/program/lib.sh
source "$here/../../tests/program/lib.sh"

# Targets.
start_target_ms=170
memory_target_mb=60
cpu_target_percent=2
ratio_target=1.3  # the game's start-up and peak memory against a plain Qt window's
# How long a program runs after its first window mapped before its peak memory is
# read: the game loads some things (its sound effects) just after its first paint.
memory_settle_ms=1500

work=$(mktemp -d)
board_pid=""
cleanup() {
    if [ -n "$board_pid" ] && kill -0 "$board_pid" 2>/dev/null; then
        kill "$board_pid" 2>/dev/null || true
        # Not our child (xprobe started it): wait for it by polling.
        for _ in $(seq 50); do kill -0 "$board_pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# XTest sends the keys of the drive to the sign-in window (libxtst-dev).
if ! cc -std=c11 -O2 -Wall -Wextra -o "$work/xprobe" "$here/xprobe.c" -lX11 -lXtst; then
    echo "could not build the X helper (scripts/install-deps installs libx11-dev and libxtst-dev)" >&2
    exit 1
fi
xprobe=$work/xprobe
# Measure copies: a shared build folder may be relinked while we run.
cp "$program" "$work/mathzentrix"
# With the libraries it loads late (its sounds once the splash is up, My Progress),
# which the build puts beside it: without them it would start lighter than it is.
for library in mathzentrix-sound.so mathzentrix-progress.so; do
    if [ ! -f "$(dirname "$program")/$library" ]; then
        echo "$library is missing beside $program" >&2
        exit 1
    fi
    cp "$(dirname "$program")/$library" "$work/"
done
measured=$program
program=$work/mathzentrix
if [ -n "$plain" ]; then
    cp "$plain" "$work/plain_window"
    measured_plain=$plain
    plain=$work/plain_window
fi
plain_title="Plain Qt Window"
player_name="Bea Bench"
board_title=$(board_caption " Level 1$(blanks 23)" "${player_name%% *}" "Ten Problem Game")

# Runs "xprobe MODE OPTIONS..." in a fresh empty folder with a settings folder of its
# own (XDG_CONFIG_HOME), so no run sees another's files or the user's; the program's
# output goes to program.log there.
in_fresh_folder() {  # mode xprobe-arguments...
    local dir
    dir=$(mktemp -d -p "$work")
    mkdir "$dir/config"
    (cd "$dir" && XDG_CONFIG_HOME=$dir/config "$xprobe" "$1" --log "$dir/program.log" "${@:2}")
}
# One launch of the game; prints "ms pid window" (and the peak memory in kB with
# --memory-after).
launch() {  # extra xprobe options...
    in_fresh_folder launch "$@" 'Math Zentrix' "$program"
}
launch_plain() {  # extra xprobe options...
    in_fresh_folder launch "$@" "$plain_title" "$plain" "$plain_title"
}
# The same window drawing no text: Qt then never sets up its fonts.
launch_bare() {  # extra xprobe options...
    in_fresh_folder launch "$@" "$plain_title" "$plain" "$plain_title" --bare
}
# "min median max" of the numbers given, one decimal.
stats() {  # numbers...
    printf '%s\n' "$@" | sort -g | awk '
        { v[NR] = $1 }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f\n", v[1], m, v[NR]
        }'
}
# One decimal, rounded as the medians are (awk), so a run and its median agree.
dec1() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }
kb_to_mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Math Zentrix program benchmark: $measured"
[ -z "$plain" ] || echo "Compared with the plain Qt Widgets window: $measured_plain"
echo "X server: Xvfb 1024x768x24, 96 dpi, display $DISPLAY; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# ---- Start-up --------------------------------------------------------------
echo "Start-up: fork of the program -> MapNotify of its splash window \"Math Zentrix\""
echo "(timed by the X event itself, resolution well under 1 ms; one warm-up run discarded)"
launch >/dev/null || { echo "the warm-up run failed" >&2; exit 1; }
times=()
for i in $(seq "$runs"); do
    line=$(launch) || { echo "run $i failed" >&2; exit 1; }
    ms=${line%% *}
    times+=("$ms")
    printf '  run %2d: %7s ms\n' "$i" "$(dec1 "$ms")"
done
read -r start_min start_median start_max < <(stats "${times[@]}")
echo "  min $start_min ms, median $start_median ms, max $start_max ms"
echo

# ---- Against a plain Qt window ---------------------------------------------
# What any Qt Widgets program pays to show one window (the libraries, the X
# connection, the fonts) says how much of the game's start-up and memory is its own.
if [ -n "$plain" ]; then
    echo "The game against a plain Qt Widgets window (the splash's size, a line of text), in turn"
    echo "(game, plain, bare, game, plain, bare, ...; one warm-up of each discarded): fork ->"
    echo "MapNotify of the first window, and the peak memory (VmHWM) read $memory_settle_ms ms after"
    echo "that map. The goal is against the plain window: the game's first window draws text,"
    echo "as every real window does. The bare window, the same drawing no text (Qt never sets up"
    echo "its fonts then), is the least any Qt window costs; its ratios are shown beside."
    launch --memory-after "$memory_settle_ms" >/dev/null || { echo "the game's warm-up run failed" >&2; exit 1; }
    launch_plain --memory-after "$memory_settle_ms" >/dev/null || { echo "the plain window's warm-up run failed" >&2; exit 1; }
    launch_bare --memory-after "$memory_settle_ms" >/dev/null || { echo "the bare window's warm-up run failed" >&2; exit 1; }
    game_ms=() game_kb=() plain_ms=() plain_kb=() bare_ms=() bare_kb=()
    for i in $(seq "$pairs"); do
        read -r ms _ _ kb < <(launch --memory-after "$memory_settle_ms") ||
            { echo "the game's run $i failed" >&2; exit 1; }
        game_ms+=("$ms") game_kb+=("$kb")
        read -r pms _ _ pkb < <(launch_plain --memory-after "$memory_settle_ms") ||
            { echo "the plain window's run $i failed" >&2; exit 1; }
        plain_ms+=("$pms") plain_kb+=("$pkb")
        read -r bms _ _ bkb < <(launch_bare --memory-after "$memory_settle_ms") ||
            { echo "the bare window's run $i failed" >&2; exit 1; }
        bare_ms+=("$bms") bare_kb+=("$bkb")
        printf '  run %2d: game %7s ms %6s MB    plain %7s ms %6s MB    bare %7s ms %6s MB\n' \
            "$i" "$(dec1 "$ms")" "$(kb_to_mb "$kb")" "$(dec1 "$pms")" "$(kb_to_mb "$pkb")" \
            "$(dec1 "$bms")" "$(kb_to_mb "$bkb")"
    done
    read -r game_ms_min game_ms_median game_ms_max < <(stats "${game_ms[@]}")
    read -r plain_ms_min plain_ms_median plain_ms_max < <(stats "${plain_ms[@]}")
    read -r bare_ms_min bare_ms_median bare_ms_max < <(stats "${bare_ms[@]}")
    read -r game_kb_min game_kb_median game_kb_max < <(stats "${game_kb[@]}")
    read -r plain_kb_min plain_kb_median plain_kb_max < <(stats "${plain_kb[@]}")
    read -r bare_kb_min bare_kb_median bare_kb_max < <(stats "${bare_kb[@]}")
    printf '  %-24s median %7.1f ms (min %.1f, max %.1f)   peak memory median %6.1f MB (min %.1f, max %.1f)\n' \
        "the game:" "$game_ms_median" "$game_ms_min" "$game_ms_max" \
        "$(kb_to_mb "$game_kb_median")" "$(kb_to_mb "$game_kb_min")" "$(kb_to_mb "$game_kb_max")" \
        "the plain Qt window:" "$plain_ms_median" "$plain_ms_min" "$plain_ms_max" \
        "$(kb_to_mb "$plain_kb_median")" "$(kb_to_mb "$plain_kb_min")" "$(kb_to_mb "$plain_kb_max")" \
        "the bare Qt window:" "$bare_ms_median" "$bare_ms_min" "$bare_ms_max" \
        "$(kb_to_mb "$bare_kb_median")" "$(kb_to_mb "$bare_kb_min")" "$(kb_to_mb "$bare_kb_max")"
    start_ratio=$(ratio "$game_ms_median" "$plain_ms_median")
    memory_ratio=$(ratio "$game_kb_median" "$plain_kb_median")
    bare_start_ratio=$(ratio "$game_ms_median" "$bare_ms_median")
    bare_memory_ratio=$(ratio "$game_kb_median" "$bare_kb_median")
    echo "  game / plain: start-up $start_ratio x, peak memory $memory_ratio x (of the medians)"
    echo "  game / bare:  start-up $bare_start_ratio x, peak memory $bare_memory_ratio x"
else
    echo "No plain Qt window given (--plain PATH): the comparison with one is left out."
fi
echo

# ---- Sign-in and the board -------------------------------------------------
# The splash hands over to the sign-in window on any key, at once (it has no least
# time on view); the sign-in window takes keys only once it is shown and active.
echo "Into the game: $drives runs one at a time, each a fresh program in a fresh folder."
echo "Space is pressed the moment the splash maps; the name \"$player_name\" and Enter are"
echo "typed the moment the sign-in window maps (each window is given the keyboard focus"
echo "first, as a window manager does); times from the fork to each window's MapNotify"
sign_in_ms=() board_ms=()
for i in $(seq "$drives"); do
    line=$(in_fresh_folder drive --timeout 20 --name "$player_name" 'Math Zentrix' "$board_title" "$program") ||
        { echo "run $i did not reach the board: was the name typed at the sign-in window's map lost?" >&2; exit 1; }
    read -r splash_ms sign_ms to_board_ms _ <<<"$line"
    sign_in_ms+=("$sign_ms") board_ms+=("$to_board_ms")
    printf '  run %2d: splash %7s ms, sign-in window %7s ms, board %7s ms\n' \
        "$i" "$(dec1 "$splash_ms")" "$(dec1 "$sign_ms")" "$(dec1 "$to_board_ms")"
done
read -r sign_in_min sign_in_median sign_in_max < <(stats "${sign_in_ms[@]}")
read -r board_min board_median board_max < <(stats "${board_ms[@]}")
echo "  launch -> sign-in window taking a name: median $sign_in_median ms (min $sign_in_min, max $sign_in_max)"
echo "  launch -> the board after Enter:        median $board_median ms (min $board_min, max $board_max)"
echo "  (the name went in the instant the sign-in window mapped; it reaches the board only if"
echo "  the window already took keys then, so the board coming in every run proves it did)"
echo

# ---- The running board -----------------------------------------------------
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {  # pid: user + system time so far, in clock ticks
    # The command name in field 2 is in parentheses; count the fields after it.
    local stat
    stat=$(cat "/proc/$1/stat")
    awk '{ print $12 + $13 }' <<<"${stat##*) }"
}
now_ns() { date +%s%N; }
# Percent of one core the program uses over the next $2 seconds.
cpu_percent() {  # pid seconds
    local t0 c0 t1 c1
    t0=$(now_ns)
    c0=$(cpu_ticks "$1")
    sleep "$2"
    c1=$(cpu_ticks "$1")
    t1=$(now_ns)
    awk -v c="$((c1 - c0))" -v hz="$ticks_per_second" -v ns="$((t1 - t0))" \
        'BEGIN { printf "%.2f\n", 100 * (c / hz) / (ns / 1e9) }'
}
status_kb() {  # pid field
    awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"
}

echo "The board: one run driven to the board, then Start"
read -r _ board_pid splash < <(launch --keep) || { echo "the board run did not start" >&2; exit 1; }
focus_window "$splash"
xdotool key space
sign_in=$(wait_new_window '^Math Zentrix$' "$splash" 20) || exit 1
focus_window "$sign_in"
xdotool type --delay 20 "$player_name"
xdotool key Return
board=$(wait_window "$(caption_regex "$board_title")" 20 | tail -1) || exit 1
sleep 1  # let the board settle after its first show
waiting_cpu=$(cpu_percent "$board_pid" 5)
echo "  board waiting for Start (its caption blinks), over 5 s: $waiting_cpu % of one core"

# The client area (632 x 404) lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$board")"
client_top=$((HEIGHT - 404))
focus_window "$board"
click_client "$board" 404 57 64
# The problem is on view once the purple answer squares are up (about 2 s of
# reveal). The first square's face lies at about (159, 136)-(193, 157) of the client
# area; a patch of it (32 x 20, its number inside) turns purple. Their purple is a
# shade off pure magenta (FB00FB, so the yellow numbers read on it), and the numbers
# and edges are drawn smoothed, so count the pixels near magenta: more than half.
patch_pixels=$((32 * 20))
deadline=$((SECONDS + 15))
while :; do
    purple=$("$xprobe" count "$board" 160 $((client_top + 137)) 32 20 FF00FF 48 2>/dev/null || true)
    [ -n "$purple" ] && [ "$purple" -gt $((patch_pixels / 2)) ] && break
    if [ $SECONDS -ge $deadline ]; then
        echo "the problem did not come on view (${purple:-no} of $patch_pixels pixels of the first answer square purple)" >&2
        exit 1
    fi
    sleep 0.05
done
echo "  the problem is on view; measuring over $idle_seconds s with the mouse left on the board"
# The X server's share too: a program that redraws sends it pictures to show.
xvfb_pid=$(ps -eo pid=,args= | awk -v d="${DISPLAY}" '$2 ~ /(^|\/)Xvfb$/ && $3 == d { print $1; exit }')
xvfb_before=$([ -n "$xvfb_pid" ] && cpu_ticks "$xvfb_pid" || echo 0)
idle_cpu=$(cpu_percent "$board_pid" "$idle_seconds")
xvfb_after=$([ -n "$xvfb_pid" ] && cpu_ticks "$xvfb_pid" || echo 0)
if [ -n "$shot" ]; then
    import -window "$board" "$shot" && echo "  the board as measured: $shot"
fi
kill -0 "$board_pid" 2>/dev/null || { echo "the program ended during the measurement" >&2; exit 1; }
hwm_kb=$(status_kb "$board_pid" VmHWM)
rss_kb=$(status_kb "$board_pid" VmRSS)
peak_mb=$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
peak_mib=$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }')
rss_mb=$(awk -v k="$rss_kb" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
echo "  CPU with the problem open: $idle_cpu % of one core"
if [ -n "$xvfb_pid" ]; then
    awk -v c="$((xvfb_after - xvfb_before))" -v hz="$ticks_per_second" -v s="$idle_seconds" \
        'BEGIN { printf "  (the X server meanwhile: %.2f %% of one core)\n", 100 * c / hz / s }'
fi
echo "  peak memory (VmHWM): $peak_mb MB ($peak_mib MiB); resident now (VmRSS): $rss_mb MB"
echo

# ---- Summary ---------------------------------------------------------------
verdict() {  # value target: "met" when value <= target (or < for the CPU)
    awk -v v="$1" -v t="$2" -v strict="${3:-0}" \
        'BEGIN { ok = strict ? (v < t) : (v <= t); print ok ? "met" : "MISSED" }'
}
start_verdict=$(verdict "$start_median" "$start_target_ms")
memory_verdict=$(verdict "$peak_mb" "$memory_target_mb")
cpu_verdict=$(verdict "$idle_cpu" "$cpu_target_percent" 1)
echo "Summary ($runs start-up runs; MB = 1,000,000 bytes)"
printf '  %-36s %10s   target %-9s %s\n' \
    "start-up median" "$start_median ms" "<= $start_target_ms ms" "$start_verdict" \
    "peak memory of the running board" "$peak_mb MB" "<= $memory_target_mb MB" "$memory_verdict" \
    "CPU while a problem sits open" "$idle_cpu %" "< $cpu_target_percent %" "$cpu_verdict"
if [ -n "$plain" ]; then
    printf '  %-36s %10s   target %-9s %s\n' \
        "start-up, game / plain Qt window" "$start_ratio x" "<= $ratio_target x" \
        "$(verdict "$start_ratio" "$ratio_target")" \
        "peak memory, game / plain Qt window" "$memory_ratio x" "<= $ratio_target x" \
        "$(verdict "$memory_ratio" "$ratio_target")"
    printf '  %-36s %10s\n' \
        "start-up, game / bare Qt window" "$bare_start_ratio x" \
        "peak memory, game / bare Qt window" "$bare_memory_ratio x"
fi
printf '  %-36s %10s\n' \
    "launch -> sign-in taking a name" "$sign_in_median ms" \
    "launch -> the board after Enter" "$board_median ms"
echo "  (start-up min $start_min ms, max $start_max ms; sign-in and board: medians of $drives runs)"
if [ -n "$plain" ]; then
    echo "startup median: $start_median ms, peak memory: $peak_mb MB, idle cpu: $idle_cpu %," \
        "startup vs plain Qt: $start_ratio x, memory vs plain Qt: $memory_ratio x" \
        "(vs bare Qt: $bare_start_ratio x, $bare_memory_ratio x)"
else
    echo "startup median: $start_median ms, peak memory: $peak_mb MB, idle cpu: $idle_cpu %"
fi
