# The main window's own caption bar moves it, its frame resizes it, and Alt+F4 ends the
# program with code 0.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window
geometry() { xdotool getwindowgeometry --shell "$WID"; }
START_X=$X
START_Y=$Y

# Separate press, move and release, as a user's drag comes.
drag() {
    xdotool mousemove --window "$WID" "$1" "$2"
    xdotool mousedown 1
    settle
    xdotool mousemove_relative -- "$3" "$4"
    # The window manager takes the drag over: the release waits until it has moved the
    # window or its edge.
    local before
    before=$(geometry)
    changed() { [ "$(geometry)" != "$before" ]; }
    wait_until 3 changed || true
    xdotool mouseup 1
}
# True once the window's geometry meets the test given as text.
settled() {
    eval "$(geometry)"
    eval "[ $1 ]"
}

drag 300 12 50 40
wait_until 3 settled '$X -eq $((START_X + 50)) -a $Y -eq $((START_Y + 40))' ||
    fail "the caption bar did not move the window: at $X,$Y from $START_X,$START_Y"
drag 698 434 60 30
wait_until 3 settled '$WIDTH -eq 760 -a $HEIGHT -eq 466' ||
    fail "the frame did not resize the window: ${WIDTH}x$HEIGHT"

xdotool key alt+F4
rc=0
for _ in $(seq 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.05
done
wait "$PROGRAM_PID" || rc=$?
PROGRAM_PID=
[ "$rc" = 0 ] || fail "Alt+F4 ended the program with $rc"
