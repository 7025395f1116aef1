# Texts copied by another program become rows; a row chosen with the mouse or the arrow
# keys goes back on the clipboard, and the ticks after it append nothing.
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

XDG_RUNTIME_DIR=$RUNTIME "$PROGRAM_DIR/norvane" >"$ARTIFACTS/capture_and_select.log" 2>&1 &
PROGRAM_PID=$!
WID=
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1) || true
    [ -n "$WID" ] && break
    sleep 0.05
done
[ -n "$WID" ] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 700 ] && [ "$HEIGHT" = 436 ] || fail "window is ${WIDTH}x$HEIGHT"
xdotool windowactivate --sync "$WID" 2>/dev/null || true

# Two ticks' time for each copy to be read. The former owner is not killed: it leaves when
# the new one takes the clipboard, so no tick sees it empty in between.
copy() {
    printf '%s' "$1" >"$RUNTIME/copied"
    xclip -quiet -selection clipboard -i "$RUNTIME/copied" >/dev/null 2>&1 &
    XCLIP_PID=$!
    sleep 0.8
}
# The clipboard's text once it has settled on the expected one, or what it holds then.
expect_clipboard() {
    local got=
    for _ in $(seq 40); do
        got=$(clipboard_out 2>/dev/null) || true
        [ "$got" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$2: clipboard holds '$got', not '$1'"
}

copy A
copy B
copy A
import -window "$WID" "$ARTIFACTS/main-window.png"

# The last row was selected: one step up is the second row.
xdotool key Up
expect_clipboard B "Up from the last row"
xdotool key Up
expect_clipboard A "Up to the first row"
xdotool key End
expect_clipboard A "End"
xdotool key Up
expect_clipboard B "Up from the third row"

# A click on the first row: the list's top lies below the frame, caption bar and strip.
xdotool mousemove --window "$WID" 100 56 click 1
expect_clipboard A "click on the first row"
sleep 1.2
# Still three rows: the last is A and the one above it B.
xdotool key End
expect_clipboard A "End after the click"
xdotool key Up
expect_clipboard B "no row was appended after the click"
kill -0 "$PROGRAM_PID" || fail "the program ended"
