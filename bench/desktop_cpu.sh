#!/usr/bin/env bash
# Processor time of the real program on a private X server with its window shown: per text
# copied by xclip (COPIES copies, one a second) and per second while idle (IDLE seconds),
# next to the same for parcellite, a clipboard manager that also polls, when it is installed.
# Every thread of each process counts (the scheduler's own figure, in nanoseconds).
# Usage: bench/desktop_cpu.sh [PROGRAM] [COPIES] [IDLE]
set -euo pipefail
PROGRAM=$(realpath "${1:-build/norvane}")
COPIES=${2:-10}
IDLE=${3:-40}

WORK=$(mktemp -d)
pids=()
cleanup() {
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share
export XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime QT_FONT_DPI=96
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$WORK/display" \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$WORK/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

# Nanoseconds of processor time used so far by every thread of the process.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'
}
threads() { ls /proc/"$1"/task | wc -l; }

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
    local start copied idle
    start=$(cpu_ns "$pid")
    for i in $(seq "$COPIES"); do
        printf 'copied text number %s for the benchmark' "$i" | xclip -selection clipboard
        sleep 1
    done
    copied=$(cpu_ns "$pid")
    sleep "$IDLE"
    idle=$(cpu_ns "$pid")
    local idle_per_s=$(((idle - copied) / IDLE))
    # Per copy: the whole copying phase, and its own cost less what the same time idle costs.
    local gross=$(((copied - start) / COPIES))
    local per_copy=$((gross - idle_per_s))
    printf '%-10s %5s MB at start  %2d threads  per copy %6.3f ms (%6.3f ms beyond idling)  idle %7.1f us/s\n' \
        "$name" "$rss" "$(threads "$pid")" "$(echo "$gross / 1000000" | bc -l)" \
        "$(echo "$per_copy / 1000000" | bc -l)" "$(echo "$idle_per_s / 1000" | bc -l)"
    echo "$name $gross $per_copy $idle_per_s" >>"$WORK/figures"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

cp "$PROGRAM" "$WORK/norvane"
measure norvane "$WORK/norvane"
if command -v parcellite >/dev/null; then
    measure parcellite parcellite --no-icon
    awk '{ gross[$1] = $2; copy[$1] = $3; idle[$1] = $4 }
         END { printf "ratio norvane / parcellite: per copy %.2f (beyond idling %.2f), idle %.3f\n",
                      gross["norvane"] / gross["parcellite"], copy["norvane"] / copy["parcellite"],
                      idle["norvane"] / idle["parcellite"] }' \
        "$WORK/figures"
fi
