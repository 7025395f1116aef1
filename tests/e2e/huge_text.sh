# A 50 MB text of one line, copied by another program and chosen with a key, goes back on the
# clipboard whole while the window keeps answering: every ping of the window manager's kind is
# answered within 100 ms while the notepad fills and while it is clicked, typed into, scrolled
# to its end, resized and closed.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
start_program
wait_for_active_main_window

# Words without a line break, so the notepad wraps one 20 MB line.
(set +o pipefail; yes 'lorem ipsum dolor sit amet' | tr -d '\n' | head -c 50000000) >"$RUNTIME/huge"

# Pings the window every 20 ms in the background; each answer's time goes to the log, a
# missing answer as "none".
PINGS=$RUNTIME/pings
start_pinging() {
    : >"$PINGS"
    (
        while :; do
            "$E2E_TOOLS/ping_window" "$WID" 2 >>"$PINGS" 2>/dev/null || echo none >>"$PINGS"
            sleep 0.02
        done
    ) &
    PINGER=$!
}
stop_pinging() {
    kill "$PINGER" 2>/dev/null || true
    wait "$PINGER" 2>/dev/null || true
    [ -s "$PINGS" ] || fail "no ping was answered while $1"
    local slowest
    slowest=$(sort -g "$PINGS" | tail -1)
    echo "huge_text: slowest answers: $(sort -g "$PINGS" | tail -5 | tr "\n" " ")"
    [ "$slowest" != none ] || fail "a ping went unanswered while $1"
    awk -v s="$slowest" 'BEGIN { exit !(s < 100) }' ||
        fail "the window took $slowest ms to answer a ping while $1"
    echo "huge_text: $1: $(wc -l <"$PINGS") pings, slowest $slowest ms"
}

# The huge text becomes a row, then a short one below it.
: >"$RUNTIME/xclip.out"
xclip -verbose -quiet -selection clipboard -i "$RUNTIME/huge" >"$RUNTIME/xclip.out" 2>&1 &
XCLIP_PID=$!
served() { grep -q 'request number 2' "$RUNTIME/xclip.out"; }
wait_until 60 served || fail "the program did not read the huge text"
wait_ticks 1
copy_text small

# Up chooses the huge row: the notepad takes it and it goes back on the clipboard.
start_pinging
xdotool key Up
clipboard_whole() {
    timeout 30 xclip -selection clipboard -o >"$RUNTIME/back" 2>/dev/null &&
        cmp -s "$RUNTIME/back" "$RUNTIME/huge"
}
wait_until 30 clipboard_whole || fail "the clipboard does not hold the huge row byte for byte"
wait_ticks 1
stop_pinging "the notepad filled"

# A click into the notepad, Ctrl+End, typing, a resize.
start_pinging
xdotool mousemove --window "$WID" "$Form1_Memo1_CX" "$Form1_Memo1_CY" click 1
settle
xdotool key ctrl+End
settle
xdotool type --delay 50 'abc'
settle
xdotool windowsize "$WID" 800 500
settle
xdotool windowsize "$WID" 700 436
settle
stop_pinging "the notepad was typed into and resized"

# Closing ends the program soon.
xdotool key alt+F4
gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_until 5 gone || fail "the program did not end after Alt+F4"
PROGRAM_PID=
