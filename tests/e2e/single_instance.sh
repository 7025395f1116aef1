# A second start ends at once with code 0 and no window; after the first copy is killed,
# the lock is free again.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

windows() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | wc -l; }

start_program
wait_for_main_window

rc=0
XDG_RUNTIME_DIR=$RUNTIME timeout 1 "$PROGRAM" /autorun || rc=$?
[ "$rc" = 0 ] || fail "second start ended with $rc"
settle
[ "$(windows)" = 1 ] || fail "$(windows) windows after the second start"
[ ! -e "$PROGRAM_DIR/Ustawienia.ini" ] || fail "the second start wrote the settings file"

kill -9 "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_program
wait_for_main_window
