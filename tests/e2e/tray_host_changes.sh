# The window is never lost to the notification area. Hidden in it, the window comes back when
# the host goes away, and the icon comes back with a new host; a press on the icon released
# elsewhere restores nothing; an "/autorun" start before any host is up goes into the
# notification area once one appears. On a display of the script's own, whose host the
# script ends and starts.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
start_own_display
start_tray_host

main_window() { xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
shown() { [ -n "$(main_window)" ]; }
hidden() { ! shown; }
tray_icon() { tray_icon_of "$PROGRAM_PID" "$WID"; }
has_icon() { tray_icon >/dev/null; }
in_tray() { hidden && has_icon; }
no_tray_host() { ! tray_host_up; }
gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
# The pack's tray button, right of the roll-up and start-up buttons.
to_tray() {
    xdotool mousemove --window "$WID" "$Form1_FormTrayIcon1_CX" "$Form1_FormTrayIcon1_CY" click 1
}

start_program
wait_for_active_main_window
to_tray
wait_until 5 in_tray || fail "the tray button did not hide the window into the notification area"

ICON=$(tray_icon)
xdotool mousemove --window "$ICON" 4 4 mousedown 1
xdotool mousemove 640 600
xdotool mouseup 1
settle
hidden || fail "a press on the icon released elsewhere restored the window"

kill "$TRAY_PID"
wait_until 1 shown || fail "the window stayed hidden when the notification area went away"
[ "$(main_window)" = "$WID" ] || fail "the window came back as another window"

start_tray_host
wait_until 5 has_icon || fail "the icon did not come back in the new notification area"
to_tray
wait_until 5 in_tray || fail "the window did not go into the new notification area"
xdotool mousemove --window "$(tray_icon)" 4 4 click 1
wait_until 5 shown || fail "a click on the icon in the new notification area did not restore"
kill "$PROGRAM_PID"
wait_until 5 gone || fail "the program did not end"

# Started for log-on before the host is up, the window waits minimised on the taskbar and
# goes into the notification area that appears.
kill "$TRAY_PID"
wait_until 5 no_tray_host || fail "the notification area stayed"
start_program /autorun
any_window() { xdotool search --name '^Norvane 2\.3$' 2>/dev/null | head -1; }
started() { WID=$(any_window) && [ -n "$WID" ]; }
wait_until 5 started || fail "no main window after the /autorun start"
minimised() { xprop -id "$WID" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
wait_until 5 minimised || fail "without a notification area the window was not minimised"
start_tray_host
wait_until 5 in_tray || fail "the window did not go into the notification area that appeared:" \
    "$(hidden && echo hidden || echo shown), $(has_icon && echo icon || echo no icon)," \
    "$(xprop -id "$WID" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
xdotool mousemove --window "$(tray_icon)" 4 4 click 1
wait_until 5 shown || fail "the icon did not bring the window back"
minimised && fail "the window came back minimised"
echo "tray_host_changes: restored on loss, icon back, press-and-release, late notification area"
