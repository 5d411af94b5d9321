#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program under a private Xvfb:
#  - start-up: launch -> the splash window mapped, over several runs, each in a
#    fresh empty folder (one discarded warm-up run first);
#  - one run driven to the board (splash -> key -> sign-in -> name + Enter ->
#    board -> Start): the CPU the program uses while the problem sits open, and
#    the peak memory (VmHWM) of the running board.
# Usage: measure.sh [--runs N] [--idle-seconds S] [--shot FILE.png] PATH-TO-mathzentrix
#   --shot saves a picture of the board with its problem open, to check by eye
#   what was measured.
# Exit status: 0 when measured (the summary says whether each target is met),
# 1 when something could not be measured, 2 on bad usage.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

runs=10
idle_seconds=10
program=""
shot=""
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --idle-seconds) idle_seconds=$2; shift 2 ;;
        --shot) shot=$(realpath "$2"); shift 2 ;;
        -h | --help) sed -n '2,12p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) program=$1; shift ;;
    esac
done
if [ -z "$program" ] || [ ! -x "$program" ]; then
    echo "usage: $0 [--runs N] [--idle-seconds S] [--shot FILE.png] PATH-TO-mathzentrix" >&2
    exit 2
fi
if ! [[ $runs =~ ^[1-9][0-9]*$ ]] || ! [[ $idle_seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "--runs and --idle-seconds take whole numbers above 0" >&2
    exit 2
fi
program=$(realpath "$program")

# Always a private X server of our own (-a picks a free display), 96 dpi like a
# school PC, so nothing else on a display can disturb the figures.
if [ -z "${MZ_BENCH_OWN_XVFB:-}" ]; then
    exec env MZ_BENCH_OWN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        "$here/measure.sh" --runs "$runs" --idle-seconds "$idle_seconds" \
        ${shot:+--shot "$shot"} "$program"
fi

# shellcheck source-path=SCRIPTDIR source=../../tests/program/lib.sh
source "$here/../../tests/program/lib.sh"

# Targets.
start_target_ms=170
memory_target_mb=60
cpu_target_percent=2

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

cc -std=c11 -O2 -Wall -Wextra -o "$work/xprobe" "$here/xprobe.c" -lX11
xprobe=$work/xprobe
# Measure a copy: a shared build folder may be relinked while we run.
cp "$program" "$work/mathzentrix"
measured=$program
program=$work/mathzentrix

# One launch in a fresh empty folder; prints "ms pid window".
launch() {  # extra xprobe options...
    local dir
    dir=$(mktemp -d -p "$work")
    (cd "$dir" && "$xprobe" launch "$@" --log "$dir/program.log" 'Math Zentrix' "$program")
}

echo "Math Zentrix program benchmark: $measured"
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
    printf '  run %2d: %7.1f ms\n' "$i" "$ms"
done
read -r start_min start_median start_max < <(printf '%s\n' "${times[@]}" | sort -g | awk '
    { v[NR] = $1 }
    END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", v[1], m, v[NR]
    }')
echo "  min $start_min ms, median $start_median ms, max $start_max ms"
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
xdotool type --delay 20 "Bea Bench"
xdotool key Return
board=$(wait_window "$(caption_regex "$(board_caption " Level 1$(blanks 23)" "Bea" "Ten Problem Game")")" 20 |
    tail -1) || exit 1
sleep 1  # let the board settle after its first show
waiting_cpu=$(cpu_percent "$board_pid" 5)
echo "  board waiting for Start (its caption blinks), over 5 s: $waiting_cpu % of one core"

# The client area (632 x 404) lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$board")"
client_top=$((HEIGHT - 404))
focus_window "$board"
click_client "$board" 404 57 64
# The problem is on view once the purple answer squares are up (about 2 s of
# reveal); their first square's corner turns purple.
deadline=$((SECONDS + 15))
while :; do
    colour=$("$xprobe" pixel "$board" 162 $((client_top + 139)) 2>/dev/null || true)
    [ "$colour" = FF00FF ] && break
    if [ $SECONDS -ge $deadline ]; then
        echo "the problem did not come on view (pixel $colour)" >&2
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
printf '  %-34s %10s   target %-9s %s\n' \
    "start-up median" "$start_median ms" "<= $start_target_ms ms" "$start_verdict" \
    "peak memory of the running board" "$peak_mb MB" "<= $memory_target_mb MB" "$memory_verdict" \
    "CPU while a problem sits open" "$idle_cpu %" "< $cpu_target_percent %" "$cpu_verdict"
echo "  (start-up min $start_min ms, max $start_max ms)"
echo "startup median: $start_median ms, peak memory: $peak_mb MB, idle cpu: $idle_cpu %"
