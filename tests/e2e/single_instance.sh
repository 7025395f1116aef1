# A second start ends at once with code 0 and no window; after the first copy is killed,
# the lock is free again.
source "$E2E_LIB"
make_program_folder
RUNTIME=$(mktemp -d /tmp/norvane-runtime.XXXXXX)
chmod 700 "$RUNTIME"
cleanup() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    rm -rf "$PROGRAM_DIR" "$RUNTIME"
}
trap cleanup EXIT

windows() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | wc -l; }
wait_for_window() {
    for _ in $(seq 100); do
        [ "$(windows)" -ge 1 ] && return 0
        sleep 0.05
    done
    fail "no main window"
}

XDG_RUNTIME_DIR=$RUNTIME "$PROGRAM_DIR/norvane" >"$ARTIFACTS/single_instance.log" 2>&1 &
PROGRAM_PID=$!
wait_for_window

rc=0
XDG_RUNTIME_DIR=$RUNTIME timeout 1 "$PROGRAM_DIR/norvane" /autorun || rc=$?
[ "$rc" = 0 ] || fail "second start ended with $rc"
sleep 0.3
[ "$(windows)" = 1 ] || fail "$(windows) windows after the second start"
[ ! -e "$PROGRAM_DIR/Ustawienia.ini" ] || fail "the second start wrote the settings file"

kill -9 "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
XDG_RUNTIME_DIR=$RUNTIME "$PROGRAM_DIR/norvane" >>"$ARTIFACTS/single_instance.log" 2>&1 &
PROGRAM_PID=$!
wait_for_window
