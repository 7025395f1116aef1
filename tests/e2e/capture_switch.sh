# Checking the "do not capture" box with the mouse and moving over it stops the capture
# tick: a text copied meanwhile never becomes a row; unchecking it starts the tick again.
source "$E2E_LIB"
make_program_folder
RUNTIME=$(mktemp -d /tmp/norvane-runtime.XXXXXX)
chmod 700 "$RUNTIME"
cleanup() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XCLIP_PID:-}" ] && kill "$XCLIP_PID" 2>/dev/null || true
    rm -rf "$PROGRAM_DIR" "$RUNTIME"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$RUNTIME XDG_CONFIG_HOME=$RUNTIME/config XDG_CONFIG_DIRS=$RUNTIME/system \
    "$PROGRAM_DIR/norvane" >"$ARTIFACTS/capture_switch.log" 2>&1 &
PROGRAM_PID=$!
WID=
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1) || true
    [ -n "$WID" ] && break
    sleep 0.05
done
[ -n "$WID" ] || fail "no main window"
xdotool windowactivate --sync "$WID" 2>/dev/null || true

# Two ticks' time for each copy to be read.
copy() {
    printf '%s' "$1" >"$RUNTIME/copied"
    xclip -quiet -selection clipboard -i "$RUNTIME/copied" >/dev/null 2>&1 &
    XCLIP_PID=$!
    sleep 1.2
}
expect_clipboard() {
    local got=
    for _ in $(seq 40); do
        got=$(clipboard_out 2>/dev/null) || true
        [ "$got" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$2: clipboard holds '$got', not '$1'"
}
# The click toggles the box; the timer follows at the next movement over it.
click_nie() {
    xdotool mousemove --window "$WID" 661 38 click 1
    sleep 0.1
    xdotool mousemove --window "$WID" 662 39
}
# The first row is put back on the clipboard; End then puts back the last row.
last_row() {
    xdotool mousemove --window "$WID" 100 56 click 1
    expect_clipboard A "the first row"
    xdotool key End
}

copy A
copy B
click_nie
copy C
last_row
expect_clipboard B "a text copied while capturing was off became a row"
click_nie
# The first tick after the restart follows the clicks on the rows, so it appends nothing.
sleep 0.8
copy D
last_row
expect_clipboard D "capturing did not start again"
kill -0 "$PROGRAM_PID" || fail "the program ended"
