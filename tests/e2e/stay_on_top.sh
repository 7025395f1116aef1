# The window starts above the others; a left click on the stay-on-top box takes it down to
# the normal order at once and the next one back up; a right click changes nothing. Each
# switch, by a click or by za, keeps the X window through the notification area.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

normal() { ! above; }

wait_until 5 above || fail "the window did not start above the others"
# Past the one tick of za (100 ms after the start), which keeps the checked box's state.
wait_ticks 1
above || fail "za took the window down though the box is checked"
xdotool mousemove --window "$WID" "$Form1_zw_CX" "$Form1_zw_CY" click 1
wait_until 3 normal || fail "unchecking the box left the window above"
xdotool click 3
settle
normal || fail "a right click changed the order"
xdotool click 1
wait_until 3 above || fail "checking the box did not put the window above again"
[ "$(xdotool search --onlyvisible --name '^Norvane 2\.3$' | head -1)" = "$WID" ] ||
    fail "the switch made the window anew"

# Through the notification area and back, after each switch, the window is the same X window
# in the order chosen.
main_window() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
shown() { [ -n "$(main_window)" ]; }
hidden() { ! shown; }
has_icon() { tray_icon_of "$PROGRAM_PID" "$WID" >/dev/null; }
through_tray() {
    xdotool mousemove --window "$WID" "$Form1_FormTrayIcon1_CX" "$Form1_FormTrayIcon1_CY" click 1
    wait_until 5 hidden || fail "the tray button left the window shown"
    wait_until 5 has_icon || fail "no icon in the notification area"
    xdotool mousemove --window "$(tray_icon_of "$PROGRAM_PID" "$WID")" 4 4 click 1
    wait_until 5 shown || fail "the icon did not bring the window back"
    [ "$(main_window)" = "$WID" ] || fail "$1: the window came back as a new X window"
}
xdotool mousemove --window "$WID" "$Form1_zw_CX" "$Form1_zw_CY" click 1
wait_until 3 normal || fail "unchecking the box left the window above"
through_tray "taken down"
normal || fail "back from the notification area, the window is above again"
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool mousemove --window "$WID" "$Form1_zw_CX" "$Form1_zw_CY" click 1
wait_until 3 above || fail "checking the box did not put the window above again"
through_tray "put above"
above || fail "back from the notification area, the window is no longer above"

# A stored unchecked box: the tick of za takes the window down, and it stays the same window
# through the notification area.
kill "$PROGRAM_PID"
gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_until 5 gone || fail "the program did not end"
printf '[Inne]\r\n3=0\r\n' >"$PROGRAM_DIR/Ustawienia.ini"
start_program
wait_for_active_main_window
wait_until 5 normal || fail "za left the window above though the stored box is unchecked"
through_tray "taken down by za"
normal || fail "back from the notification area, the window is above again"
