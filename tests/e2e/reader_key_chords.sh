# The reader button sends Ctrl+Shift+D, then Ctrl+Shift+S, into the desktop's keyboard input,
# where a program that grabbed the chords on the root window receives them, and both
# modifiers are up again after each chord.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

"$E2E_TOOLS/chord_listener" >"$RUNTIME/heard" 2>&1 &
kill_at_exit $!
listening() { grep -q '^ready$' "$RUNTIME/heard"; }
wait_until 5 listening || fail "the listener could not grab the chords: $(cat "$RUNTIME/heard")"

start_program
wait_for_main_window

heard() { [ "$(grep -v '^ready$' "$RUNTIME/heard" | tr '\n' ' ')" = "$1" ]; }

click_reader
wait_until 5 heard "chord D released " || fail "after the start click: $(cat "$RUNTIME/heard")"
# The caption now reads "Lektor stop": the same button sends the stop chord.
click_reader
wait_until 5 heard "chord D released chord S released " ||
    fail "after the stop click: $(cat "$RUNTIME/heard")"
import -window "$WID" "$ARTIFACTS/reader-after-stop.png"
# And back to "Lektor start".
click_reader
wait_until 5 heard "chord D released chord S released chord D released " ||
    fail "after the second start click: $(cat "$RUNTIME/heard")"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "reader_key_chords: D, S and D received, modifiers released after each"
