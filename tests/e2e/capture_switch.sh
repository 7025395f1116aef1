# Checking the "do not capture" box with the mouse and moving over it stops the capture
# tick: a text copied meanwhile never becomes a row; unchecking it starts the tick again.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

# The click toggles the box; the timer follows at the next movement over it.
click_nie() {
    xdotool mousemove --window "$WID" "$Form1_nie_CX" "$Form1_nie_CY" click 1
    xdotool mousemove --window "$WID" $((Form1_nie_CX + 1)) $((Form1_nie_CY + 1))
    settle
}
# The first row is put back on the clipboard; End then puts back the last row.
last_row() {
    xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
    expect_clipboard A "the first row"
    xdotool key End
}

copy_text A
copy_text B
click_nie
# No tick reads it: two ticks' time pass with the text on the clipboard.
put_text C
wait_ticks 2
last_row
expect_clipboard B "a text copied while capturing was off became a row"
click_nie
# The first tick after the restart follows the clicks on the rows, so it appends nothing.
wait_ticks 1
copy_text D
last_row
expect_clipboard D "capturing did not start again"
kill -0 "$PROGRAM_PID" || fail "the program ended"
