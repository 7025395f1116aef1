# Texts copied by another program become rows; a row chosen with the mouse or the arrow
# keys goes back on the clipboard, and the ticks after it append nothing.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_main_window
[ "$WIDTH" = 700 ] && [ "$HEIGHT" = 436 ] || fail "window is ${WIDTH}x$HEIGHT"
xdotool windowactivate --sync "$WID" 2>/dev/null || true

copy_text A
copy_text B
copy_text A
import -window "$WID" "$ARTIFACTS/main-window.png"

# The last row was selected: one step up is the second row.
xdotool key Up
expect_clipboard B "Up from the last row"
xdotool key Up
expect_clipboard A "Up to the first row"
xdotool key End
expect_clipboard A "End"
xdotool key Up
expect_clipboard B "Up from the third row"

# A click on the first row: the list's top lies below the frame, caption bar and strip.
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
expect_clipboard A "click on the first row"
wait_ticks 2
# Still three rows: the last is A and the one above it B.
xdotool key End
expect_clipboard A "End after the click"
xdotool key Up
expect_clipboard B "no row was appended after the click"
kill -0 "$PROGRAM_PID" || fail "the program ended"
