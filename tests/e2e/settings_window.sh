# The strip's button shows the settings window; Page Up in the spacing field makes the list's
# rows taller at once; the window moves when its title bar is dragged and hides by its close
# image.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

# The height of the list's first row: the rows below it are the selected one, drawn in
# another colour, so the first change down a column of empty list space marks its end.
first_row_height() {
    import -window "$WID" "$RUNTIME/list.png"
    cp "$RUNTIME/list.png" "$ARTIFACTS/$1"
    # The list starts 51 pixels down the window: frame, caption bar and the 25-pixel strip;
    # the column starts a little lower, inside the first row.
    convert "$RUNTIME/list.png" -crop 1x150+600+56 +repage -depth 8 txt:- |
        awk 'NR == 2 { first = $3 } NR > 2 && $3 != first && !found { found = NR - 2 } END { if (found) print found }'
}

start_program
wait_for_active_main_window
copy_text first
copy_text second
BEFORE=$(first_row_height settings-before.png)
[ -n "$BEFORE" ] || fail "no rows in the list"

# "Ustawienia": the strip starts one pixel in; the button is the seventh, 88 pixels apart.
xdotool mousemove --window "$WID" "$Form1_BitBtn2_CX" "$Form1_BitBtn2_CY" click 1
SETTINGS=$(find_window '^Form5$')
[ -n "$SETTINGS" ] || fail "the button showed no settings window"
eval "$(xdotool getwindowgeometry --shell "$WID")"
MAIN_X=$X MAIN_Y=$Y MAIN_W=$WIDTH MAIN_H=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$SETTINGS")"
[ "$WIDTH" = 464 ] && [ "$HEIGHT" = 213 ] || fail "settings window is ${WIDTH}x$HEIGHT"
[ "$X" = $((MAIN_X + (MAIN_W - 464) / 2)) ] && [ "$Y" = $((MAIN_Y + (MAIN_H - 213) / 2)) ] ||
    fail "settings window at $X,$Y is not centred over the main window"

# The spacing field of the list page; two pages up add 20.
xdotool mousemove --window "$SETTINGS" $((Form5_P_X + 15)) $((Form5_P_Y + 12)) click 1
settle "$SETTINGS"
xdotool key Prior
xdotool key Prior
AFTER=
taller() {
    AFTER=$(first_row_height settings-after.png)
    [ -n "$AFTER" ] && [ "$AFTER" -gt $((BEFORE + 15)) ]
}
wait_until 3 taller || fail "the rows did not grow: $BEFORE pixels before, ${AFTER:-none} after"
import -window root "$ARTIFACTS/settings-window.png"

# Dragged by the title bar's drag label.
eval "$(xdotool getwindowgeometry --shell "$SETTINGS")"
START_X=$X START_Y=$Y
moved() {
    eval "$(xdotool getwindowgeometry --shell "$SETTINGS")"
    [ "$X" -eq $((START_X + 60)) ] && [ "$Y" -eq $((START_Y + 45)) ]
}
xdotool mousemove --window "$SETTINGS" 300 10
xdotool mousedown 1
settle "$SETTINGS"
xdotool mousemove_relative -- 60 45
wait_until 3 moved || true
xdotool mouseup 1
wait_until 3 moved || fail "dragging the title bar left the window at $X,$Y from $START_X,$START_Y"

# The close image hides the window; the program goes on.
xdotool mousemove --window "$SETTINGS" "$Form5_Image1_CX" "$Form5_Image1_CY" click 1
hidden() { ! xdotool search --onlyvisible --name '^Form5$' >/dev/null 2>&1; }
wait_until 3 hidden || fail "the close image did not hide the settings window"
kill -0 "$PROGRAM_PID" || fail "the program ended"
