# "Sortuj" moves another row under the highlight; "Dodaj text do schowka" chosen from the
# list's menu with the keyboard puts that row on the clipboard, where the next tick finds it
# as a new text; after "Kasuj listę" the ticks leave the list empty although the text is
# still on the clipboard.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

click_button() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }
# The menu opens at the pointer with no item active: six steps down reach the sixth item.
choose_dodaj_text_do_schowka() {
    xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 3
    wait_until 5 menu_shown || fail "the list's menu did not open"
    xdotool key Down Down Down Down Down Down Return
}

copy_text b
copy_text a
expect_clipboard a "after the copies"
click_button "$Form1_BitBtn7_CX" "$Form1_BitBtn7_CY"
settle
# The rows are now a, b with the highlight still on the second row, now b.
choose_dodaj_text_do_schowka
expect_clipboard b "Dodaj text do schowka after Sortuj"
# The next tick takes b as a text from another program: a third row, selected, so one
# step up from it reaches the b of the second row, not the a of the first.
wait_ticks 2
import -window "$WID" "$ARTIFACTS/list-commands-sorted.png"
xdotool key Up
expect_clipboard b "Up from the row that the tick appended"
xdotool key Up
expect_clipboard a "Up to the first row"
wait_ticks 2

click_button "$Form1_BitBtn4_CX" "$Form1_BitBtn4_CY"
wait_ticks 2
expect_clipboard a "the text stays on the clipboard after Kasuj listę"
# On an empty list the command has no row to take: the error box, not a copy.
choose_dodaj_text_do_schowka
box=
box_shown() {
    box=$(xdotool search --onlyvisible --name '^norvane$' 2>/dev/null | head -1)
    [ -n "$box" ]
}
wait_until 5 box_shown || fail "no error box: a tick brought a row back after Kasuj listę"
import -window root "$ARTIFACTS/list-commands-error-box.png"
expect_clipboard a "the error box leaves the clipboard"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
box_gone() { ! box_shown; }
wait_until 5 box_gone || fail "the box did not close"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "list_commands: Sortuj, Dodaj text do schowka from the menu, Kasuj listę with the text on the clipboard"
