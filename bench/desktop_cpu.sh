#!/usr/bin/env bash
# Processor time of the real program on a private X server with its window shown: per text
# copied by xclip (COPIES copies, one a second) and per second while idle (IDLE seconds),
# next to the same for parcellite, a clipboard manager that also polls, when it is installed, and
# for a bare Qt window with a 500 ms timer (bench/qt_timer_floor, when built beside PROGRAM), and
# for the least Qt window that shows each copied text (bench/qt_copy_floor, likewise).
# Every thread of each process counts (the scheduler's own figure, in nanoseconds). With ROWS,
# that many texts are copied in first, unmeasured, so the copies go into a long list.
# Usage: bench/desktop_cpu.sh [PROGRAM] [COPIES] [IDLE] [ROWS]
set -euo pipefail
PROGRAM=$(realpath "${1:-build/norvane}")
COPIES=${2:-10}
IDLE=${3:-40}
ROWS=${4:-0}

# The window manager is up before each program starts, so its window is active and its list has
# the keyboard focus in every run (a focused list draws its focus rectangle at each copy).
source "$(dirname "$0")/private_desktop.sh"

# Every thread's scheduler figures (nanoseconds on the processor, times run), sampled ten times
# a second into a log, so a thread that ends (Qt's pooled threads do, after 30 s unused) keeps
# what it used.
sample() {
    while kill -0 "$1" 2>/dev/null; do
        awk '{ split(FILENAME, p, "/"); print p[5], $1, $3 }' /proc/"$1"/task/*/schedstat \
            2>/dev/null >>"$2"
        sleep 0.1
    done
}
# LOG: nanoseconds and times run, summed over every thread seen so far at its last sample.
totals() {
    awk '{ ns[$1] = $2; runs[$1] = $3 } END { for (t in ns) { a += ns[t]; b += runs[t] }
         printf "%d %d", a, b }' "$1"
}
# LOG: how many threads were seen.
threads() { awk '{ seen[$1] = 1 } END { print length(seen) }' "$1"; }

# NAME COMMAND...: starts it, lets it settle, then copies and idles; prints its figures.
measure() {
    local name=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    sleep 3
    local rss
    rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' /proc/"$pid"/status)
    # A tick every 500 ms takes each of them.
    for i in $(seq "$ROWS"); do
        printf 'row number %s copied before the benchmark' "$i" | xclip -selection clipboard
        sleep 0.55
    done
    local log=$WORK/$name.log
    sample "$pid" "$log" &
    local sampler=$!
    sleep 0.3
    local start copied idle
    start=($(totals "$log"))
    for i in $(seq "$COPIES"); do
        printf 'copied text number %s for the benchmark' "$i" | xclip -selection clipboard
        sleep 1
    done
    copied=($(totals "$log"))
    sleep "$IDLE"
    idle=($(totals "$log"))
    local idle_per_s=$(((idle[0] - copied[0]) / IDLE))
    # Per copy: the whole copying phase, and its own cost less what the same time idle costs.
    local gross=$(((copied[0] - start[0]) / COPIES))
    local per_copy=$((gross - idle_per_s))
    printf '%-10s %5s MB at start  %2d threads  per copy %6.3f ms (%6.3f ms beyond idling, %4.1f runs)  idle %7.1f us/s (%4.1f runs/s)\n' \
        "$name" "$rss" "$(threads "$log")" "$(echo "$gross / 1000000" | bc -l)" \
        "$(echo "$per_copy / 1000000" | bc -l)" \
        "$(echo "(${copied[1]} - ${start[1]}) / $COPIES" | bc -l)" \
        "$(echo "$idle_per_s / 1000" | bc -l)" "$(echo "(${idle[1]} - ${copied[1]}) / $IDLE" | bc -l)"
    echo "$name $gross $per_copy $idle_per_s" >>"$WORK/figures"
    kill "$pid"
    wait "$pid" "$sampler" 2>/dev/null || true
}

cp "$PROGRAM" "$WORK/norvane"
measure norvane "$WORK/norvane"
# What Qt's own loop costs: a bare window with a 500 ms timer that does nothing.
FLOOR=$(dirname "$PROGRAM")/bench/qt_timer_floor
[ -x "$FLOOR" ] && measure qt-floor "$FLOOR"
# The least a Qt window costs per copy: it reads the text alone and draws it as one row.
COPY_FLOOR=$(dirname "$PROGRAM")/bench/qt_copy_floor
[ -x "$COPY_FLOOR" ] && measure qt-copy "$COPY_FLOOR"
if command -v parcellite >/dev/null; then
    measure parcellite parcellite --no-icon
    awk '{ gross[$1] = $2; copy[$1] = $3; idle[$1] = $4 }
         END { printf "ratio norvane / parcellite: per copy %.2f (beyond idling %.2f), idle %.3f\n",
                      gross["norvane"] / gross["parcellite"], copy["norvane"] / copy["parcellite"],
                      idle["norvane"] / idle["parcellite"]
             if ("qt-copy" in gross)
                 printf "ratio qt-copy / parcellite: per copy %.2f\n", gross["qt-copy"] / gross["parcellite"] }' \
        "$WORK/figures"
fi
