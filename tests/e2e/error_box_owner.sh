# The error box after a file dialog belongs to the main window: with the window kept on top
# (the default), the box for a missing file chosen in "Wczytaj" is transient for the main
# window and stands above it, and Return answers it, the main window then taking input again.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window
wait_until 5 above || fail "the window did not start above the others"

xdotool mousemove --window "$WID" "$Form1_BitBtn5_CX" "$Form1_BitBtn5_CY" click 1
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name '^Otwórz$' | head -1) ||
    fail "no Otwórz dialog"
xdotool windowactivate --sync "$DIALOG"
xdotool key ctrl+a type "$PROGRAM_DIR/no such file.txt"
xdotool key Return

box_window() { xdotool search --onlyvisible --name '^norvane$' 2>/dev/null | head -1; }
box_shown() { [ -n "$(box_window)" ]; }
wait_until 10 box_shown || fail "no error box for the missing file"
BOX=$(box_window)
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -qi "window id # $(printf '0x%x' "$WID")\$" ||
    fail "the box is not transient for the main window: $(xprop -id "$BOX" WM_TRANSIENT_FOR)"
# Bottom to top: the box comes after the main window.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
box_above() {
    local order
    order=$(stacking)
    [[ " $order " == *" $(printf '0x%x' "$WID") "*"$(printf '0x%x' "$BOX") "* ]]
}
wait_until 5 box_above || fail "the box is not above the main window: $(stacking)"

xdotool key Return
box_gone() { ! box_shown; }
wait_until 5 box_gone || fail "Return did not answer the box"
# The main window takes input again.
settle
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "error_box_owner: the box stood over the main window and went with Return"
