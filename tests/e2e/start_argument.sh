# The first argument goes into "Ustawienia.ini" beside the program (section "Inne", key
# "7") before any window exists; a second copy writes nothing; a refused write shows the
# last-resort box and ends with code 1 before any window.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
SETTINGS=$PROGRAM_DIR/Ustawienia.ini

# Shown or hidden: a start with "/autorun" sends the window to the notification area at once.
main_windows() { xdotool search --name '^Norvane 2\.3$' 2>/dev/null | wc -l; }
shown() { [ "$(main_windows)" -ge 1 ]; }
# The stored start argument, line ends aside.
stored() { tr -d '\r' <"$SETTINGS" | sed -n 's/^7=//p'; }
start() {
    start_program "$@"
    wait_until 5 shown || fail "no main window for: $*"
}
stop() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
    gone() { [ "$(main_windows)" = 0 ]; }
    wait_until 5 gone || fail "the window stayed"
}

start /autorun x
[ "$(stored)" = /autorun ] || fail "'/autorun x' stored '$(stored)'"
grep -q '^\[Inne\]' "$SETTINGS" || fail "no section Inne"

before=$(md5sum <"$SETTINGS")
rc=0
XDG_RUNTIME_DIR=$RUNTIME timeout 1 "$PROGRAM" other || rc=$?
[ "$rc" = 0 ] || fail "second copy ended with $rc"
[ "$(md5sum <"$SETTINGS")" = "$before" ] || fail "the second copy wrote the settings file"
stop

start "a quoted b"
[ "$(stored)" = "a quoted b" ] || fail "a quoted argument stored '$(stored)'"
stop
start
[ "$(stored)" = "a quoted b" ] || fail "a start without argument changed the key to '$(stored)'"
stop

# A folder where the file must be: the write is refused whoever runs the test.
rm -f "$SETTINGS"
mkdir "$SETTINGS"
start_program /autorun
box_window() { xdotool search --onlyvisible --name "^Erreur d'application\$" 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(box_window)" ]; }
wait_until 5 box_shown || fail "no last-resort box"
[ "$(main_windows)" = 0 ] || fail "a main window came with the last-resort box"
import -window "$(box_window)" "$ARTIFACTS/last-resort-box.png"
xdotool windowactivate --sync "$(box_window)" key --clearmodifiers Return
rc=0
wait "$PROGRAM_PID" || rc=$?
PROGRAM_PID=
[ "$rc" = 1 ] || fail "a refused write ended with $rc"
rmdir "$SETTINGS"
start
stop
