# Under a layout without Latin letters (setxkbmap ru) the reader's chords still carry D and S:
# the program lends a spare keycode to the letter for its press and release. A client that
# grabs every Ctrl+Shift key and follows the server's record of key events and mapping changes
# hears Ctrl+Shift+d, then Ctrl+Shift+s; afterwards the keyboard mapping is as it was and no
# key is down. The layout is switched on a display of the script's own.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
start_own_display
setxkbmap ru || fail "setxkbmap could not switch to the Russian layout"

"$E2E_TOOLS/key_recorder" state >"$RUNTIME/before"
# The key symbols d (0x64) and s (0x73) are on no key.
! grep -qE ' (64|73)( |$)' "$RUNTIME/before" || fail "the layout has the letters d and s"
grep -q '^down' "$RUNTIME/before" && fail "keys are down before the test: $(grep '^down' "$RUNTIME/before")"

"$E2E_TOOLS/key_recorder" >"$RUNTIME/heard" 2>&1 &
kill_at_exit $!
listening() { grep -q '^ready$' "$RUNTIME/heard"; }
wait_until 5 listening || fail "the recorder did not start: $(cat "$RUNTIME/heard")"

start_program
wait_for_main_window

heard() { [ "$(grep -v '^ready$' "$RUNTIME/heard" | tr '\n' ' ')" = "$1" ]; }

click_reader
wait_until 5 heard "chord d released " || fail "after the start click: $(cat "$RUNTIME/heard")"
click_reader
wait_until 5 heard "chord d released chord s released " ||
    fail "after the stop click: $(cat "$RUNTIME/heard")"
"$E2E_TOOLS/key_recorder" state >"$RUNTIME/after"
diff "$RUNTIME/before" "$RUNTIME/after" >&2 || fail "the keyboard mapping or the keys down changed"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "reader_chords_any_layout: d and s heard under the Russian layout, mapping restored"
