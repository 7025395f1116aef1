# Checking the "do not capture" box with the mouse and moving over it stops the capture
# tick: a text copied meanwhile never becomes a row; unchecking it starts the tick again.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

XDG_CONFIG_HOME=$RUNTIME/config XDG_CONFIG_DIRS=$RUNTIME/system start_program
wait_for_active_main_window

# Two ticks' time for each copy to be read.
copy() { copy_text "$1" 1.2; }
# The click toggles the box; the timer follows at the next movement over it.
click_nie() {
    xdotool mousemove --window "$WID" 661 38 click 1
    sleep 0.1
    xdotool mousemove --window "$WID" 662 39
}
# The first row is put back on the clipboard; End then puts back the last row.
last_row() {
    xdotool mousemove --window "$WID" 100 56 click 1
    expect_clipboard A "the first row"
    xdotool key End
}

copy A
copy B
click_nie
copy C
last_row
expect_clipboard B "a text copied while capturing was off became a row"
click_nie
# The first tick after the restart follows the clicks on the rows, so it appends nothing.
sleep 0.8
copy D
last_row
expect_clipboard D "capturing did not start again"
kill -0 "$PROGRAM_PID" || fail "the program ended"
