#!/usr/bin/env bash
# Another program copies after the key press that selects a row but before the program writes
# the row: X keeps the other program's content, the program shows the clipboard error, and the
# capture goes on with the next copy.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
make_work_folder /tmp/norvane-refused-write.XXXXXX

start_program
wait_for_active_main_window

box=
box_shown() {
    box=$(xdotool search --onlyvisible --name '^norvane$' 2>/dev/null | head -1)
    [ -n "$box" ]
}
box_gone() { ! box_shown; }

copy_text A
copy_text B
expect_clipboard B "after the copies"

# The owner presses Up itself and takes the clipboard at a later server time, before the
# program can act on the key; the row A that Up selects cannot take the clipboard then.
printf 'theirs' >"$WORK/theirs"
"$E2E_TOOLS/scripted_owner" --after-key Up "$WORK/theirs" >"$WORK/owner.out" &
kill_at_exit $!
wait_until 5 grep -q '^owned$' "$WORK/owner.out" || fail "the scripted owner did not take the clipboard"
wait_until 5 box_shown || fail "no error box for the refused write"
import -window root "$ARTIFACTS/refused-write-error-box.png"
expect_clipboard theirs "the refused write left the other program's content"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_until 5 box_gone || fail "the box did not close"

# The other program's text came within the click's interval: the tick after the click takes it
# as the last text without a row. Then the ticks follow the clipboard again: a new copy is a row.
wait_ticks 1
copy_text C
click_zapisz
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zachowaj jako$' | head -1) ||
    fail "no 'Zachowaj jako' dialog"
xdotool windowactivate --sync "$dialog" key Return
printf 'A\r\n#*#\r\nB\r\n#*#\r\nC\r\n#*#\r\n' >"$WORK/expected"
wait_until 5 same_bytes "$PROGRAM_DIR/Save/Lista.txt" "$WORK/expected" ||
    fail "the rows are '$(od -c "$PROGRAM_DIR/Save/Lista.txt" 2>&1)'"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "clipboard_refused_write: the refused write showed the error, and the next copy became a row"
