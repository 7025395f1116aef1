# The start-up button writes a desktop entry into the user's autostart folder whose Exec line
# runs exactly this program with "/autorun", even from a folder whose name holds quotes,
# blanks, a dollar sign, a backslash and non-ASCII letters; GLib's launcher (gio) starts it
# so. (GLib looks for the program before it undoes "%%", so a percent sign is left to the
# in-process tests.) The program file is "norvane", so the title and the entry are "norvane".
# A start from another folder removes the stale entry; a click removes it.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
export XDG_RUNTIME_DIR=$RUNTIME XDG_CONFIG_HOME=$RUNTIME/config XDG_CONFIG_DIRS=$RUNTIME/system
ENTRY=$XDG_CONFIG_HOME/autostart/norvane.desktop

NAME='it'"'"'s "a" $HOME \ żółć'
# The same name quoted for Exec: \ before " $ \, then every \ doubled.
EXEC_NAME='it'"'"'s \\"a\\" \\$HOME \\\\ żółć'
DIR=$PROGRAM_DIR/$NAME
mkdir "$DIR"
mv "$PROGRAM_DIR/norvane" "$DIR/norvane"

main_window() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
shown() { [ -n "$(main_window)" ]; }
gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
start() {
    PROGRAM=$1
    start_program
    wait_for_main_window "no main window from $1"
}
stop() {
    kill "$PROGRAM_PID"
    wait_until 5 gone || fail "the program did not end"
    PROGRAM_PID=
}
# The start-up button, left of the roll-up and tray buttons.
click_auto_run() { xdotool mousemove --window "$WID" "$Form1_AppAutoRun1_CX" "$Form1_AppAutoRun1_CY" click 1; }
has_entry() { [ -f "$ENTRY" ]; }
no_entry() { [ ! -e "$ENTRY" ]; }

start "$DIR/norvane"
no_entry || fail "an entry before any click"
click_auto_run
wait_until 3 has_entry || fail "the click wrote no entry"
grep -qx 'Name=norvane' "$ENTRY" || fail "entry not named after the title: $(cat "$ENTRY")"
EXPECTED="Exec=$PROGRAM_DIR/$EXEC_NAME/norvane /autorun"
EXPECTED="Exec=\"${EXPECTED#Exec=}"
EXPECTED="${EXPECTED% /autorun}\" /autorun"
[ "$(grep '^Exec=' "$ENTRY")" = "$EXPECTED" ] ||
    fail "Exec line $(grep '^Exec=' "$ENTRY"), not $EXPECTED"
stop

# GLib runs the entry: the program's own path and "/autorun", as two arguments; the window
# goes to the notification area at once, and one click on the icon brings it back.
gio launch "$ENTRY" >>"$PROGRAM_LOG" 2>&1 || fail "gio could not launch the entry"
any_window() { xdotool search --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
# The window is taken when it is found: while it goes to the notification area, a second
# search can miss it.
started() { WID=$(any_window) && [ -n "$WID" ]; }
wait_until 5 started || fail "the entry started no window"
PROGRAM_PID=$(xdotool getwindowpid "$WID")
mapfile -d '' ARGS <"/proc/$PROGRAM_PID/cmdline"
[ "${#ARGS[@]}" = 2 ] && [ "${ARGS[0]}" = "$DIR/norvane" ] && [ "${ARGS[1]}" = /autorun ] ||
    fail "the entry ran: ${ARGS[*]}"
grep -q '^7=/autorun' "$DIR/Ustawienia.ini" || fail "the start argument was not stored"
in_tray() { ! shown && tray_icon_of "$PROGRAM_PID" "$WID" >/dev/null; }
wait_until 5 in_tray || fail "an /autorun start did not go to the notification area"
xdotool mousemove --window "$(tray_icon_of "$PROGRAM_PID" "$WID")" 4 4 click 1
wait_until 5 shown || fail "the icon did not bring the window back"
has_entry || fail "the start check removed the program's own entry"
stop

# Moved elsewhere, the program finds an entry of another path and removes it. (Ended by a
# signal, the last copy left "/autorun" stored; without it the window stays shown.)
rm "$DIR/Ustawienia.ini"
mv "$DIR" "$PROGRAM_DIR/moved"
start "$PROGRAM_DIR/moved/norvane"
wait_until 3 no_entry || fail "the stale entry survived the start"
click_auto_run
wait_until 3 has_entry || fail "the click wrote no entry"
grep -qx "Exec=$PROGRAM_DIR/moved/norvane /autorun" "$ENTRY" ||
    fail "Exec line $(grep '^Exec=' "$ENTRY")"
click_auto_run
wait_until 3 no_entry || fail "the second click left the entry"
