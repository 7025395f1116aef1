# The reader button sends Ctrl+Shift+D, then Ctrl+Shift+S, into the desktop's keyboard input,
# where a program that grabbed the chords on the root window receives them, and both
# modifiers are up again after each chord.
source "$E2E_LIB"
make_program_folder
WORK=$(mktemp -d /tmp/norvane-reader.XXXXXX)
chmod 700 "$WORK"
cleanup() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${LISTENER_PID:-}" ] && kill "$LISTENER_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$PROGRAM_DIR" "$WORK"
}
trap cleanup EXIT

"$E2E_TOOLS/chord_listener" >"$WORK/heard" 2>&1 &
LISTENER_PID=$!
listening() { grep -q '^ready$' "$WORK/heard"; }
wait_until 5 listening || fail "the listener could not grab the chords: $(cat "$WORK/heard")"

XDG_RUNTIME_DIR=$WORK "$PROGRAM_DIR/norvane" >"$ARTIFACTS/reader_key_chords.log" 2>&1 &
PROGRAM_PID=$!
main_window() { WID=$(xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1); [ -n "$WID" ]; }
wait_until 5 main_window || fail "no main window"

# "Lektor start" stands at 352 in the strip, which starts one pixel into the client area;
# the client area lies inside the 4-pixel frame, below the 22-pixel caption bar.
click_reader() { xdotool mousemove --window "$WID" 399 38 click 1; }
heard() { [ "$(grep -v '^ready$' "$WORK/heard" | tr '\n' ' ')" = "$1" ]; }

click_reader
wait_until 5 heard "chord D released " || fail "after the start click: $(cat "$WORK/heard")"
# The caption now reads "Lektor stop": the same button sends the stop chord.
click_reader
wait_until 5 heard "chord D released chord S released " ||
    fail "after the stop click: $(cat "$WORK/heard")"
import -window "$WID" "$ARTIFACTS/reader-after-stop.png"
# And back to "Lektor start".
click_reader
wait_until 5 heard "chord D released chord S released chord D released " ||
    fail "after the second start click: $(cat "$WORK/heard")"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "reader_key_chords: D, S and D received, modifiers released after each"
