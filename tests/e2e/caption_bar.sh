# The main window's own caption bar behaves as a desktop caption under the window manager: a
# click in place never starts a move, a drag past the drag distance does, a double click
# maximises and restores, the icon and a right click open the window menu, whose "Przenieś"
# and "Rozmiar" move and size the window and whose "Zamknij" closes the program as the close
# button does; the frame stops at the minimum size, where the icon, every caption button and
# the start of the caption stay in view.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
SETTINGS=$PROGRAM_DIR/Ustawienia.ini

geometry() { eval "$(xdotool getwindowgeometry --shell "$WID")"; }
at() { geometry && [ "$X" = "$1" ] && [ "$Y" = "$2" ]; }
sized() { geometry && [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; }
maximized() { xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
restored() { ! maximized; }
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
expect_end() {
    wait_until 5 ended || fail "$1 did not end the program"
    local rc=0
    wait "$PROGRAM_PID" || rc=$?
    PROGRAM_PID=
    [ "$rc" = 0 ] || fail "$1 ended the program with $rc"
}
menu_closed() { ! menu_shown; }
# A point of the caption bar outside its icon, caption text and buttons.
CAPTION_X=$((Form1_CaptionBar_X + 300))
CAPTION_Y=$Form1_CaptionBar_CY
# The icon is the caption bar's first 16 pixels after a 2-pixel margin.
ICON_X=$((Form1_CaptionBar_X + 2 + 8))

start_program
wait_for_active_main_window
geometry
START_X=$X
START_Y=$Y

# A click as xdotool gives it, press and release at once, then the pointer goes on.
xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" click 1
xdotool mousemove_relative -- 80 60
settle
xdotool mousemove_relative -- 40 30
! wait_until 1 eval '! at $START_X $START_Y' ||
    fail "a click on the caption left the window following the pointer: at $X,$Y"
# A press, two pixels of way and a release: no move either.
xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" mousedown 1
xdotool mousemove_relative -- 2 0
xdotool mouseup 1
xdotool mousemove_relative -- 60 40
! wait_until 1 eval '! at $START_X $START_Y' ||
    fail "a press in place moved the window: at $X,$Y"
# A drag past the drag distance moves the window with the pointer.
xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" mousedown 1
settle
xdotool mousemove_relative -- 50 40
# The window manager takes the drag over: the release waits until it has moved the window.
wait_until 3 eval '! at $START_X $START_Y' || true
xdotool mouseup 1
wait_until 3 at $((START_X + 50)) $((START_Y + 40)) ||
    fail "a drag did not move the window: at $X,$Y from $START_X,$START_Y"
MOVED_X=$X
MOVED_Y=$Y

xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" click --repeat 2 --delay 80 1
wait_until 3 maximized || fail "a double click did not maximise the window"
geometry
[ "$WIDTH" -gt 1000 ] || fail "the maximised window is ${WIDTH} wide"
xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" click --repeat 2 --delay 80 1
wait_until 3 restored || fail "a second double click did not restore the window"
wait_until 3 sized 700 436 || fail "the restored window is ${WIDTH}x$HEIGHT"
wait_until 3 at "$MOVED_X" "$MOVED_Y" || fail "the restored window is at $X,$Y"

# The icon opens the window menu; Escape closes it with nothing done.
xdotool mousemove --window "$WID" "$ICON_X" "$CAPTION_Y" click 1
wait_until 3 menu_shown || fail "a click on the icon opened no menu"
import -window root "$ARTIFACTS/caption-bar-window-menu.png"
xdotool key Escape
wait_until 3 menu_closed || fail "Escape left the window menu open"
at "$MOVED_X" "$MOVED_Y" && sized 700 436 || fail "the menu changed the window"

# "Przenieś", the first item that a restored window enables, makes the window follow the
# pointer until a click; "Rozmiar", the next, does so with its lower right corner.
menu_item() {
    xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" click 3
    wait_until 3 menu_shown || fail "a right click on the caption opened no menu"
    xdotool key "$@" Return
    wait_until 3 menu_closed || fail "the window menu stayed open"
    settle
}
menu_item Down
xdotool mousemove_relative -- 30 20
xdotool mousemove_relative -- 10 10
wait_until 3 at $((MOVED_X + 40)) $((MOVED_Y + 30)) || fail "Przenieś left the window at $X,$Y"
xdotool click 1
xdotool mousemove_relative -- 20 20
! wait_until 1 eval '! at $((MOVED_X + 40)) $((MOVED_Y + 30))' ||
    fail "the window went on moving after the click that ends Przenieś"
menu_item Down Down
xdotool mousemove_relative -- 30 20
xdotool mousemove_relative -- 10 10
wait_until 3 sized 740 466 || fail "Rozmiar gave ${WIDTH}x$HEIGHT"
xdotool click 1
xdotool mousemove_relative -- 20 20
! wait_until 1 eval '! sized 740 466' || fail "the size went on changing after the click"

# The frame's corner dragged towards 60 x 40 stops at the minimum width.
read -r MIN_W MIN_H < <(xprop -id "$WID" WM_NORMAL_HINTS |
    sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
[ -n "$MIN_W" ] || fail "the window gives the window manager no minimum size"
[ "$MIN_W" -gt 60 ] || fail "a minimum width of $MIN_W leaves no room for the caption"
xdotool mousemove --window "$WID" 738 464 mousedown 1
settle
xdotool mousemove_relative -- -680 -426
wait_until 3 eval '! sized 740 466' || true
xdotool mouseup 1
expected_h=$((MIN_H > 40 ? MIN_H : 40))
wait_until 3 sized "$MIN_W" "$expected_h" ||
    fail "the shrink stopped at ${WIDTH}x$HEIGHT, not ${MIN_W}x$expected_h"
import -window "$WID" "$ARTIFACTS/caption-bar-minimum.png"
# The close button still sits at its place at the bar's right end, and works.
xdotool mousemove --window "$WID" $((WIDTH - 700 + Form1_Close_CX)) "$Form1_Close_CY" click 1
expect_end "the close button at the minimum size"

# A right click on the caption opens the window menu; its last item, "Zamknij", closes the
# window through the close handler, which writes the settings file.
rm -f "$SETTINGS"
start_program
wait_for_active_main_window
xdotool mousemove --window "$WID" "$CAPTION_X" "$CAPTION_Y" click 3
wait_until 3 menu_shown || fail "a right click on the caption opened no menu"
xdotool key Up Return
expect_end "Zamknij of the window menu"
grep -q '^5=700' "$SETTINGS" || fail "Zamknij closed without writing the settings"
echo "caption_bar: click, drag, double click, window menu and minimum size as on the desktop"
