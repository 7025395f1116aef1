# A stored window height that the desktop cannot show (none at all, or far beyond the
# screen) still opens a visible window wholly on the screen, which closes normally and stores
# the height it had.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
SETTINGS=$PROGRAM_DIR/Ustawienia.ini
eval "$(xdotool getdisplaygeometry --shell)"
SCREEN_WIDTH=$WIDTH
SCREEN_HEIGHT=$HEIGHT

ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
stored_height() { tr -d '\r' <"$SETTINGS" | sed -n 's/^4=//p'; }

for height in 0 100000; do
    printf '[Inne]\r\n4=%s\r\n' "$height" >"$SETTINGS"
    start_program
    wait_for_main_window "a stored height of $height shows no window"
    [ "$HEIGHT" -gt 22 ] && [ "$WIDTH" -gt 0 ] ||
        fail "a stored height of $height gave a ${WIDTH}x$HEIGHT window"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] &&
        [ $((X + WIDTH)) -le "$SCREEN_WIDTH" ] && [ $((Y + HEIGHT)) -le "$SCREEN_HEIGHT" ] ||
        fail "a stored height of $height put the window at $X,$Y ${WIDTH}x$HEIGHT, off the ${SCREEN_WIDTH}x$SCREEN_HEIGHT screen"
    import -window root "$ARTIFACTS/stored_window_size-$height.png"
    # The width stays the layout's, so the close button is where the layout table says.
    xdotool mousemove --window "$WID" "$Form1_Close_CX" "$Form1_Close_CY" click 1
    wait_until 5 ended || fail "a window opened with a stored height of $height did not close"
    rc=0
    wait "$PROGRAM_PID" || rc=$?
    PROGRAM_PID=
    [ "$rc" = 0 ] || fail "the close ended the program with $rc"
    [ "$(stored_height)" = "$HEIGHT" ] ||
        fail "the close stored the height '$(stored_height)', not the $HEIGHT used"
done
