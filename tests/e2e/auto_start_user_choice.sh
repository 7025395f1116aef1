# The start check leaves the user's own choices alone: an entry switched off in the desktop's
# settings (Hidden=true) stays byte for byte and the start-up button shows it as off; a click
# then switches it on, keeping the user's keys; an entry of the title's name in another
# letter case that runs a former place of the program goes at the start.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
export XDG_CONFIG_HOME=$RUNTIME/config XDG_CONFIG_DIRS=$RUNTIME/system
AUTOSTART=$XDG_CONFIG_HOME/autostart
ENTRY=$AUTOSTART/norvane.desktop
mkdir -p "$AUTOSTART"

gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
stop() {
    kill "$PROGRAM_PID"
    wait_until 5 gone || fail "the program did not end"
    PROGRAM_PID=
}
# The start-up button, left of the roll-up and tray buttons, and its glyph: green when the
# entry is on, grey when it is off.
click_auto_run() {
    xdotool mousemove --window "$WID" "$Form1_AppAutoRun1_CX" "$Form1_AppAutoRun1_CY" click 1
}
glyph_colours() {
    import -window "$WID" "$RUNTIME/window.png"
    convert "$RUNTIME/window.png" \
        -crop "${Form1_AppAutoRun1_W}x$Form1_AppAutoRun1_H+$Form1_AppAutoRun1_X+$Form1_AppAutoRun1_Y" \
        -format %c histogram:info:-
}
glyph_off() { glyph_colours | grep -q '#A0A0A0' && ! glyph_colours | grep -q '#00A000'; }
glyph_on() { glyph_colours | grep -q '#00A000'; }

cat >"$ENTRY" <<ENTRY
[Desktop Entry]
Type=Application
Name=Norvane
Comment=My clipboard
Comment[pl]=Mój schowek
Exec=$PROGRAM /autorun
Hidden=true
X-GNOME-Autostart-Delay=30
ENTRY
cp "$ENTRY" "$RUNTIME/switched-off"

start_program
wait_for_main_window
wait_until 5 glyph_off || fail "the switched-off entry shows as on: $(glyph_colours)"
cmp -s "$ENTRY" "$RUNTIME/switched-off" || fail "the start changed the entry: $(cat "$ENTRY")"

click_auto_run
wait_until 5 glyph_on || fail "the click did not switch the entry on: $(glyph_colours)"
grep -q '^Hidden' "$ENTRY" && fail "switched on, the entry is still hidden: $(cat "$ENTRY")"
for line in 'Name=Norvane' 'Comment\[pl\]=Mój schowek' 'X-GNOME-Autostart-Delay=30' \
    "Exec=$PROGRAM /autorun"; do
    grep -qx "$line" "$ENTRY" || fail "switched on, the entry lost $line: $(cat "$ENTRY")"
done
desktop-file-validate "$ENTRY" || fail "the entry is not valid"
stop

# Under the title's name in capitals, an entry of a former place is the same value.
rm "$ENTRY"
printf '[Desktop Entry]\nType=Application\nName=Norvane\nExec=/old/place/norvane /autorun\n' \
    >"$AUTOSTART/Norvane.desktop"
start_program
wait_for_main_window
no_stale_entry() { [ ! -e "$AUTOSTART/Norvane.desktop" ]; }
wait_until 5 no_stale_entry || fail "the entry of the former place survived the start"
wait_until 5 glyph_off || fail "with the stale entry gone the glyph shows on: $(glyph_colours)"
echo "auto_start_user_choice: switched-off entry kept and shown off, stale entry removed"
