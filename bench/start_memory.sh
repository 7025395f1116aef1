#!/usr/bin/env bash
# Resident memory of the real program 3 s after its window is shown, on a private X server
# with openbox, next to a bare Qt window of the same size started the same way (the floor),
# RUNS times each. The table splits each figure by what the memory holds, from smaps.
# Build with -DNORVANE_BENCH=ON first.
# Usage: bench/start_memory.sh [PROGRAM] [FLOOR] [RUNS]
set -euo pipefail
PROGRAM=$(realpath "${1:-build/norvane}")
FLOOR=$(realpath "${2:-build/bench/bare_window}")
RUNS=${3:-3}

source "$(dirname "$0")/private_desktop.sh"

# The program runs from a folder of its own, where it keeps its settings file.
mkdir -p "$WORK/program"
cp "$PROGRAM" "$WORK/program/norvane"

# Kilobytes resident per kind of mapping, one "kind kB" line each, then the total and PSS.
breakdown() {
    awk -v program="$2" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = NF >= 6 ? $6 : "[anon]"
            if (name == program) kind = "program"
            else if (name ~ /libQt6/) kind = "Qt libraries"
            else if (name ~ /\.so/) kind = "other libraries"
            else if (name ~ /^\/usr\/share\/fonts\//) kind = "font files"
            else if (name ~ /fontconfig/) kind = "font caches"
            else if (name ~ /translations/) kind = "translations"
            else if (name == "[heap]") kind = "heap"
            else if (name ~ /^\[(anon|stack)/) kind = "other anonymous"
            else if (name ~ /memfd|SYSV/) kind = "shared with the X server"
            else kind = "other files"
            next
        }
        $1 == "Rss:" { rss[kind] += $2; total += $2 }
        $1 == "Pss:" { pss += $2 }
        END {
            for (k in rss) printf "%s\t%d\n", k, rss[k]
            printf "total\t%d\nPSS\t%d\n", total, pss
        }' "$1"
}

# NAME COMMAND...: starts it, waits, keeps its smaps breakdown as WORK/NAME.RUN.
measure() {
    local name=$1 run=$2
    shift 2
    "$@" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 300); do
        xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 3
    breakdown /proc/"$pid"/smaps "$1" >"$WORK/$name.$run"
    echo -e "threads\t$(ls /proc/"$pid"/task | wc -l)" >>"$WORK/$name.$run"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

for run in $(seq "$RUNS"); do
    measure norvane "$run" "$WORK/program/norvane"
    measure floor "$run" "$FLOOR"
done

# One column per program and run; MB but threads.
cat "$WORK"/norvane.* "$WORK"/floor.* | cut -f1 | sort -u | grep -vxE 'total|PSS|threads' \
    >"$WORK/kinds"
printf '%-26s' ""
for name in norvane floor; do
    for run in $(seq "$RUNS"); do printf '%10s' "$name.$run"; done
done
echo
for kind in $(tr ' ' '_' <"$WORK/kinds") total PSS threads; do
    label=${kind//_/ }
    printf '%-26s' "$label"
    for name in norvane floor; do
        for run in $(seq "$RUNS"); do
            value=$(awk -F'\t' -v k="$label" '$1 == k { print $2 }' "$WORK/$name.$run")
            if [ "$label" = threads ]; then
                printf '%10s' "${value:-0}"
            else
                printf '%10.2f' "$(echo "${value:-0} / 1024" | bc -l)"
            fi
        done
    done
    echo
done
