# The caption bar's tray button hides the window into the notification area (trayer) and
# one left click on the icon brings it back; the roll-up button cuts the window to its
# caption bar and back, its size unchanged.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window
main_window() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
shown() { [ -n "$(main_window)" ]; }
hidden() { ! shown; }

# The pack's buttons stand right to left from the minimise button: tray, roll-up, start-up.

tray_icon() { tray_icon_of "$PROGRAM_PID" "$WID"; }
has_icon() { tray_icon >/dev/null; }

xdotool mousemove --window "$WID" "$Form1_FormTrayIcon1_CX" "$Form1_FormTrayIcon1_CY" click 1
wait_until 5 hidden || fail "the tray button left the window shown"
wait_until 5 has_icon || fail "no icon in the notification area"
ICON=$(tray_icon)
xdotool mousemove --window "$ICON" 4 4 click 3
settle
hidden || fail "a right click on the icon restored the window"
xdotool mousemove --window "$ICON" 4 4 click 1
wait_until 5 shown || fail "a left click on the icon did not bring the window back"
[ "$(main_window)" = "$WID" ] || fail "the window came back as another window"
has_icon || fail "the icon left with the restore"
xdotool mousemove --window "$ICON" 4 4 click 1
settle
shown || fail "a second click on the icon hid the window"

shape() { xwininfo -shape -id "$WID"; }
extents() { shape | sed -n 's/^ *Window shape extents: *//p'; }
rolled() { [ "$(extents)" = "700x29+0+0" ]; }
unrolled() { shape | grep -q 'No window shape defined' || [ "$(extents)" = "700x436+0+0" ]; }
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool mousemove --window "$WID" "$Form1_FormRoller1_CX" "$Form1_FormRoller1_CY" click 1
wait_until 5 rolled || fail "not rolled up: $(extents)"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 700 ] && [ "$HEIGHT" = 436 ] || fail "rolling up resized the window: ${WIDTH}x$HEIGHT"
# A pull at the right border of the strip that is left does not resize it.
xdotool mousemove --window "$WID" 698 15
xdotool mousedown 1
settle
xdotool mousemove_relative -- 60 0
settle
xdotool mouseup 1
settle
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 700 ] || fail "the border resized the rolled-up window to $WIDTH"
xdotool mousemove --window "$WID" "$Form1_FormRoller1_CX" "$Form1_FormRoller1_CY" click 1
wait_until 5 unrolled || fail "not rolled down: $(extents)"
kill -0 "$PROGRAM_PID" || fail "the program ended"
